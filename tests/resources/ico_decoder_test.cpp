// The runtime's ICO decoder against the committed files and against damaged ones.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ico_decoder.h"
#include "raw_icon.h"
#include "resource_file.h"

namespace icotest {
namespace {

// Masked pixels are expected to be zero in all four bytes, not just in alpha, so tests can compare
// and count whole values.
constexpr std::uint32_t kTransparent = 0;

// Draws a decoded picture over a plain background the way a form does: opaque pixels replace it.
std::vector<std::uint32_t> Composite(const rt::Image& picture, std::uint32_t background_rgb) {
  std::vector<std::uint32_t> drawn;
  // Any alpha but zero counts as fully opaque. The alpha byte is then dropped, so the result
  // compares directly with 0xRRGGBB palette entries.
  for (std::uint32_t pixel : picture.pixels)
    drawn.push_back((pixel >> 24) == 0 ? background_rgb : pixel & 0xFFFFFF);
  return drawn;
}

// One image to decode. The offset serves the raw reader alone; the decoder gets the whole file and
// must find the image by its width.
struct Drawing {
  const char* file;
  int width;
  std::size_t image_at;
};

const Drawing kDrawings[] = {
    {"picsonne.ico", 32, 38}, {"picsonne.ico", 16, 782}, {"picregen.ico", 32, 38}, {"picregen.ico", 16, 782},
    {"Klavut.ico", 32, 38},   {"Klavut.ico", 16, 782},   {"cmdsonne.ico", 32, 38}, {"cmdsonne.ico", 16, 782},
    {"klavut1.ico", 32, 358}, {"klavut1.ico", 16, 1102},  // the 16-colour images: the deepest of each width
};

class DecodedPicture : public ::testing::TestWithParam<Drawing> {};

// Reads each image twice, by fixed offsets and through the decoder, and compares them pixel by
// pixel after drawing.
TEST_P(DecodedPicture, MaskedPixelsShowTheBackgroundAndNoOtherChanges) {
  const Drawing& drawing = GetParam();
  const std::vector<std::uint8_t> file = ReadResource(drawing.file);
  // subspan needs an offset within the file, so a missing or short file has to stop the test here.
  ASSERT_GT(file.size(), drawing.image_at);
  const RawImage raw = ReadRawImage(std::span(file).subspan(drawing.image_at), drawing.width, 4);

  const std::optional<rt::Image> image = rt::DecodeIcon(file, drawing.width);
  ASSERT_TRUE(image);
  ASSERT_EQ(image->width, drawing.width);
  ASSERT_EQ(image->height, drawing.width);
  // Two backgrounds tell a transparent pixel from an opaque one of the same colour: 0xFF00FF is
  // also the standard magenta, while 0x123456 is not in the standard palette.
  for (std::uint32_t background : {0xFF00FFu, 0x123456u}) {
    const std::vector<std::uint32_t> drawn = Composite(*image, background);
    for (int y = 0; y < drawing.width; ++y) {
      for (int x = 0; x < drawing.width; ++x) {
        const std::uint32_t expected =
            raw.Masked(x, y) ? background : raw.palette[static_cast<std::size_t>(raw.Index(x, y))];
        ASSERT_EQ(drawn[static_cast<std::size_t>(y * drawing.width + x)], expected)
            << x << "," << y << " over " << std::hex << background;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Files, DecodedPicture, ::testing::ValuesIn(kDrawings),
                         [](const ::testing::TestParamInfo<Drawing>& case_info) {
                           // Test names take no dots, so the extension goes; the width keeps the
                           // two images of a file apart, as in picsonne_32 and picsonne_16.
                           std::string name = case_info.param.file;
                           return name.substr(0, name.find('.')) + "_" + std::to_string(case_info.param.width);
                         });

// This image stores grey and silver at each other's index, so the right colours appear only if the
// decoder uses the image's own palette.
TEST(IcoDecoder, SmallArrowShowsGreyAndSilverDespiteItsExchangedPalette) {
  const std::optional<rt::Image> arrow = rt::DecodeIcon(ReadResource("cmdsonne.ico"), 16);
  ASSERT_TRUE(arrow);
  EXPECT_EQ(arrow->At(5, 5), 0xFF808080u);
  EXPECT_EQ(arrow->At(7, 0), 0xFFC0C0C0u);
}

// The two-colour image's masked pixels would invert the background; they come out transparent.
TEST(IcoDecoder, TwoColourImageDecodesWithInvertingPixelsTransparent) {
  const std::vector<std::uint8_t> image = ReadResource("win32/icon_30001.bin");
  ASSERT_EQ(image.size(), 304u);
  // Wraps the bare image in a one-image file: a 6-byte header and a 16-byte entry, which gives the
  // size as 0x0130 = 304 and the offset as 6 + 16 = 22.
  std::vector<std::uint8_t> file = {0, 0, 1, 0, 1, 0, 32, 32, 2, 0, 1, 0, 1, 0, 0x30, 0x01, 0, 0, 22, 0, 0, 0};
  file.insert(file.end(), image.begin(), image.end());

  const std::optional<rt::Image> decoded = rt::DecodeIcon(file, 32);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->At(0, 0), kTransparent);
  EXPECT_EQ(decoded->At(5, 6), 0xFF000000u);
  EXPECT_EQ(decoded->At(10, 15), 0xFFFFFFFFu);
  // Of the 1,024 pixels 699 are transparent, which leaves 325 drawn in black or white.
  EXPECT_EQ(std::count(decoded->pixels.begin(), decoded->pixels.end(), kTransparent), 699);
}

// The file holds widths 32 and 16 only. The decoder must not fall back to a near size, nor take
// -32 for 32.
TEST(IcoDecoder, NoImageOfThatWidth) {
  const std::vector<std::uint8_t> file = ReadResource("picsonne.ico");
  for (int width : {0, -32, 24, 48}) {
    EXPECT_FALSE(rt::DecodeIcon(file, width)) << width;
  }
}

// The large image ends at 38 + 744 = 782, so a cut at 800 leaves it whole, yet width 32 must still
// be refused: the decoder answers for the file, not just for the chosen image.
TEST(IcoDecoder, EveryTruncationIsRefused) {
  const std::vector<std::uint8_t> file = ReadResource("picsonne.ico");
  ASSERT_EQ(file.size(), 1078u);
  for (std::size_t size = 0; size < file.size(); ++size) {
    const std::span<const std::uint8_t> cut(file.data(), size);
    EXPECT_FALSE(rt::DecodeIcon(cut, 32)) << size;
    EXPECT_FALSE(rt::DecodeIcon(cut, 16)) << size;
  }
}

// Bytes written over the file from offset `at`; the file keeps its length, so a patch has to fit
// inside it.
struct Patch {
  std::size_t at;
  std::vector<std::uint8_t> bytes;
};

// One way to spoil the file. Some cases patch the directory entry and the image header alike, so
// that the two still agree and the refusal has to come from the check that the case is about.
struct Damage {
  const char* what;
  std::vector<Patch> patches;
};

// Offsets into picsonne.ico: directory at 0, entries at 6 and 22, images at 38 and 782.
const Damage kDamages[] = {
    {"reserved field set", {{0, {1}}}},
    {"a cursor, not an icon", {{2, {2}}}},
    {"no images", {{4, {0}}}},
    {"more entries than the file holds", {{4, {0xFF}}}},
    {"entry width disagrees with header", {{6, {31}}}},
    {"image larger than the file", {{14, {0xFF, 0xFF, 0xFF, 0xFF}}}},
    {"image offset far past the end", {{18, {0xF0, 0xFF, 0xFF, 0xFF}}}},
    {"image inside the directory", {{18, {10}}}},
    {"second image past the end", {{34, {0x10, 0x03}}}},
    {"header too short", {{38, {12}}}},
    {"header longer than the image", {{38, {0x00, 0x10}}}},
    {"wider than the image's bytes", {{6, {33}}, {42, {33}}}},
    {"taller than the image's bytes", {{7, {33}}, {46, {66}}}},
    {"width far too large", {{42, {0, 0, 1}}}},
    {"odd stacked height", {{46, {63}}}},
    {"two planes", {{50, {2}}}},
    {"24 bits per pixel", {{52, {24}}}},
    {"3 bits per pixel", {{52, {3}}}},
    {"compressed", {{54, {1}}}},
    {"more colours than 4 bits hold", {{70, {17}}}},
    {"second image's height mismatched", {{790, {34}}}},
};

class DamagedFile : public ::testing::TestWithParam<Damage> {};

// Both widths must fail even where the damage touches one image, such as the height at 782 + 8 =
// 790 in the small one.
TEST_P(DamagedFile, IsRefused) {
  std::vector<std::uint8_t> file = ReadResource("picsonne.ico");
  ASSERT_EQ(file.size(), 1078u);
  for (const Patch& patch : GetParam().patches) {
    std::copy(patch.bytes.begin(), patch.bytes.end(), file.begin() + static_cast<std::ptrdiff_t>(patch.at));
  }
  EXPECT_FALSE(rt::DecodeIcon(file, 32)) << GetParam().what;
  EXPECT_FALSE(rt::DecodeIcon(file, 16)) << GetParam().what;
}

// Only the chosen image's pixels are read, so this damage shows in the large image alone.
TEST(IcoDecoder, PixelBeyondTheColoursUsedIsRefused) {
  std::vector<std::uint8_t> file = ReadResource("picsonne.ico");
  ASSERT_EQ(file.size(), 1078u);
  // With two colours used only indices 0 and 1 are valid, and yellow has index 11.
  file[38 + 32] = 2;  // the large image's colours used: 2, though it draws in yellow
  EXPECT_FALSE(rt::DecodeIcon(file, 32));
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedFile, ::testing::ValuesIn(kDamages),
                         [](const ::testing::TestParamInfo<Damage>& case_info) {
                           // The descriptions hold spaces and punctuation, which test names
                           // cannot, so cases go by index and the description is printed on
                           // failure.
                           return "case" + std::to_string(case_info.index);
                         });

}  // namespace
}  // namespace icotest
