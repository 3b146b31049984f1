// TARVEN: mass calculator of rolled steel products.
// Text conversions of the data tools: UTF-8 sources to and from the catalogue's texts.
#pragma once

#include "tarven/catalogue/line_list.h"

#include <optional>
#include <string>
#include <string_view>

namespace tarven::data {

// UTF-8 to UTF-16. Sources hold Cyrillic and ASCII only, so characters beyond
// the Basic Multilingual Plane and malformed bytes are refused.
std::optional<Text> Utf8ToText(std::string_view utf8);

// UTF-16 (Basic Multilingual Plane) to UTF-8, for messages.
std::string TextToUtf8(std::u16string_view text);

// Windows-1251 bytes of a text, or nothing when a character has no byte in
// that code page. The inverse of the catalogue's decoder, so the files we
// write read back as exactly the texts we meant.
std::optional<std::string> EncodeWindows1251(std::u16string_view text);

} // namespace tarven::data
