/*
 * Checks a stored bitmap first as bytes and then as a picture. The bytes are read once for the
 * suite and shared by the tests, which only read them. One test draws the file again with the
 * generator, where the build has one, and compares the two; others look at header fields and row
 * padding. The last two go through the runtime's decoder to check colours and orientation.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "bmp_decoder.h"
#include "committed_file.h"

namespace {

constexpr int kWidth = 358;
constexpr int kHeight = 580;
constexpr std::size_t kStride = 1076;  // 358 * 3 bytes and two of padding
constexpr std::size_t kPixelOffset = 54;

class QuelltextBmpTest : public testing::Test {
 protected:
  // A file that cannot be read leaves `bytes_` empty, which the tests report through their size or
  // decoding assertions.
  static void SetUpTestSuite() { bytes_ = bmp_test::ReadBytes(KLAVUT_QUELLTEXT_BMP); }

  // Reads a little-endian number by starting at its highest byte: the width is stored as 66 01 00
  // 00 and becomes 0x0166, which is 358. An offset past the end throws through at().
  static std::uint32_t Field(std::size_t offset, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
      value = value << 8 | bytes_.at(offset + static_cast<std::size_t>(i));
    }
    return value;
  }

  static inline std::vector<std::uint8_t> bytes_;
};

TEST_F(QuelltextBmpTest, IsWhatTheGeneratorDrawsFromTheDescription) {
#ifndef KLAVUT_BMPGEN
  GTEST_SKIP() << "cross build: bmpgen runs on the build host only";
#else
  const std::filesystem::path fresh = std::filesystem::path(testing::TempDir()) / "Quelltext.regenerated.bmp";
  const std::string command =
      std::string("\"") + KLAVUT_BMPGEN + "\" \"" + KLAVUT_QUELLTEXT_ART + "\" \"" + fresh.string() + "\"";
  // The temporary directory may still hold a file from an earlier run, so a failed generator has
  // to end the test before that file is compared.
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  const std::vector<std::uint8_t> drawn = bmp_test::ReadBytes(fresh);
  ASSERT_EQ(drawn.size(), bytes_.size());
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    // An assertion rather than an expectation: it stops at the first difference instead of
    // reporting each of the following bytes.
    ASSERT_EQ(drawn[i], bytes_[i]) << "first difference at byte " << i
                                   << "; rebuild the target regenerate_quelltext_bmp after changing the art";
  }
#endif
}

TEST_F(QuelltextBmpTest, HeadersHoldTheStoredValues) {
  // 54 bytes of headers and 580 rows of 1076 bytes: 54 + 624080 = 624134. It also guards the plain
  // indexing below.
  ASSERT_EQ(bytes_.size(), 624134u);
  EXPECT_EQ(bytes_[0], 'B');
  EXPECT_EQ(bytes_[1], 'M');
  struct Expected {
    const char* name;
    std::size_t offset;
    int size;
    std::uint32_t value;
  };
  const Expected fields[] = {
      {"file size", 2, 4, 624134},
      {"reserved", 6, 4, 0},
      {"pixel offset", 10, 4, 54},
      {"info header size", 14, 4, 40},
      {"width", 18, 4, 358},
      {"height (bottom-up)", 22, 4, 580},
      {"planes", 26, 2, 1},
      {"bits per pixel", 28, 2, 24},
      {"compression", 30, 4, 0},
      {"image size", 34, 4, 624080},
      {"x pixels per metre", 38, 4, 3780},
      {"y pixels per metre", 42, 4, 3780},
      {"colours used", 46, 4, 0},
      {"important colours", 50, 4, 0},
  };
  for (const Expected& f : fields) {
    EXPECT_EQ(Field(f.offset, f.size), f.value) << f.name;
  }
}

TEST_F(QuelltextBmpTest, RowPaddingIsZero) {
  ASSERT_EQ(bytes_.size(), kPixelOffset + kStride * kHeight);
  for (std::size_t row = 0; row < kHeight; ++row) {
    // One past the row's last byte. Row 0 ends at 54 + 1076 = 1130, so its padding is at 1128 and
    // 1129.
    const std::size_t end = kPixelOffset + row * kStride + kStride;
    EXPECT_EQ(bytes_[end - 2], 0) << "row " << row;
    EXPECT_EQ(bytes_[end - 1], 0) << "row " << row;
  }
}

TEST_F(QuelltextBmpTest, UsesTwentyWebSafeColours) {
  const auto image = rt::DecodeBitmap(bytes_);
  ASSERT_TRUE(image);
  // The set drops repeated pixels, so its size is the number of distinct colours.
  const std::set<std::uint32_t> colours(image->pixels.begin(), image->pixels.end());
  EXPECT_EQ(colours.size(), 20u);
  for (const std::uint32_t argb : colours) {
    for (const int shift : {16, 8, 0}) {
      // A web-safe channel is a multiple of 51: 0x00, 0x33, 0x66, 0x99, 0xCC or 0xFF. The shifts
      // leave out alpha, which is at bit 24.
      EXPECT_EQ((argb >> shift & 0xFF) % 51, 0u) << std::hex << argb;
    }
  }
}

// Read back through the runtime's decoder: the outline is white all round, and the dark blue
// title bar is at the top, so the rows are stored bottom row first as the header says.
TEST_F(QuelltextBmpTest, DecodesWithTheTitleBarAtTheTop) {
  const auto image = rt::DecodeBitmap(bytes_);
  ASSERT_TRUE(image);
  ASSERT_EQ(image->width, kWidth);
  ASSERT_EQ(image->height, kHeight);
  for (int x = 0; x < kWidth; ++x) {
    EXPECT_EQ(image->At(x, 0), 0xFFFFFFFFu) << x;
    EXPECT_EQ(image->At(x, kHeight - 1), 0xFFFFFFFFu) << x;
  }
  for (int y = 0; y < kHeight; ++y) {
    EXPECT_EQ(image->At(0, y), 0xFFFFFFFFu) << y;
    EXPECT_EQ(image->At(kWidth - 1, y), 0xFFFFFFFFu) << y;
  }
  // Between the title and the caption buttons the bar is a checkerboard of the two blues.
  constexpr int kRow = 12;
  for (int x = 220; x < 290; ++x) {
    // At x = 220 the sum is 232, even, so the lighter blue 0x000099 is expected; x = 221 gives the
    // darker 0x000066.
    EXPECT_EQ(image->At(x, kRow), (x + kRow) % 2 == 0 ? 0xFF000099u : 0xFF000066u) << x;
  }
}

}  // namespace
