// The byte layout the four pictures of the main window share.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "picture_images.h"
#include "raw_icon.h"
#include "resource_file.h"

namespace icotest {
namespace {

// What sets one picture apart; everything else the tests below expect is the same for all four.
struct PictureCase {
  const char* file;
  std::set<int> colours;  // of the opaque pixels, in both images
  bool small_swaps_grey_and_silver;
};

const PictureCase kPictures[] = {
    {"picsonne.ico", {kBlack, kOlive, kYellow, kWhite}, false},
    {"picregen.ico", {kBlack, kGrey, kSilver, kWhite}, false},
    {"Klavut.ico", {kBlack, kMaroon, kRed, kWhite, kSilver, kGrey}, false},
    {"cmdsonne.ico", {kBlack, kGrey, kSilver}, true},
};

// The words as bytes, lowest first, the order the file stores them in: 40 becomes 40, 0, 0, 0.
std::vector<std::uint8_t> Le(std::initializer_list<std::uint32_t> words32) {
  std::vector<std::uint8_t> bytes;
  for (std::uint32_t word : words32) {
    for (int i = 0; i < 4; ++i)
      bytes.push_back(static_cast<std::uint8_t>(word >> (8 * i)));
  }
  return bytes;
}

class PictureLayout : public ::testing::TestWithParam<PictureCase> {
 protected:
  void SetUp() override {
    bytes_ = ReadResource(GetParam().file);
    // A fatal failure here keeps the test body from running, so the tests can use fixed offsets up
    // to 1,078 without checking them.
    ASSERT_EQ(bytes_.size(), kPictureFileSize);
    images_ = ReadPicture(GetParam().file);
  }

  // The `size` bytes from `at` on; the range must lie inside the file.
  std::vector<std::uint8_t> Slice(std::size_t at, std::size_t size) const {
    return {bytes_.begin() + static_cast<std::ptrdiff_t>(at), bytes_.begin() + static_cast<std::ptrdiff_t>(at + size)};
  }

  std::vector<std::uint8_t> bytes_;
  PictureImages images_;
};

TEST_P(PictureLayout, DirectoryGivesNoPlanesAndNoDepth) {
  const std::vector<std::uint8_t> expected = {
      0,  0,  1,  0, 2, 0,                                            // reserved, icon, two images
      32, 32, 16, 0, 0, 0, 0, 0, 0xE8, 0x02, 0, 0, 38,   0,    0, 0,  // 744 bytes at 38
      16, 16, 16, 0, 0, 0, 0, 0, 0x28, 0x01, 0, 0, 0x0E, 0x03, 0, 0   // 296 bytes at 782
  };
  EXPECT_EQ(Slice(0, 38), expected);
}

// The height is doubled because the colour bitmap and the mask are stacked. Their bytes together
// are 32 x 16 + 32 x 4 = 640 for the large image and 16 x 8 + 16 x 4 = 192 for the small one.
TEST_P(PictureLayout, HeadersGiveDoubledHeightAndBitmapSizes) {
  auto header = [](std::uint32_t size, std::uint32_t bitmaps) {
    std::vector<std::uint8_t> bytes = Le({40, size, size * 2});
    // Planes and bits per pixel are 16-bit fields, 1 and 4, so they are spelled out between the
    // 32-bit words.
    bytes.insert(bytes.end(), {1, 0, 4, 0});
    std::vector<std::uint8_t> rest = Le({0, bitmaps, 0, 0, 0, 0});
    bytes.insert(bytes.end(), rest.begin(), rest.end());
    return bytes;
  };
  EXPECT_EQ(Slice(kLargeImageAt, 40), header(32, 640));
  EXPECT_EQ(Slice(kSmallImageAt, 40), header(16, 192));
}

TEST_P(PictureLayout, PalettesAreStandard) {
  std::vector<std::uint32_t> standard(kStandardRgb.begin(), kStandardRgb.end());
  // Only the small image can have the two entries exchanged; the large one is held to the standard
  // order in every picture.
  std::vector<std::uint32_t> small = standard;
  if (GetParam().small_swaps_grey_and_silver)
    std::swap(small[kGrey], small[kSilver]);
  EXPECT_EQ(images_.large.palette, standard);
  EXPECT_EQ(images_.small.palette, small);
  // The fourth byte of every entry is zero.
  for (std::size_t at : {kLargeImageAt, kSmallImageAt}) {
    for (std::size_t i = 0; i < 16; ++i) {
      // Checked in the raw bytes because ReadRawImage drops this byte from the palette it returns.
      EXPECT_EQ(bytes_[at + 40 + i * 4 + 3], 0) << "entry " << i;
    }
  }
}

TEST_P(PictureLayout, SmallMaskRowsEndInTwoZeroBytes) {
  // Past the header, 16 palette entries of 4 bytes and 16 colour rows of 8 bytes. A mask row needs
  // 2 bytes for its 16 pixels and is padded to 4.
  const std::size_t mask_at = kSmallImageAt + 40 + 64 + 128;
  for (std::size_t row = 0; row < 16; ++row) {
    EXPECT_EQ(bytes_[mask_at + row * 4 + 2], 0) << "row " << row;
    EXPECT_EQ(bytes_[mask_at + row * 4 + 3], 0) << "row " << row;
  }
}

// Under a set mask bit, classic icon drawing combines the colour with the background by XOR, so
// any colour but black would alter what shows through.
TEST_P(PictureLayout, MaskedPixelsHoldBlack) {
  for (const RawImage* image : {&images_.large, &images_.small}) {
    for (int y = 0; y < image->size; ++y) {
      for (int x = 0; x < image->size; ++x) {
        if (image->Masked(x, y)) {
          EXPECT_EQ(image->Index(x, y), 0) << image->size << " at " << x << "," << y;
        }
      }
    }
  }
}

// Sets are compared whole, so a missing colour fails as well as an extra one. Colours are matched
// by RGB value, so the exchanged palette makes no difference, and a non-standard colour would turn
// up as -2.
TEST_P(PictureLayout, OpaqueColoursAreThePicturesOwn) {
  EXPECT_EQ(images_.large.OpaqueColours(), GetParam().colours);
  EXPECT_EQ(images_.small.OpaqueColours(), GetParam().colours);
}

INSTANTIATE_TEST_SUITE_P(Pictures, PictureLayout, ::testing::ValuesIn(kPictures),
                         [](const ::testing::TestParamInfo<PictureCase>& case_info) {
                           // Test names take no dots, so the extension is cut off.
                           std::string name = case_info.param.file;
                           return name.substr(0, name.find('.'));
                         });

}  // namespace
}  // namespace icotest
