/*
 * Creates a form's top-level window and its child windows, and routes their messages back to the
 * runtime. The window's user data holds the peer pointer: WindowProc looks it up and passes
 * messages to Handle, which reports clicks and close requests through events_. CreateChild records
 * each child in tab_stops_, which the first Show hands to ArrangeTabOrder, so controls are created
 * before that. On destruction the pointer is cleared first, and the window itself is destroyed
 * later by a posted message.
 */
#include "form_peer.h"

#include "command_button.h"
#include "control_peer.h"
#include "gdi.h"
#include "label.h"
#include "label_peer.h"
#include "picture_box_peer.h"
#include "text.h"
#include "twips.h"
#include "window_classes.h"

namespace win32_backend {
namespace {

constexpr DWORD kFormStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
constexpr UINT kDestroyLater = WM_APP + 1;
// Above IDOK and IDCANCEL, which IsDialogMessage sends for Enter and Escape.
constexpr int kFirstControlId = 100;
constexpr int kBigIcon = 32;
constexpr int kSmallIcon = 16;

// RECT holds edges, not sizes, so the converted width and height are added to the converted
// corner. At 96 dpi, left 1500 and width 3000 twips give 100 and 200 pixels, hence a right edge of
// 300.
RECT PixelRect(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height, int dpi) {
  const int x = rt::TwipsToPixels(left, dpi);
  const int y = rt::TwipsToPixels(top, dpi);
  return RECT{x, y, x + rt::TwipsToPixels(width, dpi), y + rt::TwipsToPixels(height, dpi)};
}

void SetIcon(HWND window, WPARAM which, HICON icon) {
  SendMessageW(window, WM_SETICON, which, reinterpret_cast<LPARAM>(icon));
}

}  // namespace

FormPeer::FormPeer(rt::Form& form, rt::PeerEvents& events)
    : form_(form),
      events_(events),
      background_(ToColorRef(form.Description().back_color.value_or(rt::kDefaultWindowBackground))),
      picture_(form.Description().picture),
      big_icon_(IconFromFile(form.Description().icon, kBigIcon)),
      small_icon_(IconFromFile(form.Description().icon, kSmallIcon)),
      dpi_(DotsPerInch(nullptr)) {
  const rt::FormDescription& stored = form.Description();
  RECT frame = PixelRect(stored.client_left, stored.client_top, stored.client_width, stored.client_height, dpi_);
  // The stored rectangle is the client area, while CreateWindowExW takes the outer frame. This
  // grows it outwards, so the client area keeps its stored place and size.
  AdjustWindowRectEx(&frame, kFormStyle, FALSE, 0);
  window_.Reset(CreateWindowExW(0, kFormClass, ToWide(form.Caption()).c_str(), kFormStyle, frame.left, frame.top,
                                frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr,
                                GetModuleHandleW(nullptr), nullptr));
  // A failed creation leaves window_ empty; CreateControl then returns null and Show returns
  // kFail.
  if (!window_)
    return;
  // Messages sent during CreateWindowExW come before this and get default handling, since
  // WindowProc finds no peer yet.
  SetWindowLongPtrW(Window(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  // Without icons of its own the window shows the class's, the application icon.
  if (big_icon_)
    SetIcon(Window(), ICON_BIG, big_icon_.Get());
  if (small_icon_)
    SetIcon(Window(), ICON_SMALL, small_icon_.Get());
}

FormPeer::~FormPeer() {
  if (!window_)
    return;
  HWND window = Window();
  // Hiding sends messages to the window at once; with the pointer cleared they cannot reach a peer
  // that is being destroyed.
  SetWindowLongPtrW(window, GWLP_USERDATA, 0);
  ShowWindow(window, SW_HIDE);
  // The icons go with the peer, before the window does.
  SetIcon(window, ICON_BIG, nullptr);
  SetIcon(window, ICON_SMALL, nullptr);
  // Once the message is queued, handling it destroys the window, so window_ gives up the handle.
  // If posting fails, window_ keeps it.
  if (PostMessageW(window, kDestroyLater, 0, 0))
    window_.Release();
}

HWND FormPeer::CreateChild(const wchar_t* window_class, const wchar_t* text, DWORD style, const rt::Control& control) {
  const rt::ControlDescription& stored = control.Description();
  const RECT area = PixelRect(stored.left, stored.top, stored.width, stored.height, dpi_);
  style |= WS_CHILD | WS_CLIPSIBLINGS;
  if (control.Visible() != rt::False)
    style |= WS_VISIBLE;
  // The first child gets 100, the next 101. A failed creation adds no entry, so its id goes to the
  // next child.
  const auto id = static_cast<UINT_PTR>(kFirstControlId + tab_stops_.size());
  HWND child =
      CreateWindowExW(0, window_class, text, style, area.left, area.top, area.right - area.left, area.bottom - area.top,
                      Window(), reinterpret_cast<HMENU>(id), GetModuleHandleW(nullptr), nullptr);
  // Labels are recorded too, although they are created without WS_TABSTOP.
  if (child != nullptr)
    tab_stops_.push_back(TabStop{stored.tab_index, child});
  return child;
}

std::unique_ptr<rt::ControlPeer> FormPeer::CreateControl(rt::Control& control) {
  if (!window_)
    return nullptr;
  switch (control.Description().type) {
    case rt::ControlType::kLabel: {
      HWND child = CreateChild(kControlClass, L"", 0, control);
      if (child == nullptr)
        return nullptr;
      return std::make_unique<LabelPeer>(child, static_cast<rt::Label&>(control), background_);
    }
    case rt::ControlType::kPictureBox: {
      HWND child = CreateChild(kControlClass, L"", WS_TABSTOP, control);
      if (child == nullptr)
        return nullptr;
      return std::make_unique<PictureBoxPeer>(child, control);
    }
    case rt::ControlType::kCommandButton: {
      const std::wstring caption = PlainCaption(static_cast<rt::CommandButton&>(control).Caption());
      HWND child = CreateChild(kButtonClass, caption.c_str(), WS_TABSTOP | BS_PUSHBUTTON, control);
      if (child == nullptr)
        return nullptr;
      // A button draws in the old system font until it is given another. No redraw is asked for
      // with FALSE.
      SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
      return std::make_unique<ControlPeer>(child, control);
    }
  }
  return nullptr;
}

rt::Status FormPeer::Show() {
  if (!window_)
    return rt::kFail;
  // Done once, so showing the form again leaves the order as it is.
  if (!shown_) {
    ArrangeTabOrder(tab_stops_);
    shown_ = true;
  }
  // Activation moves the focus into the window (WM_SETFOCUS below). Wine's activation leaves
  // the z-order alone, so a covered window is brought to the top first.
  ShowWindow(Window(), IsIconic(Window()) ? SW_RESTORE : SW_SHOW);
  BringWindowToTop(Window());
  SetForegroundWindow(Window());
  return rt::kOk;
}

HWND FormPeer::FocusTarget() const {
  // last_focus_ is a bare handle that may have gone stale since it was stored. IsChild rejects a
  // destroyed window, and the first tab stop serves instead.
  if (last_focus_ != nullptr && IsChild(Window(), last_focus_) && TakesFocus(last_focus_))
    return last_focus_;
  return FirstTabStop(Window());
}

LRESULT CALLBACK FormPeer::WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  // Tested before the peer lookup, because the peer that posted this message has already cleared
  // its pointer.
  if (message == kDestroyLater) {
    DestroyWindow(window);
    return 0;
  }
  if (auto* peer = reinterpret_cast<FormPeer*>(GetWindowLongPtrW(window, GWLP_USERDATA)))
    return peer->Handle(message, wparam, lparam);
  // A window whose form has gone waits for its destruction; nothing closes it meanwhile.
  if (message == WM_CLOSE)
    return 0;
  return DefWindowProcW(window, message, wparam, lparam);
}

LRESULT FormPeer::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_ERASEBKGND: {
      RECT area;
      GetClientRect(Window(), &area);
      FillSolid(reinterpret_cast<HDC>(wparam), area, background_);
      // Nonzero tells Windows that the background is done, so WM_PAINT has only the picture to
      // draw. WS_CLIPCHILDREN keeps both off the child windows.
      return 1;
    }
    case WM_PAINT: {
      PaintDc dc(Window());
      picture_.Draw(dc.Get());
      return 0;
    }
    case WM_COMMAND:
      OnCommand(wparam, lparam);  // may have unloaded the form: `this` is not touched again
      return 0;
    case WM_CLOSE:
      // The runtime decides whether the window goes; `this` may be gone afterwards.
      events_.CloseRequest(form_);
      return 0;
    case WM_ACTIVATE:
      // The focus is still on the child while the window is being deactivated, so it is noted now.
      // On return, DefWindowProcW gives the focus to the window itself, and WM_SETFOCUS passes it
      // on to FocusTarget.
      if (LOWORD(wparam) == WA_INACTIVE) {
        HWND focus = GetFocus();
        if (focus != nullptr && IsChild(Window(), focus))
          last_focus_ = focus;
      }
      break;
    case WM_SETFOCUS:
      // With no target, the focus stays on the form's window.
      if (HWND target = FocusTarget())
        SetFocus(target);
      return 0;
    default:
      break;
  }
  return DefWindowProcW(Window(), message, wparam, lparam);
}

void FormPeer::OnCommand(WPARAM wparam, LPARAM lparam) {
  // Only a click of one of our buttons; Enter away from a button and Escape arrive here as IDOK
  // and IDCANCEL without a window, and do nothing.
  auto* child = reinterpret_cast<HWND>(lparam);
  // BN_CLICKED is 0, so the notification code alone cannot tell a click from a command without a
  // control; the child handle does.
  if (HIWORD(wparam) != BN_CLICKED || child == nullptr || GetParent(child) != Window())
    return;
  // Null once the control's peer has gone, as its destructor clears the child's user data; such a
  // click is dropped.
  if (ControlPeer* control = ControlPeer::From(child))
    events_.Click(control->Model());
}

}  // namespace win32_backend
