#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "child_process.h"

namespace e2e {

// An X server of our own on a free display, so tests never touch the user's display or each other.
class Xvfb {
 public:
  explicit Xvfb(const std::string& screen = "1280x1024x24",
                std::chrono::milliseconds start_timeout = std::chrono::seconds(10));
  ~Xvfb();
  Xvfb(const Xvfb&) = delete;
  Xvfb& operator=(const Xvfb&) = delete;

  // ":N", for DISPLAY.
  const std::string& display() const { return display_; }

 private:
  std::unique_ptr<ChildProcess> process_;
  std::string display_;
};

}  // namespace e2e
