// Text conversions of the data tools: UTF-8 sources to and from UTF-16 texts.
#pragma once

#include <string>
#include <string_view>

namespace tarven::data {

// UTF-8 to UTF-16. Sources hold Cyrillic and ASCII only, so characters beyond
// the Basic Multilingual Plane and malformed bytes are refused with a
// std::runtime_error.
std::u16string Utf8ToText(std::string_view utf8);

// UTF-16 (Basic Multilingual Plane) to UTF-8, for messages.
std::string TextToUtf8(std::u16string_view text);

// A number or size of the UTF-8 sources as the tree and the documents write
// it: every decimal point becomes a comma ("57x3.5" -> "57x3,5").
std::u16string CommaNumber(std::string_view utf8);

} // namespace tarven::data
