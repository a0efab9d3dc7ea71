#pragma once

#include <windows.h>

namespace win32_backend {

// The system's push button, except that Return and keypad Enter press a focused button exactly as
// Space does, and that the dialog manager never makes a button the window's default one: Enter
// reaches no button that lacks the focus. Null lpfnWndProc when the system has no button class.
WNDCLASSEXW PushButtonClass(HINSTANCE instance, const wchar_t* name);

}  // namespace win32_backend
