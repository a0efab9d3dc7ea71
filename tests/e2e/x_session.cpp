/*
 * Talks to an X server over one Xlib connection, display_, to find windows, read their properties,
 * grab pixels and inject input. A search by title polls the list of top-level windows and compares
 * each viewable one's title. Calls on a window that has vanished report nothing or false, because
 * X errors are ignored and return values are checked instead. Methods that send something end with
 * XSync, so the server has processed it on return, but the effect in another client still has to
 * be waited for.
 */
#include "x_session.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <bit>
#include <memory>
#include <stdexcept>

#include "wait.h"

namespace e2e {
namespace {

// Windows come and go while we look at them; a BadWindow must not end the test process.
int IgnoreXError(Display*, XErrorEvent*) {
  return 0;
}

std::string Latin1ToUtf8(const std::string& latin1) {
  std::string result;
  // The loop variable must be unsigned: where char is signed, bytes from 0x80 up would be negative
  // and pass as ASCII.
  for (const unsigned char c : latin1) {
    if (c < 0x80) {
      result += static_cast<char>(c);
    } else {
      // Splits the code into its top two and low six bits. For 0xFC, the u umlaut, 0xFC >> 6 is 3
      // and gives 0xC3, and 0xFC & 0x3F is 0x3C and gives 0xBC.
      result += static_cast<char>(0xC0 | (c >> 6));
      result += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return result;
}

// Scales one colour channel to 0..255 whatever its width. With mask 0xF800 the shift is 11 and max
// is 31, so a channel value of 16 becomes 16 * 255 / 31 = 131.
std::uint8_t Channel(unsigned long pixel, unsigned long mask) {
  // Without a bit in the mask, the shift would be as wide as the type and the division would be by
  // zero.
  if (mask == 0)
    return 0;
  const unsigned long value = (pixel & mask) >> std::countr_zero(mask);
  const unsigned long max = mask >> std::countr_zero(mask);
  return static_cast<std::uint8_t>(value * 255 / max);
}

}  // namespace

XSession::XSession(const std::string& display) {
  // The handler applies to the whole process, not just to this connection. Xlib's default one
  // would print the error and exit.
  XSetErrorHandler(IgnoreXError);
  display_ = XOpenDisplay(display.c_str());
  if (display_ == nullptr)
    throw std::runtime_error("cannot open X display " + display);
  int event_base, error_base, major, minor;
  if (!XTestQueryExtension(display_, &event_base, &error_base, &major, &minor))
    throw std::runtime_error("X display " + display + " has no XTest extension");
}

XSession::~XSession() {
  XCloseDisplay(display_);
}

std::optional<std::string> XSession::TextProperty(WindowId window, const char* property, const char* type) {
  const Atom wanted = XInternAtom(display_, type, False);
  Atom actual_type;
  int format;
  unsigned long items, bytes_after;
  unsigned char* data = nullptr;
  // The length counts 32-bit units, so up to 16384 bytes of text are read.
  const int status = XGetWindowProperty(display_, window, XInternAtom(display_, property, False), 0, 4096, False,
                                        wanted, &actual_type, &format, &items, &bytes_after, &data);
  if (status != Success || data == nullptr)
    return std::nullopt;
  std::optional<std::string> result;
  // A property of another type still returns Success, with its real type and no items, so the type
  // has to be compared here.
  if (actual_type == wanted && format == 8)
    result = std::string(reinterpret_cast<const char*>(data), items);
  XFree(data);
  return result;
}

std::optional<std::string> XSession::NetWmName(WindowId window) {
  return TextProperty(window, "_NET_WM_NAME", "UTF8_STRING");
}

std::optional<std::string> XSession::Latin1WmName(WindowId window) {
  return TextProperty(window, "WM_NAME", "STRING");
}

std::optional<std::vector<IconImage>> XSession::NetWmIcon(WindowId window) {
  // In 32-bit units: room for several 256 x 256 images.
  constexpr long kMaxLength = 1 << 20;
  Atom actual_type;
  int format;
  unsigned long items, bytes_after;
  unsigned char* data = nullptr;
  const int status = XGetWindowProperty(display_, window, XInternAtom(display_, "_NET_WM_ICON", False), 0, kMaxLength,
                                        False, XA_CARDINAL, &actual_type, &format, &items, &bytes_after, &data);
  if (status != Success || data == nullptr)
    return std::nullopt;
  const std::unique_ptr<unsigned char, int (*)(void*)> owned(data, XFree);
  // A list longer than kMaxLength leaves bytes_after above zero and is refused, as its last image
  // would be cut off. A 256 x 256 image takes 65538 units with its width and height, so 15 of them
  // fit.
  if (actual_type != XA_CARDINAL || format != 32 || bytes_after != 0)
    return std::nullopt;
  return SplitNetWmIcon({reinterpret_cast<const unsigned long*>(data), items});
}

std::optional<std::string> XSession::Title(WindowId window) {
  // WM_NAME counts only when the UTF-8 name is absent or of the wrong type.
  if (auto name = NetWmName(window))
    return name;
  if (auto name = Latin1WmName(window))
    return Latin1ToUtf8(*name);
  return std::nullopt;
}

std::vector<WindowId> XSession::WindowsTitled(const std::string& title) {
  std::vector<WindowId> result;
  for (const WindowId window : TopLevelWindows()) {
    // A window without a title yields nullopt, which equals no string, not even an empty one.
    if (Viewable(window) && Title(window) == title)
      result.push_back(window);
  }
  return result;
}

std::optional<WindowId> XSession::FindWindow(const std::string& title, std::chrono::milliseconds timeout) {
  std::optional<WindowId> found;
  WaitUntil(
      [&] {
        const auto windows = WindowsTitled(title);
        if (!windows.empty())
          found = windows.front();
        return found.has_value();
      },
      timeout);
  return found;
}

std::optional<Rect> XSession::Geometry(WindowId window) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display_, window, &attributes))
    return std::nullopt;
  int x, y;
  Window child;
  // The position in the attributes is relative to the parent, which is the frame when a window
  // manager adds one. Translating the window's own origin gives root coordinates in both cases.
  if (!XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &x, &y, &child))
    return std::nullopt;
  return Rect{x, y, attributes.width, attributes.height};
}

Screenshot XSession::Grab(const Rect& area) {
  const int screen = DefaultScreen(display_);
  // XGetImage fails for an area that reaches beyond the screen or is empty. On a screen 1280 wide,
  // an area 20 wide at x = 1270 is cut to 10.
  const Rect clipped = area.Intersection({0, 0, DisplayWidth(display_, screen), DisplayHeight(display_, screen)});
  if (clipped.Area() == 0)
    return Screenshot(clipped, {});
  XImage* image =
      XGetImage(display_, DefaultRootWindow(display_), clipped.x, clipped.y, static_cast<unsigned>(clipped.width),
                static_cast<unsigned>(clipped.height), AllPlanes, ZPixmap);
  if (image == nullptr)
    throw std::runtime_error("XGetImage failed");
  std::vector<Rgb> pixels;
  pixels.reserve(static_cast<std::size_t>(clipped.Area()));
  // Pixels are stored row by row from the top left, so (x, y) within the clipped area lands at
  // index y * width + x.
  for (int y = 0; y < clipped.height; ++y) {
    for (int x = 0; x < clipped.width; ++x) {
      const unsigned long pixel = XGetPixel(image, x, y);
      pixels.push_back(
          {Channel(pixel, image->red_mask), Channel(pixel, image->green_mask), Channel(pixel, image->blue_mask)});
    }
  }
  XDestroyImage(image);
  return Screenshot(clipped, std::move(pixels));
}

Screenshot XSession::GrabScreen() {
  const int screen = DefaultScreen(display_);
  return Grab({0, 0, DisplayWidth(display_, screen), DisplayHeight(display_, screen)});
}

void XSession::Click(int x, int y) {
  // The pointer moves first because the button events carry no position of their own; -1 stands
  // for the screen the pointer is on.
  XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
  XTestFakeButtonEvent(display_, 1, True, CurrentTime);
  XTestFakeButtonEvent(display_, 1, False, CurrentTime);
  XSync(display_, False);
}

unsigned int XSession::KeyCodeOf(const std::string& key) {
  const KeySym keysym = XStringToKeysym(key.c_str());
  // Both an unknown name and a keysym that no key produces end up as keycode 0, which is never a
  // real key.
  const KeyCode keycode = keysym == NoSymbol ? 0 : XKeysymToKeycode(display_, keysym);
  if (keycode == 0)
    throw std::invalid_argument("no key for keysym " + key);
  return keycode;
}

void XSession::PressKey(const std::string& key) {
  const unsigned int keycode = KeyCodeOf(key);
  XTestFakeKeyEvent(display_, keycode, True, CurrentTime);
  XTestFakeKeyEvent(display_, keycode, False, CurrentTime);
  XSync(display_, False);
}

bool XSession::Focus(WindowId window, std::chrono::milliseconds timeout) {
  if (HasWindowManager()) {
    Activate(window);
  } else {
    // The server refuses the focus to a window that is not viewable. That error is ignored, so it
    // shows as a timeout below.
    XSetInputFocus(display_, window, RevertToParent, CurrentTime);
    XSync(display_, False);
  }
  return WaitUntil(
      [&] {
        Window focus;
        int revert;
        XGetInputFocus(display_, &focus, &revert);
        return focus == window;
      },
      timeout);
}

bool XSession::RequestClose(WindowId window) {
  const Atom protocols = XInternAtom(display_, "WM_PROTOCOLS", False);
  const Atom delete_window = XInternAtom(display_, "WM_DELETE_WINDOW", False);
  // A window manager only sends what the window says it takes.
  Atom* taken = nullptr;
  int count = 0;
  bool takes_delete = false;
  // A window without WM_PROTOCOLS makes this call fail and leaves takes_delete false.
  if (XGetWMProtocols(display_, window, &taken, &count)) {
    takes_delete = std::find(taken, taken + count, delete_window) != taken + count;
    XFree(taken);
  }
  if (!takes_delete)
    return false;
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = protocols;
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(delete_window);
  event.xclient.data.l[1] = CurrentTime;
  // With an empty event mask the event goes to the client that created the window. True means only
  // that it was sent; the program may still keep the window open.
  const bool sent = XSendEvent(display_, window, False, NoEventMask, &event) != 0;
  XSync(display_, False);
  return sent;
}

}  // namespace e2e
