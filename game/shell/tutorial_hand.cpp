/// @file tutorial_hand.cpp The tutorial hand and the first-run test.
#include "shell/tutorial_hand.h"

#include "shell/store_keys.h"

namespace shell {

bool isFirstRunPlayer() {
  // Both keys default to 1, so an empty store passes; a normal frontier of 2 or a defence frontier
  // of 2 alone ends it.
  return keys::read(keys::kFrontier) < 2 && keys::read(keys::kDefenseFrontier) <= 1;
}

std::shared_ptr<eng::SkeletonAnimation> createTutorialHand(const char* animation, bool loop) {
  auto hand = eng::SkeletonAnimation::createWithJsonFile("spine/tutorial_hand.json",
                                                         "spine/tutorial_hand.atlas", 1.0f);
  hand->setSkin("default");
  hand->setPosition(640, 384);
  // With a null animation track 0 is left unset and loop is ignored.
  if (animation) hand->setAnimation(0, animation, loop);
  return hand;
}

}  // namespace shell
