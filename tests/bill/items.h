// Items for the bill tests, made through the calculation as the window makes them.
#pragma once

#include "tarven/bill/bill_item.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace tarven {

inline constexpr std::u16string_view Angle = u"Уголок равнополочный ГОСТ 8509-93";
inline constexpr std::u16string_view Channel = u"Швеллер с уклоном полок ГОСТ 8240-97";

// The item, or a failure of the test that names the error.
inline BillItem Made(std::variant<BillItem, ItemError> made) {
    if (const auto* error = std::get_if<ItemError>(&made)) {
        ADD_FAILURE() << "item refused: fault " << error->fault.index() << '/'
                      << std::visit([](auto fault) { return static_cast<int>(fault); },
                                    error->fault)
                      << ", column " << ColumnIndex(error->column);
        throw std::bad_variant_access();
    }
    return std::move(std::get<BillItem>(made));
}

// A section of one metre and one piece: its total is its unit mass to three decimals.
inline BillItem SectionOf(std::u16string_view kilograms, std::u16string_view product = Angle,
                          std::u16string_view grade = u"", std::u16string_view price = u"") {
    InputTexts inputs;
    inputs[Input::SizePicked] = u"50x50x5";
    inputs[Input::UnitMass] = kilograms;
    inputs[Input::Length] = u"1";
    inputs[Input::Count] = u"1";
    return Made(BillItem::Make(Family::Section, std::u16string(product), std::u16string(grade),
                               std::move(inputs), std::u16string(price)));
}

} // namespace tarven
