// A bill of many items of every family, for the benchmarks of the bill and its window.
#pragma once

#include "tarven/bill/bill.h"

#include <cstddef>

namespace tarven::test {

// Items of every family by turns, sixteen products, six grades, every third
// item priced, as a long job's list would hold them.
Bill BillOfMany(std::size_t count);

} // namespace tarven::test
