#pragma once

#include <cstdint>
#include <vector>

#include "art.h"

namespace icogen {

using Bytes = std::vector<std::uint8_t>;

// One image as it lies inside an ICO file or an icon resource: header, palette, colour bits
// bottom-up, then the AND mask bottom-up.
Bytes EncodeImage(const Picture& picture);

// A whole ICO file holding every picture of the art, in order.
Bytes EncodeIco(const Art& art);

// The icon group resource naming the pictures by resource id, first_id upwards.
Bytes EncodeGroup(const Art& art, int first_id);

}  // namespace icogen
