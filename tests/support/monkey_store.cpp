/// @file monkey_store.cpp The coin-watching memory store.
#include "support/monkey_store.h"

#include <type_traits>
#include <variant>

#include "shell/control_data.h"

// Checks the coin balance as it is written: a write of "z" is compared with the coins the game
// holds in memory, and a disagreement is kept as text. The value is stored either way, so play
// goes on after a fault.
CoinWatchStore::CoinWatchStore(const eng::MemoryStore& from) {
  for (const auto& [key, value] : from.values()) {
    std::visit(
        [this, &k = key](auto v) {
          using T = decltype(v);
          if constexpr (std::is_same_v<T, bool>) {
            MemoryStore::setBoolForKey(k, v);
          } else if constexpr (std::is_same_v<T, std::int32_t>) {
            // Names the base setter, so that a copied "z" is neither checked nor counted as a coin
            // write.
            MemoryStore::setIntegerForKey(k, v);
          } else if constexpr (std::is_same_v<T, float>) {
            MemoryStore::setFloatForKey(k, v);
          } else {
            MemoryStore::setDoubleForKey(k, v);
          }
        },
        value);
  }
}

void CoinWatchStore::setIntegerForKey(const std::string& key, std::int32_t v) {
  if (key == "z") {
    ++coinWrites_;
    // Comes first because the coins in memory mean nothing until the saved ones are read.
    if (!ControlData::isSavedLoaded) {
      faults_.push_back("\"z\" = " + std::to_string(v) +
                        " written before the saved coins were read");
    } else if (v != ControlData::varMoneyGame) {
      faults_.push_back("\"z\" = " + std::to_string(v) + " written while the game holds " +
                        std::to_string(ControlData::varMoneyGame) + " coins");
    }
  }
  MemoryStore::setIntegerForKey(key, v);
}
