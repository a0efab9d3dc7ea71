#include "text_source.h"

#include <fstream>
#include <sstream>

namespace bmpgen {

TextSource TextSource::Read(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    throw DescriptionError("cannot read " + path.string());
  }
  std::stringstream buffer;
  buffer << in.rdbuf();
  const std::string text = buffer.str();

  TextSource source{path.filename().string(), {}};
  // Byte-exact output needs byte-exact input: a CR from a checkout would change nothing
  // visible but must not slip into the text lines either.
  if (text.find('\r') != std::string::npos) {
    throw DescriptionError(source.name + ": carriage return found; the file must use LF line ends");
  }
  if (!text.empty() && text.back() != '\n') {
    throw DescriptionError(source.name + ": the last line lacks its line end");
  }
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    source.lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return source;
}

void TextSource::Fail(std::size_t index, const std::string& message) const {
  throw DescriptionError(name + ":" + std::to_string(index + 1) + ": " + message);
}

bool IsComment(const std::string& line) {
  return line.empty() || line.front() == '#';
}

}  // namespace bmpgen
