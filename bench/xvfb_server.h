#pragma once

#include <sys/types.h>

#include <string>

namespace bench {

// A virtual X server of our own for the start-up runs, with a white root window so that
// nothing dark is on the screen before a program draws. Ends with the object.
class XvfbServer {
 public:
  XvfbServer();
  ~XvfbServer();
  XvfbServer(const XvfbServer&) = delete;
  XvfbServer& operator=(const XvfbServer&) = delete;

  // ":N", as DISPLAY takes it.
  const std::string& Display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

}  // namespace bench
