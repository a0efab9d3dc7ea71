/*
 * Turns colour text into a Paint, reporting malformed input as nullopt so that the caller can name
 * the offending line.
 */
#include "colour_parse.h"

#include <charconv>

namespace bmpgen {
namespace {

std::optional<std::uint8_t> ParseChannel(std::string_view hex) {
  unsigned value = 0;
  const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
  // The whole pair must be read as hex: "3g" stops early and fails. 33 is 51 and passes; 80 is 128
  // and fails.
  if (error != std::errc{} || end != hex.data() + hex.size() || value % 51 != 0) {
    return std::nullopt;
  }
  return static_cast<std::uint8_t>(value);
}

std::optional<Rgb> ParseRgb(std::string_view text) {
  if (text.size() != 6) {
    return std::nullopt;
  }
  const auto r = ParseChannel(text.substr(0, 2));
  const auto g = ParseChannel(text.substr(2, 2));
  const auto b = ParseChannel(text.substr(4, 2));
  if (!r || !g || !b) {
    return std::nullopt;
  }
  return Rgb{*r, *g, *b};
}

}  // namespace

std::optional<Paint> ParsePaint(std::string_view text) {
  const std::size_t slash = text.find('/');
  // Without a slash find gives npos, so substr takes the whole text and both squares get one
  // colour. "333333/" fails on its empty second half.
  const auto even = ParseRgb(text.substr(0, slash));
  const auto odd = slash == std::string_view::npos ? even : ParseRgb(text.substr(slash + 1));
  if (!even || !odd) {
    return std::nullopt;
  }
  return Paint{*even, *odd};
}

}  // namespace bmpgen
