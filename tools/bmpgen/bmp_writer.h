#pragma once

#include <cstdint>
#include <vector>

#include "canvas.h"

namespace bmpgen {

// The canvas as a 24-bit uncompressed BMP file: 40-byte info header, no colour table,
// bottom row first, rows padded with zeros to four bytes, 96 dpi.
std::vector<std::uint8_t> EncodeBmp(const Canvas& canvas);

}  // namespace bmpgen
