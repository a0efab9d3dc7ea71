// What the arrow picture shows: a grey arrow pointing down, split down the middle.

#include <gtest/gtest.h>

#include "picture_images.h"

namespace icotest {
namespace {

// Columns are inclusive at both ends, and the shaft fills the rows from 0 to shaft_last_row. The
// head takes up the rest, down to the last row of the image.
struct ArrowImage {
  const char* name;
  int size;
  int shaft_left, shaft_right, shaft_last_row;
  int head_left, head_right;  // in the head's first row, one pixel narrower each side per row below
  int last_grey_column;
  std::vector<int> wedge;  // silver pixels per row from row 0, centred on the shaft
};

const ArrowImage kArrows[] = {
    {"large", 32, 11, 20, 18, 3, 28, 15, {10, 8, 6, 4, 2, 1}},
    {"small", 16, 5, 10, 8, 1, 14, 7, {6, 4, 2}},
};

class ArrowPicture : public ::testing::TestWithParam<ArrowImage> {
 protected:
  // Reads both sizes from the one icon file; Image() then picks the one the parameter asks for.
  void SetUp() override {
    images_ = ReadPicture("cmdsonne.ico");
    ASSERT_EQ(images_.large.size, 32);
  }
  const RawImage& Image() const { return GetParam().size == 32 ? images_.large : images_.small; }

  PictureImages images_;
};

TEST_P(ArrowPicture, EachRowIsOneRunOfShaftOrHead) {
  const ArrowImage& arrow = GetParam();
  for (int y = 0; y < arrow.size; ++y) {
    // Zero in the head's first row. In the large image row 19 spans columns 3 to 28, and row 31,
    // with a narrowing of 12, spans 15 to 16. In the shaft's rows the value is not used.
    const int narrowing = y - arrow.shaft_last_row - 1;
    const int left = y <= arrow.shaft_last_row ? arrow.shaft_left : arrow.head_left + narrowing;
    const int right = y <= arrow.shaft_last_row ? arrow.shaft_right : arrow.head_right - narrowing;
    for (int x = 0; x < arrow.size; ++x) {
      EXPECT_EQ(Image().Opaque(x, y), x >= left && x <= right) << x << "," << y;
    }
  }
  // The point is two pixels wide.
  const int last = arrow.size - 1;
  // Checks the table itself, not the image: 28 - 3 - 2 * 12 is 1, and a distance of one between
  // inclusive ends makes two pixels.
  EXPECT_EQ(arrow.head_right - arrow.head_left - 2 * (last - arrow.shaft_last_row - 1), 1);
}

TEST_P(ArrowPicture, LeftHalfGreyRightHalfBlackWedgeSilver) {
  const ArrowImage& arrow = GetParam();
  for (int y = 0; y < arrow.size; ++y) {
    // Rows below the listed ones must hold no silver at all.
    const int wedge = y < static_cast<int>(arrow.wedge.size()) ? arrow.wedge[static_cast<std::size_t>(y)] : 0;
    int silver = 0;
    for (int x = 0; x < arrow.size; ++x) {
      // The outline is checked by the case before; only colours matter here.
      if (Image().Masked(x, y))
        continue;
      const int colour = Image().Shown(x, y);
      if (colour == kSilver) {
        ++silver;
        continue;
      }
      EXPECT_EQ(colour, x <= arrow.last_grey_column ? kGrey : kBlack) << x << "," << y;
    }
    EXPECT_EQ(silver, wedge) << "row " << y;
  }
}

TEST_P(ArrowPicture, WedgeIsOneRunBetweenGreyAndBlack) {
  const ArrowImage& arrow = GetParam();
  for (int y = 0; y < static_cast<int>(arrow.wedge.size()); ++y) {
    // Collapses the row to one letter per run of equal colour, with any colour other than grey and
    // silver as K. A wedge in one piece gives at most "gsK", while a broken one would give
    // something like "gsgsK".
    std::string row;
    for (int x = arrow.shaft_left; x <= arrow.shaft_right; ++x) {
      const int colour = Image().Shown(x, y);
      const char letter = colour == kGrey ? 'g' : colour == kSilver ? 's' : 'K';
      if (row.empty() || row.back() != letter)
        row += letter;
    }
    EXPECT_TRUE(row == "s" || row == "gs" || row == "sK" || row == "gsK") << "row " << y << ": " << row;
  }
}

INSTANTIATE_TEST_SUITE_P(Arrow, ArrowPicture, ::testing::ValuesIn(kArrows),
                         [](const ::testing::TestParamInfo<ArrowImage>& case_info) {
                           return std::string(case_info.param.name);
                         });

// The small image's palette exchanges grey and silver; its pixels follow the exchange.
TEST(ArrowPictureSmall, StoresGreyAs8AndSilverAs7) {
  const PictureImages arrow = ReadPicture("cmdsonne.ico");
  ASSERT_EQ(arrow.small.size, 16);
  // Column 5 is the shaft's left edge, and row 5 lies below the three wedge rows, so grey is due.
  // In row 0 the wedge covers the whole shaft, so (7, 0) is silver.
  EXPECT_EQ(arrow.small.Index(5, 5), 8);
  EXPECT_EQ(arrow.small.Shown(5, 5), kGrey);
  EXPECT_EQ(arrow.small.Index(7, 0), 7);
  EXPECT_EQ(arrow.small.Shown(7, 0), kSilver);
}

}  // namespace
}  // namespace icotest
