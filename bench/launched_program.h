#pragma once

#include <sys/types.h>

#include <string>

namespace bench {

// A program started on a given X display, its output discarded. Killed and reaped at the end.
class LaunchedProgram {
 public:
  LaunchedProgram(const std::string& path, const std::string& display);
  ~LaunchedProgram();
  LaunchedProgram(const LaunchedProgram&) = delete;
  LaunchedProgram& operator=(const LaunchedProgram&) = delete;

  // The peak resident memory so far, in KiB (VmHWM); -1 when it cannot be read.
  long PeakResidentKiB() const;
  bool Running() const;

 private:
  pid_t pid_;
  mutable bool reaped_ = false;
};

}  // namespace bench
