/*
 * Turns the argument list into one Arguments value, or into a message about the first mistake met.
 * ParseArguments splits an option into name and value, hands the value to Stock or ParseDecimal
 * and returns at once on an error; that a stock and a file were given is checked after the loop,
 * since options and file may come in either order. Lengths keep the decimals they were typed with,
 * because main picks the common unit only after reading the pieces.
 */
#include "arguments.h"

#include <charconv>
#include <string_view>

namespace tarven::cut::cli {

namespace {

// from_chars stops at the first character it cannot use, so `end` must also reach the end of the
// text: "12x" is refused. Zero passes; a negative or overflowing number does not.
std::optional<std::int64_t> WholeNumber(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || value < 0) {
        return std::nullopt;
    }
    return value;
}

// LENGTH[:COUNT[:PRICE]]; an empty COUNT is unlimited.
std::optional<StockArgument> Stock(std::string_view text) {
    // "6000:10:450,5" gives length 6000, 10 bars and price 45050; "6000::450" leaves `available`
    // empty.
    StockArgument stock;
    const auto first = text.find(':');
    const auto length = ParseDecimal(text.substr(0, first));
    if (!length || length->digits == 0) {
        return std::nullopt;
    }
    stock.length = *length;
    if (first == std::string_view::npos) {
        return stock;
    }
    text.remove_prefix(first + 1);
    const auto second = text.find(':');
    const std::string_view count = text.substr(0, second);
    if (!count.empty()) {
        stock.available = WholeNumber(count);
        if (!stock.available) {
            return std::nullopt;
        }
    }
    if (second != std::string_view::npos) {
        const auto price = ParseDecimal(text.substr(second + 1));
        // A third decimal could not be held in whole hundredths, and InUnits never scales down. A
        // third colon also ends up in this text, where ParseDecimal refuses it.
        if (!price || price->digits == 0 || price->decimals > 2) {
            return std::nullopt;
        }
        stock.price = InUnits(*price, 2);
    }
    return stock;
}

} // namespace

std::variant<Arguments, std::string> ParseArguments(const std::vector<std::string>& arguments) {
    Arguments parsed;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string name = arguments[i];
        std::string value;
        const bool option = name.starts_with("--");
        if (option) {
            const auto equals = name.find('=');
            if (equals != std::string::npos) {
                value = name.substr(equals + 1);
                name.resize(equals);
            } else if (i + 1 < arguments.size()) {
                // Advancing i here keeps the value from being read again as the file name.
                value = arguments[++i];
            } else {
                return "у параметра " + name + " нет значения";
            }
        }
        if (!option) {
            if (!parsed.file.empty()) {
                return "файл деталей указан дважды: " + parsed.file + " и " + name;
            }
            parsed.file = name;
        } else if (name == "--stock") {
            const auto stock = Stock(value);
            if (!stock) {
                return "--stock " + value +
                       ": нужна длина прутка в мм, за ней через двоеточие число прутков и цена";
            }
            parsed.stocks.push_back(*stock);
        } else if (name == "--kerf" || name == "--offcut") {
            const auto length = ParseDecimal(value);
            if (!length) {
                return name + " " + value + ": нужна длина в мм";
            }
            (name == "--kerf" ? parsed.kerf : parsed.offcut) = *length;
        } else if (name == "--time") {
            const auto seconds = ParseDecimal(value);
            if (seconds) {
                // Scaling to thousandths first makes the division by 1000 right for any typed
                // precision: "1,5" becomes 1500, then 1.5.
                parsed.seconds = static_cast<double>(InUnits(*seconds, MostDecimals)) / 1000.0;
            }
            if (!seconds || parsed.seconds <= 0 || parsed.seconds > 3600) {
                return "--time " + value + ": нужно время в секундах, больше нуля и не больше часа";
            }
        } else {
            return "неизвестный параметр " + name;
        }
    }
    if (parsed.stocks.empty()) {
        return "не задана длина прутка (--stock)";
    }
    if (parsed.file.empty()) {
        return "не указан файл деталей";
    }
    return parsed;
}

} // namespace tarven::cut::cli
