#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace bmpgen {

// A description file as lines, with its name kept for error messages.
struct TextSource {
  std::string name;
  std::vector<std::string> lines;

  static TextSource Read(const std::filesystem::path& path);
  // Throws a DescriptionError naming the file and the 1-based line.
  [[noreturn]] void Fail(std::size_t index, const std::string& message) const;
};

class DescriptionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// True for lines a description skips: empty or starting with '#'.
bool IsComment(const std::string& line);

}  // namespace bmpgen
