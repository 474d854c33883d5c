/// @file wave_rules.cpp
#include "wave_rules.h"

#include "shell/unit_kinds.h"
#include "zombie_codes.h"

namespace levelgen {
namespace {

using Problems = std::vector<std::string>;

// Records are numbered from 1 within their own list, so the third loop record reads "L record 3:
// ".
std::string where(char tag, std::size_t index) {
  return std::string(1, tag) + " record " + std::to_string(index + 1) + ": ";
}

// `ticksToNext` gives, for record i, the wave seconds until the record that replaces it starts
// (0 when none does).
template <typename TicksToNext>
void checkList(const std::vector<WaveRecord>& list, char tag, TicksToNext ticksToNext,
               Problems& out) {
  if (static_cast<int>(list.size()) > kMaxRecordsPerList) {
    out.push_back(std::string(1, tag) + " list holds " + std::to_string(list.size()) +
                  " records, more than " + std::to_string(kMaxRecordsPerList));
  }
  for (std::size_t i = 0; i < list.size(); ++i) {
    const WaveRecord& r = list[i];
    if (r.second < 1) out.push_back(where(tag, i) + "second below 1 never starts");
    if (i > 0 && r.second <= list[i - 1].second) {
      out.push_back(where(tag, i) + "second not after the previous record's");
    }
    if (!kinds::isScriptCode(r.kind))
      out.push_back(where(tag, i) + "kind code " + std::to_string(r.kind) + " not allowed");
    if (r.count < 1) out.push_back(where(tag, i) + "count below 1");
    const int ticks = ticksToNext(i);
    // A gap of 0 means nothing replaces the record, or that two seconds are equal; that case and a
    // negative gap are already reported by the order check above. Ten zombies need 6 seconds, so a
    // next record 5 seconds later is reported and one 6 seconds later passes. The empty code is
    // exempt because it births nothing that could be cut short.
    if (ticks > 0 && r.kind != kinds::kEmptyCode && ticks < birthSeconds(r.count)) {
      out.push_back(where(tag, i) + "next record starts before all " + std::to_string(r.count) +
                    " are born");
    }
  }
}

void checkReading(const ParsedScript& p, Problems& out) {
  // The count includes the token that stopped the reading.
  if (p.unreadTokens > 0)
    out.push_back(std::to_string(p.unreadTokens) + " tokens after the script's end are never read");
  if (p.cutRecord) out.push_back("the text ends inside a record");
  for (const std::string& t : p.badNumbers) out.push_back("\"" + t + "\" is not a plain integer");
}

}  // namespace

int birthSeconds(int count) {
  // Each zombie takes 0.55 s, or 11 twentieths, and adding 19 before the integer division rounds
  // up: 2 zombies give 41 / 20 = 2, 10 give 129 / 20 = 6.
  return count <= 0 ? 0 : (count * 11 + 19) / 20;
}

std::vector<std::string> checkWaveFile(std::string_view text, Mode mode) {
  Problems out;
  const ParsedScript p = parseWaveScript(text, mode);
  checkReading(p, out);
  const WaveScript& s = p.script;
  if (s.first.empty()) out.push_back("no first-phase records");
  // The first loop record replaces the last first-phase one: the marker tick, then its second.
  const int loopStart = s.loop.empty() ? 0 : s.loop.front().second + 1;
  // With a gap of 1, the last record of a defence stage may hold one zombie but not two, which
  // need 2 seconds. In a campaign whose loop starts at second 3 the gap is 4, enough for 7 zombies
  // but not for 8; without loop records it is 0 and the check is skipped.
  auto firstGap = [&](std::size_t i) {
    if (i + 1 < s.first.size()) return s.first[i + 1].second - s.first[i].second;
    // A defence stage stops all births on the tick after its last record.
    return mode == Mode::Defence ? 1 : loopStart;
  };
  auto loopGap = [&](std::size_t i) {
    if (i + 1 < s.loop.size()) return s.loop[i + 1].second - s.loop[i].second;
    return loopStart;  // the cycle starts again after the marker tick
  };
  checkList(s.first, 'F', firstGap, out);
  checkList(s.loop, 'L', loopGap, out);
  if (mode == Mode::Defence) {
    if (s.energy < 100)
      out.push_back("starting energy " + std::to_string(s.energy) + " buys no soldier");
    // Together with the list limit this leaves 11 to 24 first-phase records for a defence stage.
    if (static_cast<int>(s.first.size()) <= kDefenceWinRecords) {
      out.push_back("only " + std::to_string(s.first.size()) +
                    " first-phase records: the stage can never be won");
    }
    if (!s.loop.empty()) out.push_back("loop records are never played in a defence stage");
  } else if (s.loop.empty()) {
    out.push_back("no loop records: the zombies stop coming after the first phase");
  }
  return out;
}

}  // namespace levelgen
