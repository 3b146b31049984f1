// The records of ';'-separated UTF-8 text quoted as RFC 4180 has it.
#pragma once

#include "tarven/bill/bill_file.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarven {

struct CsvField {
    std::u16string_view text; // as long as the record is the reader's last
    std::size_t line;         // where the field starts, from 1
    // The field's bytes are those the bill's writer makes of its text.
    bool asWritten = false;
};

class CsvRecordReader {
public:
    explicit CsvRecordReader(std::string_view bytes) : bytes_(bytes) {}

    // Reads the next record into `fields`; false at the end of the bytes.
    // A record ends with CR LF, with LF alone, or with the bytes. A field's
    // FormulaGuard comes off.
    bool Next(std::vector<CsvField>& fields);
    // The fault that ended the reading early, if any: Encoding or Quoting.
    const std::optional<BillFileError>& error() const { return error_; }
    // How many of the bytes the records read so far took.
    std::size_t position() const { return at_; }
    // The last record's bytes from the ';' after its first field to its line
    // end; empty for a record of one field.
    std::string_view afterFirstField() const { return afterFirst_; }

private:
    // Makes text_ hold, past `out`, a unit for each byte from `from` to the
    // next line end (no byte gives more than one) and returns where `out` is
    // then. The fields move with the text.
    char16_t* MakeRoom(std::vector<CsvField>& fields, char16_t* out, std::size_t from);

    std::string_view bytes_;
    std::size_t at_ = 0;
    std::size_t line_ = 1;
    // The record's fields, one after another; written through pointers and
    // never shrunk, so that its size is the room it has.
    std::u16string text_;
    std::string_view afterFirst_;
    std::optional<BillFileError> error_;
};

} // namespace tarven
