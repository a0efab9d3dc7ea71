#pragma once

#include <cstdint>

namespace rt {

inline constexpr int kTwipsPerInch = 1440;

// Twips to device pixels at `dpi` dots per inch: 15 twips a pixel at 96 dpi.
inline constexpr int TwipsToPixels(std::int32_t twips, int dpi = 96) {
  return static_cast<int>((static_cast<std::int64_t>(twips) * dpi + kTwipsPerInch / 2) / kTwipsPerInch);
}

}  // namespace rt
