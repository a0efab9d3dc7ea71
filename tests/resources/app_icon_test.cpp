// The application icon: klavut1.ico and the executable's icon resources made from it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "raw_icon.h"
#include "resource_file.h"

namespace icotest {
namespace {

// What one image must be: its resource id, side in pixels, bits per pixel, length in bytes and
// number of pixels with the mask bit set.
struct IconImage {
  int id;
  int size;
  int bits;
  std::size_t bytes;
  int masked;
};

// The order counts: the entries of the .ico file and of the group resource are expected in the
// same sequence.
const IconImage kImages[] = {
    {30001, 32, 1, 304, 699},
    {30002, 32, 4, 744, 698},
    {30003, 16, 4, 296, 160},
};

// A header of 6 bytes and three entries of 16 make 54, which is where the first image starts.
constexpr std::size_t kIcoDirectory = 6 + 3 * 16;

std::vector<std::uint8_t> Resource(int id) {
  return ReadResource("win32/icon_" + std::to_string(id) + ".bin");
}

TEST(AppIcon, IcoFileHoldsTheThreeResourceImagesInOrder) {
  const std::vector<std::uint8_t> ico = ReadResource("klavut1.ico");
  ASSERT_GE(ico.size(), kIcoDirectory);
  // The header is three 16-bit numbers: a reserved zero, type 1 for icons, and the number of
  // images.
  EXPECT_EQ(Le16(ico, 0), 0u);
  EXPECT_EQ(Le16(ico, 2), 1u);
  EXPECT_EQ(Le16(ico, 4), 3u);
  // Grows by each image's length, so the images must follow one another without gaps: 54, 358,
  // 1102, and 1398 as the end of the file.
  std::size_t offset = kIcoDirectory;
  for (std::size_t i = 0; i < 3; ++i) {
    const IconImage& image = kImages[i];
    const std::size_t entry = 6 + i * 16;
    // The first half of an entry: width, height, colour count, a reserved byte, then planes and
    // bits per pixel as two-byte numbers with the low byte first.
    const std::vector<std::uint8_t> fields(ico.begin() + static_cast<std::ptrdiff_t>(entry),
                                           ico.begin() + static_cast<std::ptrdiff_t>(entry + 8));
    const auto side = static_cast<std::uint8_t>(image.size);
    // One bit gives 2 colours and four bits give 16, both of which fit the single byte of the
    // entry.
    const auto colours = static_cast<std::uint8_t>(1 << image.bits);
    EXPECT_EQ(fields,
              (std::vector<std::uint8_t>{side, side, colours, 0, 1, 0, static_cast<std::uint8_t>(image.bits), 0}))
        << image.id;
    EXPECT_EQ(Le32(ico, entry + 8), image.bytes) << image.id;
    EXPECT_EQ(Le32(ico, entry + 12), offset) << image.id;
    const std::vector<std::uint8_t> resource = Resource(image.id);
    ASSERT_EQ(resource.size(), image.bytes) << image.id;
    EXPECT_TRUE(std::equal(resource.begin(), resource.end(), ico.begin() + static_cast<std::ptrdiff_t>(offset)))
        << image.id;
    offset += image.bytes;
  }
  // Nothing may follow the last image.
  EXPECT_EQ(ico.size(), offset);
}

TEST(AppIcon, GroupNamesTheImagesById) {
  // Group entries have 14 bytes: the same fields as in the .ico file up to the length, then a
  // two-byte id in place of the four-byte offset. Numbers have the low byte first, so 304, or
  // 0x0130, reads 0x30, 0x01, and 30001, or 0x7531, reads 0x31, 0x75.
  const std::vector<std::uint8_t> expected = {
      0,  0,  1,  0, 3, 0,                                      // reserved, icon, three entries
      32, 32, 2,  0, 1, 0, 1, 0, 0x30, 0x01, 0, 0, 0x31, 0x75,  // 304 bytes, id 30001
      32, 32, 16, 0, 1, 0, 4, 0, 0xE8, 0x02, 0, 0, 0x32, 0x75,  // 744 bytes, id 30002
      16, 16, 16, 0, 1, 0, 4, 0, 0x28, 0x01, 0, 0, 0x33, 0x75,  // 296 bytes, id 30003
  };
  EXPECT_EQ(ReadResource("win32/icon_group.bin"), expected);
}

class AppIconImage : public ::testing::TestWithParam<IconImage> {
 protected:
  // A wrong length fails here, before the bytes are decoded, and the case's body does not run.
  void SetUp() override {
    bytes_ = Resource(GetParam().id);
    ASSERT_EQ(bytes_.size(), GetParam().bytes);
    raw_ = ReadRawImage(bytes_, GetParam().size, GetParam().bits);
  }

  std::vector<std::uint8_t> bytes_;
  RawImage raw_;
};

TEST_P(AppIconImage, HeaderHasDoubledHeightAndNoColourCounts) {
  const IconImage& image = GetParam();
  // Each row is padded to a multiple of 32 bits. For 32 pixels of 4 bits, (128 + 31) / 32 is 4,
  // times 4 bytes gives 16; the other images get 4 and 8.
  const std::size_t colour_row = static_cast<std::size_t>((image.size * image.bits + 31) / 32 * 4);
  // The mask has one bit per pixel, and a row of 16 or 32 pixels takes 4 bytes after padding,
  // hence the 4 added to each colour row.
  const std::size_t bitmaps = (colour_row + 4) * static_cast<std::size_t>(image.size);
  EXPECT_EQ(Le32(bytes_, 0), 40u);
  EXPECT_EQ(Le32(bytes_, 4), static_cast<std::uint32_t>(image.size));
  // The height counts the colour rows and the mask rows stacked on each other, so it is twice the
  // side.
  EXPECT_EQ(Le32(bytes_, 8), static_cast<std::uint32_t>(image.size * 2));
  EXPECT_EQ(Le16(bytes_, 12), 1u);
  EXPECT_EQ(Le16(bytes_, 14), static_cast<std::uint32_t>(image.bits));
  EXPECT_EQ(Le32(bytes_, 16), 0u);
  EXPECT_EQ(Le32(bytes_, 20), bitmaps);
  // The two resolution fields and the two colour counts. A zero count means that the palette has
  // its full size for the bit depth.
  for (std::size_t at : {24, 28, 32, 36}) {
    EXPECT_EQ(Le32(bytes_, at), 0u) << "offset " << at;
  }
  // Header, palette of four bytes per colour, and bitmaps make up the whole resource: 40 + 64 +
  // 640 is 744 for the large image with 16 colours.
  EXPECT_EQ(40 + (std::size_t{4} << image.bits) + bitmaps, image.bytes);
}

TEST_P(AppIconImage, PaletteAndMaskedPixels) {
  const bool two_colours = GetParam().bits == 1;
  const std::vector<std::uint32_t> palette = two_colours
                                                 ? std::vector<std::uint32_t>{0x000000, 0xFFFFFF}
                                                 : std::vector<std::uint32_t>(kStandardRgb.begin(), kStandardRgb.end());
  EXPECT_EQ(raw_.palette, palette);
  EXPECT_EQ(raw_.MaskedCount(), GetParam().masked);
  // Masked pixels of the two-colour image are white and invert; the others are black and let through.
  for (int y = 0; y < raw_.size; ++y) {
    for (int x = 0; x < raw_.size; ++x) {
      if (raw_.Masked(x, y)) {
        EXPECT_EQ(raw_.Index(x, y), two_colours ? 1 : 0) << x << "," << y;
      }
    }
  }
  const std::set<int> colours =
      two_colours ? std::set<int>{kBlack, kWhite} : std::set<int>{kBlack, kGrey, kSilver, kCyan, kWhite};
  // Sets are compared, so a missing colour fails just as an extra one does.
  EXPECT_EQ(raw_.OpaqueColours(), colours);
}

INSTANTIATE_TEST_SUITE_P(Images, AppIconImage, ::testing::ValuesIn(kImages),
                         [](const ::testing::TestParamInfo<IconImage>& case_info) {
                           return std::to_string(case_info.param.id);
                         });

// A run of pixels x0..x1 in row y that show one colour.
struct PixelRun {
  // Both ends belong to the run. The colour -1 stands for a pixel where nothing shows.
  int x0, x1, y, colour;
};

void ExpectRuns(const RawImage& image, const std::vector<PixelRun>& runs) {
  for (const PixelRun& run : runs) {
    for (int x = run.x0; x <= run.x1; ++x) {
      EXPECT_EQ(image.Shown(x, run.y), run.colour) << x << "," << run.y;
    }
  }
}

// Runs are horizontal, so a vertical line from y0 to y1, both included, becomes one run of a
// single pixel per row.
std::vector<PixelRun> Column(int x, int y0, int y1, int colour) {
  std::vector<PixelRun> runs;
  for (int y = y0; y <= y1; ++y)
    runs.push_back({x, x, y, colour});
  return runs;
}

// Runs may overlap where lines meet. A later run does not replace an earlier one; both are
// checked, so they must agree on the colour.
std::vector<PixelRun> Join(std::initializer_list<std::vector<PixelRun>> parts) {
  std::vector<PixelRun> all;
  for (const auto& part : parts)
    all.insert(all.end(), part.begin(), part.end());
  return all;
}

// The sheet's outline and the wedge of the large images; only the bottom edge's first two
// steps and the colours differ between the two.
std::vector<PixelRun> LargeDrawing(bool two_colours) {
  const int k = kBlack;
  const int strip = two_colours ? kWhite : kCyan;
  const int line = two_colours ? kWhite : kSilver;
  const int wedge = two_colours ? kBlack : kGrey;
  // The left edge is at x 5 and the right one at x 22. The top and bottom edges between them sink
  // by one row about every four columns, so the right edge begins and ends lower.
  std::vector<PixelRun> runs = Join({Column(5, 6, 23, k), Column(22, 10, 26, k)});
  runs.insert(runs.end(), {{5, 9, 7, k}, {10, 13, 8, k}, {14, 17, 9, k}, {18, 22, 10, k}});
  if (two_colours) {
    runs.insert(runs.end(), {{5, 9, 23, k}, {10, 13, 24, k}});
  } else {
    // Here the bottom edge steps down at x 9, one column earlier than with two colours. The three
    // silver pixels sit directly above the first pixel of each lower step.
    runs.insert(runs.end(),
                {{5, 8, 23, k}, {9, 13, 24, k}, {9, 9, 23, kSilver}, {14, 14, 24, kSilver}, {18, 18, 25, kSilver}});
  }
  runs.insert(runs.end(), {{14, 17, 25, k}, {18, 22, 26, k}});
  // Title strip, the black line under it and the silver line under that, stepping with the top.
  const int steps[][3] = {{6, 9, 8}, {10, 13, 9}, {14, 17, 10}, {18, 21, 11}};
  // A step holds its first column, its last column and the row of the strip: {6, 9, 8} expects the
  // strip in row 8, black in row 9 and the line in row 10.
  for (const auto& step : steps) {
    runs.insert(runs.end(), {{step[0], step[1], step[2], strip},
                             {step[0], step[1], step[2] + 1, k},
                             {step[0], step[1], step[2] + 2, line}});
  }
  // The wedge grows from two columns in row 21 to six in row 23 and shrinks back to two in row 25.
  // The pixels expected as -1 lie just right of its upper three rows and show that it is no wider.
  runs.insert(runs.end(), {{23, 24, 21, wedge},
                           {23, 26, 22, wedge},
                           {23, 28, 23, wedge},
                           {23, 26, 24, wedge},
                           {23, 24, 25, wedge},
                           {29, 29, 23, -1},
                           {27, 27, 22, -1},
                           {25, 25, 21, -1}});
  // The body is white; outside the sheet and the wedge nothing shows.
  runs.insert(runs.end(), {{6, 21, 15, kWhite},
                           {6, 8, 22, kWhite},
                           {19, 21, 25, kWhite},
                           {5, 5, 5, -1},
                           {6, 6, 6, -1},
                           {4, 4, 15, -1},
                           {23, 23, 15, -1},
                           {18, 18, 27, -1}});
  return runs;
}

TEST(AppIconDrawing, LargeSixteenColours) {
  const std::vector<std::uint8_t> bytes = Resource(30002);
  ASSERT_EQ(bytes.size(), 744u);
  ExpectRuns(ReadRawImage(bytes, 32, 4), LargeDrawing(false));
}

TEST(AppIconDrawing, LargeTwoColours) {
  const std::vector<std::uint8_t> bytes = Resource(30001);
  ASSERT_EQ(bytes.size(), 304u);
  const RawImage image = ReadRawImage(bytes, 32, 1);
  ExpectRuns(image, LargeDrawing(true));
  // In the drawing with 16 colours this pixel is black. With two colours the step comes one column
  // later, so it lies outside the sheet.
  EXPECT_TRUE(image.Masked(9, 24));
}

TEST(AppIconDrawing, Small) {
  const std::vector<std::uint8_t> bytes = Resource(30003);
  ASSERT_EQ(bytes.size(), 296u);
  const int k = kBlack;
  // The same drawing at half the size: edges at x 2 and 11, steps of three or four columns, and
  // the silver line reduced to single pixels. The wedge is not symmetrical here, with one, three
  // and two columns in rows 10 to 12.
  const std::vector<PixelRun> runs = Join({
      Column(2, 3, 11, k),
      Column(11, 5, 13, k),
      {{2, 4, 3, k}, {5, 8, 4, k}, {9, 11, 5, k}, {2, 4, 11, k}, {5, 8, 12, k}, {9, 11, 13, k}},
      {{3, 4, 4, kCyan}, {5, 8, 5, kCyan}, {9, 10, 6, kCyan}, {3, 4, 5, k}, {5, 8, 6, k}, {9, 10, 7, k}},
      {{4, 4, 6, kSilver}, {8, 8, 7, kSilver}, {5, 5, 11, kSilver}, {9, 9, 12, kSilver}},
      {{3, 3, 6, kWhite}, {3, 10, 9, kWhite}, {6, 8, 11, kWhite}},
      {{12, 12, 10, kGrey},
       {12, 14, 11, kGrey},
       {12, 13, 12, kGrey},
       {13, 13, 10, -1},
       {15, 15, 11, -1},
       {14, 14, 12, -1}},
  });
  ExpectRuns(ReadRawImage(bytes, 16, 4), runs);
}

}  // namespace
}  // namespace icotest
