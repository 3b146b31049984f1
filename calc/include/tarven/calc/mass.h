// TARVEN: mass calculator of rolled steel products.
// The mass of one element and of all elements, for the five product families.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace tarven {

inline constexpr double SteelDensityKgPerM3 = 7850.0;

// The input fields of the calculation, named as the window's controls.
enum class Field : std::size_t {
    TxtDlinaFas,   // length, m (families 1 and 4)
    TxtKolvo,      // piece count (all families)
    cmbFprofile,   // selected section size (1)
    TxtMassaPM,    // section mass, kg/m (1)
    CmbList,       // selected sheet thickness, mm (2)
    TxtShir,       // sheet width, mm (2)
    TxtDlina,      // sheet length, mm (2)
    CmbRifProfile, // selected checkered-sheet thickness (3)
    TxtMassaRif,   // checkered-sheet mass, kg/m2 (3)
    Text1,         // checkered-sheet width, mm (3)
    Text2,         // checkered-sheet length, mm (3)
    CmbArmProfile, // selected bar size (4)
    TxtMassaArm,   // bar mass, kg/m (4)
    cmbProfList,   // selected profiled sheet (5)
    txtMassaProf,  // profiled-sheet mass, kg/m2 (5)
    txtDlinaProf,  // area, m2 (5)
};
inline constexpr std::size_t FieldCount = static_cast<std::size_t>(Field::txtDlinaProf) + 1;

// The control name of each field, for the window to find it by.
inline constexpr std::array<std::string_view, FieldCount> FieldNames{
    "TxtDlinaFas", "TxtKolvo",      "cmbFprofile",  "TxtMassaPM",   "CmbList", "TxtShir",
    "TxtDlina",    "CmbRifProfile", "TxtMassaRif",  "Text1",        "Text2",   "CmbArmProfile",
    "TxtMassaArm", "cmbProfList",   "txtMassaProf", "txtDlinaProf",
};

// The current text of every field; a list contributes its selected item's
// text, empty when nothing is selected.
struct FieldTexts {
    std::array<std::u16string, FieldCount> texts;
    std::u16string& operator[](Field f) { return texts[static_cast<std::size_t>(f)]; }
    const std::u16string& operator[](Field f) const { return texts[static_cast<std::size_t>(f)]; }
};

// A value of the calculation record: nothing yet, a text or a number.
using RecordValue = std::variant<std::monostate, std::u16string, double>;

// What the window keeps from one calculation to the next.
struct CalcRecord {
    RecordValue Dlina;    // length or area text
    RecordValue MassaPM;  // mass-per-metre text
    RecordValue Kolvo;    // count text
    RecordValue MassaFmt; // F: the product to three decimals, followed by "0"
    RecordValue MassaEl;  // E: the element mass
};

// The two result texts, in kilograms.
struct MassResults {
    std::u16string element;
    std::u16string total;
};

// A required input is empty: a modal message with the question icon.
struct MissingInput {
    std::u16string text;
    std::u16string title = u"Ошибка!";
    int style = 32; // question icon, OK button
};

// A text that passed the required-input test is not a number.
struct NotANumber {
    Field field;
};

// The product or the total lies beyond the range of a double.
struct OutOfRange {};

// std::monostate: the family number is none of 1 to 5, nothing happens.
using CalcOutcome = std::variant<std::monostate, MassResults, MissingInput, NotANumber, OutOfRange>;

// Turns the product into the element and total texts and records F and E.
std::variant<MassResults, NotANumber, OutOfRange> RoundMass(double product,
                                                            std::u16string_view countText,
                                                            CalcRecord& record,
                                                            char16_t decimalSeparator);

// Computes the masses of family tipProf from the field texts and updates the
// record. The element mass is the product to 15 significant digits rounded to
// three decimals, half away from zero; the total is count times element mass.
CalcOutcome RasMassa(std::int16_t tipProf, const FieldTexts& fields, CalcRecord& record,
                     char16_t decimalSeparator);

} // namespace tarven
