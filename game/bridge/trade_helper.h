/// @file trade_helper.h The game's calls into the host activity: banner and video ads, the
/// store, the rating and download pages, toasts and the connectivity query. Each call looks up
/// one host method; when there is no host or no such method it does nothing (queries answer
/// false). Static operations only, no state.
#pragma once

class TradeHelper {
 public:
  TradeHelper() = delete;

  static void showBanner(bool show);
  static void showIntertitial();
  static bool isOnline();
  static bool isRewardedAdsLoaded();
  /// Starts the store purchase of coin pack item (0 to 3).
  static void callBuyItem(int item);
  static void showRate();
  static void showDownload();
  static void openURI();
  /// The flag is not passed on to the host.
  static void showToast(const char* text, bool longer);
  static void showShare() {}
  static void traceScene(const char*) {}
  static void getResultVideoFree() {}
};
