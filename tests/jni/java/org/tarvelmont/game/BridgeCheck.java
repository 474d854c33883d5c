package org.tarvelmont.game;

import java.util.Arrays;
import java.util.List;

/** Loads the game's bridge into this JVM and checks every call and both callbacks. */
public final class BridgeCheck {
  static native boolean makeEveryCall();

  static native void attachHost(Class<?> host);

  static native boolean purchaseKept();

  private static int failures = 0;

  private static void check(boolean ok, String what) {
    if (!ok) {
      failures++;
      System.err.println("FAILED: " + what);
    } else {
      System.out.println("ok: " + what);
    }
  }

  public static void main(String[] args) throws Exception {
    System.load(args[0]);
    AppActivity.nativeAttach();

    check(makeEveryCall(), "isOnline and isRewardedAdsLoaded answer the host's true");
    List<String> expected =
        Arrays.asList(
            "showAdmob true",
            "hideAdMod false",
            "showIntertitial",
            "showBuyItem 2",
            "openRate",
            "openDownload",
            "showDialogDownload",
            "showText Add 30 Coins \u2713",
            "isConnected",
            "isConnected");
    check(AppActivity.calls.equals(expected), "every call by name and argument: " + AppActivity.calls);

    AppActivity.connected = false;
    check(!makeEveryCall(), "offline host: isOnline is false");

    // The callbacks reach the game from the main thread and from another thread.
    AppActivity.callFunRewardsAds(true);
    check(!purchaseKept(), "a video result with no scene running is dropped");
    Thread store = new Thread(() -> AppActivity.callFunBuyedItems(true));
    store.start();
    store.join();
    check(purchaseKept(), "a purchase result with no map or shop running is kept");

    attachHost(BareActivity.class);
    AppActivity.calls.clear();
    check(!makeEveryCall(), "missing methods: calls do nothing and isOnline is false");
    check(AppActivity.calls.isEmpty(), "nothing reached the old host");

    if (failures > 0) {
      System.exit(1);
    }
    System.out.println("bridge check passed");
  }

  private BridgeCheck() {}
}
