// UTF-8, the encoding of the bill's file, to and from the texts of the core.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tarven {

// No UTF-16 unit takes more than three bytes of UTF-8; a pair of them takes four.
inline constexpr std::size_t MaxUtf8BytesPerUnit = 3;

// Writes the text at `out`, which has room for MaxUtf8BytesPerUnit bytes per
// unit, and returns the end of what it wrote. Unpaired surrogates become U+FFFD.
char* PutUtf8(char* out, std::u16string_view text);

// Sets the text to the decoded bytes (reusing its storage); false, with the
// text undefined, for bytes that are not well-formed UTF-8.
bool DecodeUtf8(std::string_view bytes, std::u16string& text);

} // namespace tarven
