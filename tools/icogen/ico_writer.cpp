/*
 * Serialises parsed pictures as icon images, as a complete ICO file, or as an icon group resource.
 * Everything is appended to a growing byte vector, low byte first. The ICO directory comes before
 * the images it points to, so sizes are computed from the picture's dimensions and palette rather
 * than measured. Those computed sizes must match what EncodeImage emits, or the directory's
 * offsets go wrong.
 */
#include "ico_writer.h"

namespace icogen {
namespace {

constexpr std::size_t kHeaderSize = 40;
constexpr std::size_t kIcoDirectoryEntrySize = 16;

// Keeps only the low 16 bits: 0x0102 is written as 02 01.
void Put16(Bytes& out, std::uint32_t value) {
  out.push_back(static_cast<std::uint8_t>(value));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void Put32(Bytes& out, std::uint32_t value) {
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
}

// Rows of a bitmap are padded to whole 32-bit words.
std::size_t RowBytes(int width, int bits) {
  // Rounds up to whole words: 16 pixels at 4 bits are 64 bits and give 8 bytes, while 16 mask bits
  // give 4.
  return static_cast<std::size_t>((width * bits + 31) / 32 * 4);
}

std::size_t BitmapBytes(const Picture& picture) {
  // Colour rows and mask rows together: 16 by 16 at 4 bits is (8 + 4) * 16 = 192 bytes.
  return (RowBytes(picture.width, picture.bits) + RowBytes(picture.width, 1)) *
         static_cast<std::size_t>(picture.height);
}

std::size_t ImageBytes(const Picture& picture) {
  // Each palette entry takes 4 bytes, so the 16 by 16 image with 16 colours has 40 + 64 + 192 =
  // 296.
  return kHeaderSize + picture.palette.size() * 4 + BitmapBytes(picture);
}

std::uint8_t ColourCount(const Picture& picture) {
  return static_cast<std::uint8_t>(picture.palette.size());
}

// Packs one row of values of `bits` each, leftmost pixel in the highest bits.
void PutRow(Bytes& out, const Picture& picture, int y, int bits, bool mask) {
  Bytes row(RowBytes(picture.width, bits), 0);
  for (int x = 0; x < picture.width; ++x) {
    std::size_t i = static_cast<std::size_t>(y * picture.width + x);
    unsigned value = mask ? picture.masked[i] : picture.index[i];
    int bit = x * bits;
    // At 4 bits, pixel 0 is shifted by 4 and pixel 1 by 0, sharing a byte. This works only while
    // `bits` divides 8, as a value is never split across two bytes.
    int shift = 8 - bits - bit % 8;
    row[static_cast<std::size_t>(bit / 8)] |= static_cast<std::uint8_t>(value << shift);
  }
  out.insert(out.end(), row.begin(), row.end());
}

}  // namespace

Bytes EncodeImage(const Picture& picture) {
  Bytes out;
  Put32(out, kHeaderSize);
  Put32(out, static_cast<std::uint32_t>(picture.width));
  Put32(out, static_cast<std::uint32_t>(picture.height * 2));  // colour bitmap and mask stacked
  Put16(out, 1);
  Put16(out, static_cast<std::uint32_t>(picture.bits));
  Put32(out, 0);
  Put32(out, static_cast<std::uint32_t>(BitmapBytes(picture)));
  for (int i = 0; i < 4; ++i)
    Put32(out, 0);
  for (const Rgb& colour : picture.palette) {
    // Palette entries are stored as blue, green, red and a zero byte.
    out.insert(out.end(), {colour.b, colour.g, colour.r, 0});
  }
  for (int y = picture.height - 1; y >= 0; --y)
    PutRow(out, picture, y, picture.bits, false);
  for (int y = picture.height - 1; y >= 0; --y)
    PutRow(out, picture, y, 1, true);
  return out;
}

Bytes EncodeIco(const Art& art) {
  Bytes out;
  Put16(out, 0);
  Put16(out, 1);
  Put16(out, static_cast<std::uint32_t>(art.pictures.size()));
  // The first image follows the 6-byte header and all the entries: with two pictures, at 6 + 2 *
  // 16 = 38.
  std::size_t offset = out.size() + kIcoDirectoryEntrySize * art.pictures.size();
  for (const Picture& picture : art.pictures) {
    out.insert(out.end(), {static_cast<std::uint8_t>(picture.width), static_cast<std::uint8_t>(picture.height),
                           ColourCount(picture), 0});
    Put16(out, art.directory_states_depth ? 1 : 0);
    Put16(out, art.directory_states_depth ? static_cast<std::uint32_t>(picture.bits) : 0);
    Put32(out, static_cast<std::uint32_t>(ImageBytes(picture)));
    Put32(out, static_cast<std::uint32_t>(offset));
    offset += ImageBytes(picture);
  }
  // Must keep the order of the directory loop, because the offsets were added up in that order.
  for (const Picture& picture : art.pictures) {
    Bytes image = EncodeImage(picture);
    out.insert(out.end(), image.begin(), image.end());
  }
  return out;
}

Bytes EncodeGroup(const Art& art, int first_id) {
  Bytes out;
  Put16(out, 0);
  Put16(out, 1);
  Put16(out, static_cast<std::uint32_t>(art.pictures.size()));
  int id = first_id;
  for (const Picture& picture : art.pictures) {
    out.insert(out.end(), {static_cast<std::uint8_t>(picture.width), static_cast<std::uint8_t>(picture.height),
                           ColourCount(picture), 0});
    // Planes and depth are stated here whatever directory_states_depth says; that switch affects
    // only the ICO file.
    Put16(out, 1);
    Put16(out, static_cast<std::uint32_t>(picture.bits));
    Put32(out, static_cast<std::uint32_t>(ImageBytes(picture)));
    // A 16-bit resource id takes the place of the file offset. The ids count up in picture order
    // and must agree with those under which the images are stored.
    Put16(out, static_cast<std::uint32_t>(id++));
  }
  return out;
}

}  // namespace icogen
