/// @file jni_host_runtime.h The host activity reached through the Java Native Interface, as on
/// the phone: a lookup is a static-method lookup on the activity's class.
#pragma once

#include <jni.h>

#include "bridge/host_runtime.h"

class JniHostRuntime : public HostRuntime {
 public:
  /// Keeps a global reference to the activity's class until destroyed.
  JniHostRuntime(JavaVM* vm, JNIEnv* env, jclass activity);
  ~JniHostRuntime() override;
  JniHostRuntime(const JniHostRuntime&) = delete;
  JniHostRuntime& operator=(const JniHostRuntime&) = delete;

  /// Each lookup takes a local reference to the class, released with the method it returns.
  std::unique_ptr<HostMethod> lookup(const std::string& name,
                                     const std::string& signature) override;

 private:
  /// The calling thread's environment, attaching the thread when the VM does not know it.
  JNIEnv* env() const;

  JavaVM* vm_;
  jclass activity_;
};
