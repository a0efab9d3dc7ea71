# Writes OUTPUT, a C++ source holding the bytes of INPUT as resources::SYMBOL.
file(READ ${INPUT} hex HEX)
string(LENGTH "${hex}" length)
math(EXPR size "${length} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "((0x..,){16})" "\\1\n" bytes "${bytes}")
# An empty file still needs an array of one element.
set(storage ${size})
if(size EQUAL 0)
  set(storage 1)
  set(bytes "0")
endif()
file(WRITE ${OUTPUT}
  "// Generated from ${INPUT}; do not edit.\n"
  "#include <cstdint>\n#include <span>\n\n"
  "namespace resources {\n"
  "namespace {\nconst std::uint8_t kBytes[${storage}] = {\n${bytes}\n};\n}  // namespace\n"
  "extern const std::span<const std::uint8_t> ${SYMBOL};\n"
  "const std::span<const std::uint8_t> ${SYMBOL}{kBytes, ${size}};\n"
  "}  // namespace resources\n")
