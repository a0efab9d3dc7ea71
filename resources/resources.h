#pragma once

#include <cstdint>
#include <span>

// Whole picture files, as they lie in this folder.
namespace resources {

extern const std::span<const std::uint8_t> picsonne_ico;
extern const std::span<const std::uint8_t> picregen_ico;
extern const std::span<const std::uint8_t> klavut_ico;
extern const std::span<const std::uint8_t> cmdsonne_ico;
extern const std::span<const std::uint8_t> quelltext_bmp;
// The application icon: the default window icon of forms that store none.
extern const std::span<const std::uint8_t> application_icon;

}  // namespace resources
