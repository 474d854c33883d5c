/// @file worker_pool.h Long-lived child processes that answer every line they are sent with one
/// line (tv_simulate --serve), so a campaign's hundreds of battles share a few launches.
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace campaign {

/// One child: its standard input and output are pipes to this process, its standard error is
/// thrown away (its answers carry its errors).
class Worker {
 public:
  /// Starts argv[0] (looked up on PATH when it has no slash).
  explicit Worker(const std::vector<std::string>& argv);
  ~Worker();
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;

  bool started() const { return pid_ > 0; }
  /// Sends one line (without its line end) and waits for the answer line; nullopt when the
  /// worker has gone (it exited, crashed or closed its output).
  std::optional<std::string> ask(const std::string& line);

 private:
  pid_t pid_ = -1;
  int in_ = -1;
  std::FILE* out_ = nullptr;
};

/// jobs workers of one command, started on first use and replaced when one goes.
class WorkerPool {
 public:
  WorkerPool(std::vector<std::string> argv, int jobs);
  ~WorkerPool();

  /// Every request answered by some worker, the answers in request order; nullopt for a
  /// request whose worker went without answering (the next request gets a new worker).
  std::vector<std::optional<std::string>> askAll(const std::vector<std::string>& requests);
  /// Workers started so far (a measure of launches).
  int launches() const { return launches_; }

 private:
  std::vector<std::string> argv_;
  std::vector<std::unique_ptr<Worker>> workers_;
  int launches_ = 0;
};

}  // namespace campaign
