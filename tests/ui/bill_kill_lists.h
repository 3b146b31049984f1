// The two lists that the kill test's saver writes by turns.
#pragma once

#include "tarven/bill/bill.h"

#include <cstddef>
#include <string>

namespace tarven::test {

// A short list, and a long one whose save takes long enough to be cut short.
inline Bill KillTestList(bool longOne) {
    Bill bill;
    const std::size_t items = longOne ? 5000 : 1;
    for (std::size_t i = 0; i < items; ++i) {
        InputTexts inputs;
        inputs[Input::SizePicked] = u"63x6";
        inputs[Input::UnitMass] = u"5,72";
        const std::string length = std::to_string(i % 12 + 1);
        inputs[Input::Length] = std::u16string(length.begin(), length.end());
        inputs[Input::Count] = longOne ? u"2" : u"1";
        bill.Append(std::get<BillItem>(BillItem::Make(
            Family::Section, u"Уголок равнополочный ГОСТ 8509-93", u"С255", inputs, u"")));
    }
    return bill;
}

} // namespace tarven::test
