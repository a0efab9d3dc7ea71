#pragma once

#include <string>
#include <string_view>

namespace rt {

// Stored captions are code-page 1252 bytes; windows and the model work in UTF-16.
std::u16string FromCodePage1252(std::string_view bytes);

}  // namespace rt
