/*
 * Loads the art folder's four files into one Description and, once the picture is drawn, reports
 * what went unused.
 */
#include "description.h"

namespace bmpgen {

Description Description::Load(const std::filesystem::path& folder) {
  return Description{
      .layout = Layout::Parse(TextSource::Read(folder / "layout.txt")),
      .font = GlyphFont::Parse(TextSource::Read(folder / "glyphs.txt")),
      .icons = IconSet::Parse(TextSource::Read(folder / "icons.txt")),
      .code = TextSource::Read(folder / "code.txt").lines,
  };
}

// Call it after the drawing: the lookups made while drawing set the marks read here, so before
// that every defined entry would be reported. All leftovers go into one message.
void Description::CheckAllUsed() const {
  std::string unused;
  for (const auto& name : layout.Unused()) {
    unused += " layout:" + name;
  }
  for (const char c : font.Unused()) {
    unused += std::string(" glyph:'") + c + "'";
  }
  for (const auto& name : icons.Unused()) {
    unused += " icon:" + name;
  }
  if (!unused.empty()) {
    throw DescriptionError("defined but not drawn:" + unused);
  }
}

}  // namespace bmpgen
