// Bridge calls: nothing without a host; with one, the right method, signature and argument.
#include "bridge/trade_helper.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "bridge/host_runtime.h"
#include "shell/game_statics.h"

namespace {

// Checks the bridge by what arrives at the other side: FakeHost hands out a Method for each name
// and signature listed in offered, and that Method appends a Call to the host's record and returns
// the listed result. TradeHelper finds the fake only after a test has attached it. The tests then
// compare either the answer TradeHelper gives or the recorded calls, in order.
struct Call {
  std::string name, signature;
  std::vector<HostValue> args;
};

/// A host that offers only the methods a test lists, and remembers the calls.
class FakeHost : public HostRuntime {
 public:
  // The key is the name, one space and the signature, as in "isConnected ()Z". An entry must match
  // exactly to be found.
  std::map<std::string, HostValue> offered;  // "name signature" -> result
  std::vector<Call> calls;

  // The result is copied into the Method at lookup, so a later change to offered shows only in
  // methods looked up after it.
  std::unique_ptr<HostMethod> lookup(const std::string& name,
                                     const std::string& signature) override {
    const auto it = offered.find(name + " " + signature);
    if (it == offered.end()) return nullptr;
    return std::make_unique<Method>(*this, name, signature, it->second);
  }

 private:
  struct Method : HostMethod {
    Method(FakeHost& h, std::string n, std::string s, HostValue r)
        : host(h), name(std::move(n)), signature(std::move(s)), result(std::move(r)) {}
    HostValue call(const std::vector<HostValue>& args) override {
      host.calls.push_back({name, signature, args});
      return result;
    }
    FakeHost& host;
    std::string name, signature;
    HostValue result;
  };
};

class TradeHelperTest : public ::testing::Test {
 protected:
  // Runs while the host member still exists, since the fixture is destroyed only after TearDown.
  void TearDown() override { resetGameStatics(); }
  FakeHost host;
};

TEST_F(TradeHelperTest, WithoutAHostEveryCallIsANoOp) {
  EXPECT_FALSE(TradeHelper::isOnline());
  EXPECT_FALSE(TradeHelper::isRewardedAdsLoaded());
  TradeHelper::showBanner(true);
  TradeHelper::callBuyItem(2);
  TradeHelper::showToast(nullptr, true);
}

TEST_F(TradeHelperTest, AMissingMethodMakesTheQueryFalse) {
  HostRuntime::attach(&host);
  // The host is attached but lacks isConnected, so the false below comes from the missing method
  // and not from a missing host.
  host.offered["showIntertitial ()V"] = {};
  EXPECT_FALSE(TradeHelper::isOnline());
  host.offered["isConnected ()Z"] = true;
  EXPECT_TRUE(TradeHelper::isOnline());
  host.offered["isConnected ()Z"] = false;
  EXPECT_FALSE(TradeHelper::isRewardedAdsLoaded());
}

TEST_F(TradeHelperTest, EachCallReachesItsHostMethod) {
  HostRuntime::attach(&host);
  // Listed in the order of the calls below, because the records are compared index by index.
  const std::vector<std::pair<std::string, std::string>> methods = {
      {"showAdmob", "(Z)V"},         {"hideAdMod", "(Z)V"},
      {"showIntertitial", "()V"},    {"showBuyItem", "(I)V"},
      {"openRate", "()V"},           {"openDownload", "()V"},
      {"showDialogDownload", "()V"}, {"showText", "(Ljava/lang/String;)V"}};
  for (const auto& [name, sig] : methods) host.offered[name + " " + sig] = {};
  TradeHelper::showBanner(true);
  // Hiding goes to a different method, hideAdMod, and carries false as its argument.
  TradeHelper::showBanner(false);
  TradeHelper::showIntertitial();
  TradeHelper::callBuyItem(3);
  TradeHelper::showRate();
  TradeHelper::showDownload();
  TradeHelper::openURI();
  TradeHelper::showToast("Saved", true);
  // Nine calls are made but eight records expected: showShare finds no offered method and so
  // leaves none.
  TradeHelper::showShare();
  ASSERT_EQ(host.calls.size(), methods.size());
  for (std::size_t i = 0; i < methods.size(); ++i) {
    EXPECT_EQ(host.calls[i].name, methods[i].first);
    EXPECT_EQ(host.calls[i].signature, methods[i].second);
  }
  EXPECT_EQ(host.calls[0].args, (std::vector<HostValue>{true}));
  EXPECT_EQ(host.calls[1].args, (std::vector<HostValue>{false}));
  EXPECT_EQ(host.calls[3].args, (std::vector<HostValue>{std::int32_t{3}}));
  EXPECT_EQ(host.calls[7].args, (std::vector<HostValue>{std::string("Saved")}));
}

}  // namespace
