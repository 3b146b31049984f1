// UTF-8 to and from the UTF-16 texts of the core: the list's file, the
// workbook and the data sources are written in it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tarven {

// No UTF-16 unit takes more than three bytes of UTF-8; a pair of them takes four.
inline constexpr std::size_t MaxUtf8BytesPerUnit = 3;

// Writes the text at `out`, which has room for MaxUtf8BytesPerUnit bytes per
// unit, and returns the end of what it wrote. Unpaired surrogates become U+FFFD.
char* PutUtf8(char* out, std::u16string_view text);

// The text as UTF-8, as PutUtf8 writes it.
std::string EncodeUtf8(std::u16string_view text);

// Sets the text to the decoded bytes (reusing its storage); false, with the
// text undefined, for bytes that are not well-formed UTF-8: overlong forms,
// encoded surrogates, code points beyond U+10FFFF and cut sequences are refused.
bool DecodeUtf8(std::string_view bytes, std::u16string& text);

// Appends the decoded bytes to the text; false, with what was appended
// undefined, for bytes that DecodeUtf8 refuses.
bool AppendUtf8(std::string_view bytes, std::u16string& text);

// The decoded bytes, or nothing when they are not well-formed UTF-8.
std::optional<std::u16string> DecodeUtf8(std::string_view bytes);

} // namespace tarven
