// UTF-8 encoding and strict decoding, with surrogate pairs beyond the BMP.
#include "tarven/text/utf8.h"

#include <cstdint>
#include <cstring>

namespace tarven {

namespace {

constexpr char32_t Replacement = 0xFFFD;

bool IsHighSurrogate(char32_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}
bool IsLowSurrogate(char32_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

// Writes the code point at `out` and returns the end of what it wrote.
char* PutCodePoint(char* out, char32_t c) {
    if (c < 0x80) {
        *out++ = static_cast<char>(c);
    } else if (c < 0x800) {
        *out++ = static_cast<char>(0xC0 | (c >> 6));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        *out++ = static_cast<char>(0xE0 | (c >> 12));
        *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    } else {
        *out++ = static_cast<char>(0xF0 | (c >> 18));
        *out++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

} // namespace

char* PutUtf8(char* out, std::u16string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        if (c < 0x800) {
            // ASCII and Cyrillic, the bulk of a bill, without a branch between
            // one byte and two: both are written, the second kept for two.
            const bool two = c >= 0x80;
            out[0] = static_cast<char>(two ? 0xC0 | (c >> 6) : c);
            out[1] = static_cast<char>(0x80 | (c & 0x3F));
            out += two ? 2 : 1;
        } else if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            out = PutCodePoint(out, 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else {
            out = PutCodePoint(out, IsHighSurrogate(c) || IsLowSurrogate(c) ? Replacement : c);
        }
    }
    return out;
}

std::string EncodeUtf8(std::u16string_view text) {
    std::string bytes(MaxUtf8BytesPerUnit * text.size(), '\0');
    bytes.resize(static_cast<std::size_t>(PutUtf8(bytes.data(), text) - bytes.data()));
    return bytes;
}

bool AppendUtf8(std::string_view bytes, std::u16string& text) {
    // No byte gives more than one unit, and a pair comes of four bytes: room
    // for the bytes is room for the text, written without growing it.
    const std::size_t start = text.size();
    text.resize(start + bytes.size());
    char16_t* out = text.data() + start;
    for (std::size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<std::uint8_t>(bytes[i]);
        if (lead < 0x80) {
            // Runs of ASCII, most of a list's file, eight bytes at a time.
            for (std::uint64_t eight; i + 8 <= bytes.size(); i += 8, out += 8) {
                std::memcpy(&eight, bytes.data() + i, 8);
                if ((eight & 0x8080808080808080U) != 0) {
                    break;
                }
                for (std::size_t k = 0; k < 8; ++k) {
                    out[k] = static_cast<unsigned char>(bytes[i + k]);
                }
            }
            for (; i < bytes.size() && static_cast<std::uint8_t>(bytes[i]) < 0x80; ++i) {
                *out++ = static_cast<unsigned char>(bytes[i]);
            }
            continue;
        }
        // Two bytes, as Cyrillic letters are: most of the rest.
        if (lead >= 0xC2 && lead <= 0xDF && i + 1 < bytes.size() &&
            (static_cast<std::uint8_t>(bytes[i + 1]) & 0xC0) == 0x80) {
            *out++ = static_cast<char16_t>(((lead & 0x1F) << 6) |
                                           (static_cast<std::uint8_t>(bytes[i + 1]) & 0x3F));
            i += 2;
            continue;
        }
        std::size_t extra = 0;
        char32_t c = 0;
        char32_t smallest = 0; // the least code point of this length: shorter forms are refused
        if (lead >= 0xC2 && lead <= 0xDF) {
            extra = 1;
            c = lead & 0x1F;
            smallest = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            extra = 2;
            c = lead & 0x0F;
            smallest = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            extra = 3;
            c = lead & 0x07;
            smallest = 0x10000;
        } else {
            return false;
        }
        if (bytes.size() - i <= extra) {
            return false;
        }
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto next = static_cast<std::uint8_t>(bytes[i + k]);
            if ((next & 0xC0) != 0x80) {
                return false;
            }
            c = (c << 6) | (next & 0x3F);
        }
        if (c < smallest || c > 0x10FFFF || IsHighSurrogate(c) || IsLowSurrogate(c)) {
            return false;
        }
        if (c < 0x10000) {
            *out++ = static_cast<char16_t>(c);
        } else {
            *out++ = static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            *out++ = static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        }
        i += 1 + extra;
    }
    text.resize(static_cast<std::size_t>(out - text.data()));
    return true;
}

bool DecodeUtf8(std::string_view bytes, std::u16string& text) {
    text.clear();
    return AppendUtf8(bytes, text);
}

std::optional<std::u16string> DecodeUtf8(std::string_view bytes) {
    std::u16string text;
    if (!DecodeUtf8(bytes, text)) {
        return std::nullopt;
    }
    return text;
}

} // namespace tarven
