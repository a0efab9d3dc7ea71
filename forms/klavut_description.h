#pragma once

#include <cstdint>

#include "description.h"
#include "resources.h"

// The main form as stored. Positions and sizes in twips, 15 to a pixel at 96 dpi.
namespace klavut_description {

inline constexpr rt::Font kLabel1Font{
    .face = "MS Sans Serif",
    .size_10000ths = 135000,
    .weight = 700,
    .italic = true,
    .underline = true,
    .strikethrough = false,
    .charset = 0,
};

// Stored with the form and with each picture box; nothing of ours reads them.
inline constexpr std::uint8_t kStoredFlags[] = {0x01, 0x00, 0x42, 0x00};
// Label1's three one-byte settings. We read none of them: the label draws its text
// left-aligned from its top-left corner, with no border, over the form's background.
inline constexpr std::uint8_t kLabel1Settings[] = {1, 2, 0};

// In stored order, which is the order of creation.
inline constexpr rt::ControlDescription kControls[] = {
    {.name = "Command1",
     .type = rt::ControlType::kCommandButton,
     .left = 2880,
     .top = 1680,
     .width = 1455,
     .height = 615,
     .tab_index = 6,
     .caption = "Quelltext"},
    {.name = "cmdexit",
     .type = rt::ControlType::kCommandButton,
     .left = 2880,
     .top = 2400,
     .width = 1455,
     .height = 615,
     .tab_index = 5,
     .caption = "Ende"},
    {.name = "picregen",
     .type = rt::ControlType::kPictureBox,
     .left = 240,
     .top = 2400,
     .width = 735,
     .height = 615,
     .tab_index = 3,
     .picture = &resources::picregen_ico,
     .opaque = kStoredFlags},
    {.name = "picsonne",
     .type = rt::ControlType::kPictureBox,
     .left = 240,
     .top = 1680,
     .width = 735,
     .height = 615,
     .tab_index = 2,
     .picture = &resources::picsonne_ico,
     .opaque = kStoredFlags},
    {.name = "cmdregen",
     .type = rt::ControlType::kCommandButton,
     .left = 1200,
     .top = 2400,
     .width = 1455,
     .height = 615,
     .tab_index = 1,
     .caption = "Leider Regen"},
    // The arrow is the button's picture; a button in the standard style never draws one.
    {.name = "cmdsonne",
     .type = rt::ControlType::kCommandButton,
     .left = 1200,
     .top = 1680,
     .width = 1455,
     .height = 615,
     .tab_index = 0,
     .caption = "Heute Sonne",
     .picture = &resources::cmdsonne_ico},
    {.name = "Label1",
     .type = rt::ControlType::kLabel,
     .left = 360,
     .top = 360,
     .width = 3495,
     .height = 975,
     .tab_index = 4,
     .font = &kLabel1Font,
     .opaque = kLabel1Settings},
};

// The hand picture is the window's icon.
inline constexpr rt::FormDescription kForm{
    .name = "Klavut",
    .caption = "Was f\xFCr ein Klavut",
    .back_color = 0x00FFFFC0,
    .link_topic = "Form1",
    .client_left = 2220,
    .client_top = 1965,
    .client_width = 4515,
    .client_height = 3645,
    .icon = &resources::klavut_ico,
    .controls = kControls,
    .opaque = kStoredFlags,
    .opaque_word = 0xFFFFFFFF,
};

}  // namespace klavut_description
