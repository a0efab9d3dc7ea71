/*
 * Reads icon images by plain offset arithmetic, as a second opinion to hold the decoder against.
 * FindIcoImage walks the directory, checks that the chosen image is long enough and hands it to
 * ReadRawImage, which checks no lengths itself. The result is stored top-down, one entry per
 * pixel, and Shown turns it into standard colours.
 */
#include "raw_icon.h"

#include <algorithm>

namespace icotest {
namespace {

constexpr std::size_t kHeaderSize = 40;
constexpr std::size_t kIcoHeaderSize = 6;
constexpr std::size_t kIcoEntrySize = 16;

// Rows are padded to whole 32-bit words: 16 pixels of 4 bits take 8 bytes, and 17 pixels take 12.
std::size_t ColourRow(int size, int bits) {
  return static_cast<std::size_t>((size * bits + 31) / 32 * 4);
}

std::size_t MaskRow(int size) {
  return static_cast<std::size_t>((size + 31) / 32 * 4);
}

// Header, palette of 2^bits four-byte entries, then both bitmaps: 40 + 64 + (16 + 4) x 32 = 744
// for 32 pixels at 4 bits.
std::size_t ImageBytes(int size, int bits) {
  return kHeaderSize + (std::size_t{4} << bits) +
         (ColourRow(size, bits) + MaskRow(size)) * static_cast<std::size_t>(size);
}

}  // namespace

std::uint32_t Le16(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint32_t>(bytes[at] | bytes[at + 1] << 8);
}

std::uint32_t Le32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return Le16(bytes, at) | Le16(bytes, at + 2) << 16;
}

int RawImage::Shown(int x, int y) const {
  if (Masked(x, y))
    return -1;
  // Looked up by RGB value, so an image with a rearranged palette still reports the colour seen;
  // -2 marks one outside the standard palette.
  auto colour = std::find(kStandardRgb.begin(), kStandardRgb.end(), palette[static_cast<std::size_t>(Index(x, y))]);
  return colour == kStandardRgb.end() ? -2 : static_cast<int>(colour - kStandardRgb.begin());
}

std::set<int> RawImage::OpaqueColours() const {
  std::set<int> colours;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      if (Opaque(x, y))
        colours.insert(Shown(x, y));
    }
  }
  return colours;
}

int RawImage::MaskedCount() const {
  return static_cast<int>(std::count(masked.begin(), masked.end(), true));
}

RawImage ReadRawImage(std::span<const std::uint8_t> image, int size, int bits) {
  RawImage raw;
  raw.size = size;
  raw.bits = bits;
  const std::size_t colours = std::size_t{1} << bits;
  for (std::size_t i = 0; i < colours; ++i) {
    const std::size_t at = kHeaderSize + i * 4;
    // Entries are stored blue, green, red; the fourth byte is skipped.
    raw.palette.push_back(static_cast<std::uint32_t>(image[at + 2] << 16 | image[at + 1] << 8 | image[at]));
  }
  const std::size_t colour_row = ColourRow(size, bits);
  const std::size_t mask_row = MaskRow(size);
  const std::size_t colour_at = kHeaderSize + colours * 4;
  const std::size_t mask_at = colour_at + colour_row * static_cast<std::size_t>(size);
  for (int y = 0; y < size; ++y) {
    // Rows are stored bottom first, so y = 0 reads the last one.
    const std::size_t stored = static_cast<std::size_t>(size - 1 - y);
    for (int x = 0; x < size; ++x) {
      const int bit = x * bits;
      const int byte = image[colour_at + stored * colour_row + static_cast<std::size_t>(bit / 8)];
      // The leftmost pixel sits in the highest bits: at 4 bits, x = 0 shifts by 4 and x = 1 by 0.
      // This needs a depth that divides 8.
      raw.index.push_back(byte >> (8 - bits - bit % 8) & ((1 << bits) - 1));
      const int mask_byte = image[mask_at + stored * mask_row + static_cast<std::size_t>(x / 8)];
      raw.masked.push_back((mask_byte >> (7 - x % 8) & 1) != 0);
    }
  }
  return raw;
}

RawImage FindIcoImage(std::span<const std::uint8_t> ico, int size, int bits) {
  if (ico.size() < kIcoHeaderSize)
    return {};
  const std::size_t count = Le16(ico, 4);
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t entry = kIcoHeaderSize + i * kIcoEntrySize;
    if (entry + kIcoEntrySize > ico.size())
      return {};
    const std::size_t bytes = Le32(ico, entry + 8);
    const std::size_t offset = Le32(ico, entry + 12);
    // Skipping entries shorter than a header also keeps the read of the bit count at offset 14 in
    // range.
    if (ico[entry] != size || ico[entry + 1] != size || bytes < kHeaderSize)
      continue;
    // The offset is tested first so that the subtraction cannot wrap.
    if (offset > ico.size() || bytes > ico.size() - offset)
      return {};
    // Older files leave the directory's bit count 0; the image's own header always gives it.
    const std::span<const std::uint8_t> image = ico.subspan(offset, bytes);
    if (Le16(image, 14) == static_cast<std::uint32_t>(bits) && bytes >= ImageBytes(size, bits))
      return ReadRawImage(image, size, bits);
  }
  return {};
}

}  // namespace icotest
