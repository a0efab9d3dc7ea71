// The icons the Windows build's windows give the window manager. Wine 8 writes a window's big icon
// (32 x 32) and then its small one (16 x 16) into _NET_WM_ICON, each converted from the 16-colour
// image of the icon: the colour as stored, opaque where the AND mask is clear, alpha 0 where it is
// set. A window that stores no icon shows its class's, the application icon.

#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "klavut_fixture.h"
#include "raw_icon.h"
#include "resource_file.h"
#include "wait.h"

namespace klavut_e2e {
namespace {

enum class Shown { kMain, kSource };

struct IconCase {
  const char* name;
  Shown window;
  const char* ico_file;  // under resources/
};

void PrintTo(const IconCase& icon_case, std::ostream* out) {
  *out << icon_case.name;
}

e2e::IconImage AsNetWmIcon(const icotest::RawImage& image) {
  e2e::IconImage icon{image.size, image.size, {}};
  for (int y = 0; y < image.size; ++y) {
    for (int x = 0; x < image.size; ++x) {
      const std::uint32_t alpha = image.Masked(x, y) ? 0 : 0xFF000000;
      icon.argb.push_back(alpha | image.palette[static_cast<std::size_t>(image.Index(x, y))]);
    }
  }
  return icon;
}

// Both 16-colour images of the committed file, big first; an image of size 0 where one is missing.
std::vector<e2e::IconImage> ExpectedIcon(const char* ico_file) {
  const std::vector<std::uint8_t> ico = icotest::ReadResource(ico_file);
  std::vector<e2e::IconImage> images;
  for (const int size : {32, 16})
    images.push_back(AsNetWmIcon(icotest::FindIcoImage(ico, size, 4)));
  return images;
}

std::string Sizes(const std::vector<e2e::IconImage>& images) {
  std::ostringstream out;
  for (const e2e::IconImage& image : images)
    out << " " << image.width << "x" << image.height;
  return out.str();
}

// The first wrong pixel and how many are wrong; "" when the image is as wanted.
std::string PixelDifference(const e2e::IconImage& image, const e2e::IconImage& wanted) {
  std::ostringstream out;
  int wrong = 0;
  for (std::size_t at = 0; at < image.argb.size(); ++at) {
    if (image.argb[at] != wanted.argb[at] && wrong++ == 0) {
      out << "image " << image.width << "x" << image.height << " at " << at % image.width << "," << at / image.width
          << " is " << std::hex << image.argb[at] << ", wanted " << wanted.argb[at] << std::dec;
    }
  }
  if (wrong > 0)
    out << " (" << wrong << " pixels differ)";
  return out.str();
}

// What differs between the property's images and the wanted ones; "" when nothing does.
std::string Difference(const std::optional<std::vector<e2e::IconImage>>& got,
                       const std::vector<e2e::IconImage>& wanted) {
  if (!got)
    return "no _NET_WM_ICON";
  if (Sizes(*got) != Sizes(wanted))
    return "images" + Sizes(*got) + ", wanted" + Sizes(wanted);
  std::string difference;
  for (std::size_t i = 0; i < wanted.size(); ++i) {
    const std::string image = PixelDifference((*got)[i], wanted[i]);
    if (!image.empty())
      difference += (difference.empty() ? "" : "; ") + image;
  }
  return difference;
}

class WindowIconTest : public KlavutTest, public ::testing::WithParamInterface<IconCase> {
 protected:
  std::optional<e2e::WindowId> OpenWindow(Shown window) {
    if (window == Shown::kMain)
      return main_window_;
    Click(kCommand1);
    return x().FindWindow(kSourceTitle, kWindowTimeout);
  }
};

TEST_P(WindowIconTest, WindowManagerGetsTheIconFilesImages) {
  const std::vector<e2e::IconImage> wanted = ExpectedIcon(GetParam().ico_file);
  ASSERT_EQ(Sizes(wanted), " 32x32 16x16") << GetParam().ico_file;
  const std::optional<e2e::WindowId> window = OpenWindow(GetParam().window);
  ASSERT_TRUE(window) << "the window did not open";
  // The program may set a window's icon once the window is mapped.
  std::string difference;
  e2e::WaitUntil(
      [&] {
        difference = Difference(x().NetWmIcon(*window), wanted);
        return difference.empty();
      },
      kLookTimeout);
  EXPECT_EQ(difference, "");
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowIconTest,
                         ::testing::Values(IconCase{"SourceShowsTheApplicationIcon", Shown::kSource, "klavut1.ico"},
                                           IconCase{"MainShowsItsOwnIcon", Shown::kMain, "Klavut.ico"}),
                         [](const auto& instance) { return std::string(instance.param.name); });

}  // namespace
}  // namespace klavut_e2e
