// The 32-bit executable as binutils and icoutils see it: its PE header, its sections and symbols,
// and its resource list.

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "tool_output.h"

namespace win32_test {
namespace {

// Matches the header dump that objdump prints as text. The leading \n in a pattern ties the field
// name to the start of a line, and the trailing one ends the number: a major version of 10 would
// not pass for 1.
TEST(Executable, Is32BitGuiImageVersion1WithoutExports) {
  const ToolOutput dump = RunTool({"i686-w64-mingw32-objdump", "-p", ExecutablePath()});
  ASSERT_EQ(dump.exit_code, 0) << dump.text;
  const std::pair<const char*, const char*> fields[] = {
      {"format", R"(file format pei-i386\n)"},
      {"subsystem", R"(\nSubsystem\s+00000002\s+\(Windows GUI\)\n)"},
      {"major image version", R"(\nMajorImageVersion\s+1\n)"},
      {"minor image version", R"(\nMinorImageVersion\s+0\n)"},
      // The export directory entry of the data directories: no address, no size.
      {"empty export directory", R"(\nEntry 0 0+ 0+ Export Directory)"},
  };
  for (const auto& [what, pattern] : fields)
    EXPECT_TRUE(std::regex_search(dump.text, std::regex(pattern))) << what;
  EXPECT_EQ(dump.text.find("There is an export table"), std::string::npos);
}

// Stripped means two things here: no section whose name starts with .debug_, and a symbol table
// that objdump reports as empty. The failure text is cut to 500 characters because a full symbol
// table can be very long.
TEST(Executable, IsStripped) {
  const ToolOutput sections = RunTool({"i686-w64-mingw32-objdump", "-h", ExecutablePath()});
  ASSERT_EQ(sections.exit_code, 0) << sections.text;
  EXPECT_FALSE(std::regex_search(sections.text, std::regex(R"(\s\.debug_)"))) << sections.text;
  const ToolOutput symbols = RunTool({"i686-w64-mingw32-objdump", "-t", ExecutablePath()});
  ASSERT_EQ(symbols.exit_code, 0);
  EXPECT_NE(symbols.text.find("SYMBOL TABLE:\nno symbols"), std::string::npos) << symbols.text.substr(0, 500);
}

using Resource = std::tuple<int, int, int>;  // type, id, language

// Turns each line of wrestool's list into a numeric triple. A line that does not fit, such as one
// for a resource named by a string, fails the test, but the remaining lines are still read.
// Sorting makes the result independent of the order in the file.
std::vector<Resource> ListedResources(const std::string& listing) {
  static const std::regex line(R"(^--type=(\d+) --name=(\d+) --language=(\d+) )");
  std::vector<Resource> resources;
  std::istringstream lines(listing);
  for (std::string text; std::getline(lines, text);) {
    std::smatch match;
    if (std::regex_search(text, match, line))
      resources.emplace_back(std::stoi(match[1]), std::stoi(match[2]), std::stoi(match[3]));
    else
      ADD_FAILURE() << "not a numbered resource: " << text;
  }
  std::sort(resources.begin(), resources.end());
  return resources;
}

// The expected list must stay sorted by type, id and language to match the sorted result. The
// vectors are compared whole, so an extra resource or a second language version fails too.
// wrestool prints decimal numbers, so the language 0x0407 is listed as 1031.
TEST(Executable, HoldsExactlyTheIconAndTheVersionRecord) {
  const ToolOutput listing = RunTool({"wrestool", "-l", ExecutablePath()});
  ASSERT_EQ(listing.exit_code, 0);
  const std::vector<Resource> expected = {
      {3, 30001, 0},   {3, 30002, 0}, {3, 30003, 0},  // icon images, neutral
      {14, 1, 0},                                     // icon group, neutral
      {16, 1, 0x0407},                                // version record, German (Germany)
  };
  EXPECT_EQ(ListedResources(listing.text), expected) << listing.text;
}

}  // namespace
}  // namespace win32_test
