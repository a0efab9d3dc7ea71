#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace win32_test {

// One node of a Windows version record: a length-prefixed key, a value and child nodes.
struct VersionNode {
  std::u16string key;
  std::uint16_t type = 0;  // 1 for text, 0 for binary
  std::vector<std::uint8_t> value;
  std::vector<VersionNode> children;

  // The text of a text value, up to its terminating zero.
  std::u16string Text() const;
  std::vector<std::u16string> ChildKeys() const;
  const VersionNode* Child(std::u16string_view key) const;
};

struct VersionFormatError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Reads the whole record, keeping every node as stored; throws VersionFormatError when a length
// or an alignment does not fit.
VersionNode ParseVersionRecord(std::span<const std::uint8_t> bytes);

// The fixed part's 32-bit fields, in their order after the signature.
struct FixedFileInfo {
  std::uint32_t signature, struc_version, file_version_ms, file_version_ls, product_version_ms, product_version_ls,
      file_flags_mask, file_flags, file_os, file_type, file_subtype, file_date_ms, file_date_ls;
};
std::optional<FixedFileInfo> ReadFixedFileInfo(const VersionNode& root);

}  // namespace win32_test
