#pragma once

#include <optional>
#include <string_view>

#include "canvas.h"

namespace bmpgen {

// "RRGGBB" or "RRGGBB/RRGGBB" (a checkerboard). Every channel must be web-safe, a multiple of 51.
std::optional<Paint> ParsePaint(std::string_view text);

}  // namespace bmpgen
