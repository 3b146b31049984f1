// The list of a small steelwork, made through the calculation as the window makes it.
#include "tests/support/steelwork_example.h"

#include "tarven/family.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace tarven::test {
namespace {

// Taken by value, so the item can be moved out of the variant. A refusal ends the run with an
// exception, so an example with a piece missing cannot come back.
BillItem Made(std::variant<BillItem, ItemError> made) {
    if (!std::holds_alternative<BillItem>(made))
        throw std::logic_error("the steelwork example's item was refused");
    return std::move(std::get<BillItem>(made));
}

} // namespace

// The texts are passed on as they would be typed, with a decimal comma; the calculation parses
// them and decides whether to refuse. Family, price and price unit are fixed here.
BillItem PricedSection(std::u16string_view product, std::u16string_view size,
                       std::u16string_view unitMass, std::u16string_view length,
                       std::u16string_view count, std::u16string_view grade,
                       std::u16string_view element) {
    InputTexts inputs;
    inputs[Input::SizePicked] = size;
    inputs[Input::UnitMass] = unitMass;
    inputs[Input::Length] = length;
    inputs[Input::Count] = count;
    return Made(BillItem::Make(Family::Section, std::u16string(product), std::u16string(grade),
                               std::move(inputs), u"85 000", PriceUnit::Tonne,
                               std::u16string(element)));
}

// Five sections go through PricedSection. The sheet and the bar need other inputs or another
// price, so they call Make themselves, under the same throw on refusal. Elements recur apart from
// each other («Балки» second and fourth), so grouping by element has to gather pieces that are not
// neighbours.
Bill SteelworkExample() {
    InputTexts sheet;
    // A sheet is given by thickness and sides in mm, with no unit mass.
    sheet[Input::SheetThickness] = u"10";
    sheet[Input::SheetWidth] = u"1500";
    sheet[Input::SheetLength] = u"3000";
    sheet[Input::Count] = u"2";
    InputTexts bars;
    bars[Input::SizePicked] = u"12";
    // 0,888 kg/m over 11,7 m is about 10,39 kg a bar, for 40 bars.
    bars[Input::UnitMass] = u"0,888";
    bars[Input::Length] = u"11,7";
    bars[Input::Count] = u"40";
    Bill bill;
    bill.Append(PricedSection(u"Двутавр широкополочный (Ш) СТО АСЧМ 20-93", u"20Ш1", u"30,6",
                              u"4,2", u"6", u"С345", u"Колонны"));
    bill.Append(PricedSection(u"Двутавр нормальный (Б) СТО АСЧМ 20-93", u"30Б1", u"32", u"6", u"8",
                              u"С255", u"Балки"));
    bill.Append(PricedSection(u"Уголок равнополочный ГОСТ 8509-93", u"63x63x5", u"4,81", u"1,2",
                              u"24", u"С255", u"Связи"));
    bill.Append(PricedSection(u"Швеллер с параллельными полками ГОСТ 8240-97", u"16П", u"14,2",
                              u"6", u"4", u"С255", u"Балки"));
    bill.Append(Made(BillItem::Make(Family::FlatSheet, std::u16string(FlatSheetProduct), u"С345",
                                    std::move(sheet), u"85 000", PriceUnit::Tonne, u"Колонны")));
    bill.Append(Made(BillItem::Make(Family::Bar, u"А500С ГОСТ Р 52544-2006", u"", std::move(bars),
                                    u"72 500,50", PriceUnit::Tonne, u"Фундаменты")));
    bill.Append(PricedSection(u"Труба профильная квадратная ГОСТ 30245-2003", u"80x80x4", u"9,22",
                              u"3", u"10", u"С255", u"Связи"));
    return bill;
}

} // namespace tarven::test
