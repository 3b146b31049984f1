// One item of a bill: a calculation with what names the piece, its price and its cost.
#pragma once

#include "tarven/bill/bill_column.h"
#include "tarven/bill/decimal.h"
#include "tarven/bill/item_texts.h"
#include "tarven/bill/price.h"
#include "tarven/calc/mass.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace tarven {

class Bill;

// The power of ten that Decimal::Scaled takes from kilograms to tonnes.
inline constexpr int KilogramsToTonnes = -3;

// The most characters a text of an item holds: the longest shipped entry has 54.
inline constexpr std::size_t ItemTextLimit = 100;

// Whether an item can hold the text, so that every table and file it goes to
// keeps it whole: at most ItemTextLimit characters of well-formed UTF-16, no
// noncharacters (U+FFFE, U+FDD0…), no control characters but, where
// `lineFeeds`, the LF that a few catalogue entries hold.
bool IsItemText(std::u16string_view text, bool lineFeeds);

// The most digits of whole roubles in a cost, so that its text at kopecks
// keeps 15 significant digits, as every number of the program does.
inline constexpr std::size_t CostRoubleDigits = 13;

// Why an item was not made or not changed, and the column of the text at fault.
struct ItemError {
    // What an item refuses of its own, beyond the failures of its calculation.
    enum class Kind : std::uint8_t {
        NotEditable,   // the column takes no edits for this item
        NotAPriceUnit, // not one of the price units the family is sold by
        TooLarge,      // the price gives a cost of more than 15 significant digits
        BadText,       // the text is no ItemText
        TwoNumbers,    // a sheet's width and length typed as other than two numbers
    };
    // The calculation's failure names the column of its input; OutOfRange
    // names TotalMass. A price that is no number, or below zero, fails as an
    // input would.
    using Fault = std::variant<CalculationFailure, Kind>;
    Fault fault;
    BillColumn column;
    friend bool operator==(const ItemError&, const ItemError&) = default;
};

// Its masses are always those the calculation gives for its inputs: every
// item is made, and every change of an input remade, through CalculateMass.
class BillItem {
public:
    // The item of a calculation that gave its masses, with exactly those
    // masses; the calculation's failure as an error. `unitSurface` is the
    // outer surface the data gives the picked size (see Make).
    static std::variant<BillItem, ItemError> FromCalculation(const Calculation& calculation,
                                                             std::u16string product,
                                                             Decimal unitSurface = {});

    // Calculates the masses from the inputs (texts with the decimal comma).
    // The price is empty or an amount of money as PlainMoneyText reads it
    // («85 000,50»), kept in its plain form, whose cost has at most
    // CostRoubleDigits digits of roubles. The steel grade, the element, the
    // product and the size are IsItemText (the grade and the element without
    // line feeds). `unitSurface` is the outer surface of a metre of a
    // section or bar, m²/m, or of a square metre of checkered sheet, 2 for
    // its faces; zero where the data has none. A flat sheet always has its
    // faces, a profiled sheet and a piece by its dimensions never a surface.
    static std::variant<BillItem, ItemError>
    Make(Family family, std::u16string product, std::u16string steelGrade, InputTexts inputs,
         std::u16string price, PriceUnit priceUnit = PriceUnit::Tonne, std::u16string element = {},
         Decimal unitSurface = {});

    // True for the element, the steel grade, the price and its unit, and the
    // length, sheet dimensions, area and count where the family reads them.
    bool IsEditable(BillColumn column) const;

    // This item with the text of an editable column replaced, recalculated.
    // Numbers are normalised as the window's fields do (a point after a digit
    // becomes a comma, a blank input becomes 0); a blank price removes it; a
    // price unit is given by its name («м²»).
    std::variant<BillItem, ItemError> Edited(BillColumn column, std::u16string_view text) const;

    // The texts are views as long as the item lives.
    Family family() const { return family_; }
    std::u16string_view product() const { return texts_[ItemTexts::Product]; }
    std::u16string_view steelGrade() const { return texts_[ItemTexts::SteelGrade]; }
    std::u16string_view element() const { return texts_[ItemTexts::Element]; }
    // The inputs as the calculation used them.
    InputTexts inputs() const;
    std::u16string_view input(Input input) const {
        return texts_[ItemTexts::FirstInput + static_cast<std::size_t>(input)];
    }
    std::u16string_view elementMass() const { return texts_[ItemTexts::ElementMass]; }
    std::u16string_view totalMass() const { return texts_[ItemTexts::TotalMass]; }
    // The numbers of the texts are read from them, exactly: an item holds each once.
    Decimal totalKilograms() const { return Number(ItemTexts::TotalMass); }
    // The surface per metre or square metre that the item's surface is made
    // of, as Make has it; zero: the item has no surface.
    const Decimal& unitSurface() const { return unitSurface_; }
    // The outer surface of all pieces, m², exact: unitSurface × length ×
    // count, or for a sheet its faces and its four edges (2 × thickness ×
    // (width + length)) times the count.
    bool hasSurface() const { return !texts_[ItemTexts::Surface].empty(); }
    Decimal surface() const { return Number(ItemTexts::Surface); }
    std::u16string_view price() const { return texts_[ItemTexts::Price]; }
    bool hasPrice() const { return !price().empty(); }
    // Tonne while no other is given.
    PriceUnit priceUnit() const { return priceUnit_; }
    // The price times the quantity of its unit, unrounded: the total in
    // tonnes (kg / 1000), the length times the count, the area (the sheet's
    // width × length in m², or the profiled sheet's area) times the count, or
    // the count; to kopecks half away from zero; zero without a price.
    Decimal cost() const { return Number(ItemTexts::Cost); }

    // What the column shows for this item, as long as the item lives; empty
    // for the columns the family does not use and for Number, which is the
    // item's place in its list.
    std::u16string_view Text(BillColumn column) const;

    // For an item of no mass, the input that makes it so: the first dimension
    // or the count that is zero, or else the first dimension (a length too
    // small to weigh anything); nothing for an item that has a mass.
    std::optional<Input> ZeroMassInput() const;

private:
    // Saving a bill, after every change, is then mostly copying these.
    friend std::string WriteBillFile(const Bill& bill);
    // Reading a bill's file keeps the fields of a line as read where they are
    // what the item writes.
    friend std::variant<BillItem, ItemError>
    MakeWithFileFields(Family family, std::u16string_view product, std::u16string_view steelGrade,
                       InputTexts&& inputs, std::u16string_view price, PriceUnit priceUnit,
                       std::u16string_view element, const Decimal& unitSurface,
                       std::string_view fileFields);
    friend void RemakeFileFields(BillItem& item);

    BillItem() = default;
    static std::variant<BillItem, ItemError>
    MakeItem(Family family, std::u16string_view product, std::u16string_view steelGrade,
             InputTexts&& inputs, std::u16string_view price, PriceUnit priceUnit,
             std::u16string_view element, const Decimal& unitSurface, std::string_view fileFields);
    static std::variant<BillItem, ItemError>
    FromResults(Family family, const InputTexts& inputs, const MassResults& results,
                std::u16string_view product, std::u16string_view steelGrade,
                std::u16string_view price, PriceUnit priceUnit, std::u16string_view element,
                const Decimal& unitSurface, std::string_view fileFields);
    // The texts as they are with one replaced, the file's fields made anew.
    void ReplaceText(std::size_t slot, std::u16string_view text);
    using SlotTexts = std::array<std::u16string_view, ItemTexts::SlotCount>;
    // The value of the slot's text, zero for an empty one.
    Decimal Number(std::size_t slot) const;
    // Sets unitSurface_ as the family has it and gives the text of the
    // surface it makes with the inputs among the texts, where it has one.
    std::u16string SurfaceText(const SlotTexts& texts);
    // The text of the cost of this item of these texts at the price, to kopecks.
    std::u16string CostText(std::u16string_view price, const SlotTexts& texts) const;

    Family family_ = Family::Section;
    PriceUnit priceUnit_ = PriceUnit::Tonne;
    ItemTexts texts_;
    Decimal unitSurface_;
};

} // namespace tarven
