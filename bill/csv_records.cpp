// Splitting CSV bytes into records and fields, with the line of each field.
#include "csv_records.h"

#include "item_file_fields.h"
#include "tarven/text/utf8.h"

namespace tarven {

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
        // ASCII, as every number is, goes to the text as it is scanned; a
        // field with other bytes is decoded whole once its end is found.
        bool ascii = true;
        bool quotable = false; // what the writer would have quoted, of what ends no field
        for (; at_ < bytes_.size(); ++at_) {
            const char c = bytes_[at_];
            // A CR alone is text of the field; only a CR before an LF ends it.
            if ((c == ';') | (c == '\n') | (c == '\r') && (c != '\r' || atLineEnd())) {
                break;
            }
            quotable |= (c == ',') | (c == '"') | (c == '\t') | (c == '\r');
            ascii = ascii && static_cast<unsigned char>(c) < 0x80;
            if (ascii) {
                text_.push_back(static_cast<char16_t>(c));
            }
        }
        if (!ascii) {
            text_.resize(start);
            if (!decoded(bytes_.substr(first, at_ - first))) {
                return false;
            }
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
    // As for a field without quotes: ASCII straight to the text, the rest decoded after.
    bool ascii = true;
    bool quotable = false;
    for (;; ++at_) {
        if (at_ == bytes_.size()) {
            error_ = BillFileError{BillFileError::Kind::Quoting, openedOn, column};
            return false;
        }
        const char c = bytes_[at_];
        if (c == '"') {
            if (at_ + 1 < bytes_.size() && bytes_[at_ + 1] == '"') {
                // The bytes so far and one quote of the two.
                unquoted_.append(bytes_.substr(first, at_ + 1 - first));
                doubled = true;
                first = at_ + 2;
                ++at_;
                if (ascii) {
                    text_.push_back(u'"');
                }
                continue;
            }
            break;
        }
        if (c == '\n') {
            ++line_;
        }
        quotable |= (c == ';') | (c == ',') | (c == '\t') | (c == '\r') | (c == '\n');
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
        if (ascii) {
            text_.push_back(static_cast<char16_t>(c));
        }
    }
    const std::string_view rest = bytes_.substr(first, at_ - first);
    ++at_;
    if (at_ < bytes_.size() && bytes_[at_] != ';' && !atLineEnd()) {
        error_ = BillFileError{BillFileError::Kind::Quoting, line_, column};
        return false;
    }
    if (!ascii) {
        text_.resize(start);
        if (doubled) {
            unquoted_.append(rest);
        }
        if (!decoded(doubled ? std::string_view(unquoted_) : rest)) {
            return false;
        }
    }
    const bool guarded = guardOff();
    asWritten = IsFieldAsWritten(std::u16string_view(text_).substr(start), true, guarded,
                                 quotable || doubled);
    return true;
}

} // namespace tarven
