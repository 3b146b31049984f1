// Windows-1251 bytes for the files the tree generator writes.
#include "windows1251_encoder.h"

#include "tarven/catalogue/line_list.h"

#include <map>

namespace tarven::data {

// Inverts the catalogue's decoder once, on the first call, by decoding every byte value on its
// own, then looks each character up in that map. One character without a byte gives up the whole
// result, so no partial text comes out.
std::optional<std::string> EncodeWindows1251(std::u16string_view text) {
    static const std::map<char16_t, char> bytes = [] {
        std::map<char16_t, char> inverse;
        for (int b = 0; b < 256; ++b) {
            const std::string one(1, static_cast<char>(b));
            const Text decoded = DecodeWindows1251(one);
            if (decoded.size() == 1 && decoded[0] != u'\uFFFD') {
                // Should two bytes decode to one character, emplace keeps the lower.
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
