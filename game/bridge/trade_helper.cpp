/// @file trade_helper.cpp Host method lookups behind each bridge call.
#include "bridge/trade_helper.h"

#include <string>

#include "bridge/host_runtime.h"

namespace {

/// Calls a host method when the host and the method exist; the result, or none.
HostValue callHost(const char* name, const char* signature, std::vector<HostValue> args = {}) {
  // Host and method are looked up afresh on every call, and the method is released when this
  // returns.
  HostRuntime* host = HostRuntime::attached();
  if (!host) return {};
  auto method = host->lookup(name, signature);
  if (!method) return {};
  return method->call(args);
}

// Anything but a bool that is true counts as false, so a caller can't tell a "no" from a call that
// was not made.
bool callHostQuery(const char* name) {
  const HostValue v = callHost(name, "()Z");
  const bool* b = std::get_if<bool>(&v);
  return b && *b;
}

}  // namespace

void TradeHelper::showBanner(bool show) {
  // Both methods are looked up with a boolean parameter, so showBanner(false) calls hideAdMod with
  // false.
  callHost(show ? "showAdmob" : "hideAdMod", "(Z)V", {show});
}

void TradeHelper::showIntertitial() {
  callHost("showIntertitial", "()V");
}
bool TradeHelper::isOnline() {
  return callHostQuery("isConnected");
}
bool TradeHelper::isRewardedAdsLoaded() {
  return callHostQuery("isConnected");
}

void TradeHelper::callBuyItem(int item) {
  callHost("showBuyItem", "(I)V", {static_cast<std::int32_t>(item)});
}

void TradeHelper::showRate() {
  callHost("openRate", "()V");
}
void TradeHelper::showDownload() {
  callHost("openDownload", "()V");
}
void TradeHelper::openURI() {
  callHost("showDialogDownload", "()V");
}

void TradeHelper::showToast(const char* text, bool) {
  // A std::string can't be built from a null pointer, so null is sent as an empty text.
  callHost("showText", "(Ljava/lang/String;)V", {std::string(text ? text : "")});
}
