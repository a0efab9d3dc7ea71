// What the hand picture shows: a hand in a cuff pressing a button.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>

#include "picture_images.h"

namespace icotest {
namespace {

bool IsCuff(int colour) {
  return colour == kRed || colour == kMaroon;
}
bool IsButton(int colour) {
  return colour == kSilver || colour == kGrey;
}

// The box around the pixels that `keep` selects, as (left, top, right, bottom).
template <typename Keep>
std::tuple<int, int, int, int> Box(const RawImage& image, Keep keep) {
  int left = 99, top = 99, right = -1, bottom = -1;
  for (int y = 0; y < image.size; ++y) {
    for (int x = 0; x < image.size; ++x) {
      if (keep(image.Shown(x, y))) {
        left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
      }
    }
  }
  return {left, top, right, bottom};
}

// A row as letters, one a pixel: K black, W white, . transparent, ? any other colour.
std::string Row(const RawImage& image, int y) {
  std::string row;
  for (int x = 0; x < image.size; ++x) {
    const int colour = image.Shown(x, y);
    row += colour == kBlack ? 'K' : colour == kWhite ? 'W' : colour < 0 ? '.' : '?';
  }
  return row;
}

class HandPicture : public ::testing::Test {
 protected:
  void SetUp() override {
    hand_ = ReadPicture("Klavut.ico");
    ASSERT_EQ(hand_.large.size, 32);
  }

  PictureImages hand_;
};

TEST_F(HandPicture, LargeCuffIsACheckerboardInTheCorner) {
  EXPECT_EQ(Box(hand_.large, IsCuff), std::tuple(0, 0, 14, 8));
  EXPECT_TRUE(IsCuff(hand_.large.Shown(0, 0)));
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      const int colour = hand_.large.Shown(x, y);
      if (!IsCuff(colour))
        continue;
      if (x + 1 < 32 && IsCuff(hand_.large.Shown(x + 1, y))) {
        EXPECT_NE(colour, hand_.large.Shown(x + 1, y)) << x << "," << y;
      }
      if (y + 1 < 32 && IsCuff(hand_.large.Shown(x, y + 1))) {
        EXPECT_NE(colour, hand_.large.Shown(x, y + 1)) << x << "," << y;
      }
    }
  }
}

TEST_F(HandPicture, LargeButtonFillsTheBottomRight) {
  const auto [left, top, right, bottom] = Box(hand_.large, IsButton);
  EXPECT_GE(left, 16);
  EXPECT_GE(top, 24);
  EXPECT_LE(right, 30);
  // The outline closes the button on columns 16 and 30 and along row 31.
  EXPECT_EQ(hand_.large.Shown(16, 28), kBlack);
  EXPECT_EQ(hand_.large.Shown(30, 28), kBlack);
  EXPECT_EQ(hand_.large.Shown(23, 31), kBlack);
  for (int y = 24; y < 32; ++y) {
    EXPECT_TRUE(hand_.large.Masked(15, y)) << y;
  }
}

TEST_F(HandPicture, LargeButtonIsSilverInFrontGreyOnTheRight) {
  int silver_x = 0, silver = 0, grey_x = 0, grey = 0;
  for (int y = 24; y < 32; ++y) {
    for (int x = 16; x <= 30; ++x) {
      const int colour = hand_.large.Shown(x, y);
      if (colour == kSilver)
        silver_x += x, ++silver;
      if (colour == kGrey)
        grey_x += x, ++grey;
    }
  }
  ASSERT_GT(silver, 0);
  ASSERT_GT(grey, 0);
  EXPECT_GT(grey_x / grey, silver_x / silver);
  EXPECT_GT(silver, 2 * grey);
}

TEST_F(HandPicture, LargeHangingFingerEndsAtRow24) {
  for (int x = 6; x <= 11; ++x) {
    for (int y = 25; y < 32; ++y) {
      EXPECT_TRUE(hand_.large.Masked(x, y)) << x << "," << y;
    }
  }
  EXPECT_TRUE(hand_.large.Opaque(8, 24));
  // Its tip: two thin white strokes with a black line between.
  EXPECT_NE(Row(hand_.large, 22).substr(6, 6).find("KWKWK"), std::string::npos) << Row(hand_.large, 22);
}

TEST_F(HandPicture, LargeTransparentParts) {
  for (int y = 0; y < 32; ++y) {
    EXPECT_TRUE(hand_.large.Masked(31, y)) << "last column, row " << y;
    // Lower left: beside and below the hanging finger.
    for (int x = 0; x < 16; ++x) {
      if ((y >= 10 && x < 6) || y >= 25) {
        EXPECT_TRUE(hand_.large.Masked(x, y)) << x << "," << y;
      }
    }
  }
  // Upper right, above the back of the hand.
  for (int y = 0; y < 4; ++y) {
    for (int x = 24; x < 32; ++x) {
      EXPECT_TRUE(hand_.large.Masked(x, y)) << x << "," << y;
    }
  }
  // Between the two fingers.
  for (int y = 14; y < 24; ++y) {
    EXPECT_TRUE(hand_.large.Masked(12, y)) << y;
  }
}

TEST_F(HandPicture, LargeFoldedFingersAreThinStrokesBetweenBlackLines) {
  int rows = 0;
  for (int y = 0; y < 24; ++y)
    rows += Row(hand_.large, y).find("KWKWKWK") != std::string::npos;
  EXPECT_GE(rows, 4);
}

TEST_F(HandPicture, SmallCuffIsRedWithTwoMaroonPixels) {
  int maroon = 0;
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x)
      maroon += hand_.small.Shown(x, y) == kMaroon;
  }
  EXPECT_EQ(maroon, 2);
  EXPECT_EQ(hand_.small.Shown(0, 0), kRed);
}

TEST_F(HandPicture, SmallButtonAndFoldedFingers) {
  // The button's silver and grey lie in columns 8..15, rows 10..15; three grey pixels outside it
  // form the folded fingers' diagonal.
  std::vector<std::pair<int, int>> folded;
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      const int colour = hand_.small.Shown(x, y);
      const bool in_button = x >= 8 && y >= 10;
      if (colour == kSilver) {
        EXPECT_TRUE(in_button) << x << "," << y;
      }
      if (colour == kGrey && !in_button)
        folded.push_back({x, y});
    }
  }
  ASSERT_EQ(folded.size(), 3u);
  for (std::size_t i = 1; i < folded.size(); ++i) {
    EXPECT_EQ(folded[i].first, folded[i - 1].first + 1);
    EXPECT_EQ(folded[i].second, folded[i - 1].second + 1);
  }
  EXPECT_EQ(hand_.small.Shown(8, 13), kBlack);
  EXPECT_EQ(hand_.small.Shown(15, 13), kBlack);
  EXPECT_EQ(hand_.small.Shown(11, 15), kBlack);
  EXPECT_EQ(hand_.small.Shown(14, 13), kGrey);
}

TEST_F(HandPicture, SmallHangingFingerIsOnePixelWide) {
  for (int y = 7; y < 12; ++y) {
    EXPECT_EQ(Row(hand_.small, y).substr(2, 5), ".KWK.") << "row " << y;
  }
}

}  // namespace
}  // namespace icotest
