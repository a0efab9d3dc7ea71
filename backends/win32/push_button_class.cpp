#include "push_button_class.h"

namespace win32_backend {
namespace {

// Set once, while the class is registered, before any button exists.
WNDPROC system_button_proc = nullptr;

bool IsReturn(const MSG& message) {
  return (message.message == WM_KEYDOWN && message.wParam == VK_RETURN) ||
         (message.message == WM_CHAR && message.wParam == L'\r');
}

LRESULT CALLBACK PushButtonProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_GETDLGCODE: {
      // Return comes to the button itself, and the dialog manager sees no push button to make the default.
      LRESULT code = CallWindowProcW(system_button_proc, window, message, wparam, lparam);
      code &= ~static_cast<LRESULT>(DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON);
      const auto* asked = reinterpret_cast<const MSG*>(lparam);
      if (asked != nullptr && IsReturn(*asked))
        code |= DLGC_WANTMESSAGE;
      return code;
    }
    case WM_KEYDOWN:
    case WM_KEYUP:
      // The system's Space handling: pressed on key down, clicked on key up, repeats ignored.
      if (wparam == VK_RETURN)
        wparam = VK_SPACE;
      break;
    case WM_CHAR:
      if (wparam == L'\r')
        return 0;
      break;
    case BM_SETSTYLE:
      if ((wparam & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
        wparam = (wparam & ~static_cast<WPARAM>(BS_TYPEMASK)) | BS_PUSHBUTTON;
      break;
    default:
      break;
  }
  return CallWindowProcW(system_button_proc, window, message, wparam, lparam);
}

}  // namespace

WNDCLASSEXW PushButtonClass(HINSTANCE instance, const wchar_t* name) {
  WNDCLASSEXW button{};
  button.cbSize = sizeof(button);
  if (!GetClassInfoExW(nullptr, L"BUTTON", &button))
    return WNDCLASSEXW{};
  // The system's class data and extra bytes stay; only the procedure and the owner are ours.
  system_button_proc = button.lpfnWndProc;
  button.lpfnWndProc = PushButtonProc;
  button.hInstance = instance;
  button.style &= ~CS_GLOBALCLASS;
  button.lpszClassName = name;
  return button;
}

}  // namespace win32_backend
