#pragma once

#include <string>

#include "raw_icon.h"

namespace icotest {

// The two images of one of the main window's pictures: 32 x 32 and 16 x 16, 4 bits per pixel.
struct PictureImages {
  RawImage large;
  RawImage small;
};

inline constexpr std::size_t kPictureFileSize = 1078;
inline constexpr std::size_t kLargeImageAt = 38;
inline constexpr std::size_t kSmallImageAt = 782;

// Both images of resources/<file>; images of size 0 when the file is not 1,078 bytes long.
PictureImages ReadPicture(const std::string& file);

}  // namespace icotest
