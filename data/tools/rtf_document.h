// A small RTF writer for the two reference documents beside the program.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarven::data {

// A Russian document of headings, paragraphs and ruled tables. Texts are
// UTF-16 and written as \uN escapes, so the file itself is plain ASCII and
// opens in Word and LibreOffice whatever its extension.
class RtfDocument {
public:
    explicit RtfDocument(std::u16string_view title);

    void heading(std::u16string_view text);
    void subheading(std::u16string_view text);
    void paragraph(std::u16string_view text);

    // A table with a bold header row; widths in twips, one per column.
    void table(const std::vector<std::u16string>& header,
               const std::vector<std::vector<std::u16string>>& rows,
               const std::vector<int>& widths);

    // The complete document, closing brace included.
    std::string str() const;

    // Writes the document; throws std::runtime_error when the file cannot be written.
    void save(const std::string& path) const;

private:
    void row(const std::vector<std::u16string>& cells, const std::vector<int>& widths, bool bold,
             bool repeatOnEachPage);

    std::string body_;
};

// The RTF form of a text: ASCII as is (with \, { and } escaped), everything
// else as \uN? with N the signed 16-bit code.
std::string RtfText(std::u16string_view text);

} // namespace tarven::data
