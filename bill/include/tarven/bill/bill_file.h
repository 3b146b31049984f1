// The bill's file: CSV that Excel and LibreOffice open as a table.
//
// UTF-8 with a byte order mark, fields separated by ';', lines ended by CR LF,
// fields quoted as RFC 4180 has it, numbers with the decimal comma and no
// group separators. The first line is the header of BillColumnTitles; each
// further line is one item, the fields its family does not use left empty.
// Files of the earlier layouts are read as well: without the surface, and
// before that without «Элемент» and «Цена за» and with the price per tonne
// titled «Цена, руб./т».
#pragma once

#include "tarven/bill/bill.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tarven {

// The bytes of the bill's file.
std::string WriteBillFile(const Bill& bill);

// The apostrophe in front of a text that NeedsFormulaGuard, in the file and on
// the clipboard: spreadsheets show such a text, never evaluate it. The
// file's reader takes it off again.
inline constexpr char16_t FormulaGuard = u'\'';

// Whether a spreadsheet would take the text for a formula: it starts, after
// any apostrophes, with '=', '+', '-' or '@', and is no number ("-0" is
// one). Item texts hold no tab or CR, the other starts a spreadsheet reads so.
bool NeedsFormulaGuard(std::u16string_view text);

// Why bytes are not a bill's file, and where: lines and columns count from 1;
// a line is a line of the file, even within a quoted field.
struct BillFileError {
    // What is wrong with the file's form.
    enum class Kind : std::uint8_t {
        Empty,         // nothing but perhaps the byte order mark
        LineEnds,      // lines ended by CR alone, which no reader of the file takes
        Encoding,      // the field is not UTF-8
        Header,        // the header line differs in this column
        MissingField,  // the line ends before this column
        ExtraField,    // the line has a field in this column, beyond the last
        Quoting,       // a quoted field is not closed, or text follows its closing quote
        UnknownFamily, // the column Family names none of the families
    };
    // A fault of the form; or of a line's item, as its calculation fails
    // (a field it needs empty, a number that is none…) or as the item refuses
    // it (a price unit the family is not sold by, a text that is no IsItemText).
    using Fault = std::variant<Kind, CalculationFailure, ItemError::Kind>;
    Fault fault;
    std::size_t line;
    std::size_t column;
    // The column's title in the file's layout, for the message; empty past its last column.
    std::u16string_view title{};
    friend bool operator==(const BillFileError& a, const BillFileError& b) {
        return a.fault == b.fault && a.line == b.line && a.column == b.column;
    }
};

// The message for the user, naming the line and the column.
std::u16string BillFileErrorText(const BillFileError& error);

// Rows count from 0 in the bill as loaded.
struct LoadedBill {
    Bill bill;
    // The rows whose written masses or cost differed from those calculated
    // from their inputs (a file edited by hand); the bill has the calculated ones.
    std::vector<std::size_t> recalculatedRows;
    // The lines that make no item, each with its first fault; the others load.
    std::vector<BillFileError> skippedLines;
    // The rows loaded without their price: its cost would need more digits
    // than CostRoubleDigits.
    std::vector<std::size_t> pricelessRows;
    // The rows with a text in a column their family does not read (a length
    // given for flat sheet), which is not read.
    std::vector<std::size_t> ignoredFieldRows;
    // The progress stopped the reading: the bill holds only the lines before.
    bool stopped = false;
};

// The inputs of the file are the truth: every item is calculated anew from
// them, and numbered by its place. A line with nothing in any field is
// skipped; the byte order mark and the CR of the line ends may be missing.
// A fault of the file's form (its encoding, quoting, header or line ends)
// makes the whole file an error; a fault of one line leaves that line out.
// `progress`, when given, is told after each line how many of the bytes are
// read; false from it stops the reading.
std::variant<LoadedBill, BillFileError>
ReadBillFile(std::string_view bytes, const std::function<bool(std::size_t read)>& progress = {});

// What the user is told of a file that did not load exactly as written: the
// rows recalculated, the lines left out, the prices left out and the fields
// not read, each named; empty when it loaded as written.
std::u16string LoadSummaryText(const LoadedBill& loaded);

} // namespace tarven
