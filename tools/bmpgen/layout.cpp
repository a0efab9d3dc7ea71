/*
 * Parses named numbers, colours and texts and hands them out by name. The three kinds live in
 * separate maps but share used_, so a name can be defined only once across them. Parse registers
 * each name as unused, and a successful lookup through Int, Colour or Text marks it. A lookup of
 * the wrong kind throws as if the name did not exist.
 */
#include "layout.h"

#include <charconv>
#include <sstream>

#include "colour_parse.h"
#include "unused_names.h"

namespace bmpgen {

Layout Layout::Parse(const TextSource& source) {
  Layout layout;
  for (std::size_t i = 0; i < source.lines.size(); ++i) {
    const std::string& line = source.lines[i];
    if (IsComment(line)) {
      continue;
    }
    std::istringstream words(line);
    std::string first, name, equals, value, rest;
    words >> first;
    if (first == "text") {
      words >> name;
      // The spacing must match exactly, because the text is the rest of the line as it stands,
      // inner and trailing spaces and any '#' included.
      const std::string marker = "text " + name + " = ";
      if (name.empty() || !line.starts_with(marker) || layout.used_.contains(name)) {
        source.Fail(i, "expected 'text name = words' with a new name");
      }
      layout.used_[name] = false;
      layout.texts_[name] = line.substr(marker.size());
      continue;
    }
    const bool is_colour = first == "colour";
    if (is_colour) {
      words >> name;
    } else {
      name = first;
    }
    words >> equals >> value;
    // After the value only a remark may follow: "gap = 4 # pixels" passes, "gap = 4 5" does not.
    if (name.empty() || equals != "=" || value.empty() || (words >> rest && rest.front() != '#')) {
      source.Fail(i, "expected 'name = value' or 'colour name = RRGGBB[/RRGGBB]'");
    }
    if (layout.used_.contains(name)) {
      source.Fail(i, "'" + name + "' is defined twice");
    }
    layout.used_[name] = false;
    if (is_colour) {
      const auto paint = ParsePaint(value);
      if (!paint) {
        source.Fail(i, "not a web-safe colour: " + value);
      }
      layout.colours_[name] = *paint;
    } else {
      int number = 0;
      const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
      // Both tests are needed: "12px" converts to 12 but stops at the 'p', while a number too
      // large for an int sets the error. "-3" is accepted.
      if (error != std::errc{} || end != value.data() + value.size()) {
        source.Fail(i, "not a whole number: " + value);
      }
      layout.ints_[name] = number;
    }
  }
  return layout;
}

int Layout::Int(const std::string& name) const {
  const auto it = ints_.find(name);
  if (it == ints_.end()) {
    throw DescriptionError("layout lacks the number '" + name + "'");
  }
  // used_ changes even though the method is const; Unused depends on this mark.
  used_[name] = true;
  return it->second;
}

Paint Layout::Colour(const std::string& name) const {
  const auto it = colours_.find(name);
  if (it == colours_.end()) {
    throw DescriptionError("layout lacks the colour '" + name + "'");
  }
  used_[name] = true;
  return it->second;
}

const std::string& Layout::Text(const std::string& name) const {
  const auto it = texts_.find(name);
  if (it == texts_.end()) {
    throw DescriptionError("layout lacks the text '" + name + "'");
  }
  used_[name] = true;
  return it->second;
}

std::vector<std::string> Layout::Unused() const {
  return UnusedNames(used_);
}

}  // namespace bmpgen
