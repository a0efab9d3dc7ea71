#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "child_process.h"
#include "temporary_folder.h"
#include "x_session.h"

namespace e2e {

// openbox on an X server, with its stock configuration: a home of its own keeps the user's
// settings out and its log and cache in a folder that goes with it. Started once it has taken
// the screen, stopped with the object.
class WindowManager {
 public:
  explicit WindowManager(const std::string& display,
                         std::chrono::milliseconds start_timeout = std::chrono::seconds(10));
  ~WindowManager();
  WindowManager(const WindowManager&) = delete;
  WindowManager& operator=(const WindowManager&) = delete;

  // openbox's close of the active window, Alt+F4, to `window` made active first; false when it
  // would not become active.
  static bool Close(XSession& x, WindowId window, std::chrono::milliseconds timeout);

 private:
  TemporaryFolder home_;
  std::unique_ptr<ChildProcess> process_;
};

}  // namespace e2e
