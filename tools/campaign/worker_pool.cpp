/// @file worker_pool.cpp Workers over pipes, spawned without a shell.
#include "campaign/worker_pool.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <thread>

// Runs child processes that are spoken to over pipes, one line out and one line back. A Worker
// owns one child from spawn to wait; a WorkerPool keeps slots that start empty and are filled when
// first needed. askAll runs one thread per slot in use, and the threads draw request numbers from
// a shared atomic counter, so no slot or answer is touched by two threads.
extern char** environ;

namespace campaign {
namespace {

// write may take only part of the text, so the loop goes on from what was done. A signal's
// interruption is retried; with SIGPIPE ignored, a closed pipe comes back as an error and gives
// false.
bool writeAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

Worker::Worker(const std::vector<std::string>& argv) {
  if (argv.empty()) return;
  // A worker that dies must not take this process with it when a line is sent to it.
  std::signal(SIGPIPE, SIG_IGN);
  int toChild[2], fromChild[2];
  // Close-on-exec keeps these descriptors out of other children: one holding a copy of the write
  // end would keep this worker from seeing its end of input. The copies made by dup2 below do not
  // carry the flag, so the child keeps its stdin and stdout.
  if (::pipe2(toChild, O_CLOEXEC) != 0) return;
  if (::pipe2(fromChild, O_CLOEXEC) != 0) {
    ::close(toChild[0]);
    ::close(toChild[1]);
    return;
  }
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  // posix_spawnp finds the end of the arguments by this null pointer.
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = ::posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(toChild[0]);
  ::close(fromChild[1]);
  if (spawned != 0) {
    ::close(toChild[1]);
    ::close(fromChild[0]);
    return;
  }
  pid_ = pid;
  in_ = toChild[1];
  out_ = ::fdopen(fromChild[0], "r");
  if (!out_) ::close(fromChild[0]);
}

Worker::~Worker() {
  if (in_ >= 0) ::close(in_);  // the end of its input ends a serving worker
  if (out_) std::fclose(out_);
  if (pid_ > 0) {
    int status = 0;
    // Waiting collects the child's exit status, so no zombie process is left; it blocks until the
    // child has ended.
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
  }
}

std::optional<std::string> Worker::ask(const std::string& line) {
  if (pid_ <= 0 || in_ < 0 || !out_ || !writeAll(in_, line + "\n")) return std::nullopt;
  std::string answer;
  for (int c = std::fgetc(out_); c != EOF; c = std::fgetc(out_)) {
    if (c == '\n') return answer;
    answer += static_cast<char>(c);
  }
  // Text that ended without a line feed is dropped, as the answer may be incomplete.
  return std::nullopt;
}

WorkerPool::WorkerPool(std::vector<std::string> argv, int jobs) : argv_(std::move(argv)) {
  workers_.resize(static_cast<std::size_t>(jobs < 1 ? 1 : jobs));
}

WorkerPool::~WorkerPool() = default;

std::vector<std::optional<std::string>> WorkerPool::askAll(
    const std::vector<std::string>& requests) {
  std::vector<std::optional<std::string>> answers(requests.size());
  std::atomic<std::size_t> next{0};
  std::atomic<int> launched{0};
  auto serve = [&](std::unique_ptr<Worker>& worker) {
    // The atomic increment gives each request to exactly one thread; a faster worker simply draws
    // more of them.
    for (std::size_t i = next++; i < requests.size(); i = next++) {
      if (!worker) {
        worker = std::make_unique<Worker>(argv_);
        ++launched;
      }
      answers[i] = worker->ask(requests[i]);
      if (!answers[i]) worker.reset();  // gone: the next request starts a new one
    }
  };
  // With 8 slots and 3 requests, two threads start and the calling thread serves slot 0 as the
  // third.
  const std::size_t count = std::min(workers_.size(), requests.size());
  std::vector<std::thread> threads;
  for (std::size_t w = 1; w < count; ++w) threads.emplace_back(serve, std::ref(workers_[w]));
  if (count > 0) serve(workers_[0]);
  // The threads use this call's locals by reference, so all must end before it returns; after
  // that, launches_ can be changed without a lock.
  for (std::thread& t : threads) t.join();
  launches_ += launched;
  return answers;
}

}  // namespace campaign
