/*
 * Builds small BMP files in memory, nearly all of them a 2 by 2 picture with at most one header
 * field changed, and checks which ones the decoder takes. MakeBmp lays out the bytes, Cases pairs
 * each file with the expected outcome, and the parameterised test runs once per pair. Where
 * decoding succeeds, the pixels must equal kTopDown whichever row order the file used.
 */
#include "bmp_decoder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The fields of a fixture's headers, with the values of a valid 24-bit file as defaults.
struct Header {
  std::int32_t width = 2;
  // Positive means the bottom row is stored first, negative the top row first.
  std::int32_t height = 2;
  std::uint16_t bits_per_pixel = 24;
  std::uint32_t compression = 0;
  std::uint32_t info_size = 40;
  std::uint32_t pixel_offset = 54;
  char signature[2] = {'B', 'M'};
};

// Appends the low `bytes` bytes of `value`, lowest first, as BMP stores numbers: 3780 is 0x0EC4,
// so four bytes come out as C4 0E 00 00.
void Put(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) {
    out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
  }
}

// `stored_rows` in file order, each `width` pixels of 0xRRGGBB; rows padded with 0xEE bytes
// so a reader that takes padding for pixels shows it.
std::vector<std::uint8_t> MakeBmp(const Header& h, const std::vector<std::vector<std::uint32_t>>& stored_rows) {
  std::vector<std::uint8_t> out{static_cast<std::uint8_t>(h.signature[0]), static_cast<std::uint8_t>(h.signature[1])};
  Put(out, 0, 4);  // file size: readers must not trust it
  Put(out, 0, 4);
  Put(out, h.pixel_offset, 4);
  Put(out, h.info_size, 4);
  // The cast keeps the two's complement bits, so a width of -2 is stored as FE FF FF FF.
  Put(out, static_cast<std::uint32_t>(h.width), 4);
  Put(out, static_cast<std::uint32_t>(h.height), 4);
  Put(out, 1, 2);
  Put(out, h.bits_per_pixel, 2);
  Put(out, h.compression, 4);
  Put(out, 0, 4);
  Put(out, 3780, 4);
  Put(out, 3780, 4);
  Put(out, 0, 4);
  Put(out, 0, 4);
  // The headers above take 14 + 40 = 54 bytes, so the default offset needs no filler. The bound of
  // 64 keeps the case with offset 0xFFFFFFF0 from growing the file to gigabytes.
  while (out.size() < h.pixel_offset && out.size() < 64) {
    out.push_back(0);
  }
  for (const auto& row : stored_rows) {
    for (const std::uint32_t rgb : row) {
      Put(out, rgb & 0xFF, 1);
      Put(out, (rgb >> 8) & 0xFF, 1);
      Put(out, (rgb >> 16) & 0xFF, 1);
    }
    // Two pixels take 6 bytes, so each such row gets two bytes of padding. With an offset beyond
    // the end the unsigned subtraction wraps, which leaves the remainder by 4 correct.
    while ((out.size() - h.pixel_offset) % 4 != 0) {
      out.push_back(0xEE);
    }
  }
  return out;
}

// Top-down, as the decoder hands rows out: red green / blue white.
const std::vector<std::vector<std::uint32_t>> kTopDown = {{0xFF0000, 0x00FF00}, {0x0000FF, 0xFFFFFF}};
// Reads kTopDown while it is initialised, so it must stay below it in this file.
const std::vector<std::vector<std::uint32_t>> kBottomUp = {kTopDown[1], kTopDown[0]};

// Takes the bytes by value, so the caller's file stays whole for the other cases.
std::vector<std::uint8_t> Cut(std::vector<std::uint8_t> bytes, std::size_t size) {
  bytes.resize(size);
  return bytes;
}

struct Case {
  std::string name;
  std::vector<std::uint8_t> file;
  bool decodes;
};

std::vector<Case> Cases() {
  // 54 bytes of headers and two rows of 8 make 70 bytes; the cut cases keep 69 and 40 of them.
  const auto valid = MakeBmp({}, kBottomUp);
  return {
      {"BottomUp", valid, true},
      {"TopDown", MakeBmp({.height = -2}, kTopDown), true},
      {"PixelsCutByOneByte", Cut(valid, valid.size() - 1), false},
      {"HeaderCut", Cut(valid, 40), false},
      {"Empty", {}, false},
      {"ThirtyTwoBits", MakeBmp({.bits_per_pixel = 32}, kBottomUp), false},
      {"EightBits", MakeBmp({.bits_per_pixel = 8}, kBottomUp), false},
      {"RunLengthCompressed", MakeBmp({.compression = 1}, kBottomUp), false},
      {"CoreHeader", MakeBmp({.info_size = 12}, kBottomUp), false},
      {"V5Header", MakeBmp({.info_size = 124}, kBottomUp), false},
      {"WrongSignature", MakeBmp({.signature = {'B', 'A'}}, kBottomUp), false},
      {"ZeroWidth", MakeBmp({.width = 0}, kBottomUp), false},
      {"NegativeWidth", MakeBmp({.width = -2}, kBottomUp), false},
      {"ZeroHeight", MakeBmp({.height = 0}, kBottomUp), false},
      {"PixelsBeforeHeaderEnd", MakeBmp({.pixel_offset = 50}, kBottomUp), false},
      {"PixelsPastEnd", MakeBmp({.pixel_offset = 0xFFFFFFF0}, kBottomUp), false},
      {"HugeWidth", MakeBmp({.width = std::numeric_limits<std::int32_t>::max()}, kBottomUp), false},
      {"MostNegativeHeight", MakeBmp({.height = std::numeric_limits<std::int32_t>::min()}, kBottomUp), false},
  };
}

// Found by gtest through the argument's namespace; it prints the name in place of the file's
// bytes.
void PrintTo(const Case& c, std::ostream* out) {
  *out << c.name;
}

class DecodeBitmapTest : public testing::TestWithParam<Case> {};

TEST_P(DecodeBitmapTest, DecodesOnlyWhatItSupports) {
  const Case& c = GetParam();
  const std::optional<rt::Image> image = rt::DecodeBitmap(c.file);
  ASSERT_EQ(image.has_value(), c.decodes);
  if (!image) {
    return;
  }
  ASSERT_EQ(image->width, 2);
  ASSERT_EQ(image->height, 2);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 2; ++x) {
      // The file stores no alpha, so the decoder must fill in full opacity: red 0xFF0000 is
      // expected as 0xFFFF0000.
      EXPECT_EQ(image->At(x, y), 0xFF000000u | kTopDown[y][x]) << "at " << x << "," << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, DecodeBitmapTest, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<Case>& param_info) { return param_info.param.name; });

}  // namespace
