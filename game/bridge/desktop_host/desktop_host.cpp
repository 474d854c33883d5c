/// @file desktop_host.cpp The host methods of the desktop and what each one shows.
#include "bridge/desktop_host/desktop_host.h"

#include <array>
#include <string_view>

#include "bridge/native_callbacks.h"
#include "eng/director.h"
#include "eng/engine.h"
#include "eng/log.h"
#include "shell/coin_packs.h"

namespace {

// Answers the game's host calls on the desktop by drawing on an overlay or opening the browser. A
// call takes two steps: lookup checks name and signature against the table and returns a callable
// object, whose call ends in run, where the name picks the action. Video and purchase results are
// not return values; they reach the game through callFunRewardsAds and callFunBuyedItems, when the
// panel closes or, if it could not open, through reportLater.
struct MethodEntry {
  std::string_view name;
  std::string_view signature;
};

// run compares against these same names, so a new method needs an entry here and a branch there.
constexpr std::array<MethodEntry, 9> kMethods{{
    {"showAdmob", "(Z)V"},
    {"hideAdMod", "(Z)V"},
    {"showIntertitial", "()V"},
    {"isConnected", "()Z"},
    {"showBuyItem", "(I)V"},
    {"openRate", "()V"},
    {"openDownload", "()V"},
    {"showDialogDownload", "()V"},
    {"showText", "(Ljava/lang/String;)V"},
}};

class DesktopMethod : public HostMethod {
 public:
  DesktopMethod(std::function<HostValue(const std::vector<HostValue>&)> fn) : fn_(std::move(fn)) {}
  HostValue call(const std::vector<HostValue>& args) override { return fn_(args); }

 private:
  std::function<HostValue(const std::vector<HostValue>&)> fn_;
};

// Only the first argument is read; a missing one or one of another type gives the fallback, so
// showBuyItem without a number gets -1, which fails its range check.
template <class T>
T argument(const std::vector<HostValue>& args, T fallback) {
  if (args.empty()) return fallback;
  const T* v = std::get_if<T>(&args[0]);
  return v ? *v : fallback;
}

/// A result the host could not even start: reported at the start of the next frame.
void reportLater(void (*callback)(bool)) {
  if (eng::Director* d = eng::Director::getInstance())
    d->runOnMainThread([callback] { callback(false); });
}

bool platformOnline() {
  eng::Engine* engine = eng::Engine::current();
  return engine == nullptr || engine->platform().isOnline();
}

void openAddress(const std::string& url) {
  eng::Engine* engine = eng::Engine::current();
  if (!engine || !isSafeWebAddress(url) || !engine->platform().openUrl(url)) {
    eng::logf("host", "cannot open %s", url.c_str());
  }
}

}  // namespace

std::unique_ptr<HostMethod> DesktopHost::lookup(const std::string& name,
                                                const std::string& signature) {
  for (const MethodEntry& m : kMethods) {
    if (m.name == name && m.signature == signature) {
      // The callable keeps a plain pointer to this host, so it must not be called after the host
      // is gone.
      return std::make_unique<DesktopMethod>(
          [this, name](const std::vector<HostValue>& args) { return run(name, args); });
    }
  }
  return nullptr;
}

HostValue DesktopHost::run(const std::string& name, const std::vector<HostValue>& args) {
  if (name == "isConnected") return !settings_.offline && platformOnline();
  if (name == "showAdmob" || name == "hideAdMod") {
    overlay_.showBanner(name == "showAdmob");
  } else if (name == "showIntertitial") {
    if (!overlay_.playVideo(settings_.videoSeconds, [](bool ok) { callFunRewardsAds(ok); })) {
      reportLater(callFunRewardsAds);
    }
  } else if (name == "showBuyItem") {
    const std::int32_t pack = argument<std::int32_t>(args, -1);
    // A negative pack wraps to a huge index here, but i is used only once the range test has
    // passed; pack 3 reads entries 6 (coins) and 7 (price).
    const auto i = static_cast<std::size_t>(pack) * 2;
    // The store knows no such item, or another dialog is open: the purchase fails.
    if (pack < 0 || pack > 3 ||
        !overlay_.confirmPurchase(static_cast<int>(shell::kCoinPacks[i]), shell::kCoinPacks[i + 1],
                                  [](bool ok) { callFunBuyedItems(ok); })) {
      reportLater(callFunBuyedItems);
    }
  } else if (name == "openRate") {
    openAddress(settings_.rateUrl);
  } else if (name == "openDownload") {
    openAddress(settings_.downloadUrl);
  } else if (name == "showDialogDownload") {
    overlay_.toast("More games soon");
  } else if (name == "showText") {
    overlay_.toast(argument<std::string>(args, ""));
  }
  return {};
}
