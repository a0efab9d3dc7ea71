/*
 * Cuts both images out of a picture file at fixed offsets, which hold only because the exact file
 * size is checked first.
 */
#include "picture_images.h"

#include "resource_file.h"

namespace icotest {

PictureImages ReadPicture(const std::string& file) {
  const std::vector<std::uint8_t> bytes = ReadResource(file);
  if (bytes.size() != kPictureFileSize)
    return {};
  const std::span<const std::uint8_t> all(bytes);
  return {ReadRawImage(all.subspan(kLargeImageAt), 32, 4), ReadRawImage(all.subspan(kSmallImageAt), 16, 4)};
}

}  // namespace icotest
