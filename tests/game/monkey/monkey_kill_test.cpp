/// @file monkey_kill_test.cpp The seeded random player on a real SQLite store, where the game is
/// killed (at random moments, and whenever the player quits) instead of closed: the files as the
/// kill leaves them are what the next start opens. After every restart the store must open
/// sound, writable, and hold the coins of its last flush; every coin change logged as saved must
/// have been in that flush. TV_MONKEY_FRAMES sets the frames.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <random>
#include <string>

#include "bridge/native_callbacks.h"
#include "eng/log.h"
#include "eng/scene.h"
#include "eng/store.h"
#include "headless/headless_runner.h"
#include "shell/app_delegate.h"
#include "shell/control_data.h"
#include "shell/game_statics.h"
#include "support/monkey_invariants.h"
#include "support/monkey_player.h"
#include "support/recording_host.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

/// The real store, watched: the coins each flush made durable.
class FlushWatch : public eng::KeyValueStore {
 public:
  // Starts from the coins already in the opened store, so a kill before the first flush still has
  // a value to compare with. The default of 200 is the same wherever "z" is read here, so an
  // absent key compares equal.
  explicit FlushWatch(std::unique_ptr<eng::KeyValueStore> inner) : inner_(std::move(inner)) {
    flushedCoins = inner_->getIntegerForKey("z", 200);
  }
  bool getBoolForKey(const std::string& k, bool d) override { return inner_->getBoolForKey(k, d); }
  std::int32_t getIntegerForKey(const std::string& k, std::int32_t d) override {
    return inner_->getIntegerForKey(k, d);
  }
  float getFloatForKey(const std::string& k, float d) override {
    return inner_->getFloatForKey(k, d);
  }
  double getDoubleForKey(const std::string& k, double d) override {
    return inner_->getDoubleForKey(k, d);
  }
  void setBoolForKey(const std::string& k, bool v) override { inner_->setBoolForKey(k, v); }
  void setIntegerForKey(const std::string& k, std::int32_t v) override {
    inner_->setIntegerForKey(k, v);
  }
  void setFloatForKey(const std::string& k, float v) override { inner_->setFloatForKey(k, v); }
  void setDoubleForKey(const std::string& k, double v) override { inner_->setDoubleForKey(k, v); }
  void flush() override {
    inner_->flush();
    // Read back only after the inner flush, and only if the store keeps progress; otherwise the
    // last durable figure stands.
    if (inner_->keepsProgress()) flushedCoins = inner_->getIntegerForKey("z", 200);
  }
  bool keepsProgress() const override { return inner_->keepsProgress(); }

  std::int32_t flushedCoins;

 private:
  std::unique_ptr<eng::KeyValueStore> inner_;
};

// Unset, empty, non-numeric, zero and negative values all give the fallback. Trailing text is
// ignored, so "12x" gives 12.
long envNumber(const char* name, long fallback) {
  const char* text = std::getenv(name);
  if (!text || !*text) return fallback;
  const long v = std::strtol(text, nullptr, 10);
  return v > 0 ? v : fallback;
}

// One game that survives many kills: each restart builds a new host, store and runner on a copy of
// the files. The first problem found stays in fault, which the test loop checks before every
// frame.
class KilledGame {
 public:
  explicit KilledGame(fs::path dir) : dir_(std::move(dir)) {
    eng::setLogToStderr(false);
    eng::setLogSink([this](std::string_view tag, std::string_view message) {
      if (tag == "store") storeLines_ += std::string(message) + "\n";
      // "not saved" also ends with " saved", hence the second test.
      if (tag == "coins" && watch_ && message.ends_with(" saved") &&
          !message.ends_with("not saved")) {
        // The message is expected to begin with the coin count. It is copied into a string because
        // a string_view need not end in a null character, which strtol relies on.
        const long shown = std::strtol(std::string(message).c_str(), nullptr, 10);
        if (shown != watch_->flushedCoins && fault.empty()) {
          fault = "coins " + std::to_string(shown) + " shown saved, the flush held " +
                  std::to_string(watch_->flushedCoins);
        }
        ++saved;
      }
    });
    start();
  }
  ~KilledGame() {
    // Stops the game while the sink is still set, then removes the sink, which captured this
    // object.
    stop();
    eng::setLogSink(nullptr);
    eng::setLogToStderr(true);
  }

  /// The files as a kill leaves them become the next start's; the old ones are abandoned.
  void killAndRestart() {
    // Taken before stop clears watch_.
    const std::int32_t durable = watch_->flushedCoins;
    const fs::path next = dir_.parent_path() / ("run-" + std::to_string(++kills));
    fs::create_directories(next);
    // Copied while the store is still open. An orderly close would let SQLite fold the write-ahead
    // log into the database, and the copy would no longer look like a kill. The shared-memory file
    // is left out because SQLite rebuilds it from the log.
    for (const char* suffix : {"", "-wal"}) {
      const fs::path from = dir_ / (std::string("tarvelmont.db") + suffix);
      if (fs::exists(from)) fs::copy_file(from, next / from.filename());
    }
    stop();
    fs::remove_all(dir_);
    dir_ = next;
    // Cleared between stop and start, so that only lines logged by the new start count against it.
    storeLines_.clear();
    start();
    // The sink may already have recorded a fault during start, and that earlier one is kept.
    if (!fault.empty()) return;
    // Any line the store logged while starting counts as a fault, and it is reported ahead of an
    // unwritable store or a wrong coin count.
    if (!storeLines_.empty())
      fault = "after kill " + std::to_string(kills) + ": " + storeLines_;
    else if (!watch_->keepsProgress())
      fault = "the store opened unwritable";
    else if (watch_->getIntegerForKey("z", 200) != durable) {
      fault = "after kill " + std::to_string(kills) + " the store holds " +
              std::to_string(watch_->getIntegerForKey("z", 200)) + " coins, its last flush " +
              std::to_string(durable);
    }
  }

  eng::headless::HeadlessRunner& runner() { return *runner_; }
  RecordingHost& host() { return *host_; }
  eng::KeyValueStore& store() { return *watch_; }
  // The first child of the running scene that is not its default camera, or null when there is no
  // scene or no such child.
  eng::Node* gameLayer() {
    eng::Scene* scene = runner_->director().getRunningScene();
    if (!scene) return nullptr;
    for (const eng::NodePtr& child : scene->getChildren()) {
      if (child.get() != scene->getDefaultCamera()) return child.get();
    }
    return nullptr;
  }

  std::string fault;
  int kills = 0;
  int saved = 0;

 private:
  void start() {
    resetGameStatics();
    bridge::resetCallbacks();
    host_ = std::make_unique<RecordingHost>();
    auto watch =
        std::make_unique<FlushWatch>(eng::openSqliteStore((dir_ / "tarvelmont.db").string()));
    // Kept as a plain pointer before ownership moves to the runner's options, and set before
    // launch so that coin messages logged during launch are checked too.
    watch_ = watch.get();
    eng::headless::HeadlessRunnerOptions options;
    options.assetDir = TV_ASSET_DIR;
    options.store = std::move(watch);
    runner_ = std::make_unique<eng::headless::HeadlessRunner>(std::move(options));
    runner_->launch(startApplication());
  }
  void stop() {
    // Cleared first, because the runner owns the store and destroying it would leave this pointer
    // dangling. The sink then skips coin messages during shutdown.
    watch_ = nullptr;
    runner_.reset();
    AppOwner::release();
    host_.reset();
    resetGameStatics();
  }

  fs::path dir_;
  std::unique_ptr<eng::headless::HeadlessRunner> runner_;
  std::unique_ptr<RecordingHost> host_;
  FlushWatch* watch_ = nullptr;
  std::string storeLines_;
};

}  // namespace

TEST(MonkeyKilled, EveryRestartAfterAKillFindsTheLastFlush) {
  enginetest::TempDir top;
  const std::uint32_t seed = 7;
  std::srand(seed);
  // Kill times have a generator of their own, so they do not depend on how many numbers the player
  // draws.
  std::mt19937 killRng(seed);
  const fs::path first = top.path() / "run-0";
  fs::create_directories(first);
  KilledGame game(first);
  MonkeyPlayer player(seed);
  const long frames = envNumber("TV_MONKEY_FRAMES", 15000);
  long nextKill = std::uniform_int_distribution<long>(300, 3000)(killRng);
  for (long frame = 1; frame <= frames && game.fault.empty(); ++frame) {
    // A game that ended by itself is treated as a kill too. The restart uses up this frame, with
    // no player action in it.
    if (game.runner().ended() || frame == nextKill) {
      game.killAndRestart();
      // Counted from this frame even when the game quit early: an end at frame 1000 and a draw of
      // 500 put the next kill at 1500, whatever was planned before.
      nextKill = frame + std::uniform_int_distribution<long>(300, 3000)(killRng);
      continue;
    }
    player.act(game.runner(), game.host());
    game.runner().step(1);
    const std::string broken = monkey::brokenInvariant(game.store(), game.gameLayer());
    ASSERT_EQ(broken, "") << "frame " << frame << " (last action: " << player.lastAction() << ")";
  }
  EXPECT_EQ(game.fault, "");
  // Gaps are at most 3000 frames, so a run of 12000 or more without a fault has at least 4 kills.
  // A much smaller TV_MONKEY_FRAMES may not reach that.
  EXPECT_GT(game.kills, 3);
  std::cout << "[monkey killed] " << frames << " frames, " << game.kills << " kills, " << game.saved
            << " coin changes saved\n";
}
