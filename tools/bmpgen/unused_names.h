#pragma once

#include <map>
#include <string>
#include <vector>

namespace bmpgen {

// The names a description defines but the picture never drew: each is a mistake in the art.
inline std::vector<std::string> UnusedNames(const std::map<std::string, bool>& used) {
  std::vector<std::string> names;
  for (const auto& [name, was_used] : used) {
    if (!was_used)
      names.push_back(name);
  }
  return names;
}

}  // namespace bmpgen
