/*
 * Turns a BMP file into 32-bit pixels, top row first. All header checks and the test that the
 * pixel data fits come before the image is allocated, so the copying loops need no bounds checks
 * of their own.
 */
#include "bmp_decoder.h"

#include <limits>

namespace rt {
namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;

// BMP fields are little-endian: bytes 0x36 0x00 give 0x0036 = 54. The caller ensures that the
// bytes exist.
std::uint32_t Read16(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8;
}

std::uint32_t Read32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return Read16(bytes, at) | Read16(bytes, at + 2) << 16;
}

}  // namespace

std::optional<Image> DecodeBitmap(std::span<const std::uint8_t> bmp_file) {
  // Both headers, 54 bytes, must be present before the fixed-offset reads below.
  if (bmp_file.size() < kFileHeaderSize + kInfoHeaderSize || bmp_file[0] != 'B' || bmp_file[1] != 'M') {
    return std::nullopt;
  }
  const std::uint32_t pixel_offset = Read32(bmp_file, 10);
  const std::uint32_t info_size = Read32(bmp_file, 14);
  const auto width = static_cast<std::int32_t>(Read32(bmp_file, 18));
  const auto stored_height = static_cast<std::int32_t>(Read32(bmp_file, 22));
  const std::uint32_t planes = Read16(bmp_file, 26);
  const std::uint32_t bits_per_pixel = Read16(bmp_file, 28);
  const std::uint32_t compression = Read32(bmp_file, 30);
  // The smallest 32-bit height is refused because its positive counterpart, 2147483648, does not
  // fit the image's int height.
  if (info_size != kInfoHeaderSize || planes != 1 || bits_per_pixel != 24 || compression != 0 || width <= 0 ||
      stored_height == 0 || stored_height == std::numeric_limits<std::int32_t>::min()) {
    return std::nullopt;
  }

  // In 64 bits, so a huge width or height cannot overflow the size test.
  const bool top_down = stored_height < 0;
  const std::int64_t height = top_down ? -static_cast<std::int64_t>(stored_height) : stored_height;
  // Rows are padded to a multiple of four bytes: width 5 takes 15 bytes and is stored in 16.
  const std::uint64_t stride = (static_cast<std::uint64_t>(width) * 3 + 3) / 4 * 4;
  // The product stays below 3 * 2^62, so it cannot wrap in 64 unsigned bits.
  const std::uint64_t pixel_end = pixel_offset + stride * static_cast<std::uint64_t>(height);
  if (pixel_offset < kFileHeaderSize + kInfoHeaderSize || pixel_end > bmp_file.size()) {
    return std::nullopt;
  }

  // The pixel data fits in the file, so width * height is bounded by its size.
  Image image;
  image.width = width;
  image.height = static_cast<int>(height);
  image.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (std::int64_t y = 0; y < height; ++y) {
    // Flips bottom-up files: with height 3, output row 0 comes from stored row 2.
    const std::int64_t stored_row = top_down ? y : height - 1 - y;
    // In range: pixel_end was checked against the file's size.
    const auto row_start = static_cast<std::size_t>(pixel_offset + static_cast<std::uint64_t>(stored_row) * stride);
    for (std::int32_t x = 0; x < width; ++x) {
      const std::size_t at = row_start + static_cast<std::size_t>(x) * 3;
      // The file stores blue first, while the output word is 0xAARRGGBB with alpha set to 255.
      const std::uint32_t blue = bmp_file[at];
      const std::uint32_t green = bmp_file[at + 1];
      const std::uint32_t red = bmp_file[at + 2];
      image.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] =
          0xFF000000u | red << 16 | green << 8 | blue;
    }
  }
  return image;
}

}  // namespace rt
