// TARVEN: mass calculator of rolled steel products.
// The pieces file of tarven-cut: lines "length;count", a header line allowed.
#pragma once

#include "decimal_text.h"

#include <istream>
#include <string>
#include <variant>
#include <vector>

namespace tarven::cut::cli {

struct PieceLine {
    Decimal length;
    std::int64_t count = 0;
    int line = 0; // from 1
};

struct LineError {
    int line = 0;
    std::string text;
};

// Blank lines are skipped; the first line is a header when its length is not a number.
std::variant<std::vector<PieceLine>, LineError> ReadPieces(std::istream& in);

} // namespace tarven::cut::cli
