// The list of a small steelwork, each piece with its grade and element: the
// example the metal schedule is worked by hand from, and its documents shown.
#pragma once

#include "tarven/bill/bill.h"

namespace tarven::test {

// Columns, beams, bracing and foundations, in the order they were entered;
// priced at 85 000 руб./т, the rebar at 72 500,50 руб./т.
Bill SteelworkExample();

} // namespace tarven::test
