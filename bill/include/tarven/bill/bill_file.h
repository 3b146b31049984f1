// The bill's file: CSV that Excel and LibreOffice open as a table.
//
// UTF-8 with a byte order mark, fields separated by ';', lines ended by CR LF,
// fields quoted as RFC 4180 has it, numbers with the decimal comma and no
// group separators. The first line is the header of BillColumnTitles; each
// further line is one item, the fields its family does not use left empty.
// Files of the earlier layout, without «Элемент» and «Цена за» and with the
// price per tonne titled «Цена, руб./т», are read as well.
#pragma once

#include "tarven/bill/bill.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tarven {

// The bytes of the bill's file.
std::string WriteBillFile(const Bill& bill);

// Why bytes are not a bill's file, and where: lines and columns count from 1;
// a line is a line of the file, even within a quoted field.
struct BillFileError {
    enum class Kind : std::uint8_t {
        Encoding,      // the field is not UTF-8
        Header,        // the header line differs in this column
        MissingField,  // the line ends before this column
        ExtraField,    // the line has a field in this column, beyond the last
        Quoting,       // a quoted field is not closed, or text follows its closing quote
        UnknownFamily, // the column Family names none of the families
        MissingInput,  // a field the calculation needs is empty
        NotANumber,
        Negative,
        InvalidCatalogueValue, // the unit mass or the sheet thickness is not above zero
        OutOfRange,            // the masses lie beyond the range of a double
        NotAPriceUnit,         // the price's unit is none of those the family is sold by
    };
    Kind kind;
    std::size_t line;
    std::size_t column;
    // The column's title in the file's layout, for the message; empty past its last column.
    std::u16string_view title{};
    friend bool operator==(const BillFileError& a, const BillFileError& b) {
        return a.kind == b.kind && a.line == b.line && a.column == b.column;
    }
};

// The message for the user, naming the line and the column.
std::u16string BillFileErrorText(const BillFileError& error);

struct LoadedBill {
    Bill bill;
    // The rows whose written masses or cost differed from those calculated
    // from their inputs (a file edited by hand); the bill has the calculated ones.
    std::vector<std::size_t> recalculatedRows;
};

// The inputs of the file are the truth: every item is calculated anew from
// them. A line with nothing in any field is skipped; the byte order mark and
// the CR of the line ends may be missing. The first fault found makes the
// whole file an error.
std::variant<LoadedBill, BillFileError> ReadBillFile(std::string_view bytes);

} // namespace tarven
