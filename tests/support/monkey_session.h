/// @file monkey_session.h The game as the monkey plays it: a fresh profile in a coin-watching
/// memory store, the headless back end, the generated assets and a recording host. When the
/// player quits (the exit dialog ends the program) the game is started again on the same store,
/// as a player would reopen it.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "headless/headless_runner.h"
#include "support/monkey_store.h"
#include "support/recording_host.h"

class MonkeySession {
 public:
  MonkeySession();
  ~MonkeySession();
  MonkeySession(const MonkeySession&) = delete;
  MonkeySession& operator=(const MonkeySession&) = delete;

  /// One frame; a game that ended is started again first.
  void step();

  eng::headless::HeadlessRunner& runner() { return *runner_; }
  CoinWatchStore& store() { return *store_; }
  RecordingHost& host() { return *host_; }
  /// The running scene's game layer (its first child that is not the camera), or nullptr.
  eng::Node* gameLayer();
  /// Frames spent in each kind of game layer, by a short name ("SceneMaps", ...).
  const std::map<std::string, long>& framesByScene() const { return framesByScene_; }
  int restarts() const { return restarts_; }
  /// Every broken "z" write seen so far, over all restarts, and coins lost across a restart.
  int coinFaults() const;
  std::string firstCoinFault() const;

 private:
  void start(std::unique_ptr<CoinWatchStore> store);
  void stop();

  std::unique_ptr<eng::headless::HeadlessRunner> runner_;
  CoinWatchStore* store_ = nullptr;
  std::unique_ptr<RecordingHost> host_;
  std::map<std::string, long> framesByScene_;
  std::string earlierFault_;
  int earlierFaults_ = 0;
  int restarts_ = 0;
  /// The coins when the player last quit, until the restarted game has read its store.
  std::optional<std::int32_t> coinsAtExit_;
};
