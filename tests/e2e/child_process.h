#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace e2e {

// How a child ended, or that it did not end in time (and was killed).
struct ExitStatus {
  enum class Kind { kExited, kSignalled, kTimedOut };
  Kind kind = Kind::kTimedOut;
  int value = 0;  // the exit code or the signal number

  static ExitStatus Exited(int code) { return {Kind::kExited, code}; }
  friend bool operator==(const ExitStatus&, const ExitStatus&) = default;
};
std::ostream& operator<<(std::ostream& out, const ExitStatus& status);

// A program to run: its argv (argv[0] looked up in PATH) and variables set on top of our own environment,
// less those named in `unset`.
struct Command {
  std::vector<std::string> argv;
  std::vector<std::pair<std::string, std::string>> env;
  std::vector<std::string> unset = {};
};

// A child in a process group of its own, so that helpers it starts go with it.
// The destructor kills the group and reaps the child, whatever state the test left it in.
class ChildProcess {
 public:
  enum class Output { kInherit, kDiscard };

  explicit ChildProcess(const Command& command, Output output = Output::kInherit);
  // Standard output and standard error both go to `output_file`, which is made afresh.
  ChildProcess(const Command& command, const std::string& output_file);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t pid() const { return pid_; }
  bool IsRunning();
  // Kills the child when it has not ended within the timeout and reports kTimedOut.
  ExitStatus WaitForExit(std::chrono::milliseconds timeout);
  // False when the child ends within the period.
  bool KeepsRunningFor(std::chrono::milliseconds period);
  // SIGTERM, then SIGKILL when the child has not ended within the grace period.
  void Stop(std::chrono::milliseconds grace);

 private:
  void Spawn(const Command& command, const char* output_file);
  bool Reap(bool block);
  void Kill();

  pid_t pid_ = -1;
  std::optional<int> wait_status_;
};

}  // namespace e2e
