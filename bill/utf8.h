// TARVEN: mass calculator of rolled steel products.
// UTF-8, the encoding of the bill's file, to and from the texts of the core.
#pragma once

#include <string>
#include <string_view>

namespace tarven {

// Appends the text, whose unpaired surrogates become U+FFFD.
void AppendUtf8(std::string& out, std::u16string_view text);

// Sets the text to the decoded bytes (reusing its storage); false, with the
// text undefined, for bytes that are not well-formed UTF-8.
bool DecodeUtf8(std::string_view bytes, std::u16string& text);

} // namespace tarven
