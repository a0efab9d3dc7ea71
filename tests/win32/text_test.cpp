// Texts as the Windows back end hands them to the window system.

#include "text.h"

#include <gtest/gtest.h>

namespace win32_backend {
namespace {

// A carriage return that already has its line feed stays as it is, and so does a lone line feed.
// Two returns in a row each get their own line feed.
TEST(DrawableLines, EachLoneCarriageReturnBecomesCrLf) {
  const struct {
    std::u16string_view text;
    std::wstring_view drawn;
  } cases[] = {
      {u" Die Sonne \r  scheint heute ", L" Die Sonne \r\n  scheint heute "},
      {u"a\r\rb", L"a\r\n\r\nb"},
      {u"end\r", L"end\r\n"},
      {u"\r\n kept", L"\r\n kept"},
      {u"line\nfeed", L"line\nfeed"},
      {u"", L""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DrawableLines(c.text), c.drawn);
}

// Windows draws a doubled ampersand as one, so each is doubled: two become four.
TEST(PlainCaption, AmpersandShowsAsItselfAndMarksNoAccessKey) {
  EXPECT_EQ(PlainCaption(u"Heute Sonne"), L"Heute Sonne");
  EXPECT_EQ(PlainCaption(u"Sonne & Regen"), L"Sonne && Regen");
  EXPECT_EQ(PlainCaption(u"&&"), L"&&&&");
}

}  // namespace
}  // namespace win32_backend
