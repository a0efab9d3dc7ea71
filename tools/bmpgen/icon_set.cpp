/*
 * Parses small text-drawn pictures and paints them onto a canvas. Parse works line by line, with
 * `current` naming the icon that takes the next rows, and checks the rows so that drawing can rely
 * on them. Width, Height and Draw all go through Rows, which rejects unknown icons and marks the
 * name as used.
 */
#include "icon_set.h"

#include <sstream>

#include "colour_parse.h"
#include "unused_names.h"

namespace bmpgen {

IconSet IconSet::Parse(const TextSource& source) {
  IconSet set;
  std::string current;
  for (std::size_t i = 0; i < source.lines.size(); ++i) {
    const std::string& line = source.lines[i];
    if (IsComment(line)) {
      current.clear();
      continue;
    }
    std::istringstream words(line);
    std::string keyword;
    words >> keyword;
    if (keyword == "legend") {
      std::string key, equals, value;
      words >> key >> equals >> value;
      const auto paint = ParsePaint(value);
      if (key.size() != 1 || key == "." || equals != "=" || !paint) {
        source.Fail(i, "expected 'legend X = RRGGBB' with a web-safe colour");
      }
      // Icons keep their characters, not colours, so a repeated key replaces the paint for earlier
      // icons too.
      set.legend_[key[0]] = *paint;
    } else if (keyword == "icon") {
      // With no name on the line, `current` keeps its old value, which is either empty or an icon
      // already defined; both are refused below.
      words >> current;
      if (current.empty() || set.icons_.contains(current)) {
        source.Fail(i, "an icon needs a new name");
      }
      // Creates the entry without rows, so a second icon of that name is caught. If no rows
      // follow, Rows treats the icon as missing.
      set.icons_[current];
      set.used_[current] = false;
    } else {
      if (current.empty()) {
        source.Fail(i, "icon rows outside an icon");
      }
      // A legend line must come before the rows that use it. This check is what lets Draw call
      // legend_.at without a missing key.
      for (const char c : line) {
        if (c != '.' && !set.legend_.contains(c)) {
          source.Fail(i, std::string("no legend for '") + c + "'");
        }
      }
      auto& rows = set.icons_[current];
      // Equal lengths let Width measure the first row alone.
      if (!rows.empty() && rows.front().size() != line.size()) {
        source.Fail(i, "icon rows differ in length");
      }
      rows.push_back(line);
    }
  }
  return set;
}

const std::vector<std::string>& IconSet::Rows(const std::string& name) const {
  const auto it = icons_.find(name);
  if (it == icons_.end() || it->second.empty()) {
    throw DescriptionError("no icon named '" + name + "'");
  }
  used_[name] = true;
  return it->second;
}

int IconSet::Width(const std::string& name) const {
  return static_cast<int>(Rows(name).front().size());
}

int IconSet::Height(const std::string& name) const {
  return static_cast<int>(Rows(name).size());
}

void IconSet::Draw(Canvas& canvas, const std::string& name, int x, int y) const {
  const auto& rows = Rows(name);
  for (std::size_t row = 0; row < rows.size(); ++row) {
    for (std::size_t col = 0; col < rows[row].size(); ++col) {
      const char c = rows[row][col];
      if (c != '.') {
        canvas.Set(x + static_cast<int>(col), y + static_cast<int>(row), legend_.at(c));
      }
    }
  }
}

std::vector<std::string> IconSet::Unused() const {
  return UnusedNames(used_);
}

}  // namespace bmpgen
