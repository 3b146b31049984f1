// Bill items: made and remade through the calculation, priced exactly.
#include "tarven/bill/bill_item.h"

#include "item_file_fields.h"
#include "short_decimal.h"
#include "tarven/calc/by_mass.h"
#include "tarven/calc/number_text.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

namespace tarven {

namespace {

std::u16string Trimmed(std::u16string_view text) {
    const auto first = text.find_first_not_of(u' ');
    if (first == std::u16string_view::npos) {
        return {};
    }
    return std::u16string(text.substr(first, text.find_last_not_of(u' ') - first + 1));
}

// The error of a calculation that gave no masses.
ItemError CalculationError(const FailedInput& failed) {
    return {failed.failure, failed.input ? InputColumn(*failed.input) : BillColumn::TotalMass};
}

bool IsNoncharacter(char32_t c) {
    return (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE;
}

bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// Digits, or digits, a comma and digits, as PlainMoneyText writes an amount:
// nearly every price of a list's file, already plain. Short enough to be a
// number whatever its digits.
bool IsPlainAmount(std::u16string_view price) {
    constexpr std::size_t Longest = 32;
    const auto digits = [](std::u16string_view part) {
        return !part.empty() &&
               std::ranges::all_of(part, [](char16_t c) { return c >= u'0' && c <= u'9'; });
    };
    const std::size_t comma = price.find(DecimalComma);
    if (price.size() > Longest) {
        return false;
    }
    return comma == std::u16string_view::npos
               ? digits(price)
               : digits(price.substr(0, comma)) && digits(price.substr(comma + 1));
}

// The price in its plain form, or the error of its text; a blank price is none.
// Amounts as people type them («85 000,50») are taken, and every number the
// calculation reads, as files of earlier versions hold them.
std::variant<std::u16string, ItemError> ReadPrice(std::u16string_view price) {
    if (IsPlainAmount(price)) {
        return std::u16string(price);
    }
    std::u16string trimmed = Trimmed(price);
    if (trimmed.empty()) {
        return trimmed;
    }
    if (auto plain = PlainMoneyText(trimmed)) {
        return std::move(*plain);
    }
    const auto value = TextToNumber(trimmed, DecimalComma);
    if (!value) {
        return ItemError{CalculationFailure::NotANumber, BillColumn::Price};
    }
    if (*value < 0) {
        return ItemError{CalculationFailure::Negative, BillColumn::Price};
    }
    return trimmed;
}

// An input text the calculation has read: a non-negative number.
Decimal Exact(std::u16string_view text) {
    return Decimal::FromText(text, DecimalComma).value_or(Decimal{});
}

constexpr int MillimetresSquaredToMetres = -6;

constexpr int KopeckDecimals = 2;

// A sheet's two faces, m² a square metre of it; its edges come on top.
const Decimal& SheetFaces() {
    static const Decimal faces = *Decimal::FromText(u"2", DecimalComma);
    return faces;
}

constexpr std::size_t InputSlot(Input input) {
    return ItemTexts::FirstInput + static_cast<std::size_t>(input);
}

using Texts = std::array<std::u16string_view, ItemTexts::SlotCount>;

// What one unit of the price stands for in an item of these texts, exactly:
// its inputs' numbers as `read` gives them, its total's as `readTotal` does.
template <class Number, class Read, class ReadTotal>
Number PricedQuantity(Family family, PriceUnit priceUnit, const Texts& texts, Read read,
                      ReadTotal readTotal) {
    const auto inputs = [&texts, &read](Input input) {
        return read(texts[InputSlot(input)]);
    };
    const Number count = inputs(Input::Count);
    switch (priceUnit) {
    case PriceUnit::Tonne:
        return readTotal(texts[ItemTexts::TotalMass]).Scaled(KilogramsToTonnes);
    case PriceUnit::Metre:
        return inputs(Input::Length) * count;
    case PriceUnit::SquareMetre:
        if (family == Family::ProfiledSheet) {
            return inputs(Input::Area) * count;
        }
        return (inputs(Input::SheetWidth) * inputs(Input::SheetLength))
                   .Scaled(MillimetresSquaredToMetres) *
               count;
    case PriceUnit::Piece:
        break;
    }
    return count;
}

// A sheet's outer surface, m²: its faces (`faces` a square metre) and its
// four edges, times the count; dimensions in mm.
template <class Number>
Number SheetSurface(const Number& faces, const Number& thickness, const Number& width,
                    const Number& length, const Number& count, const Number& two) {
    const Number facesOfOne = faces * width * length;
    const Number edges = two * thickness * (width + length);
    return (facesOfOne + edges).Scaled(MillimetresSquaredToMetres) * count;
}

// Where an item of a family has a column's text: one of its slots, or one
// of the texts it does not hold.
enum ColumnSource : std::uint8_t {
    NoText = ItemTexts::SlotCount, // Number, and the inputs the family does not read
    FamilyText,
    PriceUnitText,
};

// Asked for every text shown, written or compared: one table by family and column.
constexpr auto ColumnSources = [] {
    std::array<std::array<std::uint8_t, BillColumnCount>, Families.size()> table{};
    for (const Family family : Families) {
        for (std::size_t c = 0; c < BillColumnCount; ++c) {
            const auto column = static_cast<BillColumn>(c);
            std::uint8_t source = NoText;
            switch (column) {
            case BillColumn::Family:
                source = FamilyText;
                break;
            case BillColumn::PriceUnit:
                source = PriceUnitText;
                break;
            case BillColumn::Element:
                source = ItemTexts::Element;
                break;
            case BillColumn::Product:
                source = ItemTexts::Product;
                break;
            case BillColumn::SteelGrade:
                source = ItemTexts::SteelGrade;
                break;
            case BillColumn::ElementMass:
                source = ItemTexts::ElementMass;
                break;
            case BillColumn::TotalMass:
                source = ItemTexts::TotalMass;
                break;
            case BillColumn::Surface:
                source = ItemTexts::Surface;
                break;
            case BillColumn::Price:
                source = ItemTexts::Price;
                break;
            case BillColumn::Cost:
                source = ItemTexts::Cost;
                break;
            default:
                // As ColumnInput has it: GCC 12 will not read that table while making this one.
                if (const auto input = detail::AnyFamilyInput(family, column);
                    input &&
                    std::ranges::find(FamilyInputs(family), *input) != FamilyInputs(family).end()) {
                    source = static_cast<std::uint8_t>(InputSlot(*input));
                }
                break;
            }
            table[FamilyIndex(family)][c] = source;
        }
    }
    return table;
}();

// The column's text in an item of the family whose texts, by slot, are `texts`.
template <class Texts>
std::u16string_view TextOf(Family family, PriceUnit priceUnit, const Texts& texts,
                           BillColumn column) {
    const std::uint8_t source = ColumnSources[FamilyIndex(family)][ColumnIndex(column)];
    if (source < ItemTexts::SlotCount) {
        return texts[source];
    }
    switch (source) {
    case FamilyText:
        return FamilyName(family);
    case PriceUnitText:
        return texts[ItemTexts::Price].empty() ? std::u16string_view() : PriceUnitName(priceUnit);
    default:
        return {};
    }
}

// The fields after the number of the file's line of an item of these texts.
std::string FileFields(Family family, PriceUnit priceUnit,
                       const std::array<std::u16string_view, ItemTexts::SlotCount>& texts) {
    std::string fields;
    for (std::size_t c = 1; c < BillColumnCount; ++c) {
        fields.push_back(';');
        AppendField(fields, TextOf(family, priceUnit, texts, static_cast<BillColumn>(c)));
    }
    return fields;
}

// Whether every unit is printable ASCII or a letter from U+00A0 on, below
// U+8000 where four at a time (Latin, Greek, Cyrillic...), below the
// surrogates for the last few: nearly every text, told without looking at
// its characters one by one.
bool IsPrintable(std::u16string_view text) {
    constexpr auto lanes = [](std::uint64_t unit) {
        return unit * 0x0001'0001'0001'0001;
    };
    constexpr std::uint64_t High = lanes(0x8000);
    std::uint64_t faults = 0;
    std::size_t i = 0;
    for (; i + 4 <= text.size(); i += 4) {
        std::uint64_t units = 0;
        std::memcpy(&units, text.data() + i, sizeof units);
        // A unit below 0x8000 plus 0x8000 - bound carries nothing into the
        // next and has its high bit set exactly when it is at the bound or
        // above; a unit from 0x8000 on is a fault by its own high bit.
        const std::uint64_t from20 = units + lanes(0x8000 - 0x20);
        const std::uint64_t from7F = units + lanes(0x8000 - 0x7F);
        const std::uint64_t fromA0 = units + lanes(0x8000 - 0xA0);
        faults |= units | ~((from20 & ~from7F) | fromA0);
    }
    bool printable = (faults & High) == 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i];
        printable &= (c >= 0x20 && c < 0x7F) | (c >= 0xA0 && c < 0xD800);
    }
    return printable;
}

} // namespace

bool IsItemText(std::u16string_view text, bool lineFeeds) {
    if (text.size() <= ItemTextLimit && IsPrintable(text)) {
        return true;
    }
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i, ++characters) {
        char32_t c = text[i];
        if (c >= 0xD800 && c <= 0xDFFF) {
            const bool pair = c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
                              text[i + 1] <= 0xDFFF;
            if (!pair)
                return false;
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        }
        if (IsNoncharacter(c) || (IsControl(c) && !(lineFeeds && c == u'\n')))
            return false;
    }
    return characters <= ItemTextLimit;
}

std::variant<BillItem, ItemError> BillItem::FromCalculation(const Calculation& calculation,
                                                            std::u16string product,
                                                            Decimal unitSurface) {
    if (const std::optional<FailedInput> failed = FailureOf(calculation.outcome)) {
        return CalculationError(*failed);
    }
    const MassResults& results = std::get<MassResults>(calculation.outcome);
    return FromResults(calculation.family, calculation.inputs, results, product, {}, {},
                       PriceUnit::Tonne, {}, unitSurface, {});
}

std::variant<BillItem, ItemError> BillItem::Make(Family family, std::u16string product,
                                                 std::u16string steelGrade, InputTexts inputs,
                                                 std::u16string price, PriceUnit priceUnit,
                                                 std::u16string element, Decimal unitSurface) {
    return MakeItem(family, product, steelGrade, std::move(inputs), price, priceUnit, element,
                    unitSurface, {});
}

std::variant<BillItem, ItemError>
MakeWithFileFields(Family family, std::u16string_view product, std::u16string_view steelGrade,
                   InputTexts&& inputs, std::u16string_view price, PriceUnit priceUnit,
                   std::u16string_view element, const Decimal& unitSurface,
                   std::string_view fileFields) {
    return BillItem::MakeItem(family, product, steelGrade, std::move(inputs), price, priceUnit,
                              element, unitSurface, fileFields);
}

void RemakeFileFields(BillItem& item) {
    const auto texts = item.texts_.Views();
    item.texts_ = ItemTexts(texts, FileFields(item.family_, item.priceUnit_, texts));
}

std::variant<BillItem, ItemError>
BillItem::MakeItem(Family family, std::u16string_view product, std::u16string_view steelGrade,
                   InputTexts&& inputs, std::u16string_view price, PriceUnit priceUnit,
                   std::u16string_view element, const Decimal& unitSurface,
                   std::string_view fileFields) {
    const MassOutcome outcome = CalculateMassOf(family, inputs, DecimalComma);
    if (const std::optional<FailedInput> failed = FailureOf(outcome)) {
        return CalculationError(*failed);
    }
    return FromResults(family, inputs, std::get<MassResults>(outcome), product, steelGrade, price,
                       priceUnit, element, unitSurface, fileFields);
}

std::variant<BillItem, ItemError>
BillItem::FromResults(Family family, const InputTexts& inputs, const MassResults& results,
                      std::u16string_view product, std::u16string_view steelGrade,
                      std::u16string_view price, PriceUnit priceUnit, std::u16string_view element,
                      const Decimal& unitSurface, std::string_view fileFields) {
    const auto familyInputs = FamilyInputs(family);
    if (!IsItemText(product, true)) {
        return ItemError{ItemError::Kind::BadText, BillColumn::Product};
    }
    if (!IsItemText(inputs[Input::SizePicked], true)) {
        return ItemError{ItemError::Kind::BadText, BillColumn::Size};
    }
    if (!IsItemText(steelGrade, false)) {
        return ItemError{ItemError::Kind::BadText, BillColumn::SteelGrade};
    }
    if (!IsItemText(element, false)) {
        return ItemError{ItemError::Kind::BadText, BillColumn::Element};
    }
    auto plainPrice = ReadPrice(price);
    if (const auto* error = std::get_if<ItemError>(&plainPrice)) {
        return *error;
    }
    if (!IsPriceUnitOf(family, priceUnit)) {
        return ItemError{ItemError::Kind::NotAPriceUnit, BillColumn::PriceUnit};
    }
    BillItem item;
    item.family_ = family;
    item.priceUnit_ = priceUnit;
    SlotTexts texts{};
    // The texts of inputs the family does not read are left over from other
    // families in the window; the item keeps only its own.
    for (const Input input : familyInputs) {
        texts[InputSlot(input)] = inputs[input];
    }
    item.unitSurface_ = unitSurface;
    const std::u16string surfaceText = item.SurfaceText(texts);
    texts[ItemTexts::ElementMass] = results.elementText;
    texts[ItemTexts::TotalMass] = results.totalText;
    const std::u16string& plain = std::get<std::u16string>(plainPrice);
    std::u16string costText;
    if (!plain.empty()) {
        costText = item.CostText(plain, texts);
        if (costText.find(DecimalComma) > CostRoubleDigits) {
            return ItemError{ItemError::Kind::TooLarge, BillColumn::Price};
        }
    }
    texts[ItemTexts::Product] = product;
    texts[ItemTexts::SteelGrade] = steelGrade;
    texts[ItemTexts::Element] = element;
    texts[ItemTexts::Price] = plain;
    texts[ItemTexts::Cost] = costText;
    texts[ItemTexts::Surface] = surfaceText;
    std::string made;
    if (fileFields.empty()) {
        made = FileFields(family, priceUnit, texts);
        fileFields = made;
    }
    item.texts_ = ItemTexts(texts, fileFields);
    return item;
}

Decimal BillItem::Number(std::size_t slot) const {
    return Decimal::FromWrittenText(texts_[slot], DecimalComma);
}

std::u16string BillItem::SurfaceText(const SlotTexts& texts) {
    const auto inputs = [&texts](Input input) {
        return texts[InputSlot(input)];
    };
    switch (family_) {
    case Family::FlatSheet:
        unitSurface_ = SheetFaces();
        break;
    case Family::ProfiledSheet: // the tables give no developed width
    case Family::ByDimensions:
        unitSurface_ = {};
        break;
    case Family::Section:
    case Family::CheckeredSheet:
    case Family::Bar:
        break;
    }
    if (unitSurface_.IsZero()) {
        return {};
    }
    if (WeighedByMetre(family_)) {
        return (unitSurface_ * Exact(inputs(Input::Length)) * Exact(inputs(Input::Count)))
            .Text(DecimalComma);
    }
    // A checkered sheet's size is its thickness.
    const std::u16string_view thicknessText =
        inputs(family_ == Family::FlatSheet ? Input::SheetThickness : Input::SizePicked);
    // Both faces and short numbers, nearly every sheet: in one integer.
    if (unitSurface_ == SheetFaces()) {
        const auto read = [](std::u16string_view text) {
            return ShortDecimal::Of(text, DecimalComma);
        };
        const ShortDecimal two = ShortDecimal::Whole(2);
        const ShortDecimal surface =
            SheetSurface(two, read(thicknessText), read(inputs(Input::SheetWidth)),
                         read(inputs(Input::SheetLength)), read(inputs(Input::Count)), two);
        if (surface.fits()) {
            return surface.Text(DecimalComma);
        }
    }
    const auto thickness = Decimal::FromText(thicknessText, DecimalComma);
    if (!thickness) {
        unitSurface_ = {};
        return {};
    }
    return SheetSurface(unitSurface_, *thickness, Exact(inputs(Input::SheetWidth)),
                        Exact(inputs(Input::SheetLength)), Exact(inputs(Input::Count)),
                        SheetFaces())
        .Text(DecimalComma);
}

std::u16string BillItem::CostText(std::u16string_view price, const SlotTexts& texts) const {
    // Short numbers, nearly every item: in one integer.
    const auto read = [](std::u16string_view text) {
        return ShortDecimal::Of(text, DecimalComma);
    };
    const ShortDecimal cost =
        (read(price) * PricedQuantity<ShortDecimal>(family_, priceUnit_, texts, read, read))
            .Rounded(KopeckDecimals);
    if (cost.fits()) {
        return cost.FixedText(DecimalComma);
    }
    // Exactly the total's text: the calculation writes it as NumberToText does.
    const auto written = [](std::u16string_view text) {
        return Decimal::FromWrittenText(text, DecimalComma);
    };
    return (Exact(price) * PricedQuantity<Decimal>(family_, priceUnit_, texts, Exact, written))
        .FixedText(KopeckDecimals, DecimalComma);
}

InputTexts BillItem::inputs() const {
    InputTexts inputs;
    for (std::size_t i = 0; i < InputCount; ++i) {
        const auto which = static_cast<Input>(i);
        inputs[which] = input(which);
    }
    return inputs;
}

std::optional<Input> BillItem::ZeroMassInput() const {
    if (!totalKilograms().IsZero()) {
        return std::nullopt;
    }
    std::optional<Input> first;
    for (const Input which : FamilyInputs(family_)) {
        if (which == Input::SizePicked || which == Input::UnitMass ||
            which == Input::SheetThickness) {
            continue;
        }
        first = first.value_or(which);
        if (Exact(input(which)).IsZero()) {
            return which;
        }
    }
    return first;
}

bool BillItem::IsEditable(BillColumn column) const {
    switch (column) {
    case BillColumn::Element:
    case BillColumn::SteelGrade:
    case BillColumn::Price:
    case BillColumn::PriceUnit:
        return true;
    case BillColumn::Length:
        // A sheet by its dimensions has its length in mm in its size, not a piece length.
        return ColumnInput(family_, column).has_value() &&
               SizeWeighedByMetre(family_, input(Input::SizePicked));
    case BillColumn::SheetWidth:
    case BillColumn::SheetLength:
    case BillColumn::Area:
    case BillColumn::Count:
        return ColumnInput(family_, column).has_value();
    default:
        return false;
    }
}

void BillItem::ReplaceText(std::size_t slot, std::u16string_view text) {
    auto texts = texts_.Views();
    texts[slot] = text;
    texts_ = ItemTexts(texts, FileFields(family_, priceUnit_, texts));
}

std::variant<BillItem, ItemError> BillItem::Edited(BillColumn column,
                                                   std::u16string_view text) const {
    if (!IsEditable(column)) {
        return ItemError{ItemError::Kind::NotEditable, column};
    }
    std::u16string edited = Trimmed(text);
    if (column == BillColumn::SteelGrade || column == BillColumn::Element) {
        if (!IsItemText(edited, false)) {
            return ItemError{ItemError::Kind::BadText, column};
        }
        BillItem item = *this;
        item.ReplaceText(
            column == BillColumn::SteelGrade ? ItemTexts::SteelGrade : ItemTexts::Element, edited);
        return item;
    }
    if (column == BillColumn::Price) {
        return MakeItem(family_, product(), steelGrade(), inputs(), edited, priceUnit_, element(),
                        unitSurface_, {});
    }
    if (column == BillColumn::PriceUnit) {
        const auto unit = PriceUnitFromName(edited);
        if (!unit) {
            return ItemError{ItemError::Kind::NotAPriceUnit, BillColumn::PriceUnit};
        }
        return MakeItem(family_, product(), steelGrade(), inputs(), price(), *unit, element(),
                        unitSurface_, {});
    }
    edited = NormalisedNumberText(edited);
    InputTexts inputs = this->inputs();
    inputs[*ColumnInput(family_, column)] = std::move(edited);
    return MakeItem(family_, product(), steelGrade(), std::move(inputs), price(), priceUnit_,
                    element(), unitSurface_, {});
}

std::u16string_view BillItem::Text(BillColumn column) const {
    return TextOf(family_, priceUnit_, texts_, column);
}

} // namespace tarven
