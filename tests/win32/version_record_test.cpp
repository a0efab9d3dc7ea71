// The version record as a reader of the published format finds it in the 32-bit executable.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tool_output.h"
#include "version_record.h"

namespace win32_test {
namespace {

constexpr int kVersionType = 16;

// Turns each UTF-16 unit into one char, which is exact for ASCII text such as the expected names,
// and lets a failed comparison print readable strings.
std::string Narrow(std::u16string_view text) {
  return std::string(text.begin(), text.end());
}

class VersionRecord : public ::testing::Test {
 protected:
  // Extracts and parses the record anew for each test. A fatal failure here skips the test body,
  // so the tests can take root_ as parsed.
  void SetUp() override {
    const ToolOutput extracted = ExtractResource(kVersionType, 1);
    ASSERT_EQ(extracted.exit_code, 0);
    // The byte vector is a temporary that lives until the end of this statement, which is enough
    // because the nodes copy what they keep.
    ASSERT_NO_THROW(root_ = ParseVersionRecord(extracted.Bytes()));
  }

  VersionNode root_;
};

TEST_F(VersionRecord, FixedPartGivesVersion1000ForAWindowsApplication) {
  EXPECT_EQ(root_.key, u"VS_VERSION_INFO");
  const auto fixed = ReadFixedFileInfo(root_);
  // Without this stop, a missing or wrongly sized fixed part would be dereferenced below.
  ASSERT_TRUE(fixed);
  // Each version half packs two numbers, the major one in the high 16 bits: 1.0 is 1 << 16 | 0 =
  // 0x00010000. The member pointers let one loop check the whole structure and name the field that
  // differs.
  const struct {
    const char* field;
    std::uint32_t FixedFileInfo::*member;
    std::uint32_t expected;
  } fields[] = {
      {"signature", &FixedFileInfo::signature, 0xFEEF04BD},
      {"structure version 1.0", &FixedFileInfo::struc_version, 0x00010000},
      {"file version 1.0", &FixedFileInfo::file_version_ms, 0x00010000},
      {"file version .0.0", &FixedFileInfo::file_version_ls, 0},
      {"product version 1.0", &FixedFileInfo::product_version_ms, 0x00010000},
      {"product version .0.0", &FixedFileInfo::product_version_ls, 0},
      {"flags mask", &FixedFileInfo::file_flags_mask, 0},
      {"flags", &FixedFileInfo::file_flags, 0},
      {"OS: 32-bit Windows", &FixedFileInfo::file_os, 4},
      {"type: application", &FixedFileInfo::file_type, 1},
      {"subtype", &FixedFileInfo::file_subtype, 0},
      {"date, high half", &FixedFileInfo::file_date_ms, 0},
      {"date, low half", &FixedFileInfo::file_date_ls, 0},
  };
  for (const auto& field : fields)
    EXPECT_EQ((*fixed).*field.member, field.expected) << field.field;
}

TEST_F(VersionRecord, VarFileInfoComesFirstWithOneGermanUnicodeTranslation) {
  // Comparing the whole key list checks number and order at once, and makes the index into
  // children below valid.
  ASSERT_EQ(root_.ChildKeys(), (std::vector<std::u16string>{u"VarFileInfo", u"StringFileInfo"}));
  const VersionNode& var_file_info = root_.children[0];
  ASSERT_EQ(var_file_info.ChildKeys(), std::vector<std::u16string>{u"Translation"});
  const VersionNode& translation = var_file_info.children[0];
  // Type 0 means that the value's length was counted in bytes, not in UTF-16 units.
  EXPECT_EQ(translation.type, 0);
  // One pair: language 0x0407, code page 1200 (0x04B0), little-endian.
  EXPECT_EQ(translation.value, (std::vector<std::uint8_t>{0x07, 0x04, 0xB0, 0x04}));
}

TEST_F(VersionRecord, OneStringTableForThatTranslationWithSixEntriesInOrder) {
  const VersionNode* string_file_info = root_.Child(u"StringFileInfo");
  ASSERT_NE(string_file_info, nullptr);
  // The table's key is the translation pair written in hexadecimal, language 0407 and then code
  // page 04B0, so it has to change together with the Translation value.
  ASSERT_EQ(string_file_info->ChildKeys(), std::vector<std::u16string>{u"040704B0"});
  const VersionNode& table = string_file_info->children[0];
  const std::pair<std::u16string, std::u16string> entries[] = {
      {u"CompanyName", u"Klavut-Werkstatt"}, {u"ProductName", u"klavut"},   {u"FileVersion", u"1.00"},
      {u"ProductVersion", u"1.00"},          {u"InternalName", u"klavut1"}, {u"OriginalFilename", u"klavut1.exe"},
  };
  // Stops on a different count, so that the loop never indexes past the table's children.
  ASSERT_EQ(table.children.size(), std::size(entries)) << "no further keys, such as FileDescription or Comments";
  for (std::size_t i = 0; i < std::size(entries); ++i) {
    const VersionNode& entry = table.children[i];
    EXPECT_EQ(Narrow(entry.key), Narrow(entries[i].first)) << "entry " << i + 1;
    EXPECT_EQ(entry.type, 1) << Narrow(entry.key);
    // Text() leaves out the terminating zero that the stored value may carry, so the plain strings
    // compare equal.
    EXPECT_EQ(Narrow(entry.Text()), Narrow(entries[i].second)) << Narrow(entry.key);
  }
}

}  // namespace
}  // namespace win32_test
