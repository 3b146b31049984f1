// Exact decimals: reading number texts, sums, products, rounding and writing.
#include "tarven/bill/decimal.h"

#include "tarven/calc/number_text.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace tarven {

namespace {

constexpr std::array<std::uint32_t, 10> PowersOfTen{
    1, 10, 100, 1'000, 10'000, 100'000, 1'000'000, 10'000'000, 100'000'000, 1'000'000'000};

// Division rounded towards minus infinity.
long long FloorDiv(long long a, long long b) {
    const long long q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

} // namespace

std::optional<Decimal> Decimal::FromText(std::u16string_view text, char16_t decimalSeparator) {
    const std::optional<NumberParts> parts = ParseNumberText(text, decimalSeparator);
    if (!parts) {
        return std::nullopt;
    }
    // The range is the calculation's: beyond a double no number, below its
    // least subnormal zero.
    const std::optional<double> value = NumberOfParts(*parts);
    if (!value || *value < 0) {
        return std::nullopt;
    }
    if (*value == 0) {
        return Decimal{};
    }
    return FromDigits(parts->integerDigits, parts->fractionDigits, parts->exponent);
}

Decimal Decimal::FromNumber(double value) {
    if (value == 0) {
        return Decimal{};
    }
    const NumberDigits written = WrittenDigits(value);
    std::array<char16_t, ShortestDigitLimit> digits{};
    std::copy_n(written.digits.begin(), written.count, digits.begin());
    return FromDigits(std::u16string_view(digits.data(), static_cast<std::size_t>(written.count)),
                      {}, written.exponent - (written.count - 1));
}

Decimal Decimal::FromDigits(std::u16string_view integerDigits, std::u16string_view fractionDigits,
                            long long exponent) {
    const std::size_t count = integerDigits.size() + fractionDigits.size();
    const auto digitAt = [&](std::size_t k) {
        return k < integerDigits.size() ? integerDigits[k]
                                        : fractionDigits[k - integerDigits.size()];
    };
    std::size_t first = 0;
    while (first < count && digitAt(first) == u'0') {
        ++first;
    }
    std::size_t last = count;
    while (last > first && digitAt(last - 1) == u'0') {
        --last;
    }
    Decimal result;
    if (first == last) {
        return result;
    }
    // The power of ten of the last significant digit.
    const long long power = exponent - static_cast<long long>(fractionDigits.size()) +
                            static_cast<long long>(count - last);
    result.lowestGroup_ = FloorDiv(power, GroupDigits);
    const long long offset = power - result.lowestGroup_ * GroupDigits;
    const auto significant = static_cast<long long>(last - first);
    result.groups_.assign(static_cast<std::size_t>((offset + significant - 1) / GroupDigits + 1),
                          0);
    for (long long j = 0; j < significant; ++j) {
        const long long position = offset + j;
        const auto digit =
            static_cast<std::uint32_t>(digitAt(last - 1 - static_cast<std::size_t>(j)) - u'0');
        result.groups_[static_cast<std::size_t>(position / GroupDigits)] +=
            digit * PowersOfTen[static_cast<std::size_t>(position % GroupDigits)];
    }
    return result;
}

std::optional<double> Decimal::ToDouble() const {
    if (IsZero()) {
        return 0.0;
    }
    const std::u16string digits = AllDigits();
    return NumberOfParts({false, digits, {}, lowestGroup_ * GroupDigits});
}

Decimal& Decimal::operator+=(const Decimal& other) {
    if (other.IsZero()) {
        return *this;
    }
    if (IsZero()) {
        return *this = other;
    }
    const long long low = std::min(lowestGroup_, other.lowestGroup_);
    const long long high =
        std::max(lowestGroup_ + static_cast<long long>(groups_.size()),
                 other.lowestGroup_ + static_cast<long long>(other.groups_.size()));
    if (low < lowestGroup_) {
        groups_.insert(groups_.begin(), static_cast<std::size_t>(lowestGroup_ - low), 0);
        lowestGroup_ = low;
    }
    groups_.resize(static_cast<std::size_t>(high - low), 0);
    std::uint32_t carry = 0;
    std::size_t at = static_cast<std::size_t>(other.lowestGroup_ - low);
    for (const std::uint32_t group : other.groups_) {
        const std::uint32_t sum = groups_[at] + group + carry; // below 2 × 10^9 + 1
        carry = sum >= GroupBase ? 1 : 0;
        groups_[at++] = sum - carry * GroupBase;
    }
    for (; carry != 0 && at < groups_.size(); ++at) {
        const std::uint32_t sum = groups_[at] + carry;
        carry = sum >= GroupBase ? 1 : 0;
        groups_[at] = sum - carry * GroupBase;
    }
    if (carry != 0) {
        groups_.push_back(carry);
    }
    Trim();
    return *this;
}

Decimal operator*(const Decimal& a, const Decimal& b) {
    Decimal product;
    if (a.IsZero() || b.IsZero()) {
        return product;
    }
    product.lowestGroup_ = a.lowestGroup_ + b.lowestGroup_;
    product.groups_.assign(a.groups_.size() + b.groups_.size(), 0);
    for (std::size_t i = 0; i < a.groups_.size(); ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < b.groups_.size(); ++j) {
            // At most (10^9 - 1) + (10^9 - 1)² + 10^9: within 64 bits.
            const std::uint64_t cell =
                product.groups_[i + j] + std::uint64_t{a.groups_[i]} * b.groups_[j] + carry;
            product.groups_[i + j] = static_cast<std::uint32_t>(cell % Decimal::GroupBase);
            carry = cell / Decimal::GroupBase;
        }
        product.groups_[i + b.groups_.size()] = static_cast<std::uint32_t>(carry);
    }
    product.Trim();
    return product;
}

Decimal Decimal::Scaled(int powerOfTen) const {
    Decimal scaled = *this;
    if (IsZero()) {
        return scaled;
    }
    const long long whole = FloorDiv(powerOfTen, GroupDigits);
    const std::uint64_t factor =
        PowersOfTen[static_cast<std::size_t>(powerOfTen - whole * GroupDigits)];
    scaled.lowestGroup_ += whole;
    std::uint64_t carry = 0;
    for (std::uint32_t& group : scaled.groups_) {
        const std::uint64_t cell = group * factor + carry;
        group = static_cast<std::uint32_t>(cell % GroupBase);
        carry = cell / GroupBase;
    }
    if (carry != 0) {
        scaled.groups_.push_back(static_cast<std::uint32_t>(carry));
    }
    scaled.Trim();
    return scaled;
}

Decimal Decimal::Rounded(int decimals) const {
    const long long keep = -static_cast<long long>(decimals); // the lowest power kept
    if (IsZero() || lowestGroup_ * GroupDigits >= keep) {
        return *this;
    }
    // Half away from zero on a non-negative value: up exactly when the first
    // dropped digit is 5 or more.
    const bool up = Digit(keep - 1) >= 5;
    Decimal rounded = *this;
    const long long keepGroup = FloorDiv(keep, GroupDigits);
    const auto dropped = static_cast<std::size_t>(
        std::min<long long>(keepGroup - lowestGroup_, static_cast<long long>(groups_.size())));
    std::fill_n(rounded.groups_.begin(), dropped, 0u);
    if (dropped < rounded.groups_.size()) {
        const std::uint32_t unit =
            PowersOfTen[static_cast<std::size_t>(keep - keepGroup * GroupDigits)];
        rounded.groups_[dropped] -= rounded.groups_[dropped] % unit;
    }
    rounded.Trim();
    if (up) {
        Decimal step;
        step.lowestGroup_ = keepGroup;
        step.groups_.push_back(
            PowersOfTen[static_cast<std::size_t>(keep - keepGroup * GroupDigits)]);
        rounded += step;
    }
    return rounded;
}

Decimal Decimal::DividedBy(std::uint32_t divisor, int decimals) const {
    // The first digit beyond those kept decides the rounding, and the floor of
    // the scaled value divided gives it exactly: floor(floor(x) / d) = floor(x / d).
    Decimal whole = Scaled(decimals + 1);
    if (whole.lowestGroup_ < 0) {
        const auto fraction = static_cast<std::size_t>(
            std::min<long long>(-whole.lowestGroup_, static_cast<long long>(whole.groups_.size())));
        whole.groups_.erase(whole.groups_.begin(), whole.groups_.begin() + fraction);
        whole.lowestGroup_ = 0;
    } else {
        whole.groups_.insert(whole.groups_.begin(), static_cast<std::size_t>(whole.lowestGroup_),
                             0);
        whole.lowestGroup_ = 0;
    }
    std::uint64_t remainder = 0;
    for (std::size_t g = whole.groups_.size(); g-- > 0;) {
        // Below divisor × 10^9, within 64 bits.
        const std::uint64_t cell = remainder * GroupBase + whole.groups_[g];
        whole.groups_[g] = static_cast<std::uint32_t>(cell / divisor);
        remainder = cell % divisor;
    }
    whole.Trim();
    return whole.Scaled(-(decimals + 1)).Rounded(decimals);
}

std::u16string Decimal::Text(char16_t decimalSeparator) const {
    if (IsZero()) {
        return u"0";
    }
    std::u16string digits = AllDigits();
    long long power = lowestGroup_ * GroupDigits;
    const auto last = digits.find_last_not_of(u'0');
    power += static_cast<long long>(digits.size() - 1 - last);
    digits.resize(last + 1);
    if (power >= 0) {
        digits.append(static_cast<std::size_t>(power), u'0');
        return digits;
    }
    const auto fraction = static_cast<std::size_t>(-power);
    if (fraction >= digits.size()) {
        std::u16string text(u"0");
        text.push_back(decimalSeparator);
        text.append(fraction - digits.size(), u'0');
        return text + digits;
    }
    digits.insert(digits.size() - fraction, 1, decimalSeparator);
    return digits;
}

std::u16string Decimal::FixedText(int decimals, char16_t decimalSeparator) const {
    std::u16string text = Rounded(decimals).Text(decimalSeparator);
    if (decimals <= 0) {
        return text;
    }
    auto separator = text.find(decimalSeparator);
    if (separator == std::u16string::npos) {
        separator = text.size();
        text.push_back(decimalSeparator);
    }
    const std::size_t written = text.size() - separator - 1;
    text.append(static_cast<std::size_t>(decimals) - written, u'0');
    return text;
}

std::u16string Decimal::AllDigits() const {
    std::u16string digits;
    digits.reserve(groups_.size() * GroupDigits);
    for (std::size_t g = groups_.size(); g-- > 0;) {
        const std::uint32_t group = groups_[g];
        int width = GroupDigits;
        if (g + 1 == groups_.size()) {
            width = 1;
            while (width < GroupDigits && group >= PowersOfTen[static_cast<std::size_t>(width)]) {
                ++width;
            }
        }
        for (int d = width; d-- > 0;) {
            digits.push_back(static_cast<char16_t>(
                u'0' + group / PowersOfTen[static_cast<std::size_t>(d)] % 10));
        }
    }
    return digits;
}

int Decimal::Digit(long long power) const {
    const long long group = FloorDiv(power, GroupDigits) - lowestGroup_;
    if (group < 0 || group >= static_cast<long long>(groups_.size())) {
        return 0;
    }
    const long long within = power - FloorDiv(power, GroupDigits) * GroupDigits;
    return static_cast<int>(groups_[static_cast<std::size_t>(group)] /
                            PowersOfTen[static_cast<std::size_t>(within)] % 10);
}

void Decimal::Trim() {
    while (!groups_.empty() && groups_.back() == 0) {
        groups_.pop_back();
    }
    const auto firstNonZero =
        std::find_if(groups_.begin(), groups_.end(), [](std::uint32_t g) { return g != 0; });
    lowestGroup_ += firstNonZero - groups_.begin();
    groups_.erase(groups_.begin(), firstNonZero);
    if (groups_.empty()) {
        lowestGroup_ = 0;
    }
}

} // namespace tarven
