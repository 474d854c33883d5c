/// @file monkey_invariants.h What must hold after every frame, whatever the player did: coins
/// never negative, the level frontier within 1..46, upgrade levels within 1 and their maximum,
/// the pending coin pack within -1..3, at most 30 soldiers and 30 zombies in the battle.
#pragma once

#include <functional>
#include <string>

#include "eng/node.h"
#include "eng/store.h"

namespace monkey {

/// Calls fn for node and every node below it, parents first.
void forEachNode(eng::Node& node, const std::function<void(eng::Node&)>& fn);

/// The first invariant the game breaks now, or an empty string when all hold.
std::string brokenInvariant(eng::KeyValueStore& store, eng::Node* runningScene);

}  // namespace monkey
