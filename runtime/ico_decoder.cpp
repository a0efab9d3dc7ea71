/*
 * Decodes one image of an icon file into top-down 32-bit pixels. The directory is walked first:
 * each entry's byte range is checked, ReadLayout turns its header into offsets and strides, and
 * EntryMatches compares the two sets of sizes. Draw then reads only the chosen image and relies on
 * those checks, so it indexes bytes without testing bounds again. A Layout holds a view of the
 * caller's bytes, not a copy, and is valid only while they are.
 */
#include "ico_decoder.h"

namespace rt {
namespace {

constexpr std::size_t kDirectorySize = 6;
constexpr std::size_t kEntrySize = 16;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kMaxSide = 256;  // what a directory entry's size byte can say

// Little-endian, with no bounds test: the caller must have made sure that at + 1 lies inside the
// bytes.
std::uint32_t Read16(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8;
}

std::uint32_t Read32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return Read16(bytes, at) | Read16(bytes, at + 2) << 16;
}

// Where the parts of one image lie, checked to fit inside its bytes.
struct Layout {
  std::span<const std::uint8_t> bytes;
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::uint32_t bits = 0;
  std::uint32_t colours = 0;
  std::size_t palette_at = 0;
  std::size_t colour_at = 0;
  std::size_t colour_stride = 0;
  std::size_t mask_at = 0;
  std::size_t mask_stride = 0;
};

std::optional<Layout> ReadLayout(std::span<const std::uint8_t> image) {
  if (image.size() < kInfoHeaderSize)
    return std::nullopt;
  Layout layout{.bytes = image};
  const std::uint32_t header_size = Read32(image, 0);
  layout.width = Read32(image, 4);
  // An icon of height 32 stores 64 here, so an odd value is refused.
  const std::uint32_t stacked_height = Read32(image, 8);  // colour bitmap and mask together
  layout.bits = Read16(image, 14);
  const std::uint32_t colours_used = Read32(image, 32);
  if (header_size < kInfoHeaderSize || Read16(image, 12) != 1 || Read32(image, 16) != 0 ||
      (layout.bits != 1 && layout.bits != 4 && layout.bits != 8) || stacked_height % 2 != 0) {
    return std::nullopt;
  }
  layout.height = stacked_height / 2;
  const std::uint32_t palette_size = 1u << layout.bits;
  // Zero stands for the full palette, 16 colours at 4 bits. A shorter palette is accepted, which
  // is why Draw has to test each index.
  layout.colours = colours_used == 0 ? palette_size : colours_used;
  if (layout.width == 0 || layout.width > kMaxSide || layout.height == 0 || layout.height > kMaxSide ||
      layout.colours > palette_size) {
    return std::nullopt;
  }

  // Sides of at most 256 keep every sum below in range; the header size is checked by the end test.
  const std::uint64_t colour_stride = (std::uint64_t{layout.width} * layout.bits + 31) / 32 * 4;
  // Rows are padded to whole groups of four bytes. With width 20 at 4 bits, a colour row has 80
  // bits and takes 12 bytes, a mask row has 20 bits and takes 4.
  const std::uint64_t mask_stride = (std::uint64_t{layout.width} + 31) / 32 * 4;
  const std::uint64_t colour_at = std::uint64_t{header_size} + std::uint64_t{layout.colours} * 4;
  const std::uint64_t mask_at = colour_at + colour_stride * layout.height;
  // For a 20 by 16 image at 4 bits with a 40-byte header and 16 colours, colours start at 40 + 64
  // = 104, the mask at 104 + 12 * 16 = 296, and the image needs 360 bytes.
  if (mask_at + mask_stride * layout.height > image.size())
    return std::nullopt;
  layout.palette_at = header_size;
  layout.colour_at = static_cast<std::size_t>(colour_at);
  layout.colour_stride = static_cast<std::size_t>(colour_stride);
  layout.mask_at = static_cast<std::size_t>(mask_at);
  layout.mask_stride = static_cast<std::size_t>(mask_stride);
  return layout;
}

// The directory entry's sizes must agree with the image's header; 0 there stands for 256.
bool EntryMatches(std::span<const std::uint8_t> entry, const Layout& layout) {
  const std::uint32_t width = entry[0] == 0 ? kMaxSide : entry[0];
  const std::uint32_t height = entry[1] == 0 ? kMaxSide : entry[1];
  return width == layout.width && height == layout.height;
}

std::optional<Image> Draw(const Layout& layout) {
  Image image;
  image.width = static_cast<int>(layout.width);
  image.height = static_cast<int>(layout.height);
  image.pixels.resize(std::size_t{layout.width} * layout.height);
  const std::uint32_t index_mask = (1u << layout.bits) - 1;
  for (std::uint32_t y = 0; y < layout.height; ++y) {
    const std::size_t stored_row = layout.height - 1 - y;  // rows are stored bottom-up
    const std::size_t colour_row = layout.colour_at + stored_row * layout.colour_stride;
    const std::size_t mask_row = layout.mask_at + stored_row * layout.mask_stride;
    for (std::uint32_t x = 0; x < layout.width; ++x) {
      const std::uint32_t bit = x * layout.bits;
      // The leftmost pixel sits in a byte's high bits. At 4 bits, x = 5 gives bit 20, so byte 2
      // with shift 0, the low half; x = 4 gives the same byte with shift 4.
      const std::uint32_t shift = 8 - layout.bits - bit % 8;
      const std::uint32_t index = (layout.bytes[colour_row + bit / 8] >> shift) & index_mask;
      // Tested before the mask, so an index past the stored palette refuses the image even where
      // the pixel would be transparent.
      if (index >= layout.colours)
        return std::nullopt;
      const bool masked = (layout.bytes[mask_row + x / 8] >> (7 - x % 8)) & 1;
      std::uint32_t pixel = 0;
      if (!masked) {
        const std::size_t at = layout.palette_at + std::size_t{index} * 4;
        const std::uint32_t blue = layout.bytes[at];
        const std::uint32_t green = layout.bytes[at + 1];
        const std::uint32_t red = layout.bytes[at + 2];
        pixel = 0xFF000000u | red << 16 | green << 8 | blue;
      }
      image.pixels[std::size_t{y} * layout.width + x] = pixel;
    }
  }
  return image;
}

}  // namespace

std::optional<Image> DecodeIcon(std::span<const std::uint8_t> ico_file, int width) {
  if (ico_file.size() < kDirectorySize || Read16(ico_file, 0) != 0 || Read16(ico_file, 2) != 1)
    return std::nullopt;
  const std::size_t count = Read16(ico_file, 4);
  const std::size_t directory_end = kDirectorySize + count * kEntrySize;
  if (count == 0 || directory_end > ico_file.size())
    return std::nullopt;

  // Every entry is checked, not just the chosen one, so a damaged file is refused whole.
  std::optional<Layout> chosen;
  for (std::size_t i = 0; i < count; ++i) {
    const auto entry = ico_file.subspan(kDirectorySize + i * kEntrySize, kEntrySize);
    const std::uint64_t size = Read32(entry, 8);
    const std::uint64_t offset = Read32(entry, 12);
    // Both values are 64 bits wide, so their sum cannot wrap. The test must precede subspan, whose
    // behaviour is undefined for a range outside the file.
    if (offset < directory_end || offset + size > ico_file.size())
      return std::nullopt;
    const std::optional<Layout> layout =
        ReadLayout(ico_file.subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(size)));
    if (!layout || !EntryMatches(entry, *layout))
      return std::nullopt;
    // The strict comparison keeps the earlier entry when two have the same width and depth.
    if (width > 0 && layout->width == static_cast<std::uint32_t>(width) && (!chosen || layout->bits > chosen->bits))
      chosen = layout;
  }
  if (!chosen)
    return std::nullopt;
  return Draw(*chosen);
}

}  // namespace rt
