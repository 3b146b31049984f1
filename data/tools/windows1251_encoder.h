// Windows-1251 bytes for the files the tree generator writes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarven::data {

// Windows-1251 bytes of a text, or nothing when a character has no byte in
// that code page. The inverse of the catalogue's decoder, so the files we
// write read back as exactly the texts we meant.
std::optional<std::string> EncodeWindows1251(std::u16string_view text);

} // namespace tarven::data
