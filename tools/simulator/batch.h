/// @file batch.h Battle after battle in one process: the runs of one command line, and the
/// serving loop that takes command lines from a pipe (tv_campaign's workers). Every battle is
/// the same as in a process of its own, to the byte of its trace.
#pragma once

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "simulator/command_line.h"

namespace sim {

/// The first level file of runs that cannot be played (see levelFileProblem), with a hint for a
/// missing one; empty when all can.
std::string levelFilesProblem(const std::vector<SimOptions>& runs, bool allowMissing);

/// Plays runs in order, writing each result to out as it is known (one JSON line each when
/// json, else the text report) and every step to trace when it is not null. A progress bar on
/// standard error counts the battles, or the one battle's first-phase records. false and error
/// when a battle could not be opened.
bool playRuns(const std::vector<SimOptions>& runs, bool json, std::ostream* trace, std::FILE* out,
              std::string& error);

/// Reads command lines from in, one a line, parses each over the options of defaults (the asset
/// folder of the serving process, for one) and answers with one JSON line a battle, or one
/// {"error": ...} line for a line that cannot be played; out is flushed after every line. Ends
/// at the end of the input; returns the exit code.
int serve(const CommandLine& defaults, std::FILE* in, std::FILE* out);

/// text as a JSON string, quotes included.
std::string jsonString(const std::string& text);

}  // namespace sim
