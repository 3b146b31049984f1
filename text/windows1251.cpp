// The Windows-1251 code page: a table for the bytes 0x80 to 0xBF, arithmetic for the rest.
#include "tarven/text/windows1251.h"

#include <algorithm>
#include <array>

namespace tarven {

namespace {

// Bytes 0x80 to 0xBF; 0xC0 to 0xFF are the contiguous А to я (U+0410 to U+044F).
constexpr std::array<char16_t, 64> UpperBlock{
    u'\u0402', u'\u0403', u'\u201A', u'\u0453', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u20AC', u'\u2030', u'\u0409', u'\u2039', u'\u040A', u'\u040C', u'\u040B', u'\u040F',
    u'\u0452', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\uFFFD', u'\u2122', u'\u0459', u'\u203A', u'\u045A', u'\u045C', u'\u045B', u'\u045F',
    u'\u00A0', u'\u040E', u'\u045E', u'\u0408', u'\u00A4', u'\u0490', u'\u00A6', u'\u00A7',
    u'\u0401', u'\u00A9', u'\u0404', u'\u00AB', u'\u00AC', u'\u00AD', u'\u00AE', u'\u0407',
    u'\u00B0', u'\u00B1', u'\u0406', u'\u0456', u'\u0491', u'\u00B5', u'\u00B6', u'\u00B7',
    u'\u0451', u'\u2116', u'\u0454', u'\u00BB', u'\u0458', u'\u0405', u'\u0455', u'\u0457',
};

constexpr std::array<char16_t, 256> MakeTable() {
    std::array<char16_t, 256> table{};
    for (int b = 0; b < 0x80; ++b)
        table[b] = static_cast<char16_t>(b);
    for (int b = 0x80; b < 0xC0; ++b)
        table[b] = UpperBlock[b - 0x80];
    for (int b = 0xC0; b < 0x100; ++b)
        table[b] = static_cast<char16_t>(0x0410 + (b - 0xC0));
    return table;
}

constexpr std::array<char16_t, 256> Table = MakeTable();

} // namespace

void DecodeWindows1251Into(std::string_view bytes, char16_t* out) {
    // Text without the bytes 0x80 to 0xBF, nearly all of a data file, maps by
    // arithmetic alone, which the compiler does a block at a time; a block
    // holding one of them goes through the table.
    constexpr std::size_t Block = 32;
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t i = 0;
    for (; i + Block <= bytes.size(); i += Block) {
        // Adding 0x40 sets both top bits of exactly the bytes 0x80 to 0xBF.
        unsigned char inTable = 0;
        for (std::size_t j = 0; j < Block; ++j) {
            const auto shifted = static_cast<unsigned char>(in[i + j] + 0x40);
            inTable |= static_cast<unsigned char>(shifted & (shifted << 1));
        }
        if ((inTable & 0x80) == 0) {
            for (std::size_t j = 0; j < Block; ++j)
                out[i + j] = static_cast<char16_t>(in[i + j] + (in[i + j] >= 0xC0 ? 0x350 : 0));
        } else {
            for (std::size_t j = 0; j < Block; ++j)
                out[i + j] = Table[in[i + j]];
        }
    }
    for (; i < bytes.size(); ++i)
        out[i] = Table[in[i]];
}

std::u16string DecodeWindows1251(std::string_view bytes) {
    std::u16string text(bytes.size(), u'\0');
    DecodeWindows1251Into(bytes, text.data());
    return text;
}

std::optional<std::string> EncodeWindows1251(std::u16string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (const char16_t c : text) {
        if (c < 0x80) {
            bytes.push_back(static_cast<char>(c));
        } else if (c >= 0x0410 && c <= 0x044F) {
            bytes.push_back(static_cast<char>(0xC0 + (c - 0x0410)));
        } else if (const auto* at = std::find(UpperBlock.begin(), UpperBlock.end(), c);
                   at != UpperBlock.end() && c != u'\uFFFD') {
            bytes.push_back(static_cast<char>(0x80 + (at - UpperBlock.begin())));
        } else {
            return std::nullopt;
        }
    }
    return bytes;
}

} // namespace tarven
