#pragma once

#include <map>
#include <string>
#include <vector>

#include "canvas.h"
#include "text_source.h"

namespace bmpgen {

// The named numbers and colours of the picture's layout, read from lines such as
//   title_height = 18
//   colour face = CCCCCC/999999
//   text title = rest of the line, spaces kept
// Every name read is marked, so a constant that no drawing uses can be reported.
class Layout {
 public:
  static Layout Parse(const TextSource& source);

  int Int(const std::string& name) const;
  Paint Colour(const std::string& name) const;
  const std::string& Text(const std::string& name) const;
  std::vector<std::string> Unused() const;

 private:
  std::map<std::string, int> ints_;
  std::map<std::string, Paint> colours_;
  std::map<std::string, std::string> texts_;
  mutable std::map<std::string, bool> used_;
};

}  // namespace bmpgen
