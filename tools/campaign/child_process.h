/// @file child_process.h Running a command as a child process, from an argument vector and
/// never through a shell, and collecting what it writes.
#pragma once

#include <string>
#include <vector>

namespace campaign {

struct ChildOutput {
  bool started = false;  // the program could be spawned
  int exitCode = -1;     // its exit status, or -1 when it did not exit normally
  std::string out;       // everything it wrote on standard output
  std::string err;       // and on standard error
};

/// Runs argv[0] (looked up on PATH when it has no slash) with argv and waits for it.
ChildOutput runChild(const std::vector<std::string>& argv);

/// Runs every command, at most jobs of them at the same time; the outputs in command order.
std::vector<ChildOutput> runChildren(const std::vector<std::vector<std::string>>& commands,
                                     int jobs);

}  // namespace campaign
