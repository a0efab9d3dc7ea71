/*
 * Parses a text pixel map into an Art in one forward pass. The text is split into lines, and a
 * single cursor moves over them: the main loop reads a directive, and an image directive then
 * consumes its grid rows before control returns to the loop. Keys gathered so far turn grid
 * characters into palette indices and mask bits, so a key must be defined before the first image
 * that uses it. Any fault ends the pass with an ArtError carrying a line number.
 */
#include "art.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <sstream>

namespace icogen {
namespace {

struct Key {
  Rgb colour;
  bool masked = false;
};

// The views point into the caller's text, which must outlive them. A final line end adds no empty
// line: "a\nb\n" gives two lines. One carriage return at a line's end is dropped, so CRLF files
// keep their row widths.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r')
      line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos)
      break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

std::vector<std::string> Words(std::string_view line) {
  // Cuts the comment before splitting, so a '#' can never be defined as a key character. Grid rows
  // do not pass through here.
  line = line.substr(0, line.find('#'));
  std::istringstream stream{std::string(line)};
  std::vector<std::string> words;
  for (std::string word; stream >> word;)
    words.push_back(word);
  return words;
}

std::optional<int> Number(std::string_view text) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number: "16a", an empty string and a value too large for int all give
  // no result.
  if (error != std::errc() || end != text.data() + text.size())
    return std::nullopt;
  return value;
}

class Parser {
 public:
  explicit Parser(std::string_view text) : lines_(SplitLines(text)) {}

  Art Parse() {
    // The header has no increment because ParseImage also moves next_, past the rows of its grid.
    for (next_ = 0; next_ < lines_.size();) {
      // Taken before next_ moves on, so that errors name the directive's own line.
      int line = LineNumber();
      std::vector<std::string> words = Words(lines_[next_++]);
      if (words.empty())
        continue;
      if (words[0] == "key") {
        ParseKey(line, words);
      } else if (words[0] == "directory") {
        ParseDirectory(line, words);
      } else if (words[0] == "image") {
        art_.pictures.push_back(ParseImage(line, words));
      } else {
        throw ArtError(line, "unknown directive '" + words[0] + "'");
      }
    }
    if (art_.pictures.empty())
      throw ArtError(LineNumber(), "no image");
    return art_;
  }

 private:
  // The 1-based number of the next unread line; once all are read, it is one past the last.
  int LineNumber() const { return static_cast<int>(next_) + 1; }

  void ParseKey(int line, const std::vector<std::string>& words) {
    if (words.size() < 3 || words.size() > 4 || words[1].size() != 1) {
      throw ArtError(line, "expected: key <char> <colour> [masked]");
    }
    std::optional<Rgb> colour = ColourByName(words[2]);
    if (!colour)
      throw ArtError(line, "unknown colour '" + words[2] + "'");
    if (words.size() == 4 && words[3] != "masked")
      throw ArtError(line, "expected 'masked'");
    // emplace leaves an existing entry alone and reports false, which is how a duplicate is
    // noticed.
    if (!keys_.emplace(words[1][0], Key{*colour, words.size() == 4}).second) {
      throw ArtError(line, "key '" + words[1] + "' defined twice");
    }
  }

  void ParseDirectory(int line, const std::vector<std::string>& words) {
    if (words.size() != 3 || words[1] != "depth" || (words[2] != "zero" && words[2] != "stated")) {
      throw ArtError(line, "expected: directory depth zero|stated");
    }
    // Applies to the whole art wherever it stands; a later directive replaces an earlier one.
    art_.directory_states_depth = words[2] == "stated";
  }

  // Expects next_ at the first grid row and leaves it just after the last one.
  Picture ParseImage(int line, const std::vector<std::string>& words) {
    if (words.size() != 4 && words.size() != 7) {
      throw ArtError(line, "expected: image <w>x<h> palette <name> [swap <i> <j>]");
    }
    Picture picture;
    std::size_t x = words[1].find('x');
    // Without an 'x' the whole word is tried as the width, and the missing height then leads to
    // the same size error.
    std::optional<int> width = Number(std::string_view(words[1]).substr(0, x));
    std::optional<int> height = x == std::string::npos ? std::nullopt : Number(words[1].substr(x + 1));
    // The upper limit keeps each side within the single byte that the icon directory gives it.
    if (!width || !height || *width < 1 || *width > 255 || *height < 1 || *height > 255) {
      throw ArtError(line, "bad size '" + words[1] + "'");
    }
    picture.width = *width;
    picture.height = *height;

    std::optional<std::vector<Rgb>> palette = words[2] == "palette" ? PaletteByName(words[3]) : std::nullopt;
    if (!palette)
      throw ArtError(line, "unknown palette");
    picture.palette = *palette;
    // PaletteByName yields 2 or 16 colours, which need 1 or 4 bits per pixel.
    picture.bits = picture.palette.size() == 2 ? 1 : 4;
    if (words.size() == 7) {
      std::optional<int> i = Number(words[5]);
      std::optional<int> j = Number(words[6]);
      int size = static_cast<int>(picture.palette.size());
      if (words[4] != "swap" || !i || !j || *i < 0 || *j < 0 || *i >= size || *j >= size) {
        throw ArtError(line, "expected: swap <i> <j> within the palette");
      }
      // Done before the grid is read, so the pixels are looked up in the swapped order. After
      // "swap 0 15" on the standard palette, white is stored as 0 and black as 15, while the
      // picture looks the same.
      std::swap(picture.palette[static_cast<std::size_t>(*i)], picture.palette[static_cast<std::size_t>(*j)]);
    }

    for (int y = 0; y < picture.height; ++y) {
      if (next_ >= lines_.size())
        throw ArtError(LineNumber(), "image ends early");
      int row_line = LineNumber();
      // Rows are taken raw: a blank line, a trailing space or a comment inside the grid counts as
      // row content and fails the width or key check.
      std::string_view row = lines_[next_++];
      if (static_cast<int>(row.size()) != picture.width) {
        throw ArtError(row_line, "row is not " + std::to_string(picture.width) + " characters wide");
      }
      for (char c : row)
        AddPixel(row_line, picture, c);
    }
    return picture;
  }

  void AddPixel(int line, Picture& picture, char c) {
    auto key = keys_.find(c);
    if (key == keys_.end())
      throw ArtError(line, std::string("no key for '") + c + "'");
    // The index is the position of the key's colour in this picture's palette, so the same key can
    // give different indices in different images.
    auto colour = std::find(picture.palette.begin(), picture.palette.end(), key->second.colour);
    if (colour == picture.palette.end())
      throw ArtError(line, std::string("colour of '") + c + "' not in palette");
    picture.index.push_back(static_cast<std::uint8_t>(colour - picture.palette.begin()));
    // Grows in step with index, so pixel (x, y) is at y * width + x in both.
    picture.masked.push_back(key->second.masked);
  }

  // Views into the text given to the constructor, which must stay alive while parsing.
  std::vector<std::string_view> lines_;
  std::size_t next_ = 0;
  std::map<char, Key> keys_;
  Art art_;
};

}  // namespace

Art ParseArt(std::string_view text) {
  // The returned Art owns its data, so the text may be freed afterwards.
  return Parser(text).Parse();
}

}  // namespace icogen
