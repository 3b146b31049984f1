// A bill of many items of every catalogue family, for the benchmarks of the bill and its window.
#include "tests/support/bill_of_many.h"

#include <array>
#include <string_view>

namespace tarven::test {

namespace {

// The head list entries a bill is made of, by family.
constexpr std::array<std::u16string_view, 8> SectionProducts{
    u"Уголок равнополочный ГОСТ 8509-93",    u"Уголок неравнополочный ГОСТ 8510-86",
    u"Швеллер с уклоном полок ГОСТ 8240-97", u"Швеллер с параллельными полками ГОСТ 8240-97",
    u"Двутавр нормальный (Б) ГОСТ 26020-83", u"Труба профильная квадратная ГОСТ 8639-82",
    u"Труба электросварная ГОСТ 10704-91",   u"Полоса ГОСТ 103-2006",
};
constexpr std::array<std::u16string_view, 3> BarProducts{
    u"А-III (А400) ГОСТ 5781-82", u"А500С ГОСТ Р 52544-2006", u"А-I (А240) ГОСТ 5781-82"};
constexpr std::array<std::u16string_view, 6> Grades{u"Ст3сп", u"09Г2С", u"С255",
                                                    u"С345",  u"",      u"10ХСНД"};

} // namespace

// The bill depends on nothing but count: each item's fields follow from its index i, so two runs
// give the same bill and a longer bill begins with the items of a shorter one. A count of zero
// appends nothing.
Bill BillOfMany(std::size_t count) {
    Bill bill;
    for (std::size_t i = 0; i < count; ++i) {
        const Family family = CatalogueFamilies[i % CatalogueFamilies.size()];
        std::u16string_view product;
        // Fresh for each item, so that a width or length set for one family does not carry over
        // into the next item.
        InputTexts inputs;
        inputs[Input::Count] = i % 7 == 0 ? u"3" : u"12";
        // Each family in the rotation needs a case that sets the product and its own inputs;
        // without one, Make would get an empty product and the count alone.
        switch (family) {
        case Family::FlatSheet:
            product = FlatSheetProduct;
            inputs[Input::SheetThickness] = u"4";
            inputs[Input::SheetWidth] = u"1500";
            inputs[Input::SheetLength] = u"6000";
            break;
        case Family::CheckeredSheet:
            product = u"Ромбическое рифление";
            inputs[Input::SizePicked] = u"5";
            inputs[Input::UnitMass] = u"45,8";
            inputs[Input::SheetWidth] = u"1500";
            inputs[Input::SheetLength] = u"6000";
            break;
        case Family::ProfiledSheet:
            product = ProfiledSheetProduct;
            inputs[Input::SizePicked] = u"С8-1150-0,5";
            inputs[Input::UnitMass] = u"4,72";
            inputs[Input::Area] = u"2,75";
            break;
        case Family::Section:
            // The quotient grows by one with each full round of the families, so successive
            // sections take successive products: rounds 0 to 7 go through all eight and round 8
            // starts again at the first.
            product = SectionProducts[i / CatalogueFamilies.size() % SectionProducts.size()];
            inputs[Input::SizePicked] = u"63x63x5";
            inputs[Input::UnitMass] = u"4,81";
            inputs[Input::Length] = i % 2 == 0 ? u"6,5" : u"11,75";
            break;
        case Family::Bar:
            product = BarProducts[i / CatalogueFamilies.size() % BarProducts.size()];
            inputs[Input::SizePicked] = u"12";
            inputs[Input::UnitMass] = u"0,888";
            inputs[Input::Length] = u"11,7";
            break;
        case Family::ByDimensions:
            break; // not among CatalogueFamilies
        }
        // std::get throws std::bad_variant_access when Make returns something other than an item,
        // so a refused item stops the caller instead of leaving the bill short.
        bill.Append(std::get<BillItem>(BillItem::Make(family, std::u16string(product),
                                                      std::u16string(Grades[i % Grades.size()]),
                                                      inputs, i % 3 == 0 ? u"85000" : u"")));
    }
    return bill;
}

} // namespace tarven::test
