/*
 * Reads the stream line by line into pieces and stops at the first bad line, returning its number
 * and a message instead of the list. A line is trimmed, split at the first semicolon and checked
 * field by field. The counter also advances on skipped lines, so reported numbers match the file
 * as an editor shows it.
 */
#include "pieces_file.h"

#include <charconv>
#include <string_view>

namespace tarven::cut::cli {

namespace {

// getline splits at \n only, so the \r of Windows line ends is still there and is dropped here.
std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

} // namespace

std::variant<std::vector<PieceLine>, LineError> ReadPieces(std::istream& in) {
    std::vector<PieceLine> pieces;
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
        std::string_view rest = text;
        // A UTF-8 byte order mark would make the first length unreadable, and the line would then
        // be skipped as a header.
        if (line == 1 && rest.starts_with("\xEF\xBB\xBF")) {
            rest.remove_prefix(3);
        }
        rest = Trimmed(rest);
        if (rest.empty()) {
            continue;
        }
        const auto separator = rest.find(';');
        const std::string_view lengthText = Trimmed(rest.substr(0, separator));
        const auto length = ParseDecimal(lengthText);
        if (!length) {
            // Tested before the separator, so a header without a semicolon is accepted too.
            if (line == 1) {
                continue;
            }
            return LineError{line, "длина «" + std::string(lengthText) +
                                       "» не число миллиметров (не больше трёх знаков после "
                                       "запятой)"};
        }
        if (separator == std::string_view::npos) {
            return LineError{line, "нет количества: строка пишется «длина;количество»"};
        }
        const std::string_view countText = Trimmed(rest.substr(separator + 1));
        std::int64_t count = 0;
        const auto [end, error] =
            std::from_chars(countText.data(), countText.data() + countText.size(), count);
        // An empty count makes from_chars report an error, and "5 шт" fails because `end` stops
        // early.
        if (error != std::errc{} || end != countText.data() + countText.size() || count <= 0) {
            return LineError{line, "количество «" + std::string(countText) +
                                       "» не целое число больше нуля"};
        }
        // ParseDecimal accepts zero, so it is refused here.
        if (length->digits == 0) {
            return LineError{line, "длина должна быть больше нуля"};
        }
        pieces.push_back({*length, count, line});
    }
    return pieces;
}

} // namespace tarven::cut::cli
