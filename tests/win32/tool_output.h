#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace win32_test {

struct ToolOutput {
  int exit_code = -1;
  std::string text;  // what the tool wrote to stdout, byte for byte

  std::vector<std::uint8_t> Bytes() const { return {text.begin(), text.end()}; }
};

// Runs a tool (looked up in PATH) with these arguments and collects its standard output.
ToolOutput RunTool(const std::vector<std::string>& argv);

// The executable under test, and a resource of it extracted raw by wrestool.
const std::string& ExecutablePath();
ToolOutput ExtractResource(int type, int id);

}  // namespace win32_test
