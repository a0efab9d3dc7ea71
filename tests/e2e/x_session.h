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

// What a window manager says of a client window (ICCCM's WM_STATE).
enum class WmState { kWithdrawn, kNormal, kIconic };

// A client connection to an X server, with or without a window manager. Without one, top-level
// windows are the root's children and have no frame; with one, they are the clients it lists in
// _NET_CLIENT_LIST, each in a frame of its own. Either way a window's own area is its client area.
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
  // Asks the window manager to activate the window (which raises it and shows an iconic one), or
  // without one gives it the focus directly; waits until it has the focus.
  bool Focus(WindowId window, std::chrono::milliseconds timeout);
  // What a window manager's close button sends; false when the window does not take WM_DELETE_WINDOW.
  bool RequestClose(WindowId window);

  // A window manager has taken the screen (its _NET_SUPPORTING_WM_CHECK window names itself).
  bool HasWindowManager();
  // Maps a window of our own until the window manager manages it, then destroys it: openbox sets
  // its check window before it manages new windows, and a window mapped in between stays unmapped.
  bool WindowManagerManagesNewWindows(std::chrono::milliseconds timeout);
  // Mapped, and all its ancestors too: not iconic, not withdrawn.
  bool Viewable(WindowId window);
  // Nothing when no window manager has set WM_STATE on the window.
  std::optional<WmState> WmStateOf(WindowId window);
  // Asks the window manager to iconify the window, as its minimise button does.
  void Iconify(WindowId window);
  // Asks the window manager to maximise the window in both directions, and whether it is.
  void Maximise(WindowId window);
  bool IsMaximised(WindowId window);
  // Asks for the window's position, and for it to come above its siblings, as a program would.
  void Move(WindowId window, int x, int y);
  void Raise(WindowId window);
  // `key` pressed while `modifier` is held down, both keysym names: ("Alt_L", "F4").
  void PressKeyWith(const std::string& modifier, const std::string& key);

 private:
  std::optional<std::string> TextProperty(WindowId window, const char* property, const char* type);
  std::optional<std::string> Title(WindowId window);
  // Clients of the window manager, or the root's children without one.
  std::vector<WindowId> TopLevelWindows();
  // A property of 32-bit items (windows, atoms, cardinals); nothing when the window lacks it.
  std::optional<std::vector<unsigned long>> Property32(WindowId window, const char* property, const char* type);
  unsigned long AtomNamed(const char* name);
  void SendToRoot(WindowId window, const char* message, const std::vector<long>& data);
  void Activate(WindowId window);
  unsigned int KeyCodeOf(const std::string& key);

  _XDisplay* display_ = nullptr;
};

}  // namespace e2e
