#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "image.h"

namespace rt {

// Decodes from a whole ICO file its image of the given width, through its AND mask: a pixel
// whose mask bit is set comes out transparent (alpha 0), every other pixel opaque in its
// palette colour. Where several images have that width, the one with the most colours wins.
//
// A masked pixel whose colour index is not 0 inverts the background when Windows draws it.
// An Image has no way to say so; such a pixel comes out transparent as well, which only the
// two-colour application icon has and no form draws.
//
// Images must be uncompressed and paletted with 1, 4 or 8 bits per pixel. A file cut short
// or malformed anywhere in its directory or in any image's size fields gives nullopt; nothing
// outside `ico_file` is read.
std::optional<Image> DecodeIcon(std::span<const std::uint8_t> ico_file, int width);

}  // namespace rt
