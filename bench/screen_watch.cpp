/*
 * Follows a program's window from the X client side, by events and by pixels. The constructor
 * subscribes to changes among the root's children; MapSeen drains the queued events into
 * map_seen_, and Forget empties the queue and resets that flag before a new run. The two drawing
 * tests read the root window afresh through DarkLabelPixels and keep no state.
 */
#include "screen_watch.h"

#include <X11/Xutil.h>

#include <stdexcept>

namespace bench {
namespace {

// Where the main window's client area stands (no window manager: exactly where it asks) and
// the label within it.
constexpr int kClientLeft = 148;
// The form's stored twips over 15: top 1965 / 15 = 131, width 4515 / 15 = 301; the label's 360,
// 3495 and 975 give 24, 233 and 65.
constexpr int kClientTop = 131;
constexpr int kClientWidth = 301;
constexpr int kLabelLeft = 24;
constexpr int kLabelTop = 24;
constexpr int kLabelWidth = 233;
constexpr int kLabelHeight = 65;
// The question's two lines in 18 px bold italic leave well over this many dark pixels.
constexpr int kDarkPixelsOfText = 150;

struct Rgb {
  unsigned red, green, blue;
};

// Shifts each masked channel down to bit 0: mask 0xFF0000 on pixel 0xC0FFFF gives 0xC0 = 192. A
// zero mask must skip the loop, as it would never reach a set bit.
Rgb ColourOf(XImage* image, int x, int y) {
  const unsigned long pixel = XGetPixel(image, x, y);
  auto channel = [pixel](unsigned long mask) {
    unsigned long value = pixel & mask;
    while (mask != 0 && (mask & 1) == 0) {
      mask >>= 1;
      value >>= 1;
    }
    return static_cast<unsigned>(value);
  };
  return {channel(image->red_mask), channel(image->green_mask), channel(image->blue_mask)};
}

}  // namespace

ScreenWatch::ScreenWatch(const std::string& display) : display_(XOpenDisplay(display.c_str())) {
  if (display_ == nullptr)
    throw std::runtime_error("cannot open display " + display);
  XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
  // Waits until the server has handled the selection, so a program started afterwards cannot map
  // its window unnoticed.
  XSync(display_, False);
}

ScreenWatch::~ScreenWatch() {
  XCloseDisplay(display_);
}

void ScreenWatch::Forget() {
  // Brings in events still on their way, so that an old map is dropped here and not counted later.
  XSync(display_, False);
  while (XPending(display_) > 0) {
    XEvent event;
    XNextEvent(display_, &event);
  }
  map_seen_ = false;
}

bool ScreenWatch::MapSeen() {
  // XPending keeps this from blocking: XNextEvent would wait on an empty queue.
  while (XPending(display_) > 0) {
    XEvent event;
    XNextEvent(display_, &event);
    if (event.type == MapNotify && event.xmap.event == DefaultRootWindow(display_))
      map_seen_ = true;
  }
  return map_seen_;
}

int ScreenWatch::DarkLabelPixels(bool* cyan_client) const {
  XImage* image = XGetImage(display_, DefaultRootWindow(display_), kClientLeft, kClientTop, kClientWidth,
                            kLabelTop + kLabelHeight, AllPlanes, ZPixmap);
  if (image == nullptr)
    return 0;
  // The point (4, 4) lies outside the label, which starts at (24, 24), so text cannot cover it.
  // The form's 0x00FFFFC0 is stored blue first, hence red 192, green 255, blue 255.
  const Rgb corner = ColourOf(image, 4, 4);
  *cyan_client = corner.red == 192 && corner.green == 255 && corner.blue == 255;
  int dark = 0;
  for (int y = kLabelTop; y < kLabelTop + kLabelHeight; ++y) {
    for (int x = kLabelLeft; x < kLabelLeft + kLabelWidth; ++x) {
      const Rgb colour = ColourOf(image, x, y);
      dark += colour.red < 96 && colour.green < 96 && colour.blue < 96;
    }
  }
  XDestroyImage(image);
  return dark;
}

bool ScreenWatch::QuestionDrawn() const {
  // Preset because DarkLabelPixels leaves it untouched when no image is obtained.
  bool cyan = false;
  const int dark = DarkLabelPixels(&cyan);
  return cyan && dark >= kDarkPixelsOfText;
}

bool ScreenWatch::LabelAreaBlank() const {
  bool cyan = false;
  return DarkLabelPixels(&cyan) == 0 && !cyan;
}

}  // namespace bench
