// Windows-1251, the code page of the data tree's files, both ways.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarven {

// Writes bytes.size() characters to out, which the caller has already sized.
void DecodeWindows1251Into(std::string_view bytes, char16_t* out);

// Decodes Windows-1251 text; 0x98, which has no character, becomes U+FFFD.
std::u16string DecodeWindows1251(std::string_view bytes);

// The Windows-1251 bytes of a text, or nothing when a character has no byte
// in the code page (U+FFFD among them): the inverse of the decoder, so a file
// written with it reads back as exactly the text meant.
std::optional<std::string> EncodeWindows1251(std::u16string_view text);

} // namespace tarven
