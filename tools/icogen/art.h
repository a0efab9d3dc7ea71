#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "palette.h"

namespace icogen {

// One image of an icon as drawn in a pixel map: palette indices and mask bits, rows top-down.
struct Picture {
  int width = 0;
  int height = 0;
  int bits = 0;  // per pixel: 1 or 4, from the palette's size
  std::vector<Rgb> palette;
  std::vector<std::uint8_t> index;
  std::vector<bool> masked;
};

struct Art {
  // Whether the directory states planes and bit count; with 0 there only each image's header gives its depth.
  bool directory_states_depth = true;
  std::vector<Picture> pictures;
};

class ArtError : public std::runtime_error {
 public:
  ArtError(int line, const std::string& what) : std::runtime_error(what), line_(line) {}
  int Line() const { return line_; }

 private:
  int line_;
};

// Reads a pixel map; throws ArtError on any fault. The format, line by line ('#' starts a
// comment outside the grids):
//   directory depth zero|stated       optional, default stated: planes and bit count in the directory
//   key <char> <colour> [masked]      a character of the grids: a standard colour name, and
//                                     whether the mask bit is set (the colour then still counts)
//   image <w>x<h> palette standard|black-white [swap <i> <j>]
//   <h rows of exactly w key characters, top row first>
// Images are written in the order they appear.
Art ParseArt(std::string_view text);

}  // namespace icogen
