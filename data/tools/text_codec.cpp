// TARVEN: mass calculator of rolled steel products.
// Text conversions of the data tools: UTF-8 sources to and from the catalogue's texts.
#include "text_codec.h"

#include <map>

namespace tarven::data {

std::optional<Text> Utf8ToText(std::string_view utf8) {
    Text out;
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
            return std::nullopt;
        }
        if (i + extra >= utf8.size() && extra > 0) {
            return std::nullopt;
        }
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + k]);
            if ((next & 0xC0) != 0x80) {
                return std::nullopt;
            }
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

std::optional<std::string> EncodeWindows1251(std::u16string_view text) {
    static const std::map<char16_t, char> bytes = [] {
        std::map<char16_t, char> inverse;
        for (int b = 0; b < 256; ++b) {
            const std::string one(1, static_cast<char>(b));
            const Text decoded = DecodeWindows1251(one);
            if (decoded.size() == 1 && decoded[0] != u'\uFFFD') {
                inverse.emplace(decoded[0], one[0]);
            }
        }
        return inverse;
    }();
    std::string out;
    out.reserve(text.size());
    for (const char16_t c : text) {
        const auto it = bytes.find(c);
        if (it == bytes.end()) {
            return std::nullopt;
        }
        out.push_back(it->second);
    }
    return out;
}

} // namespace tarven::data
