// Writing a bill as the bytes of its file.
#include "item_file_fields.h"
#include "tarven/bill/bill_file.h"
#include "tarven/calc/number_text.h"
#include "tarven/text/utf8.h"

#include <charconv>
#include <string_view>

namespace tarven {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view LineEnd = "\r\n";

// A spreadsheet opening the file may split fields at a comma or a tab as well
// as at ';' (LibreOffice offers all three): quoted, «4,2» stays one number.
bool NeedsQuotes(std::u16string_view text) {
    // Comparisons without branches, which the compiler makes many at a time.
    bool needs = false;
    for (const char16_t c : text) {
        needs |=
            (c == u';') | (c == u',') | (c == u'"') | (c == u'\t') | (c == u'\r') | (c == u'\n');
    }
    return needs;
}

} // namespace

bool NeedsFormulaGuard(std::u16string_view text) {
    const std::size_t first = text.find_first_not_of(FormulaGuard);
    return first != std::u16string_view::npos &&
           std::u16string_view(u"=+-@").find(text[first]) != std::u16string_view::npos &&
           !IsNumberText(text, DecimalComma);
}

bool IsFieldAsWritten(std::u16string_view text, bool quoted, bool guarded, bool quotable) {
    const bool guards = NeedsFormulaGuard(text);
    return guarded == guards && quoted == (guards || quotable);
}

void AppendField(std::string& out, std::u16string_view text) {
    const bool guarded = NeedsFormulaGuard(text);
    const bool quoted = guarded || NeedsQuotes(text);
    // Room for every unit as UTF-8, a quote doubled, the quotes around and the guard.
    const std::size_t start = out.size();
    out.resize(start + MaxUtf8BytesPerUnit * text.size() + 3);
    char* at = out.data() + start;
    if (quoted) {
        *at++ = '"';
        if (guarded) {
            *at++ = static_cast<char>(FormulaGuard);
        }
        for (std::size_t quote; (quote = text.find(u'"')) != std::u16string_view::npos;) {
            at = PutUtf8(at, text.substr(0, quote + 1));
            *at++ = '"';
            text.remove_prefix(quote + 1);
        }
    }
    at = PutUtf8(at, text);
    if (quoted) {
        *at++ = '"';
    }
    out.resize(static_cast<std::size_t>(at - out.data()));
}

std::string WriteBillFile(const Bill& bill) {
    std::string out;
    std::size_t size = 256;
    for (const BillItem& item : bill.items()) {
        size += item.texts_.fileFields().size() + 8;
    }
    out.reserve(size);
    out.append(ByteOrderMark);
    for (std::size_t c = 0; c < BillColumnCount; ++c) {
        if (c > 0) {
            out.push_back(';');
        }
        AppendField(out, BillColumnTitles[c]);
    }
    out.append(LineEnd);
    for (std::size_t row = 0; row < bill.size(); ++row) {
        char number[24];
        out.append(number, std::to_chars(number, number + sizeof number, row + 1).ptr);
        out.append(bill[row].texts_.fileFields());
        out.append(LineEnd);
    }
    return out;
}

} // namespace tarven
