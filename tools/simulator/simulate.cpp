/// @file simulate.cpp Running one battle to its outcome.
#include "simulator/simulate.h"

#include <sys/stat.h>

#include <algorithm>

#include "battle/battle_face.h"
#include "battle/level_file.h"
#include "cli/input_file.h"
#include "shell/control_data.h"
#include "shell/store_keys.h"
#include "simulator/trace.h"

namespace sim {
namespace {

/// Steps the ending may take at most: six seconds and some.
constexpr std::int64_t kEndingSteps = 200;

/// The first-phase records of the battle's level file, as the battle reads them.
int firstPhaseRecords(const BattleSetup& setup) {
  std::string text, error;
  // An unreadable file counts as zero records, so progress reporting goes on without failing the
  // run.
  if (!cli::readInputFile(levelFilePath(setup), text, error)) return 0;
  return parseLevelText(text, setup.defence).countFirst;
}

// Drives one battle and books it. open() must succeed before run(), and result() is read after
// that. Each simulation step ends in afterStep(), which refreshes now_, feeds the book and the
// trace, then either lets the player act or waits out the ending. options_ is a reference and
// trace_ a plain pointer, so both targets must outlive the object.
class Run {
 public:
  Run(const SimOptions& options, std::ostream* trace)
      : options_(options),
        session_(options.setup),
        book_(options.sampleEvery),
        player_(options.player, [this](float x, float y) { session_.tap(x, y); }),
        trace_(trace) {}

  bool open(std::string& error) {
    if (!session_.open(error)) return false;
    book_.begin(ControlData::varMoneyGame);
    book_.coins(ControlData::varMoneyGame);
    // The baseline against which afterStep() sees that the battle has counted itself finished.
    endings_ = ControlData::varNumRate;
    return true;
  }

  void run(const Progress& progress) {
    ScenePlay* play = session_.battle();
    if (options_.frames) {
      // In this mode the steps happen inside session_.frame(), so the hook is the way to see each
      // one; a frame may also pass without a step.
      session_.onStep = [this](ScenePlay& p) { afterStep(p, session_.steps()); };
      while (!done_) {
        session_.frame();
        book_.coins(ControlData::varMoneyGame);
        // The battle may be gone after a frame. Leaving here with done_ still false books the run
        // as "unfinished" below.
        if (!session_.battle()) break;
        report(progress);
      }
    } else {
      // From here on this loop runs the steps itself, in the order input, step, bookkeeping. What
      // the player does in afterStep() comes after the step just run.
      session_.takeOverStep();
      while (!done_) {
        // Touches only spend coins, the step only earns them: each is counted on its own.
        session_.deliverInput();
        book_.coins(ControlData::varMoneyGame);
        session_.runStep();
        book_.coins(ControlData::varMoneyGame);
        afterStep(*play, session_.steps());
        report(progress);
      }
    }
    if (!done_) book_.finish("unfinished", 0, ControlData::varMoneyGame);
  }

  const BattleResult& result() {
    // Takes a copy of the book's result and adds what the book does not hold: the touch count and
    // the store values, read while the session still exists.
    result_ = book_.result();
    result_.touchesSent = player_.touches();
    result_.storeEnd = storeValuesAtEnd(session_.runner().store(), options_.setup);
    return result_;
  }

 private:
  void report(const Progress& progress) {
    // nextReport_ starts at 0, so the first call reports at once. Later ones wait five battle
    // seconds: after a report at 0.05 the next is due at 5.05.
    if (progress && book_.battleSeconds() >= nextReport_) {
      // -1 means the level file has not been read. It is read once, and only when there is a
      // progress callback.
      if (records_ < 0) records_ = firstPhaseRecords(options_.setup);
      // Before the set-up has read the level no record has started; after the first phase all.
      const int started = !now_.isSetUp      ? 0
                          : now_.isWaveFirst ? std::min(now_.indexWaveFirst, records_)
                                             : records_;
      progress({book_.battleSeconds(), started, records_});
      nextReport_ = book_.battleSeconds() + 5;
    }
  }

  void afterStep(ScenePlay& play, std::int64_t steps) {
    battle::readSnapshot(play, now_);
    book_.step(now_, steps);
    if (trace_) *trace_ << traceLine(now_, steps) << '\n';
    if (!book_.decided()) {
      // The time limit applies only while the battle is undecided, and it is tested before the
      // player acts, so no touch is sent on the step that times out.
      if (book_.battleSeconds() >= options_.maxSeconds) {
        finish("timeout", 0);
        return;
      }
      if (book_.running()) player_.step(play, now_, book_.battleSeconds());
      return;
    }
    // Remembers the first decided step and who lost at that moment; later changes to the base
    // during the ending do not alter the outcome.
    if (decidedAt_ < 0) {
      decidedAt_ = steps;
      defeat_ = now_.castleBase < 1;
    }
    // The ending is over when the battle has counted itself finished (and, after a victory,
    // opened the reward panel).
    if (ControlData::varNumRate != endings_ || steps - decidedAt_ > kEndingSteps) {
      finish(defeat_ ? "defeat" : "victory", defeat_ ? 0 : now_.rewardCoins);
    }
  }

  void finish(const char* outcome, int reward) {
    done_ = true;
    // The reward is added to the coins in hand because the panel pays only on claim: 340 coins and
    // a reward of 60 end as 400.
    book_.finish(outcome, reward, ControlData::varMoneyGame + reward);
  }

  const SimOptions& options_;
  // Declared before player_, whose touch callback uses it, so it is built first and destroyed
  // last.
  BattleSession session_;
  BattleBook book_;
  battle::BattleSnapshot now_;
  Player player_;
  std::ostream* trace_;
  BattleResult result_;
  bool done_ = false;
  bool defeat_ = false;
  std::int64_t decidedAt_ = -1;
  int endings_ = 0;
  double nextReport_ = 0;
  int records_ = -1;
};

}  // namespace

std::string levelFilePath(const BattleSetup& setup) {
  return setup.assetDir + "/" + levelFileName(setup.defence, setup.number);
}

bool levelFileReadable(const BattleSetup& setup) {
  return levelFileProblem(setup, false).empty();
}

std::string levelFileProblem(const BattleSetup& setup, bool allowMissing) {
  const std::string path = levelFilePath(setup);
  struct stat st {};
  // Only a failed stat can count as missing. A path that exists is still tested by reading, so a
  // folder is refused even with allowMissing.
  if (::stat(path.c_str(), &st) != 0 && allowMissing) return {};
  std::string text, error;
  return cli::readInputFile(path, text, error) ? std::string() : error;
}

std::vector<StoreEntry> storeValuesAtEnd(eng::KeyValueStore& store, const BattleSetup& setup) {
  const auto integer = [&store](const keys::IntKey& k) {
    return std::to_string(store.getIntegerForKey(std::string(k.name), k.def));
  };
  const int mode = setup.defence ? 1 : 0;
  const std::string firstClear = keys::firstClearName(mode, setup.number);
  // The second member of each entry is finished JSON text, digits or true and false, which the
  // reports insert unchanged.
  return {
      {std::string(keys::kCoins.name), integer(keys::kCoins)},
      {std::string(keys::kFrontier.name), integer(keys::kFrontier)},
      {std::string(keys::kDefenseFrontier.name), integer(keys::kDefenseFrontier)},
      {firstClear, store.getBoolForKey(firstClear, keys::kFirstClearDefault) ? "true" : "false"}};
}

bool simulate(const SimOptions& options, std::ostream* trace, BattleResult& result,
              std::string& error, const Progress& progress) {
  Run run(options, trace);
  // On failure result is left as the caller passed it.
  if (!run.open(error)) return false;
  run.run(progress);
  result = run.result();
  return true;
}

}  // namespace sim
