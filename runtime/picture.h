#pragma once

#include <optional>

#include "description.h"
#include "image.h"

namespace rt {

// The image a stored picture shows: a bitmap whole, an icon's 32 × 32 image through its mask.
// Nothing, when the setting is empty or the file cannot be read.
std::optional<Image> DecodePicture(PictureFile picture);

// An icon's image of the given width, through its mask.
std::optional<Image> DecodeIconPicture(PictureFile picture, int width);

}  // namespace rt
