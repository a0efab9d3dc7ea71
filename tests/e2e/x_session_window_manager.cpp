// The parts of XSession that a window manager changes: where top-level windows are found, their
// states, and requests that it carries out on a client's behalf.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <algorithm>

#include "wait.h"
#include "x_session.h"

namespace e2e {
namespace {

// The first item of a _NET_WM_STATE message: add the named states rather than remove or toggle
// them.
constexpr long kNetWmStateAdd = 1;
// Requests from a pager, as from the user, are obeyed at once; an application's may be refused.
constexpr long kSourcePager = 2;

}  // namespace

unsigned long XSession::AtomNamed(const char* name) {
  // False makes the server create an atom it does not know yet, so an unused name still gives a
  // valid atom, and looking up a property by it simply finds nothing.
  return XInternAtom(display_, name, False);
}

std::optional<std::vector<unsigned long>> XSession::Property32(WindowId window, const char* property,
                                                               const char* type) {
  const Atom wanted = AtomNamed(type);
  Atom actual_type;
  int format;
  unsigned long items, bytes_after;
  unsigned char* data = nullptr;
  const int status = XGetWindowProperty(display_, window, AtomNamed(property), 0, 4096, False, wanted, &actual_type,
                                        &format, &items, &bytes_after, &data);
  if (status != Success || data == nullptr)
    return std::nullopt;
  std::optional<std::vector<unsigned long>> result;
  // Xlib hands 32-bit items over as longs.
  if (actual_type == wanted && format == 32) {
    const auto* values = reinterpret_cast<const unsigned long*>(data);
    // A property that exists without items gives an empty vector rather than nothing, so callers
    // test for empty before they use front().
    result.emplace(values, values + items);
  }
  XFree(data);
  return result;
}

// Sends a request about `window` to the root, where the two substructure masks let the window
// manager receive it. Nothing is reported back, so callers have to watch for the effect.
void XSession::SendToRoot(WindowId window, const char* message, const std::vector<long>& data) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = AtomNamed(message);
  event.xclient.format = 32;
  // A client message holds five longs. Items beyond that are dropped, and missing ones stay zero
  // from the initialisation above, as the last two do for Activate.
  std::copy_n(data.begin(), std::min<std::size_t>(data.size(), 5), event.xclient.data.l);
  XSendEvent(display_, DefaultRootWindow(display_), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
  XSync(display_, False);
}

void XSession::Activate(WindowId window) {
  // The final 0 says that the requester has no active window of its own.
  SendToRoot(window, "_NET_ACTIVE_WINDOW", {kSourcePager, CurrentTime, 0});
}

bool XSession::HasWindowManager() {
  // Needs two reads: the root names the check window, and that window must carry the same property
  // naming itself.
  const auto check = Property32(DefaultRootWindow(display_), "_NET_SUPPORTING_WM_CHECK", "WINDOW");
  if (!check || check->empty())
    return false;
  // A window manager that died leaves the root's property behind, naming a window that is gone.
  const auto own = Property32(check->front(), "_NET_SUPPORTING_WM_CHECK", "WINDOW");
  return own && !own->empty() && own->front() == check->front();
}

// Without a window manager the probe is mapped but never gets a WM_STATE, so this waits out the
// timeout and returns false.
bool XSession::WindowManagerManagesNewWindows(std::chrono::milliseconds timeout) {
  const Window probe = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1, 1, 0, 0, 0);
  // A map request that went unanswered is asked again.
  const bool managed = WaitUntil(
      [&] {
        // Mapping a window that is already mapped does nothing, so repeating the request on each
        // poll is harmless.
        XMapWindow(display_, probe);
        XSync(display_, False);
        return WmStateOf(probe) == WmState::kNormal;
      },
      timeout, std::chrono::milliseconds(100));
  XDestroyWindow(display_, probe);
  XSync(display_, False);
  return managed;
}

std::vector<WindowId> XSession::TopLevelWindows() {
  // An empty client list still counts as an answer: the root's children would then be frames and
  // helper windows, not clients.
  if (auto clients = Property32(DefaultRootWindow(display_), "_NET_CLIENT_LIST", "WINDOW"))
    return *clients;
  Window root_return, parent_return;
  Window* children = nullptr;
  unsigned int count = 0;
  std::vector<WindowId> result;
  // The children come in stacking order from the bottom up, so without a window manager FindWindow
  // picks the lowest of several matches.
  if (!XQueryTree(display_, DefaultRootWindow(display_), &root_return, &parent_return, &children, &count))
    return result;
  result.assign(children, children + count);
  if (children != nullptr)
    XFree(children);
  return result;
}

bool XSession::Viewable(WindowId window) {
  XWindowAttributes attributes;
  // The call returns 0 for a window that is gone, and the attributes are then not read.
  return XGetWindowAttributes(display_, window, &attributes) && attributes.map_state == IsViewable;
}

std::optional<WmState> XSession::WmStateOf(WindowId window) {
  // WM_STATE is the name of both the property and its type. Its first item is the state.
  const auto state = Property32(window, "WM_STATE", "WM_STATE");
  if (!state || state->empty())
    return std::nullopt;
  switch (state->front()) {
    case NormalState:
      return WmState::kNormal;
    case IconicState:
      return WmState::kIconic;
    default:
      return WmState::kWithdrawn;
  }
}

// This too is a request to the window manager, so the state may change only after the return;
// WmStateOf shows when it has.
void XSession::Iconify(WindowId window) {
  XIconifyWindow(display_, window, DefaultScreen(display_));
  XSync(display_, False);
}

void XSession::Maximise(WindowId window) {
  // Both directions travel in one message, which has room for two states between the action and
  // the source.
  SendToRoot(window, "_NET_WM_STATE",
             {kNetWmStateAdd, static_cast<long>(AtomNamed("_NET_WM_STATE_MAXIMIZED_VERT")),
              static_cast<long>(AtomNamed("_NET_WM_STATE_MAXIMIZED_HORZ")), kSourcePager});
}

bool XSession::IsMaximised(WindowId window) {
  const auto states = Property32(window, "_NET_WM_STATE", "ATOM");
  if (!states)
    return false;
  const auto has = [&](const char* name) { return std::ranges::count(*states, AtomNamed(name)) != 0; };
  // A window maximised in one direction only does not count.
  return has("_NET_WM_STATE_MAXIMIZED_VERT") && has("_NET_WM_STATE_MAXIMIZED_HORZ");
}

void XSession::Move(WindowId window, int x, int y) {
  // A window manager may intercept this request, so XSync does not prove that the window has
  // moved; poll Geometry for that.
  XMoveWindow(display_, window, x, y);
  XSync(display_, False);
}

void XSession::Raise(WindowId window) {
  XRaiseWindow(display_, window);
  XSync(display_, False);
}

void XSession::PressKeyWith(const std::string& modifier, const std::string& key) {
  // Both keys are looked up before the first event, so an unknown name throws without leaving the
  // modifier held down.
  const unsigned int held = KeyCodeOf(modifier);
  const unsigned int pressed = KeyCodeOf(key);
  XTestFakeKeyEvent(display_, held, True, CurrentTime);
  XTestFakeKeyEvent(display_, pressed, True, CurrentTime);
  XTestFakeKeyEvent(display_, pressed, False, CurrentTime);
  // The modifier is released last, so that the key goes down and up while it is held.
  XTestFakeKeyEvent(display_, held, False, CurrentTime);
  XSync(display_, False);
}

}  // namespace e2e
