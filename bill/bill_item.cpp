// Bill items: made and remade through the calculation, priced exactly.
#include "tarven/bill/bill_item.h"

#include "item_file_fields.h"
#include "tarven/calc/by_mass.h"
#include "tarven/calc/number_text.h"

#include <algorithm>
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

BillColumn InputColumn(Input input) {
    switch (input) {
    case Input::SizePicked:
    case Input::SheetThickness:
        return BillColumn::Size;
    case Input::UnitMass:
        return BillColumn::UnitMass;
    case Input::Length:
        return BillColumn::Length;
    case Input::SheetWidth:
        return BillColumn::SheetWidth;
    case Input::SheetLength:
        return BillColumn::SheetLength;
    case Input::Area:
        return BillColumn::Area;
    case Input::Count:
        break;
    }
    return BillColumn::Count;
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

// The price in its plain form, or the error of its text; a blank price is none.
// Amounts as people type them («85 000,50») are taken, and every number the
// calculation reads, as files of earlier versions hold them.
std::variant<std::u16string, ItemError> ReadPrice(std::u16string_view price) {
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
Decimal Exact(const std::u16string& text) {
    return Decimal::FromText(text, DecimalComma).value_or(Decimal{});
}

constexpr int MillimetresSquaredToMetres = -6;

constexpr int KopeckDecimals = 2;

// A sheet's two faces, m² a square metre of it; its edges come on top.
const Decimal& SheetFaces() {
    static const Decimal faces = *Decimal::FromText(u"2", DecimalComma);
    return faces;
}

} // namespace

bool IsItemText(std::u16string_view text, bool lineFeeds) {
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
    return FromResults(calculation.family, calculation.inputs, results, std::move(product), {}, {},
                       PriceUnit::Tonne, {}, std::move(unitSurface));
}

std::variant<BillItem, ItemError> BillItem::Make(Family family, std::u16string product,
                                                 std::u16string steelGrade, InputTexts inputs,
                                                 std::u16string price, PriceUnit priceUnit,
                                                 std::u16string element, Decimal unitSurface) {
    const Calculation calculation = CalculateMass(family, std::move(inputs), DecimalComma);
    if (const std::optional<FailedInput> failed = FailureOf(calculation.outcome)) {
        return CalculationError(*failed);
    }
    const MassResults& results = std::get<MassResults>(calculation.outcome);
    return FromResults(family, calculation.inputs, results, std::move(product),
                       std::move(steelGrade), std::move(price), priceUnit, std::move(element),
                       std::move(unitSurface));
}

std::variant<BillItem, ItemError>
BillItem::FromResults(Family family, InputTexts inputs, const MassResults& results,
                      std::u16string product, std::u16string steelGrade, std::u16string price,
                      PriceUnit priceUnit, std::u16string element, Decimal unitSurface) {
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
    item.product_ = std::move(product);
    item.steelGrade_ = std::move(steelGrade);
    item.element_ = std::move(element);
    item.priceUnit_ = priceUnit;
    // The texts of inputs the family does not read are left over from other
    // families in the window; the item keeps only its own.
    for (std::size_t i = 0; i < InputCount; ++i) {
        const auto input = static_cast<Input>(i);
        if (std::ranges::find(familyInputs, input) != familyInputs.end()) {
            item.inputs_[input] = std::move(inputs[input]);
        }
    }
    item.unitSurface_ = std::move(unitSurface);
    item.SetSurface();
    item.elementMass_ = results.elementText;
    item.totalMass_ = results.totalText;
    // Exactly the total's text: the calculation writes it as NumberToText does.
    item.totalKilograms_ = Decimal::FromNumber(results.total);
    item.price_ = std::move(std::get<std::u16string>(plainPrice));
    if (item.hasPrice()) {
        item.cost_ = (Exact(item.price_) * item.PricedQuantity()).Rounded(KopeckDecimals);
        item.costText_ = item.cost_.FixedText(KopeckDecimals, DecimalComma);
        if (item.costText_.find(DecimalComma) > CostRoubleDigits) {
            return ItemError{ItemError::Kind::TooLarge, BillColumn::Price};
        }
    }
    item.fileFields_ = ItemFileFields(item);
    return item;
}

void BillItem::SetSurface() {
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
        return;
    }
    const Decimal count = Exact(inputs_[Input::Count]);
    if (WeighedByMetre(family_)) {
        surface_ = unitSurface_ * Exact(inputs_[Input::Length]) * count;
    } else {
        // A checkered sheet's size is its thickness.
        const auto thickness = Decimal::FromText(
            inputs_[family_ == Family::FlatSheet ? Input::SheetThickness : Input::SizePicked],
            DecimalComma);
        if (!thickness) {
            unitSurface_ = {};
            return;
        }
        const Decimal width = Exact(inputs_[Input::SheetWidth]);
        const Decimal length = Exact(inputs_[Input::SheetLength]);
        const Decimal faces = unitSurface_ * width * length;
        const Decimal edges = SheetFaces() * *thickness * (width + length);
        surface_ = (faces + edges).Scaled(MillimetresSquaredToMetres) * count;
    }
    surfaceText_ = surface_.Text(DecimalComma);
}

Decimal BillItem::PricedQuantity() const {
    const Decimal count = Exact(inputs_[Input::Count]);
    switch (priceUnit_) {
    case PriceUnit::Tonne:
        return totalKilograms_.Scaled(KilogramsToTonnes);
    case PriceUnit::Metre:
        return Exact(inputs_[Input::Length]) * count;
    case PriceUnit::SquareMetre:
        if (family_ == Family::ProfiledSheet) {
            return Exact(inputs_[Input::Area]) * count;
        }
        return (Exact(inputs_[Input::SheetWidth]) * Exact(inputs_[Input::SheetLength]))
                   .Scaled(MillimetresSquaredToMetres) *
               count;
    case PriceUnit::Piece:
        break;
    }
    return count;
}

std::optional<Input> BillItem::ZeroMassInput() const {
    if (!totalKilograms_.IsZero()) {
        return std::nullopt;
    }
    std::optional<Input> first;
    for (const Input input : FamilyInputs(family_)) {
        if (input == Input::SizePicked || input == Input::UnitMass ||
            input == Input::SheetThickness) {
            continue;
        }
        first = first.value_or(input);
        if (Exact(inputs_[input]).IsZero()) {
            return input;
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
               SizeWeighedByMetre(family_, inputs_[Input::SizePicked]);
    case BillColumn::SheetWidth:
    case BillColumn::SheetLength:
    case BillColumn::Area:
    case BillColumn::Count:
        return ColumnInput(family_, column).has_value();
    default:
        return false;
    }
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
        (column == BillColumn::SteelGrade ? item.steelGrade_ : item.element_) = std::move(edited);
        item.fileFields_ = ItemFileFields(item);
        return item;
    }
    if (column == BillColumn::Price) {
        return Make(family_, product_, steelGrade_, inputs_, std::move(edited), priceUnit_,
                    element_, unitSurface_);
    }
    if (column == BillColumn::PriceUnit) {
        const auto unit = PriceUnitFromName(edited);
        if (!unit) {
            return ItemError{ItemError::Kind::NotAPriceUnit, BillColumn::PriceUnit};
        }
        return Make(family_, product_, steelGrade_, inputs_, price_, *unit, element_, unitSurface_);
    }
    edited = NormalisedNumberText(edited);
    InputTexts inputs = inputs_;
    inputs[*ColumnInput(family_, column)] = std::move(edited);
    return Make(family_, product_, steelGrade_, std::move(inputs), price_, priceUnit_, element_,
                unitSurface_);
}

std::u16string_view BillItem::Text(BillColumn column) const {
    switch (column) {
    case BillColumn::Number:
        return {};
    case BillColumn::Family:
        return FamilyName(family_);
    case BillColumn::Element:
        return element_;
    case BillColumn::Product:
        return product_;
    case BillColumn::PriceUnit:
        return hasPrice() ? PriceUnitName(priceUnit_) : std::u16string_view();
    case BillColumn::SteelGrade:
        return steelGrade_;
    case BillColumn::ElementMass:
        return elementMass_;
    case BillColumn::TotalMass:
        return totalMass_;
    case BillColumn::Surface:
        return surfaceText_;
    case BillColumn::Price:
        return price_;
    case BillColumn::Cost:
        return costText_;
    default:
        break;
    }
    const auto input = ColumnInput(family_, column);
    return input ? std::u16string_view(inputs_[*input]) : std::u16string_view();
}

} // namespace tarven
