/*
 * Builds a small fixed bill for the cutting example. Each row goes through Item, which fills the
 * inputs as text and has BillItem::Make turn them into an item.
 */
#include "tests/support/cutting_list.h"

#include <stdexcept>

namespace tarven::test {

namespace {

BillItem Item(Family family, std::u16string product, std::u16string size, std::u16string unitMass,
              std::u16string length, std::u16string count, std::u16string grade) {
    InputTexts inputs;
    inputs[Input::SizePicked] = std::move(size);
    inputs[Input::UnitMass] = std::move(unitMass);
    inputs[Input::Length] = std::move(length);
    inputs[Input::Count] = std::move(count);
    auto made = BillItem::Make(family, std::move(product), std::move(grade), std::move(inputs), {});
    // Make returns a variant; testing it here gives a refused row a message of its own instead of
    // the std::bad_variant_access that std::get would throw.
    if (!std::holds_alternative<BillItem>(made)) {
        throw std::logic_error("the example's item is refused");
    }
    return std::get<BillItem>(std::move(made));
}

} // namespace

Bill CuttingExample() {
    const std::u16string angle = u"Уголок равнополочный ГОСТ 8509-93";
    const std::u16string rebar = u"А-III (А400) ГОСТ 5781-82";
    const std::u16string tube = u"Труба профильная квадратная ГОСТ 30245-2003";
    Bill bill;
    // The two angle rows differ only in length and count, as do the two tube rows further down.
    // Lengths are texts with a decimal comma.
    bill.Append(Item(Family::Section, angle, u"63x63x5", u"4,81", u"1,2", u"24", u"С255"));
    bill.Append(Item(Family::Section, angle, u"63x63x5", u"4,81", u"2,7", u"8", u"С255"));
    bill.Append(Item(Family::Bar, rebar, u"12", u"0,888", u"11,7", u"40", u""));
    bill.Append(Item(Family::Section, tube, u"80x80x4", u"9,22", u"2,35", u"12", u"С255"));
    bill.Append(Item(Family::Section, tube, u"80x80x4", u"9,22", u"4,1", u"6", u"С255"));
    return bill;
}

} // namespace tarven::test
