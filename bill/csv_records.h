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
    std::u16string text;
    std::size_t line; // where the field starts, from 1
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

private:
    // Reads one field's bytes into raw_; false on a quoting fault.
    bool ReadField(std::size_t column);

    std::string_view bytes_;
    std::size_t at_ = 0;
    std::size_t line_ = 1;
    std::string raw_;
    std::optional<BillFileError> error_;
};

} // namespace tarven
