// TARVEN: mass calculator of rolled steel products.
// The command line of tarven-cut.
#pragma once

#include "decimal_text.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace tarven::cut::cli {

inline constexpr const char* Usage =
    "Использование: tarven-cut --stock ДЛИНА[:ЧИСЛО[:ЦЕНА]] [--stock …] [--kerf РЕЗ] "
    "[--offcut ОСТАТОК] [--time СЕКУНДЫ] ДЕТАЛИ.csv\n"
    "Длины в мм; в файле строки «длина;количество».\n";

struct StockArgument {
    Decimal length;
    std::optional<std::int64_t> available;
    std::optional<std::int64_t> price; // копейки
};

struct Arguments {
    std::vector<StockArgument> stocks;
    Decimal kerf;
    Decimal offcut;
    double seconds = 2.0;
    std::string file;
};

// The arguments after the program's name; a message for the user when they are wrong.
std::variant<Arguments, std::string> ParseArguments(const std::vector<std::string>& arguments);

} // namespace tarven::cut::cli
