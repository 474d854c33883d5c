/// @file jni_entry.cpp The native side of the host activity org.tarvelmont.game.AppActivity:
/// the library's load hook, the activity's attach call, and the two result callbacks.
#include <jni.h>

#include "bridge/jni/jni_host_runtime.h"
#include "bridge/native_callbacks.h"

namespace {
JavaVM* gVm = nullptr;
// Never destroyed: the VM may be gone by the time static destructors run.
JniHostRuntime* gHost = nullptr;
}  // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
  gVm = vm;
  return JNI_VERSION_1_6;
}

/// The activity calls this once it exists: from now on the game's calls reach it.
JNIEXPORT void JNICALL Java_org_tarvelmont_game_AppActivity_nativeAttach(JNIEnv* env,
                                                                         jclass activity) {
  if (!gVm && env->GetJavaVM(&gVm) != JNI_OK) return;
  JniHostRuntime* old = gHost;
  gHost = new JniHostRuntime(gVm, env, activity);
  HostRuntime::attach(gHost);
  delete old;
}

JNIEXPORT void JNICALL Java_org_tarvelmont_game_AppActivity_callFunBuyedItems(JNIEnv*, jclass,
                                                                              jboolean ok) {
  callFunBuyedItems(ok == JNI_TRUE);
}

JNIEXPORT void JNICALL Java_org_tarvelmont_game_AppActivity_callFunRewardsAds(JNIEnv*, jclass,
                                                                              jboolean ok) {
  callFunRewardsAds(ok == JNI_TRUE);
}

}  // extern "C"
