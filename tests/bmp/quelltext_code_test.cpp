/*
 * Checks code.txt, the text the picture shows, for its layout, its line widths and its agreement
 * with the program's source. Each test reads the file afresh through CodeLines. Line indexes in
 * the tables count from zero, while the failure messages count from one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "committed_file.h"

namespace {

// Splits at line feeds only, so a carriage return would stay in its line. Text after the last line
// feed is not returned; it fails the expectation, which does not stop the calling test.
std::vector<std::string> CodeLines() {
  const auto bytes = bmp_test::ReadBytes(std::string(KLAVUT_QUELLTEXT_ART) + "/code.txt");
  std::vector<std::string> lines;
  std::string line;
  for (const std::uint8_t b : bytes) {
    if (b == '\n') {
      lines.push_back(line);
      line.clear();
    } else {
      line += static_cast<char>(b);
    }
  }
  EXPECT_TRUE(line.empty()) << "code.txt must end with a line end";
  return lines;
}

TEST(QuelltextCode, HoldsTheFiveProceduresInOrderWithTheirSpacing) {
  const auto lines = CodeLines();
  // The tables below index lines up to 28, so a shorter file must end the test here.
  ASSERT_EQ(lines.size(), 29u);

  // One empty line between neighbours, two between the third and the fourth.
  const std::vector<std::size_t> blank = {3, 10, 17, 18, 23};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const bool expected_blank = std::find(blank.begin(), blank.end(), i) != blank.end();
    EXPECT_EQ(lines[i].empty(), expected_blank) << "line " << i + 1 << ": '" << lines[i] << "'";
  }

  struct Procedure {
    std::size_t header;
    std::size_t end;
    std::string name;
  };
  const Procedure procedures[] = {
      {0, 2, "cmdexit_Click"},    {4, 9, "cmdsonne_Click"}, {11, 16, "cmdregen_Click"},
      {19, 22, "Command1_Click"}, {24, 28, "Form_Load"},
  };
  for (const Procedure& p : procedures) {
    EXPECT_EQ(lines[p.header], "void " + p.name + "(KlavutMe Me) {");
    EXPECT_EQ(lines[p.end], "}") << p.name;
    for (std::size_t i = p.header + 1; i < p.end; ++i) {
      EXPECT_TRUE(lines[i].starts_with("  ") && lines[i].ends_with(";")) << "line " << i + 1 << " of " << p.name;
    }
  }
}

// The editor shows 36 columns: exactly the three lines that set Label1's caption are cut.
TEST(QuelltextCode, OnlyTheCaptionLinesAreWiderThanTheTextArea) {
  const auto lines = CodeLines();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const bool caption = lines[i].starts_with("  Me->Label1->Caption(");
    // Fails both ways: when another line is too wide and when a caption line fits. Exactly 36
    // characters still fit.
    EXPECT_EQ(lines[i].size() > 36, caption) << "line " << i + 1;
  }
}

// The picture is of the program itself: its event procedures stand in its source as shown.
TEST(QuelltextCode, IsTheProgramsOwnSource) {
  const auto code = CodeLines();
  const auto bytes = bmp_test::ReadBytes(KLAVUT_EVENTS_SOURCE);
  const std::string source(bytes.begin(), bytes.end());
  // Joined again with line feeds and searched as one piece, so the procedures must stand in the
  // source in this order with the same blank lines.
  std::string block;
  for (const std::string& line : code)
    block += line + "\n";
  EXPECT_NE(source.find(block), std::string::npos) << "forms/klavut_events.cpp no longer matches code.txt";
}

}  // namespace
