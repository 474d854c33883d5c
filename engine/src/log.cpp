/// @file log.cpp The debug log: one line per call, to stderr and to the test sink.
#include "eng/log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <vector>

namespace eng {
namespace {

// The audio back end may log from its own thread, so the sink is guarded.
std::recursive_mutex& logMutex() {
  static std::recursive_mutex m;
  return m;
}
LogSink& sinkSlot() {
  static LogSink sink;
  return sink;
}
bool& toStderr() {
  static bool on = true;
  return on;
}

}  // namespace

void log(std::string_view tag, std::string_view message) {
  std::lock_guard<std::recursive_mutex> lock(logMutex());
  if (sinkSlot()) sinkSlot()(tag, message);
  if (toStderr()) {
    std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(tag.size()), tag.data(),
                 static_cast<int>(message.size()), message.data());
  }
}

void logf(const char* tag, const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list copy;
  va_copy(copy, args);
  const int needed = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  std::vector<char> buffer(needed > 0 ? static_cast<std::size_t>(needed) + 1 : 1, '\0');
  if (needed > 0) std::vsnprintf(buffer.data(), buffer.size(), format, args);
  va_end(args);
  log(tag ? tag : "", std::string_view(buffer.data(), needed > 0 ? needed : 0));
}

void setLogSink(LogSink sink) {
  std::lock_guard<std::recursive_mutex> lock(logMutex());
  sinkSlot() = std::move(sink);
}

void setLogToStderr(bool on) {
  std::lock_guard<std::recursive_mutex> lock(logMutex());
  toStderr() = on;
}

}  // namespace eng
