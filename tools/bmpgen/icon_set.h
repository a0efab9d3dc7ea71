#pragma once

#include <map>
#include <string>
#include <vector>

#include "canvas.h"
#include "text_source.h"

namespace bmpgen {

// Small pictures drawn as text, read from
//   legend K = 333333      (one character per colour; '.' is always transparent)
//   icon name
//   rows of legend characters, up to a blank line
class IconSet {
 public:
  static IconSet Parse(const TextSource& source);

  int Width(const std::string& name) const;
  int Height(const std::string& name) const;
  void Draw(Canvas& canvas, const std::string& name, int x, int y) const;
  std::vector<std::string> Unused() const;

 private:
  const std::vector<std::string>& Rows(const std::string& name) const;

  std::map<char, Paint> legend_;
  std::map<std::string, std::vector<std::string>> icons_;
  mutable std::map<std::string, bool> used_;
};

}  // namespace bmpgen
