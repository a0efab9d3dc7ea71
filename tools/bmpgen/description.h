#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "glyph_font.h"
#include "icon_set.h"
#include "layout.h"

namespace bmpgen {

// Everything the picture is drawn from: the files of one art folder.
struct Description {
  Layout layout;
  GlyphFont font;
  IconSet icons;
  std::vector<std::string> code;  // the editor's text lines

  static Description Load(const std::filesystem::path& folder);
  // Throws when the folder defines a constant, glyph or icon that no drawing used,
  // so the description holds nothing the picture does not show.
  void CheckAllUsed() const;
};

}  // namespace bmpgen
