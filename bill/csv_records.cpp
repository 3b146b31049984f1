// Splitting CSV bytes into records and fields, with the line of each field.
#include "csv_records.h"

#include "item_file_fields.h"
#include "tarven/text/utf8.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace tarven {

namespace {

// What a byte is to the scan of a field without quotes.
enum ByteClass : std::uint8_t {
    Plain = 0,
    FieldEnd = 1,       // ';' or LF
    CarriageReturn = 2, // a field's end before an LF, else text the writer quotes
    Quotable = 4,       // ',', '"' or a tab: text the writer quotes
    NotAscii = 8,
    GuardMatters = 16, // a text that begins with it may have come with a FormulaGuard
};

constexpr std::array<std::uint8_t, 256> ByteClasses = [] {
    std::array<std::uint8_t, 256> classes{};
    for (std::size_t b = 0x80; b < classes.size(); ++b) {
        classes[b] = NotAscii;
    }
    classes[';'] = classes['\n'] = FieldEnd;
    classes['\r'] = CarriageReturn;
    classes[','] = classes['"'] = classes['\t'] = Quotable;
    for (const char c : {'=', '+', '-', '@', static_cast<char>(FormulaGuard)}) {
        classes[static_cast<unsigned char>(c)] |= GuardMatters;
    }
    return classes;
}();

std::uint8_t ClassOf(char c) {
    return ByteClasses[static_cast<unsigned char>(c)];
}

// ASCII bytes as the units they are.
void AppendAscii(std::string_view bytes, std::u16string& text) {
    const std::size_t start = text.size();
    text.resize(start + bytes.size());
    std::copy(bytes.begin(), bytes.end(), text.begin() + static_cast<std::ptrdiff_t>(start));
}

} // namespace

bool CsvRecordReader::Next(std::vector<CsvField>& fields) {
    fields.clear();
    text_.clear();
    ends_.clear();
    afterFirst_ = {};
    if (error_ || at_ == bytes_.size()) {
        return false;
    }
    std::size_t firstEnd = 0;
    while (true) {
        const std::size_t line = line_;
        const std::size_t column = fields.size() + 1;
        bool asWritten = false;
        if (!ReadField(line, column, asWritten)) {
            return false;
        }
        fields.push_back(CsvField{{}, line, asWritten});
        ends_.push_back(text_.size());
        if (fields.size() == 1) {
            firstEnd = at_;
        }
        if (at_ == bytes_.size()) {
            afterFirst_ = bytes_.substr(firstEnd);
            break;
        }
        const char separator = bytes_[at_];
        if (separator != ';') {
            ++line_;
            at_ += separator == '\r' ? 2 : 1; // ReadField stops at a CR only before an LF
            afterFirst_ = bytes_.substr(firstEnd, at_ - firstEnd - (separator == '\r' ? 2 : 1));
            break;
        }
        ++at_;
    }
    // The views last as long as text_ is not written again.
    std::size_t begin = 0;
    for (std::size_t f = 0; f < fields.size(); ++f) {
        fields[f].text = std::u16string_view(text_).substr(begin, ends_[f] - begin);
        begin = ends_[f];
    }
    return true;
}

bool CsvRecordReader::ReadField(std::size_t line, std::size_t column, bool& asWritten) {
    const std::size_t start = text_.size();
    const auto decoded = [&](std::string_view raw) {
        if (!AppendUtf8(raw, text_)) {
            error_ = BillFileError{BillFileError::Kind::Encoding, line, column};
            return false;
        }
        return true;
    };
    const auto atLineEnd = [this] {
        return bytes_[at_] == '\n' ||
               (bytes_[at_] == '\r' && at_ + 1 < bytes_.size() && bytes_[at_ + 1] == '\n');
    };
    const auto guardOff = [&] {
        const std::u16string_view text = std::u16string_view(text_).substr(start);
        if (text.starts_with(FormulaGuard) && NeedsFormulaGuard(text)) {
            text_.erase(start, 1);
            return true;
        }
        return false;
    };
    if (at_ == bytes_.size() || bytes_[at_] != '"') {
        const std::size_t first = at_;
        std::uint8_t seen = Plain;
        const char* const end = bytes_.data() + bytes_.size();
        const char* at = bytes_.data() + at_;
        for (; at != end; ++at) {
            const std::uint8_t byteClass = ClassOf(*at);
            if ((byteClass & (FieldEnd | CarriageReturn)) != 0) {
                if (byteClass == FieldEnd || (at + 1 != end && at[1] == '\n')) {
                    break;
                }
                // A CR alone is text of the field, which the writer quotes.
                seen |= Quotable;
                continue;
            }
            seen |= byteClass;
        }
        at_ = static_cast<std::size_t>(at - bytes_.data());
        const std::string_view raw = bytes_.substr(first, at_ - first);
        if ((seen & NotAscii) == 0) {
            AppendAscii(raw, text_);
        } else if (!decoded(raw)) {
            return false;
        }
        const bool quotable = (seen & Quotable) != 0;
        if (raw.empty() || (ClassOf(raw.front()) & GuardMatters) == 0) {
            asWritten = !quotable; // no guard, none needed: quoted only for what it holds
            return true;
        }
        const bool guarded = guardOff();
        asWritten =
            IsFieldAsWritten(std::u16string_view(text_).substr(start), false, guarded, quotable);
        return true;
    }
    const std::size_t openedOn = line_;
    std::size_t first = ++at_;
    unquoted_.clear();
    bool doubled = false;
    std::uint8_t seen = Plain;
    std::size_t lineFeeds = 0;
    const char* const end = bytes_.data() + bytes_.size();
    const char* at = bytes_.data() + at_;
    for (;; ++at) {
        if (at == end) {
            error_ = BillFileError{BillFileError::Kind::Quoting, openedOn, column};
            return false;
        }
        if (*at == '"') {
            if (at + 1 == end || at[1] != '"') {
                break;
            }
            // The bytes so far and one quote of the two.
            const auto quote = static_cast<std::size_t>(at - bytes_.data());
            unquoted_.append(bytes_.substr(first, quote + 1 - first));
            doubled = true;
            first = quote + 2;
            ++at;
            continue;
        }
        lineFeeds += *at == '\n' ? 1 : 0;
        seen |= ClassOf(*at);
    }
    at_ = static_cast<std::size_t>(at - bytes_.data());
    line_ += lineFeeds;
    const std::string_view rest = bytes_.substr(first, at_ - first);
    ++at_;
    if (at_ < bytes_.size() && bytes_[at_] != ';' && !atLineEnd()) {
        error_ = BillFileError{BillFileError::Kind::Quoting, line_, column};
        return false;
    }
    if (doubled) {
        unquoted_.append(rest);
    }
    const std::string_view raw = doubled ? std::string_view(unquoted_) : rest;
    if ((seen & NotAscii) == 0) {
        AppendAscii(raw, text_);
    } else if (!decoded(raw)) {
        return false;
    }
    // Within quotes ';' and line breaks are text too.
    const bool quotable = doubled || (seen & (FieldEnd | CarriageReturn | Quotable)) != 0;
    if (raw.empty() || (ClassOf(raw.front()) & GuardMatters) == 0) {
        asWritten = quotable;
        return true;
    }
    const bool guarded = guardOff();
    asWritten = IsFieldAsWritten(std::u16string_view(text_).substr(start), true, guarded, quotable);
    return true;
}

} // namespace tarven
