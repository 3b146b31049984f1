// Price units, money texts and the VAT of a total.
#include "tarven/bill/price.h"

#include "tarven/calc/number_text.h"

#include <algorithm>
#include <array>
#include <string>

namespace tarven {

namespace {

// Indexed by the value of PriceUnit, both ways, so the order must be that of the enum; a unit
// added there needs its name at the same place here.
constexpr std::array<std::u16string_view, 4> UnitNames{u"т", u"м", u"м²", u"шт"};

// These arrays live as long as the program, so the spans PriceUnits returns over them never
// dangle.
constexpr std::array LengthUnits{PriceUnit::Tonne, PriceUnit::Metre, PriceUnit::Piece};
constexpr std::array AreaUnits{PriceUnit::Tonne, PriceUnit::SquareMetre, PriceUnit::Piece};

// The spaces people and other programs put between thousands.
bool IsGroupSpace(char16_t c) {
    // The ordinary, no-break, thin and narrow no-break spaces.
    return c == u' ' || c == u'\u00A0' || c == u'\u2009' || c == u'\u202F';
}

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

constexpr char16_t NoBreakSpace = u'\u00A0';

} // namespace

std::u16string_view PriceUnitName(PriceUnit unit) {
    return UnitNames[static_cast<std::size_t>(unit)];
}

std::optional<PriceUnit> PriceUnitFromName(std::u16string_view name) {
    // The match is exact: another case, a trailing space or a full stop gives nothing.
    const auto at = std::ranges::find(UnitNames, name);
    if (at == UnitNames.end()) {
        return std::nullopt;
    }
    return static_cast<PriceUnit>(at - UnitNames.begin());
}

std::span<const PriceUnit> PriceUnits(Family family) {
    switch (family) {
    case Family::Section:
    case Family::Bar:
    case Family::ByDimensions:
        return LengthUnits;
    case Family::FlatSheet:
    case Family::CheckeredSheet:
    case Family::ProfiledSheet:
        break;
    }
    // The sheets come here by their break; with no default case a compiler can warn of a family
    // left out of the switch.
    return AreaUnits;
}

bool IsPriceUnitOf(Family family, PriceUnit unit) {
    // The two calls return spans over the same array, so the iterators can be compared.
    return std::ranges::find(PriceUnits(family), unit) != PriceUnits(family).end();
}

std::optional<std::u16string> PlainMoneyText(std::u16string_view typed) {
    while (!typed.empty() && IsGroupSpace(typed.front())) {
        typed.remove_prefix(1);
    }
    while (!typed.empty() && IsGroupSpace(typed.back())) {
        typed.remove_suffix(1);
    }
    if (!typed.empty() && typed.front() == u'+') {
        typed.remove_prefix(1);
    }
    std::u16string plain;
    std::size_t i = 0;
    // The thousands: a group of one to three digits, then groups of three
    // after each space, or digits without any space.
    bool grouped = false;
    // Digits since the last space. In «85 000.5» it goes to 2, back to 0 at the space, then to 3,
    // and the point ends the loop with «85000» gathered.
    std::size_t groupDigits = 0;
    for (; i < typed.size(); ++i) {
        const char16_t c = typed[i];
        if (IsDigit(c)) {
            plain.push_back(c);
            ++groupDigits;
        } else if (IsGroupSpace(c)) {
            // The first group may have one to three digits, later ones exactly three, so «1234
            // 567» fails, as do two spaces in a row.
            if (groupDigits == 0 || (grouped ? groupDigits != 3 : groupDigits > 3)) {
                return std::nullopt;
            }
            grouped = true;
            groupDigits = 0;
        } else {
            break;
        }
    }
    // The last group has no space after it to check it, so «12 34» is refused here.
    if (grouped && groupDigits != 3) {
        return std::nullopt;
    }
    // Noted before a zero is put in for absent roubles: «,5» becomes «0,5», «5,» becomes «5», but
    // a comma alone is no amount.
    bool anyDigit = !plain.empty();
    if (i < typed.size() && (typed[i] == u',' || typed[i] == u'.')) {
        ++i;
        std::u16string fraction;
        for (; i < typed.size() && IsDigit(typed[i]); ++i) {
            fraction.push_back(typed[i]);
        }
        anyDigit = anyDigit || !fraction.empty();
        if (plain.empty()) {
            plain = u"0";
        }
        if (!fraction.empty()) {
            plain.push_back(DecimalComma);
            plain += fraction;
        }
    }
    // Anything left unread fails the text, such as a minus sign, a letter or a second comma.
    if (i != typed.size() || !anyDigit || !IsNumberText(plain, DecimalComma)) {
        return std::nullopt;
    }
    return plain;
}

std::u16string GroupedMoneyText(const Decimal& amount) {
    std::u16string text = amount.FixedText(2, DecimalComma);
    // `at` is the start of the part already grouped, first the comma. In «1234567,00» it goes 7,
    // 4, 1, putting spaces at 4 and then at 1. Working leftwards keeps the positions still to come
    // unshifted, and stopping at 3 leaves no space in front.
    for (auto at = text.find(DecimalComma); at > 3; at -= 3) {
        text.insert(at - 3, 1, NoBreakSpace);
    }
    return text;
}

Decimal VatIncluded(const Decimal& total, int ratePercent) {
    if (ratePercent <= 0) {
        return {};
    }
    const std::string rate = std::to_string(ratePercent);
    const Decimal times =
        *Decimal::FromText(std::u16string(rate.begin(), rate.end()), DecimalComma);
    // Multiplied first and divided once, so there is a single rounding: 130560 at 22 % is 2872320
    // / 122 = 23543,606…, that is 23543,61.
    return (total * times).DividedBy(static_cast<std::uint32_t>(100 + ratePercent), 2);
}

std::u16string VatLine(const Decimal& total, int ratePercent) {
    const std::string rate = std::to_string(ratePercent);
    return u"в том числе НДС " + std::u16string(rate.begin(), rate.end()) + u" %: " +
           GroupedMoneyText(VatIncluded(total, ratePercent)) + u" руб.";
}

} // namespace tarven
