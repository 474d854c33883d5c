/// @file progress_bar.h A one-line progress bar on standard error, drawn only when standard
/// error is a terminal (silent in pipes, files and tests).
#pragma once

#include <cstdio>

namespace sim {

class ProgressBar {
 public:
  /// total: the battle seconds that make a full bar (the run's limit).
  ProgressBar(double total, std::FILE* out = stderr);
  ~ProgressBar();
  void show(double second);
  bool enabled() const { return enabled_; }

 private:
  double total_;
  std::FILE* out_;
  bool enabled_;
  bool drawn_ = false;
};

}  // namespace sim
