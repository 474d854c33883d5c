/// @file shop_fixture.h The game fixture with the upgrade shop open: the first-start loading
/// runs to the map, then the shop is entered the way the map enters it and built, and the test
/// presses its buttons with real taps at their places on screen.
#pragma once

#include "scenes/shop/scene_update.h"
#include "support/game_fixture.h"
#include "support/recording_host.h"

class ShopFixture : public GameFixture {
 protected:
  /// Values written to store() before this are what the shop finds. Leaves the shop built
  /// (its one-shot set-up has run) and returns it.
  SceneUpdate& openShop();
  /// The running shop; fails the test when another scene runs.
  SceneUpdate& shop();

  /// Taps the centre of a button as it is on screen now.
  void tapButton(const eng::MenuItem& item);
  /// Taps the buy button of card i (the card must be on screen and below its maximum).
  void tapBuy(int i);
  /// Pages the strip so that card i is the leftmost one shown (presses the arrows).
  void showCard(int i);
  /// Runs the frames of the strip's slide.
  void settle();

  /// The card's buy button, or nullptr when it has none.
  eng::MenuItem* buyButton(int i);
  /// The text of a label (empty when the label does not exist).
  static std::string text(const eng::Label* label);

  RecordingHost host;
};
