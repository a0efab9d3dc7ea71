#pragma once

#include <string>

#include "screenshot.h"

// What klavut's windows look like on the screen, and checks of screenshots against it.
namespace klavut_e2e {

using e2e::Rect;
using e2e::Rgb;
using e2e::Screenshot;

// As the window system carries them: UTF-8.
inline const std::string kMainTitle = "Was f\xC3\xBCr ein Klavut";
inline const std::string kSourceTitle = "Quelltext";

// Client areas on the screen.
inline constexpr Rect kMainClient{148, 131, 301, 243};
inline constexpr Rect kSourceClient{595, 66, 396, 539};
inline constexpr int kSourcePictureWidth = 358;

// Controls, relative to the main window's client area.
inline constexpr Rect kLabel{24, 24, 233, 65};
inline constexpr Rect kPicSonne{16, 112, 49, 41};
inline constexpr Rect kPicRegen{16, 160, 49, 41};
inline constexpr Rect kCmdSonne{80, 112, 97, 41};
inline constexpr Rect kCmdRegen{80, 160, 97, 41};
inline constexpr Rect kCommand1{192, 112, 97, 41};
inline constexpr Rect kCmdExit{192, 160, 97, 41};
inline constexpr int kIconSize = 32;

inline constexpr Rgb kCyan{192, 255, 255};
inline constexpr Rgb kDefaultBackground{240, 240, 240};
inline constexpr Rgb kYellow{255, 255, 0};
inline constexpr Rgb kOlive{128, 128, 0};
inline constexpr Rgb kGrey{128, 128, 128};
inline constexpr Rgb kSilver{192, 192, 192};

enum class Answer { kSun, kRain };
const char* Name(Answer answer);

// Each check takes a shot of exactly one window's client area and returns what is wrong with it,
// "" when nothing is.
std::string CheckQuestion(const Screenshot& main);
std::string CheckAnswer(const Screenshot& main, Answer answer);
std::string CheckSourceWindow(const Screenshot& source);

}  // namespace klavut_e2e
