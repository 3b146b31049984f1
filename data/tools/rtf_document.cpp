// A small RTF writer for the two reference documents beside the program.
#include "rtf_document.h"

#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace tarven::data {

std::string RtfText(std::u16string_view text) {
    std::string out;
    for (const char16_t c : text) {
        // These three also lie in the ASCII range that the next branch copies unchanged, so they
        // must be caught first; a bare brace would open or close an RTF group.
        if (c == u'\\' || c == u'{' || c == u'}') {
            out.push_back('\\');
            out.push_back(static_cast<char>(c));
        } else if (c >= 0x20 && c < 0x7F) {
            out.push_back(static_cast<char>(c));
        } else {
            out += "\\u" + std::to_string(static_cast<std::int16_t>(c)) + "?";
        }
    }
    return out;
}

// Opens the outer group, which stays open in body_ until str() adds the brace.
RtfDocument::RtfDocument(std::u16string_view title) {
    body_ += "{\\rtf1\\ansi\\ansicpg1251\\deff0\\uc1\n";
    body_ += "{\\fonttbl{\\f0\\fswiss\\fcharset204 Arial;}}\n";
    body_ += "{\\info{\\title " + RtfText(title) + "}}\n";
    // A4 in twips. The text area is 11906 − 1134 − 850 = 9922 wide, the limit for the sum of a
    // table's widths.
    body_ += "\\paperw11906\\paperh16838\\margl1134\\margr850\\margt1134\\margb1134\n";
    body_ += "\\pard\\qc\\sb0\\sa240\\b\\fs32 " + RtfText(title) + "\\b0\\fs20\\par\n";
}

void RtfDocument::heading(std::u16string_view text) {
    // \pard drops the previous paragraph's settings but not bold or size, so these are reset at
    // the end. \keepn holds the heading on the page of what follows.
    body_ += "\\pard\\keepn\\sb360\\sa120\\b\\fs26 " + RtfText(text) + "\\b0\\fs20\\par\n";
}

void RtfDocument::subheading(std::u16string_view text) {
    body_ += "\\pard\\keepn\\sb240\\sa80\\b\\fs22 " + RtfText(text) + "\\b0\\fs20\\par\n";
}

void RtfDocument::paragraph(std::u16string_view text) {
    body_ += "\\pard\\sa80\\fs20 " + RtfText(text) + "\\par\n";
}

void RtfDocument::row(const std::vector<std::u16string>& cells, const std::vector<int>& widths,
                      bool bold, bool repeatOnEachPage) {
    body_ += "\\trowd\\trgaph60\\trleft0";
    if (repeatOnEachPage) {
        body_ += "\\trhdr";
    }
    int right = 0;
    for (const int width : widths) {
        // \cellx wants the right edge of a cell, not its width: widths 1900 and 1400 give 1900 and
        // 3300.
        right += width;
        body_ += "\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10"
                 "\\clbrdrb\\brdrs\\brdrw10\\clbrdrr\\brdrs\\brdrw10\\cellx" +
                 std::to_string(right);
    }
    body_ += "\n\\pard\\intbl\\fs18";
    body_ += bold ? "\\b" : "\\b0";
    for (const auto& cell : cells) {
        // The space ends the preceding control word and is not printed. Without it, a cell "20"
        // would turn \cell into \cell20.
        body_ += ' ';
        body_ += RtfText(cell);
        body_ += "\\cell";
    }
    body_ += "\\b0\\row\n";
}

void RtfDocument::table(const std::vector<std::u16string>& header,
                        const std::vector<std::vector<std::u16string>>& rows,
                        const std::vector<int>& widths) {
    row(header, widths, true, true);
    for (const auto& cells : rows) {
        row(cells, widths, false, false);
    }
    // Leaves table mode and puts an empty paragraph between this table and whatever follows.
    body_ += "\\pard\\sa120\\par\n";
}

std::string RtfDocument::str() const {
    return body_ + "}\n";
}

void RtfDocument::save(const std::string& path) const {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << str();
    // Flushing here brings out write errors that the destructor would swallow. A failed open is
    // caught too, since the stream stays in its failed state.
    if (!out.flush()) {
        throw std::runtime_error("cannot write " + path);
    }
}

} // namespace tarven::data
