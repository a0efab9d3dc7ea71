/*
 * Picks the decoder for a stored picture by its first two bytes: BM means a bitmap, and anything
 * else is tried as an icon.
 */
#include "picture.h"

#include "bmp_decoder.h"
#include "ico_decoder.h"

namespace rt {
namespace {

constexpr int kIconSize = 32;

bool IsBitmap(std::span<const std::uint8_t> file) {
  return file.size() >= 2 && file[0] == 'B' && file[1] == 'M';
}

}  // namespace

std::optional<Image> DecodePicture(PictureFile picture) {
  // A null pointer and an empty file both count as no picture.
  if (picture == nullptr || picture->empty())
    return std::nullopt;
  if (IsBitmap(*picture))
    return DecodeBitmap(*picture);
  return DecodeIcon(*picture, kIconSize);
}

std::optional<Image> DecodeIconPicture(PictureFile picture, int width) {
  if (picture == nullptr || picture->empty())
    return std::nullopt;
  return DecodeIcon(*picture, width);
}

}  // namespace rt
