// An item's surface and cost are the exact products of its numbers, however
// many digits they have: short numbers are worked in one integer, long ones
// in Decimal, and both must give the same texts.
#include "tarven/bill/bill_item.h"
#include "tarven/bill/price.h"
#include "tarven/calc/number_text.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <variant>

namespace tarven {
namespace {

Decimal D(std::u16string_view text) {
    return *Decimal::FromText(text, DecimalComma);
}

Decimal Two() {
    return D(u"2");
}

// A non-negative number text of 1 to 21 digits, mostly short, with the
// comma anywhere or nowhere; now and then with spaces around or an exponent,
// which only Decimal reads.
std::u16string NumberText(std::mt19937_64& random, bool nonZero) {
    const std::size_t digits = random() % 3 == 0 ? 1 + random() % 36 : 1 + random() % 6;
    std::u16string text;
    for (std::size_t d = 0; d < digits; ++d) {
        text.push_back(static_cast<char16_t>(u'0' + random() % 10));
    }
    if (nonZero) {
        text.back() = u'7';
    }
    if (const std::size_t comma = random() % (digits + 3); comma <= digits) {
        text.insert(comma, 1, DecimalComma);
    }
    switch (random() % 16) {
    case 0:
        return u" " + text;
    case 1:
        return text + u"E0";
    default:
        return text;
    }
}

// The cost of the price's unit, rounded to kopecks, as Decimal works it.
std::u16string ExpectedCost(const BillItem& item, Family family) {
    const auto input = [&item](Input which) {
        return D(item.input(which));
    };
    Decimal quantity = input(Input::Count);
    switch (item.priceUnit()) {
    case PriceUnit::Tonne:
        quantity = Decimal::FromWrittenText(item.totalMass(), DecimalComma).Scaled(-3);
        break;
    case PriceUnit::Metre:
        quantity = input(Input::Length) * input(Input::Count);
        break;
    case PriceUnit::SquareMetre:
        quantity = family == Family::ProfiledSheet
                       ? input(Input::Area) * input(Input::Count)
                       : (input(Input::SheetWidth) * input(Input::SheetLength)).Scaled(-6) *
                             input(Input::Count);
        break;
    case PriceUnit::Piece:
        break;
    }
    return (D(item.price()) * quantity).FixedText(2, DecimalComma);
}

// Both faces and the four edges of every piece.
std::u16string ExpectedSheetSurface(const BillItem& item, Input thickness) {
    const auto input = [&item](Input which) {
        return D(item.input(which));
    };
    const Decimal width = input(Input::SheetWidth);
    const Decimal length = input(Input::SheetLength);
    const Decimal edges = Two() * input(thickness) * (width + length);
    return ((Two() * width * length + edges).Scaled(-6) * input(Input::Count)).Text(DecimalComma);
}

TEST(ItemNumbers, SurfaceAndCostAreTheExactProductsOfShortAndLongNumbersAlike) {
    std::mt19937_64 random(2323);
    int made = 0;
    for (int trial = 0; trial < 6'000; ++trial) {
        const Family family = CatalogueFamilies[random() % CatalogueFamilies.size()];
        const auto units = PriceUnits(family);
        const PriceUnit unit = units[random() % units.size()];
        InputTexts inputs;
        inputs[Input::Count] = NumberText(random, false);
        switch (family) {
        case Family::FlatSheet:
            inputs[Input::SheetThickness] = NumberText(random, true);
            inputs[Input::SheetWidth] = NumberText(random, false);
            inputs[Input::SheetLength] = NumberText(random, false);
            break;
        case Family::CheckeredSheet:
            inputs[Input::SizePicked] = NumberText(random, true);
            inputs[Input::UnitMass] = NumberText(random, true);
            inputs[Input::SheetWidth] = NumberText(random, false);
            inputs[Input::SheetLength] = NumberText(random, false);
            break;
        case Family::ProfiledSheet:
            inputs[Input::SizePicked] = u"С8-1150-0,5";
            inputs[Input::UnitMass] = NumberText(random, true);
            inputs[Input::Area] = NumberText(random, false);
            break;
        case Family::Section:
        case Family::Bar:
        case Family::ByDimensions:
            inputs[Input::SizePicked] = u"12";
            inputs[Input::UnitMass] = NumberText(random, true);
            inputs[Input::Length] = NumberText(random, false);
            break;
        }
        const std::u16string price = NumberText(random, false);
        const bool faces = family == Family::CheckeredSheet && random() % 2 == 0;
        const auto result = BillItem::Make(family, u"Профиль", u"", inputs, price, unit, u"",
                                           faces ? Two() : Decimal{});
        if (const auto* error = std::get_if<ItemError>(&result)) {
            // Only a cost beyond its digits, or masses beyond the range.
            if (error->fault != ItemError::Fault{ItemError::Kind::TooLarge}) {
                EXPECT_EQ(error->fault, ItemError::Fault{CalculationFailure::OutOfRange});
            }
            continue;
        }
        ++made;
        const BillItem& item = std::get<BillItem>(result);
        const std::string shown(price.begin(), price.end());
        // A price is kept as PlainMoneyText writes it, or as given where it
        // writes none but the price is a number.
        const auto first = price.find_first_not_of(u' ');
        EXPECT_EQ(item.price(), PlainMoneyText(price).value_or(price.substr(first)))
            << "price " << shown;
        EXPECT_EQ(item.Text(BillColumn::Cost), ExpectedCost(item, family))
            << "price " << shown << ", trial " << trial;
        if (family == Family::FlatSheet || faces) {
            EXPECT_EQ(item.Text(BillColumn::Surface),
                      ExpectedSheetSurface(item, family == Family::FlatSheet ? Input::SheetThickness
                                                                             : Input::SizePicked))
                << "trial " << trial;
        }
    }
    EXPECT_GT(made, 3'000); // most items are made, not refused
}

} // namespace
} // namespace tarven
