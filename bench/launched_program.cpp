/*
 * Runs a program as a child process on a given X display and ends it with the object. Running
 * collects the exit status once the child has ended, and the destructor relies on that record.
 */
#include "launched_program.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace bench {

LaunchedProgram::LaunchedProgram(const std::string& path, const std::string& display) {
  pid_ = fork();
  if (pid_ < 0)
    throw std::runtime_error("fork failed");
  if (pid_ == 0) {
    setenv("DISPLAY", display.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    const int null = open("/dev/null", O_RDWR);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    // execl returns only on failure; _exit then ends the child without running the parent's exit
    // handlers.
    execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
}

LaunchedProgram::~LaunchedProgram() {
  // A reaped process id may already belong to another process, so it must not be signalled.
  if (reaped_)
    return;
  kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
}

bool LaunchedProgram::Running() const {
  if (!reaped_ && waitpid(pid_, nullptr, WNOHANG) == pid_)
    reaped_ = true;
  return !reaped_;
}

long LaunchedProgram::PeakResidentKiB() const {
  std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
  std::string key;
  while (status >> key) {
    if (key == "VmHWM:") {
      long kib = -1;
      status >> kib;
      return kib;
    }
  }
  return -1;
}

}  // namespace bench
