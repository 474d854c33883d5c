/// @file level_check.h The faults of level ("level%d.txt") and defence stage ("dmode/d%d.txt")
/// files that the battle's reading rule passes over in silence, each with its line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace levelcheck {

enum class Fault {
  UnknownKind,      // a kind code the battle does not know (starts nothing)
  SecondOrder,      // a second not after the previous record's: never starts, blocks the rest
  SecondTooSmall,   // a second below 1 (-1 ends the list there): never starts
  NeverStarts,      // behind a blocking record or the list's end, or a defence stage's "L"
  TooManyRecords,   // the 25th and later records of a list are dropped
  DefenceNeverWon,  // a defence stage needs more than 10 first-phase records to be won
  CutShort,         // the text ends inside a record
  StrayToken,       // a token that is neither "F" nor "L" ends the reading
  BadNumber,        // a number that atoi reads differently from how it is written
  NoRecord,         // no record at all: no zombie is ever born (a level is won without a fight)
  NegativeEnergy,   // a defence stage starting below zero energy can never buy
};

struct Finding {
  int line = 0;  // 1-based; 0 for the file as a whole
  Fault fault = Fault::UnknownKind;
  std::string message;
};

/// Checks a file's text; defence: read as a defence stage (starting energy first).
std::vector<Finding> checkLevelText(std::string_view text, bool defence);

/// Whether a file name is a defence stage: "d<number>.txt" (as in dmode/) counts as one.
bool isDefenceFileName(std::string_view path);

/// "path:line: message" (the line left out when it is 0).
std::string formatFinding(std::string_view path, const Finding& finding);

}  // namespace levelcheck
