#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "image.h"

namespace rt {

// Decodes a whole BMP file: uncompressed, 24 bits per pixel, 40-byte info header, rows
// stored bottom-up (positive height) or top-down (negative height). Every pixel comes out
// opaque. Any other kind of file, or one cut short, gives nullopt; nothing outside
// `bmp_file` is read.
std::optional<Image> DecodeBitmap(std::span<const std::uint8_t> bmp_file);

}  // namespace rt
