/// @file child_process.cpp posix_spawn with both output streams read through pipes.
#include "campaign/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <thread>

// Runs commands as child processes and collects their output and exit status. runChild opens two
// pipes, spawns the child, closes its own write ends, drains both pipes and only then waits. That
// order matters: a child blocked on a full pipe would never exit if it were waited for first, and
// drain would never see the end of a pipe whose write end was still open here. runChildren spreads
// the commands over threads that each call runChild.
extern char** environ;

namespace campaign {
namespace {

// Owns both ends of a pipe. Close-on-exec keeps a child started by another thread from inheriting
// them and holding the pipe open. A closed end is set to -1, so the destructor does not close it
// twice.
struct Pipe {
  int fd[2] = {-1, -1};
  bool open() { return ::pipe2(fd, O_CLOEXEC) == 0; }
  void close(int end) {
    if (fd[end] >= 0) ::close(fd[end]);
    fd[end] = -1;
  }
  ~Pipe() {
    close(0);
    close(1);
  }
};

// Reads both pipes to their end together, so a child filling one never blocks on it.
void drain(Pipe& out, Pipe& err, ChildOutput& result) {
  pollfd fds[2] = {{out.fd[0], POLLIN, 0}, {err.fd[0], POLLIN, 0}};
  std::string* sinks[2] = {&result.out, &result.err};
  char buffer[4096];
  while (fds[0].fd >= 0 || fds[1].fd >= 0) {
    if (::poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    for (int i = 0; i < 2; ++i) {
      // poll ignores entries with a negative descriptor, which is how a finished stream drops out.
      // Any event leads to a read, since a hang-up without data shows its end only there.
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        sinks[i]->append(buffer, static_cast<std::size_t>(n));
      } else if (n == 0 || errno != EINTR) {
        fds[i].fd = -1;  // end of file or a broken pipe; the Pipe closes it
      }
    }
  }
}

int waitFor(pid_t pid) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  // A child ended by a signal has no exit status and gives -1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

ChildOutput runChild(const std::vector<std::string>& argv) {
  ChildOutput result;
  if (argv.empty()) return result;
  Pipe out, err;
  if (!out.open() || !err.open()) return result;

  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  // The pointers borrow the strings of argv, which outlive the spawn call; the cast only meets the
  // signature, which takes non-const pointers.
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  // The duplicates do not carry close-on-exec, so the child keeps them as its output streams while
  // the original pipe ends close.
  posix_spawn_file_actions_adddup2(&actions, out.fd[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, err.fd[1], STDERR_FILENO);
  pid_t pid = 0;
  const int spawned = ::posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  out.close(1);
  err.close(1);
  if (spawned != 0) return result;

  result.started = true;
  drain(out, err, result);
  result.exitCode = waitFor(pid);
  return result;
}

std::vector<ChildOutput> runChildren(const std::vector<std::vector<std::string>>& commands,
                                     int jobs) {
  std::vector<ChildOutput> results(commands.size());
  std::atomic<std::size_t> next{0};
  auto worker = [&] {
    // The atomic counter hands each index to exactly one worker, and each result has its own slot
    // in a vector sized beforehand, so no lock is needed.
    for (std::size_t i = next++; i < commands.size(); i = next++)
      results[i] = runChild(commands[i]);
  };
  const std::size_t count = std::min(commands.size(), static_cast<std::size_t>(std::max(jobs, 1)));
  std::vector<std::thread> workers;
  // Starts at 1 because the calling thread works too: 3 commands with 5 jobs make two threads plus
  // the caller.
  for (std::size_t i = 1; i < count; ++i) workers.emplace_back(worker);
  worker();
  for (std::thread& t : workers) t.join();
  return results;
}

}  // namespace campaign
