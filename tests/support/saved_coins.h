/// @file saved_coins.h Watches the "coins" log line the game writes once a coin change has been
/// flushed and before it is shown: at that moment it takes down the store's flush count and
/// "z", a second key the change must have saved with the coins, and what the screen shows.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "eng/log.h"
#include "eng/store.h"

class SavedCoins {
 public:
  struct Seen {
    std::string line;
    int flushes;
    std::int32_t stored;
    std::string shown;
  };

  /// shown: what the screen shows of the coins (the coin label's text).
  SavedCoins(eng::MemoryStore& store, std::function<std::string()> shown)
      : store_(store), shown_(std::move(shown)), flushesBefore_(store.flushCount()) {
    eng::setLogSink([this](std::string_view tag, std::string_view message) {
      if (tag == "coins") {
        seen.push_back({std::string(message), store_.flushCount(), store_.getIntegerForKey("z", -1),
                        shown_()});
      }
    });
  }
  ~SavedCoins() { eng::setLogSink(nullptr); }
  SavedCoins(const SavedCoins&) = delete;
  SavedCoins& operator=(const SavedCoins&) = delete;

  /// Exactly one change was reported, for coins, after a flush that held them, while the
  /// screen still showed what it showed before.
  void expectSavedBeforeShown(std::int32_t coins, const std::string& shownBefore) const {
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].line, std::to_string(coins) + " saved");
    EXPECT_GT(seen[0].flushes, flushesBefore_);
    EXPECT_EQ(seen[0].stored, coins);
    EXPECT_EQ(seen[0].shown, shownBefore);
  }

  std::vector<Seen> seen;

 private:
  eng::MemoryStore& store_;
  std::function<std::string()> shown_;
  int flushesBefore_;
};
