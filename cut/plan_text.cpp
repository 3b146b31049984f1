/*
 * Turns the whole-number results of a plan into Russian text. Lengths and prices are scaled by a
 * power of ten, so LengthText writes both, while counts of bars go to BarsText. GapText passes the
 * distance from value to lower bound through ObjectiveText, so the gap reads in the objective's
 * own units.
 */
#include "tarven/cut/plan_text.h"

#include <cstdlib>

namespace tarven::cut {

std::string BarsText(std::int64_t bars) {
    const std::int64_t last = std::llabs(bars) % 10;
    const std::int64_t lastTwo = std::llabs(bars) % 100;
    const char* word = "прутков";
    // The last digit picks the form except for 11 to 14: 21 takes пруток and 22 прутка, but 11, 12
    // and 111 keep прутков.
    if (last == 1 && lastTwo != 11) {
        word = "пруток";
    } else if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14)) {
        word = "прутка";
    }
    std::string text = std::to_string(bars);
    text += ' ';
    text += word;
    return text;
}

std::string LengthText(Length length, int decimals) {
    std::int64_t scale = 1;
    for (int i = 0; i < decimals; ++i) {
        scale *= 10;
    }
    const bool negative = length < 0;
    const std::int64_t magnitude = negative ? -length : length;
    // Appended: GCC 12 -Wrestrict misfires on a literal plus a string in Release.
    std::string text = negative ? "-" : "";
    text += std::to_string(magnitude / scale);
    // Adding scale keeps leading zeros: 1205 at two decimals gives 5 + 100, "105", then "05", so
    // 12,05.
    std::string fraction = std::to_string(magnitude % scale + scale).substr(1);
    while (!fraction.empty() && fraction.back() == '0') {
        fraction.pop_back();
    }
    if (!fraction.empty()) {
        text += ',';
        text += fraction;
    }
    return text;
}

std::string ObjectiveText(Objective objective, std::int64_t value, const PlanUnits& units) {
    switch (objective) {
    case Objective::BoughtLength:
        return LengthText(value, units.lengthDecimals) + " мм";
    case Objective::Price:
        return LengthText(value, units.priceDecimals) + " руб.";
    case Objective::Bars:
        break;
    }
    return BarsText(value);
}

std::string GapText(const Plan& plan, const PlanUnits& units) {
    if (plan.optimal()) {
        return "оптимально";
    }
    std::string text = "не хуже оптимума на ";
    text += ObjectiveText(plan.objective, plan.value - plan.lowerBound, units);
    return text;
}

} // namespace tarven::cut
