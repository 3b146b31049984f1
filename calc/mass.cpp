// TARVEN: mass calculator of rolled steel products.
// The five family formulas, the required inputs and the rounding of the element mass.
#include "tarven/calc/mass.h"

#include "tarven/calc/number_text.h"
#include "tarven/calc/significant_digits.h"

#include <cmath>
#include <optional>
#include <string>

namespace tarven {

namespace {

constexpr double DensityKgPerMm3 = 7.85e-6;
constexpr int MmPerMetre = 1000;

using Operands = std::array<double, 3>;

struct Family {
    std::array<Field, 3> required;
    std::u16string_view missingMessage;
    // In the order of the formula: the unit mass or thickness first, then the
    // dimensions; the first that is not a number is the one reported.
    std::array<Field, 3> operands;
    std::size_t operandCount;
    double (*product)(const Operands&);
    std::optional<Field> keptAsDlina;
    std::optional<Field> keptAsMassaPM;
};

constexpr std::u16string_view NotAllEntered = u"Введены не все данные!";
constexpr std::u16string_view EnterSheetSize = u"Введите размеры листа";

double MassTimesExtent(const Operands& v) {
    return v[0] * v[1];
}
double FlatSheet(const Operands& v) {
    return ((v[0] * v[1]) * v[2]) * DensityKgPerMm3;
}
double CheckeredSheet(const Operands& v) {
    return (v[0] * (v[1] / MmPerMetre)) * (v[2] / MmPerMetre);
}

// Indexed by family number − 1.
constexpr std::array<Family, 5> Families{{
    {{Field::cmbFprofile, Field::TxtDlinaFas, Field::TxtMassaPM},
     NotAllEntered,
     {Field::TxtMassaPM, Field::TxtDlinaFas},
     2,
     MassTimesExtent,
     Field::TxtDlinaFas,
     Field::TxtMassaPM},
    {{Field::CmbList, Field::TxtShir, Field::TxtDlina},
     EnterSheetSize,
     {Field::CmbList, Field::TxtShir, Field::TxtDlina},
     3,
     FlatSheet,
     std::nullopt,
     std::nullopt},
    {{Field::CmbRifProfile, Field::Text1, Field::Text2},
     EnterSheetSize,
     {Field::TxtMassaRif, Field::Text1, Field::Text2},
     3,
     CheckeredSheet,
     std::nullopt,
     std::nullopt},
    {{Field::CmbArmProfile, Field::TxtDlinaFas, Field::TxtMassaArm},
     NotAllEntered,
     {Field::TxtMassaArm, Field::TxtDlinaFas},
     2,
     MassTimesExtent,
     Field::TxtDlinaFas,
     Field::TxtMassaArm},
    {{Field::cmbProfList, Field::txtDlinaProf, Field::txtMassaProf},
     NotAllEntered,
     {Field::txtMassaProf, Field::txtDlinaProf},
     2,
     MassTimesExtent,
     Field::txtDlinaProf,
     std::nullopt},
}};

// F: the 15-significant-digit value of a finite product rounded to three
// decimals, half away from zero on those decimal digits, written with four
// decimals, the last a "0". A result of zero carries no sign.
std::u16string ThreeDecimalText(double product, char16_t decimalSeparator) {
    // Thousandths of the 15-digit value: its digits up to the third decimal,
    // then the first digit dropped decides the rounding.
    std::string thousandths;
    char firstDropped = '0';
    if (product != 0.0) {
        const SignificantDigits d = ToSignificantDigits(product);
        const int kept = d.exponent + 4; // digits down to the third decimal
        if (kept >= SignificantDigitCount) {
            thousandths.assign(d.digits.begin(), d.digits.end());
            thousandths.append(static_cast<std::size_t>(kept - SignificantDigitCount), '0');
        } else if (kept >= 0) {
            thousandths.assign(d.digits.begin(), d.digits.begin() + kept);
            firstDropped = d.digits[static_cast<std::size_t>(kept)];
        }
    }
    if (firstDropped >= '5') {
        auto it = thousandths.rbegin();
        for (; it != thousandths.rend() && *it == '9'; ++it) {
            *it = '0';
        }
        if (it == thousandths.rend()) {
            thousandths.insert(thousandths.begin(), '1');
        } else {
            ++*it;
        }
    }
    const bool isZero = thousandths.find_first_not_of('0') == std::string::npos;
    if (thousandths.size() < 4) {
        thousandths.insert(0, 4 - thousandths.size(), '0');
    }
    std::u16string text;
    text.reserve(thousandths.size() + 3);
    if (std::signbit(product) && !isZero) {
        text.push_back(u'-');
    }
    const std::size_t integerDigits = thousandths.size() - 3;
    for (std::size_t i = 0; i < thousandths.size(); ++i) {
        if (i == integerDigits) {
            text.push_back(decimalSeparator);
        }
        text.push_back(static_cast<char16_t>(thousandths[i]));
    }
    text.push_back(u'0');
    return text;
}

} // namespace

std::variant<MassResults, NotANumber, OutOfRange> RoundMass(double product,
                                                            std::u16string_view countText,
                                                            CalcRecord& record,
                                                            char16_t decimalSeparator) {
    if (!std::isfinite(product)) {
        return OutOfRange{};
    }
    std::u16string massaFmt = ThreeDecimalText(product, decimalSeparator);
    const std::optional<double> element = TextToNumber(massaFmt, decimalSeparator);
    record.MassaFmt = std::move(massaFmt);
    if (!element) {
        // Only a product next to the largest double rounds beyond it.
        return OutOfRange{};
    }
    record.MassaEl = *element;
    const std::optional<double> count = TextToNumber(countText, decimalSeparator);
    if (!count) {
        return NotANumber{Field::TxtKolvo};
    }
    const double total = *count * *element;
    if (!std::isfinite(total)) {
        return OutOfRange{};
    }
    return MassResults{NumberToText(*element, decimalSeparator),
                       NumberToText(total, decimalSeparator)};
}

CalcOutcome RasMassa(std::int16_t tipProf, const FieldTexts& fields, CalcRecord& record,
                     char16_t decimalSeparator) {
    if (tipProf < 1 || tipProf > static_cast<std::int16_t>(Families.size())) {
        return std::monostate{};
    }
    const Family& family = Families[static_cast<std::size_t>(tipProf - 1)];
    for (const Field f : family.required) {
        if (fields[f].empty()) {
            return MissingInput{std::u16string(family.missingMessage)};
        }
    }
    if (family.keptAsDlina) {
        record.Dlina = fields[*family.keptAsDlina];
    }
    if (family.keptAsMassaPM) {
        record.MassaPM = fields[*family.keptAsMassaPM];
    }
    record.Kolvo = fields[Field::TxtKolvo];

    Operands operands{};
    for (std::size_t i = 0; i < family.operandCount; ++i) {
        const std::optional<double> value =
            TextToNumber(fields[family.operands[i]], decimalSeparator);
        if (!value) {
            return NotANumber{family.operands[i]};
        }
        operands[i] = *value;
    }
    return std::visit(
        [](auto&& outcome) -> CalcOutcome { return std::move(outcome); },
        RoundMass(family.product(operands), fields[Field::TxtKolvo], record, decimalSeparator));
}

} // namespace tarven
