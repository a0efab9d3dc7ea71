/*
 * Tests the text helpers, the code page conversion and the twips conversion directly, without
 * starting a program. The release test relies on rt::String::Live(), a count shared by the whole
 * process, so it compares with the value at its start.
 */
#include <gtest/gtest.h>

#include "codepage1252.h"
#include "run_time_error.h"
#include "text_routines.h"
#include "twips.h"

namespace {

TEST(Text, ChrMakesOneCharacter) {
  rt::Variant result;
  rt::Chr(result, 13);
  EXPECT_EQ(result.TextView(), std::u16string_view(u"\r"));
}

TEST(Text, ChrOutsideUtf16RaisesRunTimeError) {
  rt::Variant result;
  // 0x10000 is the first value that no longer fits one 16-bit code unit.
  EXPECT_THROW(rt::Chr(result, 0x10000), rt::RunTimeError);
  EXPECT_THROW(rt::Chr(result, -1), rt::RunTimeError);
}

TEST(Text, VarCatJoinsLeftOperandFirst) {
  rt::Variant left, joined;
  rt::Chr(left, 'a');
  rt::VarCat(joined, left, u"bc");
  EXPECT_EQ(joined.TextView(), std::u16string_view(u"abc"));
  rt::VarCat(joined, u"xy", left);
  EXPECT_EQ(joined.TextView(), std::u16string_view(u"xya"));
}

TEST(Text, EveryTextIsReleased) {
  const int before = rt::String::Live();
  {
    rt::Variant a, b;
    rt::Chr(a, 13);
    rt::VarCat(b, u" x ", a);
    rt::String plain = rt::StrVarVal(b);
    // One text each for a, b and plain; freeing plain and clearing a leaves b's, which goes with
    // the scope.
    EXPECT_EQ(rt::String::Live(), before + 3);
    plain.Free();
    a.Clear();
    EXPECT_EQ(rt::String::Live(), before + 1);
  }
  EXPECT_EQ(rt::String::Live(), before);
}

TEST(Text, CodePage1252) {
  const std::u16string title = rt::FromCodePage1252("Was f\xFCr ein Klavut");
  EXPECT_EQ(title, u"Was f\u00FCr ein Klavut");
  EXPECT_EQ(title.size(), 18u);
  // 0x80 and 0x9F map to characters far from their byte values, while 0x81, which the code page
  // leaves undefined, keeps its value.
  EXPECT_EQ(rt::FromCodePage1252("\x80\x9F\x81"), u"\u20AC\u0178\u0081");
}

TEST(Twips, FifteenToAPixelAt96Dpi) {
  EXPECT_EQ(rt::TwipsToPixels(4515), 301);
  EXPECT_EQ(rt::TwipsToPixels(3645), 243);
  EXPECT_EQ(rt::TwipsToPixels(2220), 148);
  EXPECT_EQ(rt::TwipsToPixels(4515, 192), 602);
  // 4515 * 144 / 1440 is 451.5, so this row shows rounding to 452 where cutting off would give
  // 451.
  EXPECT_EQ(rt::TwipsToPixels(4515, 144), 452);
}

}  // namespace
