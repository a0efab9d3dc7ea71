#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace icogen {

struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;

  friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct NamedColour {
  std::string_view name;
  Rgb rgb;
};

// The 16 colours of the standard Windows palette, in its order.
extern const std::array<NamedColour, 16> kStandardColours;

std::optional<Rgb> ColourByName(std::string_view name);

// "standard" (16 colours) or "black-white" (2 colours).
std::optional<std::vector<Rgb>> PaletteByName(std::string_view name);

}  // namespace icogen
