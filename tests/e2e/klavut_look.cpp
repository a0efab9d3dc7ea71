/*
 * Judges a screenshot of a klavut window by its pixels and joins the faults it finds into one
 * string, empty when there are none. The two checks of the main window pass one Complaints through
 * the small checkers, so a failed test names several faults at once. Control rectangles are
 * relative to the client area, while a shot is addressed in screen coordinates, so Within has to
 * shift them before pixels are read.
 */
#include "klavut_look.h"

#include <sstream>
#include <vector>

namespace klavut_e2e {
namespace {

// Parts of the main client area that no control covers.
constexpr Rect kEmptyAreas[] = {
    {0, 0, 301, 24},    // above the label
    {0, 89, 301, 23},   // between the label and the buttons
    {0, 153, 301, 7},   // between the two rows
    {0, 201, 301, 42},  // below the buttons
    {0, 0, 16, 243},    // left of the pictures
    {289, 0, 12, 243},  // right of the buttons
    {65, 112, 15, 89},  // between the pictures and the answer buttons
};

struct PictureLook {
  Rect box;
  std::vector<Rgb> present;  // each shows somewhere in the icon
  std::vector<Rgb> absent;
};

// The colours absent from one picture are those present in the other, so a swapped icon is caught
// both ways.
PictureLook LookOf(Answer answer) {
  if (answer == Answer::kSun)
    return {kPicSonne, {kYellow, kOlive}, {kGrey, kSilver}};
  return {kPicRegen, {kGrey, kSilver}, {kYellow, kOlive}};
}

Rect OtherBox(Answer answer) {
  return answer == Answer::kSun ? kPicRegen : kPicSonne;
}

// Joins complaints with "; " between them: Add("a", 1) and then Add("b") give "a1; b".
class Complaints {
 public:
  template <typename... Parts>
  void Add(const Parts&... parts) {
    if (!empty_)
      text_ << "; ";
    empty_ = false;
    (text_ << ... << parts);
  }
  std::string str() const { return text_.str(); }

 private:
  std::ostringstream text_;
  bool empty_ = true;
};

// The areas overlap at their corners, so one wrong pixel can be reported twice: the top strip and
// the left strip share 16x24 pixels.
void CheckEmptyAreas(const Screenshot& main, Complaints& complaints) {
  for (const Rect& part : kEmptyAreas) {
    const Rect on_screen = part.Within(main.area());
    if (!main.All(on_screen, kCyan))
      complaints.Add(on_screen.Area() - main.Count(on_screen, kCyan), " pixels not light cyan in empty area ", part);
  }
}

void CheckHidden(const Screenshot& main, const Rect& box, Complaints& complaints) {
  const Rect on_screen = box.Within(main.area());
  if (!main.All(on_screen, kCyan))
    complaints.Add("hidden picture box ", box, " is not all light cyan");
}

void CheckShown(const Screenshot& main, Answer answer, Complaints& complaints) {
  const PictureLook look = LookOf(answer);
  const Rect box = look.box.Within(main.area());
  const Rect icon{box.x, box.y, kIconSize, kIconSize};
  for (const Rgb colour : look.present)
    if (main.Count(icon, colour) == 0)
      complaints.Add(Name(answer), " picture shows no ", colour);
  for (const Rgb colour : look.absent)
    if (main.Count(icon, colour) != 0)
      complaints.Add(Name(answer), " picture shows ", colour);
  // Both icons are transparent at their top-left pixel: the box's background shows through.
  if (main.At(icon.x, icon.y) != kDefaultBackground)
    complaints.Add(Name(answer), " picture's transparent corner is ", main.At(icon.x, icon.y));
  // Beside and below the unscaled icon lies the box's own background.
  const Rect right{icon.Right(), box.y, box.width - kIconSize, box.height};
  // In a 49x41 box with a 32-pixel icon, the right strip is 17x41 and this one 32x9; with the icon
  // they tile the box exactly.
  const Rect below{box.x, icon.Bottom(), kIconSize, box.height - kIconSize};
  if (!main.All(right, kDefaultBackground) || !main.All(below, kDefaultBackground))
    complaints.Add(Name(answer), " picture box is not the default background around its icon");
}

void CheckLabelHasText(const Screenshot& main, Complaints& complaints) {
  // The channels are added as int, so the sum cannot wrap at 255. The limit is 288; the light cyan
  // background sums to 702 and stays far above it.
  const auto dark = [](Rgb pixel) { return pixel.r + pixel.g + pixel.b < 3 * 96; };
  if (main.Count(kLabel.Within(main.area()), dark) < 50)
    complaints.Add("label shows no text");
}

}  // namespace

const char* Name(Answer answer) {
  return answer == Answer::kSun ? "sun" : "rain";
}

std::string CheckQuestion(const Screenshot& main) {
  Complaints complaints;
  CheckEmptyAreas(main, complaints);
  CheckHidden(main, kPicSonne, complaints);
  CheckHidden(main, kPicRegen, complaints);
  CheckLabelHasText(main, complaints);
  return complaints.str();
}

std::string CheckAnswer(const Screenshot& main, Answer answer) {
  Complaints complaints;
  CheckEmptyAreas(main, complaints);
  CheckShown(main, answer, complaints);
  CheckHidden(main, OtherBox(answer), complaints);
  CheckLabelHasText(main, complaints);
  const Rect sun_icon = Rect{kPicSonne.x, kPicSonne.y, kIconSize, kIconSize}.Within(main.area());
  // Comparing totals finds stray yellow without scanning around the icon: if the whole shot has
  // more than the icon, the rest lies outside. For rain the expected total is 0.
  const int yellow_in_icon = answer == Answer::kSun ? main.Count(sun_icon, kYellow) : 0;
  if (main.Count(main.area(), kYellow) != yellow_in_icon)
    complaints.Add("yellow outside the sun picture");
  return complaints.str();
}

std::string CheckSourceWindow(const Screenshot& source) {
  Complaints complaints;
  const Rect& area = source.area();
  // The width follows the shot, so a maximised window is checked over a wider strip; at 396 pixels
  // wide it is 38.
  const Rect strip{area.x + kSourcePictureWidth, area.y, area.width - kSourcePictureWidth, area.height};
  if (!source.All(strip, kDefaultBackground))
    complaints.Add(strip.Area() - source.Count(strip, kDefaultBackground),
                   " pixels not the default background right of the picture");
  const Rect corner{area.x, area.y, 32, 32};
  // Up to 102 of the 1024 corner pixels may have the background colour, since a picture can
  // contain some of it itself.
  if (source.Count(corner, kDefaultBackground) > corner.Area() / 10)
    complaints.Add("the picture's top-left corner shows the default background");
  return complaints.str();
}

}  // namespace klavut_e2e
