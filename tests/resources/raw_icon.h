#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <span>
#include <vector>

namespace icotest {

// Indices of the standard 16-colour palette; also the names the pictures' colours go by.
enum Colour : int {
  kBlack,
  kMaroon,
  kGreen,
  kOlive,
  kNavy,
  kPurple,
  kTeal,
  kGrey,
  kSilver,
  kRed,
  kLime,
  kYellow,
  kBlue,
  kMagenta,
  kCyan,
  kWhite,
};

// The standard palette as 0xRRGGBB.
inline constexpr std::array<std::uint32_t, 16> kStandardRgb = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0x808080,
    0xC0C0C0, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

std::uint32_t Le16(std::span<const std::uint8_t> bytes, std::size_t at);
std::uint32_t Le32(std::span<const std::uint8_t> bytes, std::size_t at);

// One square icon image read straight by the fixed offsets of its layout (40-byte header,
// palette, colour bits bottom-up, mask bottom-up), independent of the runtime's decoder.
struct RawImage {
  int size = 0;
  int bits = 0;
  std::vector<std::uint32_t> palette;  // 0xRRGGBB
  std::vector<int> index;              // top-down
  std::vector<bool> masked;

  int Index(int x, int y) const { return index[static_cast<std::size_t>(y * size + x)]; }
  bool Masked(int x, int y) const { return masked[static_cast<std::size_t>(y * size + x)]; }
  bool Opaque(int x, int y) const { return !Masked(x, y); }
  // The standard colour an opaque pixel shows (whatever its stored index), or -1 where masked.
  int Shown(int x, int y) const;
  std::set<int> OpaqueColours() const;
  int MaskedCount() const;
};

RawImage ReadRawImage(std::span<const std::uint8_t> image, int size, int bits);

// The image of an .ico file that its directory lists as `size` x `size` and whose own header
// gives `bits` per pixel; an image of size 0 when there is none or the file is too short for it.
RawImage FindIcoImage(std::span<const std::uint8_t> ico, int size, int bits);

}  // namespace icotest
