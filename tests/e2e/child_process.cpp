/*
 * Starts a program in a process group of its own, watches it by polling and collects its exit
 * status. Both constructors go through Spawn, and the later calls learn of the child's end through
 * Reap, which keeps the wait status once it has it. A timeout, Stop and the destructor all finish
 * in Kill, which returns at once when the child has already been reaped.
 */
#include "child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace e2e {
namespace {

// How often the waiting loops look, so an end may be noticed about this much late.
constexpr std::chrono::milliseconds kPollInterval{10};

// The order decides: our own variables first, then the command's values over them, then the
// removals, so a name both set and unset is left out. The map keeps one entry per name.
std::vector<std::string> MergedEnvironment(const Command& command) {
  std::map<std::string, std::string> merged;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string text = *entry;
    const auto equals = text.find('=');
    if (equals != std::string::npos)
      merged[text.substr(0, equals)] = text.substr(equals + 1);
  }
  for (const auto& [name, value] : command.env)
    merged[name] = value;
  for (const std::string& name : command.unset)
    merged.erase(name);
  std::vector<std::string> result;
  for (const auto& [name, value] : merged)
    result.push_back(name + "=" + value);
  return result;
}

// The pointers lead into `texts`, which must outlive them and stay unchanged. The null at the end
// is how the spawn call finds the end of the list.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> result;
  for (auto& text : texts)
    result.push_back(text.data());
  result.push_back(nullptr);
  return result;
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const ExitStatus& status) {
  switch (status.kind) {
    case ExitStatus::Kind::kExited:
      return out << "exit status " << status.value;
    case ExitStatus::Kind::kSignalled:
      return out << "killed by signal " << status.value << " (" << strsignal(status.value) << ")";
    case ExitStatus::Kind::kTimedOut:
      return out << "still running at the timeout (killed)";
  }
  return out;
}

ChildProcess::ChildProcess(const Command& command, Output output) {
  Spawn(command, output == Output::kDiscard ? "/dev/null" : nullptr);
}

ChildProcess::ChildProcess(const Command& command, const std::string& output_file) {
  Spawn(command, output_file.c_str());
}

void ChildProcess::Spawn(const Command& command, const char* output_file) {
  if (command.argv.empty())
    throw std::invalid_argument("ChildProcess: empty argv");
  // A copy, because the spawn call wants pointers to non-const characters.
  std::vector<std::string> argv = command.argv;
  std::vector<std::string> env = MergedEnvironment(command);

  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  // Group 0 makes the child the leader of a new group whose id is its own pid; Kill relies on this
  // when it signals `-pid_`.
  posix_spawnattr_setpgroup(&attributes, 0);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (output_file != nullptr) {
    // Standard output is opened first and then duplicated, so both streams share one file position
    // and do not overwrite each other.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output_file, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  }
  const int error =
      posix_spawnp(&pid_, argv[0].c_str(), &actions, &attributes, Pointers(argv).data(), Pointers(env).data());
  // Released before the error is looked at, so the throwing path frees them too. The spawn call
  // returns its error number instead of setting errno.
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  if (error != 0)
    throw std::runtime_error("cannot start " + argv[0] + ": " + std::strerror(error));
}

ChildProcess::~ChildProcess() {
  Kill();
}

// True once the child has ended. The stored status answers later calls, because after a successful
// wait the pid may belong to another process and must not be waited on or signalled again.
bool ChildProcess::Reap(bool block) {
  if (wait_status_)
    return true;
  int status = 0;
  pid_t result;
  do {
    result = waitpid(pid_, &status, block ? 0 : WNOHANG);
  } while (result < 0 && errno == EINTR);
  // A non-blocking wait returns 0 while the child still runs.
  if (result != pid_)
    return false;
  wait_status_ = status;
  return true;
}

void ChildProcess::Kill() {
  if (Reap(false))
    return;
  // The group, not just the child: the leader's pid stays reserved until we reap it.
  kill(-pid_, SIGKILL);
  // Waits for the end that SIGKILL brings, which the child cannot catch or ignore, so no zombie is
  // left.
  Reap(true);
}

bool ChildProcess::IsRunning() {
  return !Reap(false);
}

ExitStatus ChildProcess::WaitForExit(std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  // Reap comes before the deadline test, so even a zero timeout recognises a child that has
  // already ended.
  while (!Reap(false)) {
    if (std::chrono::steady_clock::now() >= deadline) {
      Kill();
      // A default ExitStatus has the kind kTimedOut.
      return {};
    }
    std::this_thread::sleep_for(kPollInterval);
  }
  if (WIFEXITED(*wait_status_))
    return ExitStatus::Exited(WEXITSTATUS(*wait_status_));
  // The wait asks for neither stopped nor continued children, so one that did not exit was ended
  // by a signal.
  return {ExitStatus::Kind::kSignalled, WTERMSIG(*wait_status_)};
}

bool ChildProcess::KeepsRunningFor(std::chrono::milliseconds period) {
  const auto deadline = std::chrono::steady_clock::now() + period;
  while (std::chrono::steady_clock::now() < deadline) {
    if (Reap(false))
      return false;
    std::this_thread::sleep_for(kPollInterval);
  }
  // One more look, for an end during the last sleep.
  return IsRunning();
}

void ChildProcess::Stop(std::chrono::milliseconds grace) {
  if (Reap(false))
    return;
  // Goes to the child alone; the whole group is signalled only by Kill below, when the child
  // outlasts the grace period.
  kill(pid_, SIGTERM);
  const auto deadline = std::chrono::steady_clock::now() + grace;
  while (!Reap(false) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(kPollInterval);
  Kill();
}

}  // namespace e2e
