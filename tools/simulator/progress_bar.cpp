/// @file progress_bar.cpp The simulator's progress bar.
#include "simulator/progress_bar.h"

#include <unistd.h>

#include <algorithm>

namespace sim {

// Redraws one terminal line in place: show() scales an amount against the total, and the
// destructor erases the last bar drawn. A total of zero or less becomes 1, so show() has a valid
// divisor, and a null or non-terminal stream turns drawing off.
ProgressBar::ProgressBar(double total, const char* unit, std::FILE* out)
    : total_(total > 0 ? total : 1),
      unit_(unit),
      out_(out),
      enabled_(out && isatty(fileno(out)) == 1) {}

ProgressBar::~ProgressBar() {
  if (drawn_) std::fputs("\r\033[K", out_);
}

void ProgressBar::setTotal(double total, const char* unit) {
  total_ = total > 0 ? total : 1;
  // Just the pointer is kept, so the text must outlive the bar.
  unit_ = unit;
}

void ProgressBar::show(double second) {
  if (!enabled_) return;
  constexpr int kWidth = 40;
  const double part = std::clamp(second / total_, 0.0, 1.0);
  // The cast truncates: 39.9 of 40 fills 39 cells.
  const int filled = static_cast<int>(part * kWidth);
  char bar[kWidth + 1];
  for (int i = 0; i < kWidth; ++i) bar[i] = i < filled ? '#' : '.';
  bar[kWidth] = '\0';
  std::fprintf(out_, "\r[%s] %8.0f of %.0f %s", bar, second, total_, unit_);
  std::fflush(out_);
  drawn_ = true;
}

}  // namespace sim
