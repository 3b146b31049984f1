// The texts of the UTF-8 sources as the data tools read them.
#pragma once

#include <string>
#include <string_view>

namespace tarven::data {

// The text of a source field; bytes that are not UTF-8 stop the tool with a
// std::runtime_error naming them.
std::u16string SourceText(std::string_view utf8);

// A number or size of the sources as the tree and the documents write it:
// every decimal point becomes a comma ("57x3.5" -> "57x3,5").
std::u16string CommaNumber(std::string_view utf8);

} // namespace tarven::data
