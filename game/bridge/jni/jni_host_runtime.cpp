/// @file jni_host_runtime.cpp Static-method lookups and calls on the host activity's class.
#include "bridge/jni/jni_host_runtime.h"

#include <vector>

namespace {

/// One static method of the activity; owns the class reference its lookup took.
class JniMethod : public HostMethod {
 public:
  // env and cls belong to the thread that did the lookup, as JNI environments and local references
  // are tied to one thread, so the method must be called and destroyed there.
  JniMethod(JNIEnv* env, jclass cls, jmethodID id, char result)
      : env_(env), cls_(cls), id_(id), result_(result) {}
  ~JniMethod() override { env_->DeleteLocalRef(cls_); }
  // A copy would delete the same local reference a second time.
  JniMethod(const JniMethod&) = delete;
  JniMethod& operator=(const JniMethod&) = delete;

  HostValue call(const std::vector<HostValue>& args) override {
    // Value-initialised, so an argument that matches none of the three types below is passed as
    // zero or null.
    std::vector<jvalue> values(args.size());
    std::vector<jstring> strings;
    for (std::size_t i = 0; i < args.size(); ++i) {
      if (const bool* b = std::get_if<bool>(&args[i])) {
        values[i].z = *b ? JNI_TRUE : JNI_FALSE;
      } else if (const std::int32_t* n = std::get_if<std::int32_t>(&args[i])) {
        values[i].i = *n;
      } else if (const std::string* s = std::get_if<std::string>(&args[i])) {
        // Kept in a list because each new string is a local reference that must last until the
        // Java call returns; line by line they are released at the end.
        strings.push_back(env_->NewStringUTF(s->c_str()));
        values[i].l = strings.back();
      }
    }
    HostValue out;
    if (result_ == 'Z') {
      out = env_->CallStaticBooleanMethodA(cls_, id_, values.data()) == JNI_TRUE;
    } else {
      env_->CallStaticVoidMethodA(cls_, id_, values.data());
    }
    // A Java exception must not cross into the game: it is reported and dropped.
    if (env_->ExceptionCheck()) {
      env_->ExceptionDescribe();
      env_->ExceptionClear();
      // After an exception the returned value means nothing, so a query answers false.
      if (result_ == 'Z') out = false;
    }
    for (jstring s : strings) env_->DeleteLocalRef(s);
    return out;
  }

 private:
  JNIEnv* env_;
  jclass cls_;
  jmethodID id_;
  char result_;
};

}  // namespace

JniHostRuntime::JniHostRuntime(JavaVM* vm, JNIEnv* env, jclass activity)
    : vm_(vm), activity_(static_cast<jclass>(env->NewGlobalRef(activity))) {}

JniHostRuntime::~JniHostRuntime() {
  // The environment is fetched again because the destructor may run on another thread than the
  // constructor did.
  if (JNIEnv* e = env()) e->DeleteGlobalRef(activity_);
}

JNIEnv* JniHostRuntime::env() const {
  JNIEnv* e = nullptr;
  if (vm_->GetEnv(reinterpret_cast<void**>(&e), JNI_VERSION_1_6) == JNI_OK) return e;
  if (vm_->AttachCurrentThread(reinterpret_cast<void**>(&e), nullptr) == JNI_OK) return e;
  return nullptr;
}

std::unique_ptr<HostMethod> JniHostRuntime::lookup(const std::string& name,
                                                   const std::string& signature) {
  JNIEnv* e = env();
  // The result type follows the last bracket: in "(Z)V" it is at position 2, so the result is 'V'
  // at 3.
  const std::size_t close = signature.rfind(')');
  if (!e || close == std::string::npos || close + 1 >= signature.size()) return nullptr;
  const char result = signature[close + 1];
  if (result != 'V' && result != 'Z') return nullptr;  // the only results the game reads
  // A reference of its own for each method, so that deleting it leaves activity_ usable for later
  // lookups.
  auto cls = static_cast<jclass>(e->NewLocalRef(activity_));
  jmethodID id = e->GetStaticMethodID(cls, name.c_str(), signature.c_str());
  if (!id) {
    e->ExceptionClear();  // NoSuchMethodError: the call does nothing
    e->DeleteLocalRef(cls);
    return nullptr;
  }
  return std::make_unique<JniMethod>(e, cls, id, result);
}
