#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "color.h"
#include "font.h"

namespace rt {

// A whole picture file (ICO or BMP) stored with a form or control.
using PictureFile = const std::span<const std::uint8_t>*;

enum class ControlType { kLabel, kPictureBox, kCommandButton };

// Stored description of one control; positions and sizes in twips from the client area's corner.
// Captions are code-page 1252 bytes. Settings not given take the runtime's default.
struct ControlDescription {
  std::string_view name;
  ControlType type;
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int16_t tab_index = 0;
  std::string_view caption = {};
  PictureFile picture = nullptr;
  const Font* font = nullptr;
  // Stored values that no behaviour of ours depends on, kept as they stand.
  std::span<const std::uint8_t> opaque = {};
};

struct FormDescription {
  std::string_view name;
  std::string_view caption;
  std::optional<Color> back_color = std::nullopt;
  std::string_view link_topic = {};
  std::int32_t client_left = 0;
  std::int32_t client_top = 0;
  std::int32_t client_width = 0;
  std::int32_t client_height = 0;
  PictureFile icon = nullptr;
  PictureFile picture = nullptr;
  std::span<const ControlDescription> controls = {};
  // Stored values that no behaviour of ours depends on, kept as they stand.
  std::span<const std::uint8_t> opaque = {};
  std::optional<std::uint32_t> opaque_word = std::nullopt;
};

}  // namespace rt
