#pragma once

#include <windows.h>

namespace win32_backend {

inline constexpr wchar_t kFormClass[] = L"KlavutForm";
// Labels and picture boxes, which draw themselves.
inline constexpr wchar_t kControlClass[] = L"KlavutControl";
// Command buttons.
inline constexpr wchar_t kButtonClass[] = L"KlavutButton";

// Registers the classes for this program; false if the window system refuses.
bool RegisterWindowClasses(HINSTANCE instance);

}  // namespace win32_backend
