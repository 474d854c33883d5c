/// @file parallel_runs.cpp Child processes for battles, results back through pipes.
#include "simulator/parallel_runs.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <type_traits>

namespace sim {
namespace {

// A summary crosses the pipe as raw bytes. A member such as std::string would arrive as a pointer
// into the child's memory.
static_assert(std::is_trivially_copyable_v<RunSummary>);

// A pid of -1 means that no child was started and the battle's summary is already in its slot.
struct Child {
  pid_t pid = -1;
  int fd = -1;
  std::size_t index = 0;
};

// A pipe may hand over fewer bytes than asked for, so reading goes on until size is reached. False
// means the writer ended early or the read failed.
bool readAll(int fd, void* data, std::size_t size) {
  auto* p = static_cast<char*>(data);
  while (size > 0) {
    const ssize_t n = read(fd, p, size);
    if (n <= 0) return false;
    p += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// A failed write just stops; the parent then finds the summary too short and marks the run as not
// ok.
void writeAll(int fd, const void* data, std::size_t size) {
  const auto* p = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t n = write(fd, p, size);
    if (n <= 0) return;
    p += n;
    size -= static_cast<std::size_t>(n);
  }
}

/// Starts a child for one battle; a child that cannot be started is run here instead.
Child start(const SimOptions& battle, std::size_t index, std::vector<RunSummary>& out) {
  int fds[2];
  if (pipe(fds) != 0) {
    out[index] = runBattle(battle);
    return {};
  }
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    const RunSummary summary = runBattle(battle);
    writeAll(fds[1], &summary, sizeof summary);
    close(fds[1]);
    // Leaves without flushing the output buffers copied from the parent at the fork, which could
    // otherwise be printed twice.
    _exit(0);
  }
  // The parent must give up its writing end, or a child that dies early would leave readAll
  // waiting for an end of file that never comes.
  close(fds[1]);
  if (pid < 0) {
    close(fds[0]);
    out[index] = runBattle(battle);
    return {};
  }
  return {pid, fds[0], index};
}

void finish(const Child& child, std::vector<RunSummary>& out) {
  RunSummary summary;
  if (!readAll(child.fd, &summary, sizeof summary)) summary.ok = false;
  close(child.fd);
  int status = 0;
  // Collects the ended child, so that no zombie process remains.
  waitpid(child.pid, &status, 0);
  summary.outcome[sizeof summary.outcome - 1] = '\0';
  out[child.index] = summary;
}

}  // namespace

// On failure the summary still names its seed, with ok left false.
RunSummary runBattle(const SimOptions& battle) {
  RunSummary summary;
  summary.seed = battle.setup.seed;
  BattleResult result;
  std::string error;
  if (!simulate(battle, nullptr, result, error)) return summary;
  summary.ok = true;
  // Copies at most 11 characters; the zeroed array keeps its last byte as the terminator.
  std::strncpy(summary.outcome, result.outcome.c_str(), sizeof summary.outcome - 1);
  summary.battleSeconds = result.battleSeconds;
  summary.coinsEnd = result.coinsEnd;
  summary.coinsEarned = result.coinsEarned();
  return summary;
}

std::vector<RunSummary> runBattles(const std::vector<SimOptions>& battles, int jobs) {
  std::vector<RunSummary> out(battles.size());
  if (jobs <= 1) {
    for (std::size_t i = 0; i < battles.size(); ++i) out[i] = runBattle(battles[i]);
    return out;
  }
  std::vector<Child> running;
  for (std::size_t i = 0; i < battles.size(); ++i) {
    if (static_cast<int>(running.size()) >= jobs) {
      finish(running.front(), out);
      running.erase(running.begin());
    }
    const Child child = start(battles[i], i, out);
    // A battle that had to run in this process is already finished and must not be waited for.
    if (child.pid > 0) running.push_back(child);
  }
  for (const Child& child : running) finish(child, out);
  return out;
}

}  // namespace sim
