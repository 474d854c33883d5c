// The desktop's own host: the phone's method table, the simulated store and video drawn above the
// game and taking its input while open, the offline setting and the fixed page addresses.
#include "bridge/desktop_host/desktop_host.h"

#include <gtest/gtest.h>

#include "bridge/trade_helper.h"
#include "scenes/map/scene_maps.h"
#include "shell/control_data.h"
#include "shell/store_keys.h"
#include "support/game_fixture.h"

namespace {

// Exercises DesktopHost from both ends: directly, through its lookup and its overlay, and through
// the TradeHelper calls, which reach it once attach has made it the current HostRuntime. The tests
// that draw or tap start the game first, attach the host, open a dialog, video or banner, and then
// step frames before looking at the screen. Purchases are judged by the coins in ControlData and
// in the store, videos by the results handed to a callback, and pages by the addresses the
// platform recorded.
class DesktopHostTest : public GameFixture {
 protected:
  // A second call within one test, as in the connectivity test, destroys the earlier host and
  // points HostRuntime at the new one.
  void attach(bool offline = false) {
    HostSettings s;
    s.offline = offline;
    s.videoSeconds = 3.0f;
    host_ = std::make_unique<DesktopHost>(s);
    HostRuntime::attach(host_.get());
  }
  void TearDown() override {
    // Detached before the base teardown, so nothing that runs there can reach this host through
    // HostRuntime. The object itself is freed last, after the game is down.
    HostRuntime::attach(nullptr);
    GameFixture::TearDown();
    host_.reset();
  }
  HostOverlay& overlay() { return host_->overlay(); }
  std::unique_ptr<DesktopHost> host_;
};

TEST_F(DesktopHostTest, OffersExactlyThePhoneMethodsWithTheirSignatures) {
  attach();
  // The signatures are in JNI form: (Z)V takes a boolean and returns nothing, ()Z returns a
  // boolean, (I)V takes an int.
  const std::pair<const char*, const char*> methods[] = {{"showAdmob", "(Z)V"},
                                                         {"hideAdMod", "(Z)V"},
                                                         {"showIntertitial", "()V"},
                                                         {"isConnected", "()Z"},
                                                         {"showBuyItem", "(I)V"},
                                                         {"openRate", "()V"},
                                                         {"openDownload", "()V"},
                                                         {"showDialogDownload", "()V"},
                                                         {"showText", "(Ljava/lang/String;)V"}};
  for (const auto& [name, signature] : methods) {
    EXPECT_NE(host_->lookup(name, signature), nullptr) << name;
    // The name alone is not enough: the same method asked for with a long argument must not be
    // found.
    EXPECT_EQ(host_->lookup(name, "(J)V"), nullptr) << name;
  }
  EXPECT_EQ(host_->lookup("showShare", "()V"), nullptr);
}

TEST_F(DesktopHostTest, ConnectivityComesFromTheSetting) {
  attach(false);
  EXPECT_TRUE(TradeHelper::isOnline());
  attach(true);
  EXPECT_FALSE(TradeHelper::isOnline());
}

TEST_F(DesktopHostTest, TheStoreDialogCreditsOnBuyAndTakesTheTouchesWhileOpen) {
  launchToMaps();
  attach();
  const int before = ControlData::varMoneyGame;
  // Marks pack 0 as in flight by hand, because the test calls callBuyItem itself. Buying and
  // cancelling must both bring this back to -1.
  ControlData::inItemBuy = 0;
  TradeHelper::callBuyItem(0);
  ASSERT_TRUE(overlay().isModal());
  runner().step(1);
  EXPECT_NE(runner().findText("5000 coins"), nullptr);
  EXPECT_NE(runner().findText("Price: $0.99"), nullptr);

  runner().tap(HostOverlay::kBuy);
  runner().step(1);
  EXPECT_FALSE(overlay().isModal());
  EXPECT_EQ(ControlData::varMoneyGame, before + 5000);
  // The credit must be in the store as well as in memory.
  EXPECT_EQ(keys::read(keys::kCoins), before + 5000);
  EXPECT_EQ(ControlData::inItemBuy, -1);

  ControlData::inItemBuy = 1;
  TradeHelper::callBuyItem(1);
  runner().platform().backKey();  // the back key cancels the dialog, not the map
  runner().step(1);
  EXPECT_FALSE(overlay().isModal());
  // Still the 5000 of the first purchase: the cancelled one adds nothing.
  EXPECT_EQ(ControlData::varMoneyGame, before + 5000);
  EXPECT_EQ(ControlData::inItemBuy, -1);
  EXPECT_NE(layer<SceneMaps>(), nullptr);
}

TEST_F(DesktopHostTest, AVideoWatchedToTheEndIsTrueAndClosedEarlyFalse) {
  runner();
  attach();
  // Collects each callback result, so comparing the whole list also proves that no callback ran
  // twice.
  std::vector<bool> outcomes;
  ASSERT_TRUE(overlay().playVideo(3.0f, [&](bool ok) { outcomes.push_back(ok); }));
  // Refused while the first video runs. Its callback must stay silent, or the list below would
  // hold two entries.
  EXPECT_FALSE(overlay().playVideo(3.0f, [&](bool ok) { outcomes.push_back(ok); }));
  runner().stepSeconds(1.0);
  EXPECT_EQ(overlay().modalText(), "Reward in 2 s");
  // 1.0 + 2.1 = 3.1 seconds in all, just past the 3 second length.
  runner().stepSeconds(2.1);
  EXPECT_EQ(outcomes, std::vector<bool>{true});

  ASSERT_TRUE(overlay().playVideo(3.0f, [&](bool ok) { outcomes.push_back(ok); }));
  runner().stepSeconds(1.0);
  runner().tap(HostOverlay::kCloseVideo);
  runner().step(1);
  EXPECT_EQ(outcomes, (std::vector<bool>{true, false}));
  EXPECT_FALSE(overlay().isModal());
}

TEST_F(DesktopHostTest, BannerStaysUpAndTakesNoInput) {
  runner();
  attach();
  TradeHelper::showBanner(true);
  runner().step(1);
  EXPECT_TRUE(overlay().bannerShown());
  EXPECT_FALSE(overlay().isModal());
  EXPECT_NE(runner().findText("Advertisement"), nullptr);
}

TEST_F(DesktopHostTest, PagesOpenTheFixedAddressesOnly) {
  runner();
  attach();
  TradeHelper::showRate();
  TradeHelper::showDownload();
  // attach leaves both addresses at their defaults, so a fresh HostSettings gives the expected
  // ones, in the order of the two calls.
  const std::vector<std::string> expected{HostSettings{}.rateUrl, HostSettings{}.downloadUrl};
  EXPECT_EQ(runner().platform().openedUrls(), expected);

  const std::pair<const char*, bool> addresses[] = {{"https://example.org/rate", true},
                                                    {"http://example.org/x?y=1", true},
                                                    {"file:///etc/passwd", false},
                                                    {"https://a b", false},
                                                    {"https://x\"; rm -rf ~; \"", false},
                                                    {"javascript:alert(1)", false},
                                                    {"", false}};
  for (const auto& [url, safe] : addresses) EXPECT_EQ(isSafeWebAddress(url), safe) << url;
}

}  // namespace
