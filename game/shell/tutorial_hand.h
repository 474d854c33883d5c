/// @file tutorial_hand.h The first-run tutorials' shared pieces: who still sees them, and the
/// pointing hand every tutorial and the ending story play their steps on.
#pragma once

#include <memory>

#include "eng/skeleton/skeleton_animation.h"

namespace shell {

/// Only a player who has won nothing in either mode (frontier "x" below 2, defence frontier
/// "g" at most 1) is still a first-run player.
bool isFirstRunPlayer();

/// The hand ("spine/tutorial_hand.json", skin "default") at the centre of the design, playing
/// animation on track 0 (looped or once); with no animation it shows its set-up pose.
std::shared_ptr<eng::SkeletonAnimation> createTutorialHand(const char* animation, bool loop);

}  // namespace shell
