// Splitting CSV bytes into records and fields, with the line of each field.
#include "csv_records.h"

#include "tarven/text/utf8.h"

namespace tarven {

bool CsvRecordReader::Next(std::vector<CsvField>& fields) {
    fields.clear();
    if (error_ || at_ == bytes_.size()) {
        return false;
    }
    while (true) {
        const std::size_t line = line_;
        const std::size_t column = fields.size() + 1;
        if (!ReadField(column)) {
            return false;
        }
        CsvField& field = fields.emplace_back(CsvField{{}, line});
        if (!DecodeUtf8(raw_, field.text)) {
            error_ = BillFileError{BillFileError::Kind::Encoding, line, column};
            return false;
        }
        if (field.text.starts_with(FormulaGuard) && NeedsFormulaGuard(field.text)) {
            field.text.erase(0, 1);
        }
        if (at_ == bytes_.size()) {
            return true;
        }
        const char separator = bytes_[at_++];
        if (separator == '\r') {
            ++at_; // ReadField stops at a CR only before an LF
        }
        if (separator != ';') {
            ++line_;
            return true;
        }
    }
}

bool CsvRecordReader::ReadField(std::size_t column) {
    raw_.clear();
    const auto atLineEnd = [this] {
        return bytes_[at_] == '\n' ||
               (bytes_[at_] == '\r' && at_ + 1 < bytes_.size() && bytes_[at_ + 1] == '\n');
    };
    if (at_ == bytes_.size() || bytes_[at_] != '"') {
        for (; at_ < bytes_.size() && bytes_[at_] != ';' && !atLineEnd(); ++at_) {
            raw_.push_back(bytes_[at_]);
        }
        return true;
    }
    const std::size_t openedOn = line_;
    for (++at_;; ++at_) {
        if (at_ == bytes_.size()) {
            error_ = BillFileError{BillFileError::Kind::Quoting, openedOn, column};
            return false;
        }
        const char c = bytes_[at_];
        if (c == '"') {
            if (at_ + 1 < bytes_.size() && bytes_[at_ + 1] == '"') {
                raw_.push_back('"');
                ++at_;
                continue;
            }
            ++at_;
            break;
        }
        if (c == '\n') {
            ++line_;
        }
        raw_.push_back(c);
    }
    if (at_ < bytes_.size() && bytes_[at_] != ';' && !atLineEnd()) {
        error_ = BillFileError{BillFileError::Kind::Quoting, line_, column};
        return false;
    }
    return true;
}

} // namespace tarven
