/*
 * Runs openbox as a child process on a given display and closes windows through its keyboard
 * shortcut. The constructor returns only once openbox has claimed the screen and managed a probe
 * window, and throws otherwise.
 */
#include "window_manager.h"

#include <stdexcept>

#include "wait.h"

namespace e2e {

WindowManager::WindowManager(const std::string& display, std::chrono::milliseconds start_timeout)
    : home_("klavut-openbox") {
  const std::string& home = home_.path();
  process_ = std::make_unique<ChildProcess>(Command{{"openbox", "--sm-disable"},
                                                    {{"DISPLAY", display},
                                                     {"HOME", home},
                                                     {"XDG_CONFIG_HOME", home + "/config"},
                                                     {"XDG_CACHE_HOME", home + "/cache"},
                                                     {"XDG_DATA_HOME", home + "/data"}}},
                                            ChildProcess::Output::kDiscard);
  XSession x(display);
  // The first wait also ends when openbox exits, so a failed start need not use up the timeout;
  // IsRunning is then asked again to tell the two outcomes apart. Each wait gets the full
  // start_timeout, so 10 s can become about 20 s.
  if (!WaitUntil([&] { return x.HasWindowManager() || !process_->IsRunning(); }, start_timeout) ||
      !process_->IsRunning() || !x.WindowManagerManagesNewWindows(start_timeout))
    throw std::runtime_error("openbox did not take the screen of " + display);
}

WindowManager::~WindowManager() {
  // Runs before the members are destroyed, so the home folder is still there while openbox shuts
  // down.
  process_->Stop(std::chrono::seconds(5));
}

bool WindowManager::Close(XSession& x, WindowId window, std::chrono::milliseconds timeout) {
  if (!x.Focus(window, timeout))
    return false;
  x.PressKeyWith("Alt_L", "F4");
  return true;
}

}  // namespace e2e
