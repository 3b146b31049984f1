// TARVEN tests: an independent check of a cutting plan against its problem.
#pragma once

#include "tarven/cut/cutting.h"

#include <string>
#include <vector>

namespace tarven::test {

// What is wrong with the plan, one line each; empty when it is right: every
// piece cut exactly its count of times, no bar holding more than its length
// with the kerfs, no more bars of a stock than it has, offcuts and totals
// recomputed, the value as its objective counts it and not below the bound.
std::vector<std::string> PlanFaults(const cut::Problem& problem, const cut::Plan& plan);

} // namespace tarven::test
