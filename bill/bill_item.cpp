// TARVEN: mass calculator of rolled steel products.
// Bill items: made and remade through the calculation, priced exactly.
#include "tarven/bill/bill_item.h"

#include "item_file_fields.h"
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
ItemError CalculationError(const MassOutcome& outcome) {
    if (const auto* missing = std::get_if<MissingInput>(&outcome)) {
        return {ItemError::Kind::MissingInput, InputColumn(missing->input)};
    }
    if (const auto* notANumber = std::get_if<NotANumber>(&outcome)) {
        return {ItemError::Kind::NotANumber, InputColumn(notANumber->input)};
    }
    if (const auto* negative = std::get_if<NegativeInput>(&outcome)) {
        return {ItemError::Kind::Negative, InputColumn(negative->input)};
    }
    if (const auto* invalid = std::get_if<InvalidCatalogueValue>(&outcome)) {
        return {ItemError::Kind::InvalidCatalogueValue, InputColumn(invalid->input)};
    }
    return {ItemError::Kind::OutOfRange, BillColumn::TotalMass};
}

// The price as a number, or the error of its text; a blank price is none.
std::variant<std::optional<Decimal>, ItemError> ReadPrice(std::u16string_view price) {
    if (Trimmed(price).empty()) {
        return std::optional<Decimal>{};
    }
    const auto value = TextToNumber(price, DecimalComma);
    if (!value) {
        return ItemError{ItemError::Kind::NotANumber, BillColumn::Price};
    }
    if (*value < 0) {
        return ItemError{ItemError::Kind::Negative, BillColumn::Price};
    }
    return Decimal::FromText(price, DecimalComma);
}

constexpr int KopeckDecimals = 2;
constexpr int KilogramsToTonnes = -3;

} // namespace

std::variant<BillItem, ItemError> BillItem::FromCalculation(const Calculation& calculation,
                                                            std::u16string product) {
    const auto* results = std::get_if<MassResults>(&calculation.outcome);
    if (!results) {
        return CalculationError(calculation.outcome);
    }
    return FromResults(calculation.family, calculation.inputs, *results, std::move(product), {},
                       {});
}

std::variant<BillItem, ItemError> BillItem::Make(Family family, std::u16string product,
                                                 std::u16string steelGrade, InputTexts inputs,
                                                 std::u16string price) {
    const Calculation calculation = RasMassa(family, std::move(inputs), DecimalComma);
    const auto* results = std::get_if<MassResults>(&calculation.outcome);
    if (!results) {
        return CalculationError(calculation.outcome);
    }
    return FromResults(family, calculation.inputs, *results, std::move(product),
                       std::move(steelGrade), std::move(price));
}

std::variant<BillItem, ItemError>
BillItem::FromResults(Family family, InputTexts inputs, const MassResults& results,
                      std::u16string product, std::u16string steelGrade, std::u16string price) {
    const auto familyInputs = FamilyInputs(family);
    const auto priceValue = ReadPrice(price);
    if (const auto* error = std::get_if<ItemError>(&priceValue)) {
        return *error;
    }
    BillItem item;
    item.family_ = family;
    item.product_ = std::move(product);
    item.steelGrade_ = std::move(steelGrade);
    // The texts of inputs the family does not read are left over from other
    // families in the window; the item keeps only its own.
    for (std::size_t i = 0; i < InputCount; ++i) {
        const auto input = static_cast<Input>(i);
        if (std::ranges::find(familyInputs, input) != familyInputs.end()) {
            item.inputs_[input] = std::move(inputs[input]);
        }
    }
    item.elementMass_ = results.elementText;
    item.totalMass_ = results.totalText;
    // The total a calculation writes is always a number text of its own.
    item.totalKilograms_ = *Decimal::FromText(results.totalText, DecimalComma);
    if (const auto& value = std::get<std::optional<Decimal>>(priceValue)) {
        item.price_ = std::move(price);
        item.cost_ =
            (item.totalKilograms_ * *value).Scaled(KilogramsToTonnes).Rounded(KopeckDecimals);
        item.costText_ = item.cost_.FixedText(KopeckDecimals, DecimalComma);
    }
    item.fileFields_ = ItemFileFields(item);
    return item;
}

bool BillItem::IsEditable(BillColumn column) const {
    switch (column) {
    case BillColumn::SteelGrade:
    case BillColumn::Price:
        return true;
    case BillColumn::Length:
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
    if (column == BillColumn::SteelGrade) {
        BillItem item = *this;
        item.steelGrade_ = std::move(edited);
        item.fileFields_ = ItemFileFields(item);
        return item;
    }
    if (column == BillColumn::Price) {
        if (!edited.empty()) {
            T_Zpt(edited);
        }
        return Make(family_, product_, steelGrade_, inputs_, std::move(edited));
    }
    T_Zpt(edited);
    InputTexts inputs = inputs_;
    inputs[*ColumnInput(family_, column)] = std::move(edited);
    return Make(family_, product_, steelGrade_, std::move(inputs), price_);
}

std::u16string_view BillItem::Text(BillColumn column) const {
    switch (column) {
    case BillColumn::Number:
        return {};
    case BillColumn::Family:
        return FamilyName(family_);
    case BillColumn::Product:
        return product_;
    case BillColumn::SteelGrade:
        return steelGrade_;
    case BillColumn::ElementMass:
        return elementMass_;
    case BillColumn::TotalMass:
        return totalMass_;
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
