// The texts of the UTF-8 sources as the data tools read them.
#include "source_text.h"

#include "tarven/text/utf8.h"

#include <algorithm>
#include <stdexcept>

namespace tarven::data {

std::u16string SourceText(std::string_view utf8) {
    std::optional<std::u16string> text = DecodeUtf8(utf8);
    if (!text) {
        std::string message = "not UTF-8: ";
        message += utf8;
        throw std::runtime_error(message);
    }
    return std::move(*text);
}

std::u16string CommaNumber(std::string_view utf8) {
    std::u16string text = SourceText(utf8);
    std::replace(text.begin(), text.end(), u'.', u',');
    return text;
}

} // namespace tarven::data
