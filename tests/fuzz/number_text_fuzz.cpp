// Fuzz target: the number texts, read, written and normalised.
#include "tarven/calc/number_text.h"
#include "tests/fuzz/require.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace tarven::fuzz {
namespace {

// The double nearest to the value's 15 significant digits, from the C
// library's own conversions; the value itself where those digits lie beyond
// the range.
double FifteenDigitValue(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.14e", value);
    const double rounded = std::strtod(text, nullptr);
    return std::isinf(rounded) ? value : rounded;
}

// NumberToText's text of a finite value reads back to the 15-digit value,
// and is written the same again.
void RequireReadsBack(double value, char16_t separator) {
    const std::u16string text = NumberToText(value, separator);
    const auto readBack = TextToNumber(text, separator);
    Require(readBack.has_value(), "a finite value's text reads back");
    Require(*readBack == FifteenDigitValue(value), "the text reads back to the 15-digit value");
    Require(NumberToText(*readBack, separator) == text, "the value read is written the same");
}

void CheckText(const std::u16string& text, char16_t separator) {
    const auto value = TextToNumber(text, separator);
    Require(IsNumberText(text, separator) == value.has_value(),
            "IsNumberText agrees with TextToNumber");
    if (value)
        RequireReadsBack(*value, separator);
}

} // namespace
} // namespace tarven::fuzz

// The bytes are a text of as many characters (Latin-1), and their first eight,
// where there are eight, a double.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tarven;
    using fuzz::Require;
    const std::u16string text(data, data + size);
    fuzz::CheckText(text, u',');
    fuzz::CheckText(text, u'.');

    const std::u16string once = NormalisedNumberText(text);
    const std::u16string twice = NormalisedNumberText(once);
    Require(twice == once, "NormalisedNumberText is idempotent");
    if (IsNumberText(text, DecimalComma))
        Require(once == text, "NormalisedNumberText leaves a number text alone");

    double value = 0;
    if (size >= sizeof value) {
        std::memcpy(&value, data, sizeof value);
        if (std::isfinite(value)) {
            fuzz::RequireReadsBack(value, u',');
            fuzz::RequireReadsBack(value, u'.');
        }
    }
    return 0;
}
