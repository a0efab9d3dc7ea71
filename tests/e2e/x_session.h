#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "net_wm_icon.h"
#include "screenshot.h"

struct _XDisplay;  // Xlib's Display; its header's macros stay out of the tests

namespace e2e {

using WindowId = unsigned long;

// A client connection to an X server without a window manager: top-level windows are the root's
// children, stand where they asked and have no frame, so a window's own area is its client area.
class XSession {
 public:
  explicit XSession(const std::string& display);
  ~XSession();
  XSession(const XSession&) = delete;
  XSession& operator=(const XSession&) = delete;

  // Mapped top-level windows whose title (UTF-8 _NET_WM_NAME, else the Latin-1 WM_NAME) is exactly `title`.
  std::vector<WindowId> WindowsTitled(const std::string& title);
  int CountWindows(const std::string& title) { return static_cast<int>(WindowsTitled(title).size()); }
  // Waits until such a window is mapped; the first of them when there are several.
  std::optional<WindowId> FindWindow(const std::string& title, std::chrono::milliseconds timeout);
  // The _NET_WM_NAME property exactly as stored (UTF-8), if any.
  std::optional<std::string> NetWmName(WindowId window);
  // The legacy WM_NAME property exactly as stored, if it is of type STRING (Latin-1).
  std::optional<std::string> Latin1WmName(WindowId window);
  // The icon images the window gives the window manager (_NET_WM_ICON); nothing when it gives
  // none, or a list that does not split into images.
  std::optional<std::vector<IconImage>> NetWmIcon(WindowId window);
  // The window's area in root coordinates; nothing when the window is gone.
  std::optional<Rect> Geometry(WindowId window);

  // Reads the root window, so everything visible there counts, whichever window drew it.
  Screenshot Grab(const Rect& area);
  Screenshot GrabScreen();

  // Synthetic input through XTest, as from a real pointer and keyboard.
  void Click(int x, int y);
  void Click(const Rect& target) { Click(target.x + target.width / 2, target.y + target.height / 2); }
  // `key` is a keysym name: "Tab", "space", "Escape", "Return", ...
  void PressKey(const std::string& key);
  // Without a window manager nothing activates a window: give it the focus, wait until it has it.
  bool Focus(WindowId window, std::chrono::milliseconds timeout);
  // What a window manager's close button sends; false when the window does not take WM_DELETE_WINDOW.
  bool RequestClose(WindowId window);

 private:
  std::optional<std::string> TextProperty(WindowId window, const char* property, const char* type);
  std::optional<std::string> Title(WindowId window);

  _XDisplay* display_ = nullptr;
};

}  // namespace e2e
