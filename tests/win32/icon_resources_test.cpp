// The application icon as the 32-bit executable carries it: the group and its three images,
// extracted by wrestool and read by the fixed offsets of the icon-resource layout.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "raw_icon.h"
#include "resource_file.h"
#include "tool_output.h"

namespace win32_test {
namespace {

using icotest::Le16;
using icotest::Le32;

constexpr int kIconType = 3;
constexpr int kGroupType = 14;

// What one image must look like: size is the side in pixels, bits the colour depth, bytes the
// length of the whole resource and masked the number of pixels set in the mask.
struct ExecutableIconImage {
  int id;
  int size;
  int bits;
  std::size_t bytes;
  int masked;
  bool inverts_background;  // where masked: white under the mask instead of black
};

// The byte counts add up from header, palette, colour rows and mask rows, with rows padded to 4
// bytes. The first is 40 + 2 * 4 + 32 * 4 + 32 * 4 = 304, the second 40 + 16 * 4 + 32 * 16 + 32 *
// 4 = 744.
const ExecutableIconImage kImages[] = {
    {30001, 32, 1, 304, 699, true},
    {30002, 32, 4, 744, 698, false},
    {30003, 16, 4, 296, 160, false},
};

TEST(ExecutableIconGroup, IsTheCommittedDirectoryOfTheThreeImagesInOrder) {
  const ToolOutput group = ExtractResource(kGroupType, 1);
  ASSERT_EQ(group.exit_code, 0);
  const std::vector<std::uint8_t> bytes = group.Bytes();
  // A 6-byte header and three entries of 14 bytes: 6 + 3 * 14 = 48. Asserting this first keeps the
  // reads below in range.
  ASSERT_EQ(bytes.size(), 48u);
  EXPECT_EQ(bytes, icotest::ReadResource("win32/icon_group.bin"));
  EXPECT_EQ(Le16(bytes, 2), 1u);
  ASSERT_EQ(Le16(bytes, 4), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    const std::size_t entry = 6 + i * 14;
    EXPECT_EQ(bytes[entry], kImages[i].size) << i;
    EXPECT_EQ(Le32(bytes, entry + 8), kImages[i].bytes) << i;
    EXPECT_EQ(Le16(bytes, entry + 12), static_cast<std::uint32_t>(kImages[i].id)) << i;
  }
}

class ExecutableIcon : public ::testing::TestWithParam<ExecutableIconImage> {
 protected:
  // A fatal failure here keeps the test body from running, so the tests can rely on bytes_ and
  // image_. The length is checked before the image is decoded.
  void SetUp() override {
    const ToolOutput extracted = ExtractResource(kIconType, GetParam().id);
    ASSERT_EQ(extracted.exit_code, 0);
    bytes_ = extracted.Bytes();
    ASSERT_EQ(bytes_.size(), GetParam().bytes);
    image_ = icotest::ReadRawImage(bytes_, GetParam().size, GetParam().bits);
  }

  std::vector<std::uint8_t> bytes_;
  icotest::RawImage image_;
};

TEST_P(ExecutableIcon, IsTheCommittedImageWithItsHeader) {
  const ExecutableIconImage& expected = GetParam();
  EXPECT_EQ(bytes_, icotest::ReadResource("win32/icon_" + std::to_string(expected.id) + ".bin"));
  EXPECT_EQ(Le32(bytes_, 0), 40u);
  EXPECT_EQ(Le32(bytes_, 4), static_cast<std::uint32_t>(expected.size));
  // The stored height is doubled: a 32-pixel image says 64.
  EXPECT_EQ(Le32(bytes_, 8), static_cast<std::uint32_t>(2 * expected.size)) << "colour bits and mask together";
  EXPECT_EQ(Le16(bytes_, 12), 1u);
  EXPECT_EQ(Le16(bytes_, 14), static_cast<std::uint32_t>(expected.bits));
  EXPECT_EQ(Le32(bytes_, 16), 0u) << "compression";
}

TEST_P(ExecutableIcon, PaletteAndMask) {
  const std::vector<std::uint32_t> palette =
      GetParam().bits == 1 ? std::vector<std::uint32_t>{0x000000, 0xFFFFFF}
                           : std::vector<std::uint32_t>(icotest::kStandardRgb.begin(), icotest::kStandardRgb.end());
  EXPECT_EQ(image_.palette, palette);
  EXPECT_EQ(image_.MaskedCount(), GetParam().masked);
}

// Drawn the Windows way, the screen ANDed with the mask, then XORed with the colour.
std::uint32_t Drawn(const icotest::RawImage& image, int x, int y, std::uint32_t background) {
  // An opaque pixel starts from 0, so the XOR yields its palette colour. A masked black one leaves
  // the background, and a masked white one inverts it: 0x3366CC becomes 0xCC9933.
  const std::uint32_t kept = image.Masked(x, y) ? background : 0;
  return kept ^ image.palette[static_cast<std::size_t>(image.Index(x, y))];
}

TEST_P(ExecutableIcon, AroundTheSheetTheBackgroundShowsOrInverts) {
  const int last = image_.size - 1;
  for (const auto& [x, y] : {std::pair{0, 0}, {last, 0}, {0, last}, {last, last}})
    EXPECT_TRUE(image_.Masked(x, y)) << "corner " << x << "," << y << " lies around the sheet";
  for (const std::uint32_t background : {0x3366CCu, 0xC0FFFFu}) {
    const std::uint32_t around = GetParam().inverts_background ? background ^ 0xFFFFFF : background;
    int wrong = 0;
    for (int y = 0; y <= last; ++y) {
      for (int x = 0; x <= last; ++x) {
        const std::uint32_t opaque = image_.palette[static_cast<std::size_t>(image_.Index(x, y))];
        // Opaque pixels agree by construction, so the count rises only for a masked pixel whose
        // colour is not black, or not white in the inverting image.
        wrong += Drawn(image_, x, y, background) != (image_.Masked(x, y) ? around : opaque);
      }
    }
    EXPECT_EQ(wrong, 0) << "pixels drawn wrongly over " << std::hex << background;
  }
}

INSTANTIATE_TEST_SUITE_P(Images, ExecutableIcon, ::testing::ValuesIn(kImages),
                         [](const ::testing::TestParamInfo<ExecutableIconImage>& case_info) {
                           // The resource id ends the test name, as in
                           // Images/ExecutableIcon.PaletteAndMask/30001.
                           return std::to_string(case_info.param.id);
                         });

}  // namespace
}  // namespace win32_test
