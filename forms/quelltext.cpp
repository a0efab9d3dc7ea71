#include "quelltext.h"

#include <cstdint>

#include "resources.h"

namespace {

// The same two stored values as the main form's; nothing of ours reads them.
constexpr std::uint8_t kStoredFlags[] = {0x01, 0x00, 0x42, 0x00};

// No icon and no background colour of its own: the runtime's defaults apply.
constexpr rt::FormDescription kForm{
    .name = "Quelltext",
    .caption = "Quelltext",
    .link_topic = "Form2",
    .client_left = 8925,
    .client_top = 990,
    .client_width = 5940,
    .client_height = 8085,
    .picture = &resources::quelltext_bmp,
    .opaque = kStoredFlags,
    .opaque_word = 0xFFFFFFFF,
};

}  // namespace

QuelltextForm::QuelltextForm() : Form(kForm, {}) {}

rt::DefaultInstance<QuelltextForm> Quelltext;

const rt::FormClass kQuelltextClass{
    .description = kForm,
    .events = {},
    .create = []() -> rt::Form* { return new QuelltextForm; },
};
