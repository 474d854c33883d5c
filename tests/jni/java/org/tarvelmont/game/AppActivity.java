package org.tarvelmont.game;

import java.util.ArrayList;
import java.util.List;

/** A stand-in for the phone's host activity: the nine methods the game calls, recording them. */
public final class AppActivity {
  public static final List<String> calls = new ArrayList<>();
  public static boolean connected = true;

  public static native void nativeAttach();

  public static native void callFunBuyedItems(boolean ok);

  public static native void callFunRewardsAds(boolean ok);

  public static void showAdmob(boolean show) { calls.add("showAdmob " + show); }

  public static void hideAdMod(boolean show) { calls.add("hideAdMod " + show); }

  public static void showIntertitial() { calls.add("showIntertitial"); }

  public static boolean isConnected() {
    calls.add("isConnected");
    return connected;
  }

  public static void showBuyItem(int item) { calls.add("showBuyItem " + item); }

  public static void openRate() { calls.add("openRate"); }

  public static void openDownload() { calls.add("openDownload"); }

  public static void showDialogDownload() { calls.add("showDialogDownload"); }

  public static void showText(String text) { calls.add("showText " + text); }

  private AppActivity() {}
}
