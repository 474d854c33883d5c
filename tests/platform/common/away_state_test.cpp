// When a desktop window or a browser page counts as left by the player.
#include "common/away_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using eng::platform::AwayState;

/// Plays a sequence of window events ("gain", "lose", "hide", "show", "min", "restore") and
/// writes down away() after each, as '1' or '0'.
std::string play(const std::vector<std::string>& events) {
  AwayState s;
  std::string out;
  for (const std::string& e : events) {
    bool changed = false;
    const bool before = s.away();
    if (e == "gain") changed = s.focusGained();
    if (e == "lose") changed = s.focusLost();
    if (e == "hide") changed = s.setHidden(true);
    if (e == "show") changed = s.setHidden(false);
    if (e == "min") changed = s.setMinimised(true);
    if (e == "restore") changed = s.setMinimised(false);
    EXPECT_EQ(changed, s.away() != before) << e;
    out += s.away() ? '1' : '0';
  }
  return out;
}

TEST(AwayState, FocusLossCountsOnlyAfterAGainAndEveryReasonMustClear) {
  EXPECT_EQ(play({"lose", "lose"}), "00");  // never focused: a bare virtual display
  EXPECT_EQ(play({"gain", "lose", "gain"}), "010");
  EXPECT_EQ(play({"hide", "show"}), "10");
  EXPECT_EQ(play({"gain", "min", "lose", "restore", "gain"}), "01110");
  EXPECT_EQ(play({"gain", "hide", "gain", "show"}), "0110");
}

}  // namespace
