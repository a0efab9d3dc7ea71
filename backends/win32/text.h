#pragma once

#include <string>
#include <string_view>

namespace win32_backend {

// The window system's UTF-16 text; wchar_t is 16 bits wide on Windows.
std::wstring ToWide(std::u16string_view text);

// A label breaks its line at a lone carriage return; DrawText is given CR LF there.
std::wstring DrawableLines(std::u16string_view text);

// Captions carry no access keys, so an ampersand shows as itself.
std::wstring PlainCaption(std::u16string_view caption);

}  // namespace win32_backend
