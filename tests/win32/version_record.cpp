/*
 * Parses a version resource into a tree of nodes and reads values out of it. ParseVersionRecord
 * lets a Reader descend recursively, which checks lengths against the buffer and throws
 * VersionFormatError when one does not fit. Nodes hold copies of their bytes, so the tree does not
 * depend on the input buffer afterwards.
 */
#include "version_record.h"

#include <algorithm>

namespace win32_test {
namespace {

constexpr std::size_t kNodeHeader = 6;  // length, value length, type
constexpr std::size_t kFixedFileInfoSize = 13 * 4;

// The caller makes sure that at + 1 is still within bytes.
std::uint16_t Le16(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

// Rounds up to a multiple of 4: 30 becomes 32, and 32 stays.
std::size_t Aligned(std::size_t offset) {
  return (offset + 3) & ~std::size_t{3};
}

// Offsets are from the record's start, which the resource section aligns to 4 bytes.
class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  // Sets end to the node's stored end without padding; the caller aligns it to find the next
  // sibling.
  VersionNode Node(std::size_t at, std::size_t& end) {
    Require(at + kNodeHeader <= bytes_.size(), "node header past the end");
    const std::size_t length = Le16(bytes_, at);
    const std::size_t value_length = Le16(bytes_, at + 2);
    VersionNode node;
    node.type = Le16(bytes_, at + 4);
    Require(node.type <= 1, "node type neither text nor binary");
    end = at + length;
    // The minimum length also makes the child loop advance by at least a header each time, so it
    // ends.
    Require(length >= kNodeHeader && end <= bytes_.size(), "node length out of range");
    std::size_t cursor = at + kNodeHeader;
    for (;; cursor += 2) {
      Require(cursor + 2 <= end, "key without terminating zero");
      const char16_t unit = Le16(bytes_, cursor);
      if (unit == 0)
        break;
      node.key.push_back(unit);
    }
    // Skips the terminating zero and the padding. For the key "Translation" in a node at 0, the
    // zero is at 6 + 22 = 28, so the value starts at Aligned(30) = 32.
    cursor = Aligned(cursor + 2);
    // A text value's length counts UTF-16 units, a binary one's bytes.
    const std::size_t value_bytes = node.type == 1 ? value_length * 2 : value_length;
    Require(cursor + value_bytes <= end, "value past the node's end");
    node.value.assign(bytes_.begin() + static_cast<std::ptrdiff_t>(cursor),
                      bytes_.begin() + static_cast<std::ptrdiff_t>(cursor + value_bytes));
    for (cursor = Aligned(cursor + value_bytes); cursor < end;) {
      std::size_t child_end = 0;
      node.children.push_back(Node(cursor, child_end));
      cursor = Aligned(child_end);
    }
    return node;
  }

 private:
  static void Require(bool condition, const char* what) {
    if (!condition)
      throw VersionFormatError(what);
  }

  std::span<const std::uint8_t> bytes_;
};

}  // namespace

std::u16string VersionNode::Text() const {
  std::u16string text;
  // An odd last byte is ignored.
  for (std::size_t i = 0; i + 1 < value.size(); i += 2) {
    const char16_t unit = Le16(value, i);
    if (unit == 0)
      break;
    text.push_back(unit);
  }
  return text;
}

std::vector<std::u16string> VersionNode::ChildKeys() const {
  std::vector<std::u16string> keys;
  for (const VersionNode& child : children)
    keys.push_back(child.key);
  return keys;
}

const VersionNode* VersionNode::Child(std::u16string_view wanted) const {
  // The first match wins, and the pointer lasts only as long as this node's children stay
  // unchanged.
  auto found = std::find_if(children.begin(), children.end(), [&](const VersionNode& c) { return c.key == wanted; });
  return found == children.end() ? nullptr : &*found;
}

VersionNode ParseVersionRecord(std::span<const std::uint8_t> bytes) {
  std::size_t end = 0;
  VersionNode root = Reader(bytes).Node(0, end);
  // Padding up to the next multiple of 4 is accepted: after an end at 598, 600 bytes pass and 601
  // throw.
  if (Aligned(end) < bytes.size())
    throw VersionFormatError("bytes after the record");
  return root;
}

std::optional<FixedFileInfo> ReadFixedFileInfo(const VersionNode& root) {
  if (root.type != 0 || root.value.size() != kFixedFileInfoSize)
    return std::nullopt;
  std::uint32_t fields[13];
  // The low half comes first: the bytes BD 04 EF FE give 0x04BD and 0xFEEF, together 0xFEEF04BD.
  for (std::size_t i = 0; i < 13; ++i)
    fields[i] = static_cast<std::uint32_t>(Le16(root.value, i * 4) | Le16(root.value, i * 4 + 2) << 16);
  return FixedFileInfo{fields[0], fields[1], fields[2], fields[3],  fields[4],  fields[5], fields[6],
                       fields[7], fields[8], fields[9], fields[10], fields[11], fields[12]};
}

}  // namespace win32_test
