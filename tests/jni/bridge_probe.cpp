// Native half of the host bridge check on a real JVM: makes the game's bridge calls on request
// and reports what the callbacks left behind.
#include <jni.h>

#include "bridge/jni/jni_host_runtime.h"
#include "bridge/native_callbacks.h"
#include "bridge/trade_helper.h"

extern "C" {

/// Every bridge call once, in the order the host checks them; answers isOnline().
JNIEXPORT jboolean JNICALL Java_org_tarvelmont_game_BridgeCheck_makeEveryCall(JNIEnv*, jclass) {
  TradeHelper::showBanner(true);
  TradeHelper::showBanner(false);
  TradeHelper::showIntertitial();
  TradeHelper::callBuyItem(2);
  TradeHelper::showRate();
  TradeHelper::showDownload();
  TradeHelper::openURI();
  TradeHelper::showToast("Add 30 Coins \xe2\x9c\x93", true);
  const bool loaded = TradeHelper::isRewardedAdsLoaded();
  return TradeHelper::isOnline() && loaded ? JNI_TRUE : JNI_FALSE;
}

/// Points the bridge at another host class (one without the methods).
JNIEXPORT void JNICALL Java_org_tarvelmont_game_BridgeCheck_attachHost(JNIEnv* env, jclass,
                                                                       jclass host) {
  JavaVM* vm = nullptr;
  env->GetJavaVM(&vm);
  static JniHostRuntime* runtime = nullptr;  // kept for the life of the process
  runtime = new JniHostRuntime(vm, env, host);
  HostRuntime::attach(runtime);
}

/// Whether a purchase result is waiting for a map or shop (none runs in this process).
JNIEXPORT jboolean JNICALL Java_org_tarvelmont_game_BridgeCheck_purchaseKept(JNIEnv*, jclass) {
  return bridge::hasKeptPurchase() ? JNI_TRUE : JNI_FALSE;
}

}  // extern "C"
