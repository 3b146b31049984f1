// TARVEN tests: the list of the cutting example, made as the window makes its items.
#pragma once

#include "tarven/bill/bill.h"

namespace tarven::test {

// 24 × 1,2 m and 8 × 2,7 m of angle 63x63x5; 40 × 11,7 m of rebar Ø12;
// 12 × 2,35 m and 6 × 4,1 m of square tube 80x80x4; unit masses of the shipped tree.
Bill CuttingExample();

} // namespace tarven::test
