/*
 * Holds the fixed colour table and looks up single colours or whole palettes by exact,
 * case-sensitive name. An unknown name gives an empty optional, which leaves the error message to
 * the caller.
 */
#include "palette.h"

namespace icogen {

// A colour's position becomes its pixel value in the standard palette, for example 7 for grey and
// 8 for silver, so reordering the entries changes the written icons.
const std::array<NamedColour, 16> kStandardColours = {{
    {"black", {0, 0, 0}},
    {"maroon", {128, 0, 0}},
    {"green", {0, 128, 0}},
    {"olive", {128, 128, 0}},
    {"navy", {0, 0, 128}},
    {"purple", {128, 0, 128}},
    {"teal", {0, 128, 128}},
    {"grey", {128, 128, 128}},
    {"silver", {192, 192, 192}},
    {"red", {255, 0, 0}},
    {"lime", {0, 255, 0}},
    {"yellow", {255, 255, 0}},
    {"blue", {0, 0, 255}},
    {"magenta", {255, 0, 255}},
    {"cyan", {0, 255, 255}},
    {"white", {255, 255, 255}},
}};

std::optional<Rgb> ColourByName(std::string_view name) {
  for (const NamedColour& colour : kStandardColours) {
    if (colour.name == name)
      return colour.rgb;
  }
  return std::nullopt;
}

std::optional<std::vector<Rgb>> PaletteByName(std::string_view name) {
  if (name == "standard") {
    std::vector<Rgb> palette;
    for (const NamedColour& colour : kStandardColours)
      palette.push_back(colour.rgb);
    // Returns a copy, so a caller may swap entries without touching the table.
    return palette;
  }
  if (name == "black-white")
    return std::vector<Rgb>{{0, 0, 0}, {255, 255, 255}};
  return std::nullopt;
}

}  // namespace icogen
