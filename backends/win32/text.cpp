/*
 * Converts the program's UTF-16 text into the wide strings that Win32 calls take, adapting line
 * breaks or ampersands where the target needs it.
 */
#include "text.h"

namespace win32_backend {

std::wstring ToWide(std::u16string_view text) {
  return std::wstring(text.begin(), text.end());
}

std::wstring DrawableLines(std::u16string_view text) {
  std::wstring lines;
  lines.reserve(text.size() + 2);
  for (std::size_t i = 0; i < text.size(); ++i) {
    lines.push_back(static_cast<wchar_t>(text[i]));
    // "a\rb" becomes "a\r\nb", while an existing "\r\n" passes through unchanged.
    const bool followed_by_line_feed = i + 1 < text.size() && text[i + 1] == u'\n';
    if (text[i] == u'\r' && !followed_by_line_feed)
      lines.push_back(L'\n');
  }
  return lines;
}

std::wstring PlainCaption(std::u16string_view caption) {
  std::wstring plain;
  plain.reserve(caption.size());
  for (char16_t unit : caption) {
    plain.push_back(static_cast<wchar_t>(unit));
    // "A&B" becomes "A&&B", which is drawn with one ampersand.
    if (unit == u'&')
      plain.push_back(L'&');
  }
  return plain;
}

}  // namespace win32_backend
