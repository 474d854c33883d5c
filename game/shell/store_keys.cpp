/// @file store_keys.cpp Typed reads and writes of the game's keys on the engine's store.
#include "shell/store_keys.h"

#include <cstdio>

#include "eng/engine.h"

namespace keys {
namespace {

eng::KeyValueStore& store() {
  return eng::Engine::get().store();
}

// Key names are string views, which do not convert implicitly to the std::string handed to the
// store.
std::string str(std::string_view v) {
  return std::string(v);
}

}  // namespace

std::string firstClearName(int mode, int level) {
  // Mode and level are joined without a separator, so names stay distinct only while the mode is
  // one digit: (1, 12) and (11, 2) would both give "k112". Two 32-bit ints with signs need at most
  // 24 bytes here, so nothing is cut off.
  char buf[40];
  std::snprintf(buf, sizeof buf, "%s%d%d", "k", mode, level);
  return buf;
}

bool read(const BoolKey& k) {
  return store().getBoolForKey(str(k.name), k.def);
}
std::int32_t read(const IntKey& k) {
  return store().getIntegerForKey(str(k.name), k.def);
}
float read(const FloatKey& k) {
  return store().getFloatForKey(str(k.name), k.def);
}
double read(const DoubleKey& k) {
  return store().getDoubleForKey(str(k.name), k.def);
}

void write(const BoolKey& k, bool v) {
  store().setBoolForKey(str(k.name), v);
}
void write(const IntKey& k, std::int32_t v) {
  store().setIntegerForKey(str(k.name), v);
}
void write(const FloatKey& k, float v) {
  store().setFloatForKey(str(k.name), v);
}
void write(const DoubleKey& k, double v) {
  store().setDoubleForKey(str(k.name), v);
}

bool readFirstClear(int mode, int level) {
  // A level never recorded reads as true, so its bonus counts as unpaid until writeFirstClear
  // stores false.
  return store().getBoolForKey(firstClearName(mode, level), kFirstClearDefault);
}

void writeFirstClear(int mode, int level, bool unpaid) {
  store().setBoolForKey(firstClearName(mode, level), unpaid);
}

void flush() {
  store().flush();
}

}  // namespace keys
