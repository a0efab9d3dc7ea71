#pragma once

#include <X11/Xlib.h>

#include <string>

namespace bench {

// Watches an X screen for the main window: its map and the question drawn in its label.
class ScreenWatch {
 public:
  explicit ScreenWatch(const std::string& display);
  ~ScreenWatch();
  ScreenWatch(const ScreenWatch&) = delete;
  ScreenWatch& operator=(const ScreenWatch&) = delete;

  // Forgets the maps seen so far.
  void Forget();
  // Whether a top-level window has been mapped since the last Forget.
  bool MapSeen();
  // Whether the client area shows light cyan and the label dark text.
  bool QuestionDrawn() const;
  // Whether nothing dark is on the screen where the label stands.
  bool LabelAreaBlank() const;

 private:
  int DarkLabelPixels(bool* cyan_client) const;

  ::Display* display_;
  bool map_seen_ = false;
};

}  // namespace bench
