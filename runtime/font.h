#pragma once

#include <cstdint>
#include <string_view>

namespace rt {

// A font as a form stores it. The face name is code-page 1252 text.
struct Font {
  std::string_view face;
  // Size in ten-thousandths of a point, so 13.5 pt is held exactly.
  std::int32_t size_10000ths = 0;
  std::int16_t weight = 400;
  bool italic = false;
  bool underline = false;
  bool strikethrough = false;
  std::uint8_t charset = 0;

  double Points() const { return size_10000ths / 10000.0; }
  bool operator==(const Font&) const = default;
};

}  // namespace rt
