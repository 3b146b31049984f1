// Text conversions of the data tools: UTF-8 sources to and from UTF-16 texts.
#include "text_codec.h"

#include <algorithm>
#include <stdexcept>

namespace tarven::data {

// Decodes UTF-8 one sequence at a time: the high bits of the lead byte tell how many continuation
// bytes follow, and each of those adds six bits to the character. TextToUtf8 splits a unit back by
// the same layout. CommaNumber decodes first and swaps the points afterwards, so bytes refused
// here stop it as well.
std::u16string Utf8ToText(std::string_view utf8) {
    const auto refused = [utf8] {
        return std::runtime_error("not UTF-8: " + std::string(utf8));
    };
    std::u16string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        int extra = 0;
        char32_t c = 0;
        if (lead < 0x80) {
            c = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            c = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            c = lead & 0x0F;
        } else {
            throw refused();
        }
        // The last continuation byte stands at i + extra, so a sequence cut off by the end of the
        // text is refused before the loop could read past it.
        if (i + extra >= utf8.size() && extra > 0) {
            throw refused();
        }
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + k]);
            if ((next & 0xC0) != 0x80) {
                throw refused();
            }
            // The bytes D0 96 give 0x10 from the lead, then 0x10 << 6 | 0x16 = 0x416, the letter
            // Ж.
            c = (c << 6) | (next & 0x3F);
        }
        out.push_back(static_cast<char16_t>(c));
        i += 1 + extra;
    }
    return out;
}

std::string TextToUtf8(std::u16string_view text) {
    std::string out;
    for (const char16_t c : text) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

std::u16string CommaNumber(std::string_view utf8) {
    std::u16string text = Utf8ToText(utf8);
    std::replace(text.begin(), text.end(), u'.', u',');
    return text;
}

} // namespace tarven::data
