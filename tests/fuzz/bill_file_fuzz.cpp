// Fuzz target: the bill's file reader on arbitrary bytes, and the round trip of what it reads.
#include "tarven/bill/bill_file.h"
#include "tests/fuzz/require.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace tarven::fuzz {
namespace {

// The same items: family and every column's text, row by row.
bool SameItems(const Bill& a, const Bill& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t row = 0; row < a.size(); ++row) {
        if (a[row].family() != b[row].family())
            return false;
        for (std::size_t c = 0; c < BillColumnCount; ++c) {
            const auto column = static_cast<BillColumn>(c);
            if (a[row].Text(column) != b[row].Text(column))
                return false;
        }
    }
    return true;
}

// The bill with each item's fields of the file made anew from its texts
// (by an edit that keeps its element), where the edit takes the element as it is.
Bill Remade(const Bill& bill) {
    Bill remade;
    for (const BillItem& item : bill.items()) {
        auto edited = item.Edited(BillColumn::Element, item.element());
        const auto* made = std::get_if<BillItem>(&edited);
        remade.Append(made && made->element() == item.element() ? *made : item);
    }
    return remade;
}

// An error names a place in the bytes: a line the file has, and a column no
// further than one past the fields a line of these bytes can hold.
void CheckPlace(const BillFileError& error, std::string_view bytes) {
    const auto lines = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1;
    const auto fields = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), ';')) + 1;
    Require(error.line >= 1 && error.line <= lines, "the error's line is a line of the file");
    Require(error.column >= 1 && error.column <= std::max(fields, BillColumnCount) + 1,
            "the error's column is a column of the file, or the one after its last");
    Require(!BillFileErrorText(error).empty(), "the error has its message");
}

} // namespace
} // namespace tarven::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tarven;
    using fuzz::Require;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto read = ReadBillFile(bytes);
    if (const auto* error = std::get_if<BillFileError>(&read)) {
        fuzz::CheckPlace(*error, bytes);
        return 0;
    }
    const Bill& bill = std::get<LoadedBill>(read).bill;
    const std::string written = WriteBillFile(bill);
    Require(WriteBillFile(fuzz::Remade(bill)) == written,
            "a line kept as read is the line the item writes");
    const auto again = ReadBillFile(written);
    const auto* reread = std::get_if<LoadedBill>(&again);
    Require(reread != nullptr, "a bill written is read back");
    Require(fuzz::SameItems(bill, reread->bill), "a bill written reads back as the same items");
    Require(reread->recalculatedRows.empty(), "a bill written holds the masses it is read with");
    Require(reread->skippedLines.empty() && reread->pricelessRows.empty() &&
                reread->ignoredFieldRows.empty(),
            "a bill written reads back whole, every field read");
    Require(LoadSummaryText(*reread).empty(), "a bill written reads back with nothing to tell");
    Require(WriteBillFile(reread->bill) == written, "a bill read back is written as before");
    return 0;
}
