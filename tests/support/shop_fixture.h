/// @file shop_fixture.h The game fixture with the upgrade shop open: the first-start loading
/// runs to the map, then the shop is entered the way the map enters it and built, and the test
/// presses its buttons with real taps at their places on screen.
#pragma once

#include <cstdint>
#include <string>

#include "scenes/shop/scene_update.h"
#include "support/game_fixture.h"
#include "support/recording_host.h"

class ShopFixture : public GameFixture {
 protected:
  /// Values written to store() before this are what the shop finds. Leaves the shop built
  /// (its one-shot set-up has run) and returns it.
  SceneUpdate& openShop();
  /// As openShop, for a player past the first-run tutorial (key "n" false) holding the given
  /// coins (key "z").
  SceneUpdate& openShopWith(std::int32_t coins);
  /// The running shop; fails the test when another scene runs.
  SceneUpdate& shop();

  /// Taps the centre of a button as it is on screen now.
  void tapButton(const eng::MenuItem& item);
  /// Taps the centre of any node (a picture, a pack of the coin panel) as it is on screen now.
  void tapNode(const eng::Node& node);
  /// Taps the buy button of card i (the card must be on screen and below its maximum).
  void tapBuy(int i);
  /// Releases the device's back key, then runs one frame.
  void pressBackKey();
  /// Pages the strip so that card i is the leftmost one shown (presses the arrows).
  void showCard(int i);
  /// Runs the frames of the strip's slide.
  void settle();

  /// The card's buy button, or nullptr when it has none.
  eng::MenuItem* buyButton(int i);
  /// The text of a label (empty when the label does not exist).
  static std::string text(const eng::Label* label);
  /// An integer / boolean as the store holds it now ("" keys fall back to the given default).
  std::int32_t storedInt(const std::string& key, std::int32_t def);
  bool storedBool(const std::string& key, bool def);
  /// How many sound effects of this file were played since the shop was opened.
  int effectsPlayed(const std::string& name);

  RecordingHost host;
};
