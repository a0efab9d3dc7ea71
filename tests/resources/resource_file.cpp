/*
 * Loads a whole test file into memory.
 */
#include "resource_file.h"

#include <fstream>
#include <iterator>

namespace icotest {

std::vector<std::uint8_t> ReadResource(const std::string& relative_path) {
  // Binary mode keeps every byte as stored, with no newline translation.
  std::ifstream in(std::string(KLAVUT_RESOURCES_DIR) + "/" + relative_path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace icotest
