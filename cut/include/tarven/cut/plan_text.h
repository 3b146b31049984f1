// TARVEN: mass calculator of rolled steel products.
// How a cutting plan reads: counts of bars, lengths, and how close it is to the best.
#pragma once

#include "tarven/cut/cutting.h"

#include <cstdint>
#include <string>

namespace tarven::cut {

// "1 пруток", "3 прутка", "12 прутков".
std::string BarsText(std::int64_t bars);

// A length in units of 10^−decimals: "12000", "36,6"; no trailing zeros.
std::string LengthText(Length length, int decimals);

// What the plan's values count: bars, length in mm, or money.
struct PlanUnits {
    int lengthDecimals = 0; // a length unit is 10^−lengthDecimals mm
    int priceDecimals = 2;  // a price unit is 10^−priceDecimals руб.
};

// A value of the plan's objective: "50 прутков", "294000 мм", "8500 руб.".
std::string ObjectiveText(Objective objective, std::int64_t value, const PlanUnits& units);

// «оптимально», or «не хуже оптимума на …» by the gap to the lower bound.
std::string GapText(const Plan& plan, const PlanUnits& units);

} // namespace tarven::cut
