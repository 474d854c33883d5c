/// @file monkey_store.h A memory store that watches the coins: every write of "z" must carry the
/// coins the game holds in memory at that moment, and none may happen before the loading scene
/// has read the saved balance (that write would wipe it). Broken writes are kept for the test.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "eng/store.h"

class CoinWatchStore : public eng::MemoryStore {
 public:
  CoinWatchStore() = default;
  /// A store holding a copy of another's values (the same device after a restart).
  explicit CoinWatchStore(const eng::MemoryStore& from);

  void setIntegerForKey(const std::string& key, std::int32_t v) override;

  /// Descriptions of the writes of "z" that disagreed with the coins in memory.
  const std::vector<std::string>& faults() const { return faults_; }
  int coinWrites() const { return coinWrites_; }

 private:
  std::vector<std::string> faults_;
  int coinWrites_ = 0;
};
