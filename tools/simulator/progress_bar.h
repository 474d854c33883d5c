/// @file progress_bar.h A one-line progress bar on standard error, drawn only when standard
/// error is a terminal (silent in pipes, files and tests).
#pragma once

#include <cstdio>

namespace sim {

class ProgressBar {
 public:
  /// total: the amount that makes a full bar (battle seconds, levels, ...), shown with unit.
  explicit ProgressBar(double total, const char* unit = "s of battle", std::FILE* out = stderr);
  ~ProgressBar();
  void show(double second);
  /// A new amount for the full bar (the first-phase records are known once the battle is set
  /// up).
  void setTotal(double total, const char* unit);
  bool enabled() const { return enabled_; }

 private:
  double total_;
  const char* unit_;
  std::FILE* out_;
  bool enabled_;
  bool drawn_ = false;
};

}  // namespace sim
