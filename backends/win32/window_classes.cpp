/*
 * Describes and registers the window classes for forms, self-drawn controls and buttons. The first
 * two get their procedures from the peer classes, while the button class is derived from the
 * system's own.
 */
#include "window_classes.h"

#include "control_peer.h"
#include "form_peer.h"
#include "push_button_class.h"

namespace win32_backend {
namespace {

// The executable's application icon: every form that stores no icon of its own shows it.
constexpr WORD kApplicationIcon = 1;

// LR_SHARED leaves the icon in the system's keeping, so nobody has to destroy it.
HICON ApplicationIcon(HINSTANCE instance, int metric_x, int metric_y) {
  return static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(kApplicationIcon), IMAGE_ICON,
                                       GetSystemMetrics(metric_x), GetSystemMetrics(metric_y), LR_SHARED));
}

// A class that already exists counts as success, so registering a second time does no harm.
bool Register(const WNDCLASSEXW& window_class) {
  return RegisterClassExW(&window_class) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

}  // namespace

bool RegisterWindowClasses(HINSTANCE instance) {
  WNDCLASSEXW form{};
  form.cbSize = sizeof(form);
  form.lpfnWndProc = FormPeer::WindowProc;
  form.hInstance = instance;
  form.hIcon = ApplicationIcon(instance, SM_CXICON, SM_CYICON);
  form.hIconSm = ApplicationIcon(instance, SM_CXSMICON, SM_CYSMICON);
  form.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  form.lpszClassName = kFormClass;

  WNDCLASSEXW control{};
  control.cbSize = sizeof(control);
  control.lpfnWndProc = ControlPeer::WindowProc;
  control.hInstance = instance;
  control.hCursor = form.hCursor;
  control.lpszClassName = kControlClass;

  const WNDCLASSEXW button = PushButtonClass(instance, kButtonClass);
  // A null procedure marks a button class that could not be derived; it is tested before that
  // class is registered.
  return Register(form) && Register(control) && button.lpfnWndProc != nullptr && Register(button);
}

}  // namespace win32_backend
