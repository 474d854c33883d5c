/// @file replay_run.cpp Booking a replayed battle.
#include "simulator/replay_run.h"

#include "battle/battle_face.h"
#include "cli/input_file.h"
#include "eng/engine.h"
#include "harness/replay_player.h"
#include "shell/control_data.h"
#include "shell/store_keys.h"
#include "simulator/simulate.h"
#include "simulator/trace.h"

namespace sim {
namespace {

/// The profile and battle a replay's header describes.
BattleSetup setupOf(const replay::ReplayFile& file, const std::string& assetDir) {
  BattleSetup setup;
  setup.assetDir = assetDir;
  setup.seed = file.seed;
  // Entries are matched by key name. A key that is absent leaves the setup's default, an unmatched
  // one is passed over, and when a key is repeated the last value wins.
  for (const replay::StoreValue& v : file.store) {
    if (v.key == keys::kBattleMode.name) setup.defence = v.intValue != 0;
    if (v.key == keys::kLevelPlay.name) setup.number = v.intValue;
    if (v.key == keys::kCoins.name) setup.profile.coins = v.intValue;
    if (v.key == keys::kFrontier.name) setup.profile.frontier = v.intValue;
    if (v.key == keys::kDefenseFrontier.name) setup.profile.defenceFrontier = v.intValue;
    for (int item = 0; item < 10; ++item) {
      if (v.key == keys::upgradeLevel(item).name) {
        setup.profile.upgrades[static_cast<std::size_t>(item)] = v.intValue;
      }
    }
  }
  return setup;
}

const char* outcomeText(replay::Outcome outcome) {
  switch (outcome) {
    case replay::Outcome::Won:
      return "victory";
    case replay::Outcome::Lost:
      return "defeat";
    case replay::Outcome::Open:
      break;
  }
  // Reached from Open by its break, and also by a value outside the enumerators.
  return "unfinished";
}

}  // namespace

// Loads and checks the file, then lets playReplay() drive the battle while two callbacks fill the
// book: onStep books each simulation step, onFrame follows the coins and the store. Both capture
// locals by reference, so they must not be called after this function returns. The result is
// written only on success.
bool simulateReplay(const std::string& path, const std::string& assetDir, double sampleEvery,
                    std::ostream* trace, BattleSetup& setup, BattleResult& result,
                    std::string& error) {
  const std::optional<replay::ReplayFile> file = replay::loadReplay(path, error);
  if (!file) return false;
  if (std::string problem = replay::levelProblem(*file, assetDir); !problem.empty()) {
    error = cli::printable(path, 200) + ": " + problem;
    return false;
  }
  // Must come before playing, because onFrame reads setup to pick the first-clear key. A replay
  // that fails while playing therefore still leaves setup filled.
  setup = setupOf(*file, assetDir);
  BattleBook book(sampleEvery);
  std::int64_t steps = 0;
  int reward = 0;
  bool rewardPending = false;
  int coinsNow = 0;
  replay::PlayOptions options;
  options.assetDir = assetDir;
  battle::BattleSnapshot now;
  options.onStep = [&](const ScenePlay& play) {
    battle::readSnapshot(play, now);
    // Steps count from 1, and the coins in the first step's snapshot become the starting amount.
    if (++steps == 1) book.begin(now.coins);
    book.step(now, steps);
    if (trace) *trace << traceLine(now, steps) << '\n';
    reward = now.rewardCoins;
  };
  battle::BattleSnapshot frameView;
  std::vector<StoreEntry> storeEnd;
  options.onFrame = [&] {
    const ScenePlay* play = battle::runningBattle();
    // Overwritten on every frame that has a battle, so the values of the last such frame survive
    // once the battle is gone.
    if (play) battle::readSnapshot(*play, frameView);
    // The battle writes its store values as it ends, and the game goes with the replay's end.
    if (play) storeEnd = storeValuesAtEnd(eng::Engine::get().store(), setup);
    coinsNow = ControlData::varMoneyGame;
    // Without a battle frameView may hold an older frame, so the null test comes first and the
    // flag drops to false.
    rewardPending = play && frameView.isRewardShown;
    // The reward panel pays on claim: that is no kill reward.
    if (play && !rewardPending) book.coins(coinsNow);
  };
  const replay::PlayResult played = replay::playReplay(*file, options);
  if (!played.ok) {
    error = played.error;
    return false;
  }
  const bool won = played.outcome == replay::Outcome::Won;
  // A reward still on the panel is not in coinsNow yet and is added here: 500 coins with 100
  // pending end as 600. With nothing pending, coinsNow is taken as it stands. A battle that was
  // not won books no reward.
  book.finish(outcomeText(played.outcome), won ? reward : 0,
              coinsNow + (won && rewardPending ? reward : 0));
  result = book.result();
  result.storeEnd = storeEnd;
  return true;
}

// Makes the same two checks as simulateReplay() without playing anything. The load error is
// returned unchanged, while a level problem gets the printable path in front.
std::string replayProblem(const std::string& path, const std::string& assetDir) {
  std::string error;
  const std::optional<replay::ReplayFile> file = replay::loadReplay(path, error);
  if (!file) return error;
  const std::string problem = replay::levelProblem(*file, assetDir);
  return problem.empty() ? problem : cli::printable(path, 200) + ": " + problem;
}

}  // namespace sim
