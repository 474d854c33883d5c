/// @file log.h Tagged debug log. Lines go to stderr and to an optional sink (tests read it).
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace eng {

/// Writes "tag: message" as one line.
void log(std::string_view tag, std::string_view message);

/// printf-style convenience: logf("main", "scale %f", s).
void logf(const char* tag, const char* format, ...) __attribute__((format(printf, 2, 3)));

/// Replaces where log lines go (nullptr restores stderr). Used by tests.
using LogSink = std::function<void(std::string_view tag, std::string_view message)>;
void setLogSink(LogSink sink);

/// When false, lines are not written to stderr (the sink still gets them).
void setLogToStderr(bool on);

}  // namespace eng
