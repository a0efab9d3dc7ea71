#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace icotest {

// The bytes of a committed file under resources/, e.g. "picsonne.ico" or "win32/icon_group.bin".
// Empty when the file cannot be read.
std::vector<std::uint8_t> ReadResource(const std::string& relative_path);

}  // namespace icotest
