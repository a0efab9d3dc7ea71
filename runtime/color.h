#pragma once

#include <cstdint>

namespace rt {

// A colour as stored: 0x00BBGGRR.
using Color = std::uint32_t;

inline constexpr std::uint8_t Red(Color color) {
  return color & 0xFF;
}
inline constexpr std::uint8_t Green(Color color) {
  return (color >> 8) & 0xFF;
}
inline constexpr std::uint8_t Blue(Color color) {
  return (color >> 16) & 0xFF;
}

// What a form or control shows where it stores no colour of its own.
inline constexpr Color kDefaultWindowBackground = 0x00F0F0F0;
inline constexpr Color kDefaultControlBackground = 0x00F0F0F0;
inline constexpr Color kDefaultText = 0x00000000;

}  // namespace rt
