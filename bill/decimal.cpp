// Exact decimals: reading number texts, sums, products, rounding and writing.
#include "tarven/bill/decimal.h"

#include "tarven/calc/number_text.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

namespace tarven {

namespace {

constexpr std::array<std::uint32_t, 10> PowersOfTen{
    1, 10, 100, 1'000, 10'000, 100'000, 1'000'000, 10'000'000, 100'000'000, 1'000'000'000};

// Division rounded towards minus infinity.
long long FloorDiv(long long a, long long b) {
    // C++ division cuts towards zero, which would put the powers -8 to -1 into group 0 along with
    // 0 to 8. For -2 by 9 the quotient is 0 with remainder -2, so the result is -1, and the power
    // -2 becomes place 7 of group -1.
    const long long q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

} // namespace

Decimal::Decimal(Decimal&& other) noexcept
    : lowestGroup_(std::exchange(other.lowestGroup_, 0)), far_(std::move(other.far_)),
      size_(std::exchange(other.size_, 0)), near_(std::exchange(other.near_, {})) {
    // A moved-from vector has unspecified contents, so it is emptied here; with size_ and
    // lowestGroup_ at 0 the source is then a proper zero.
    other.far_.clear();
}

Decimal& Decimal::operator=(Decimal&& other) noexcept {
    lowestGroup_ = std::exchange(other.lowestGroup_, 0);
    far_ = std::move(other.far_);
    other.far_.clear();
    size_ = std::exchange(other.size_, 0);
    near_ = std::exchange(other.near_, {});
    return *this;
}

std::optional<Decimal> Decimal::FromText(std::u16string_view text, char16_t decimalSeparator) {
    const std::optional<NumberParts> parts = ParseNumberText(text, decimalSeparator);
    if (!parts) {
        return std::nullopt;
    }
    // Every number a bill holds: no exponent and too few digits to leave the
    // range of a double, which then needs no making.
    constexpr std::size_t DigitsWithinRange = 300;
    if (parts->exponent == 0 && parts->integerDigits.size() <= DigitsWithinRange &&
        parts->fractionDigits.size() <= DigitsWithinRange) {
        Decimal value = FromDigits(parts->integerDigits, parts->fractionDigits, 0);
        // The sign counts only once the digits are known: "-0" is accepted as zero, any other
        // negative is refused.
        if (parts->negative && !value.IsZero()) {
            return std::nullopt;
        }
        return value;
    }
    // The range is the calculation's: beyond a double no number, below its
    // least subnormal zero.
    const std::optional<double> value = NumberOfParts(*parts);
    // The double serves for the range and the sign only; the value returned below is built from
    // the digits of the text, so nothing is lost to binary rounding.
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
    // written.exponent is the power of the first digit, while FromDigits wants that of the last
    // when there is no fraction. Digits 125 with exponent 1 pass on 1 - 2 = -1, which is 12.5.
    return FromDigits(std::u16string_view(digits.data(), static_cast<std::size_t>(written.count)),
                      {}, written.exponent - (written.count - 1));
}

// Unlike FromText this checks neither sign nor range, and a text that does not parse gives zero
// instead of an empty result.
Decimal Decimal::FromWrittenText(std::u16string_view text, char16_t decimalSeparator) {
    const std::optional<NumberParts> parts = ParseNumberText(text, decimalSeparator);
    if (!parts) {
        return Decimal{};
    }
    return FromDigits(parts->integerDigits, parts->fractionDigits, parts->exponent);
}

// The value is whole + fraction / 10^18, so fraction must be below 10^18. For 1 and 5 × 10^17 the
// groups are {0, 500000000, 1, 0, 0}; trimming leaves two of them with lowestGroup_ = 1 - 2 = -1.
Decimal Decimal::FromFixedPoint(std::uint64_t whole, std::uint64_t fraction) {
    constexpr std::uint64_t Base = GroupBase;
    // The fraction's 18 digits are the groups at -2 and -1; 2^64 has 20 digits: three groups.
    const std::array<std::uint32_t, 5> groups{
        static_cast<std::uint32_t>(fraction % Base), static_cast<std::uint32_t>(fraction / Base),
        static_cast<std::uint32_t>(whole % Base), static_cast<std::uint32_t>(whole / Base % Base),
        static_cast<std::uint32_t>(whole / (Base * Base))};
    std::size_t low = 0;
    std::size_t high = groups.size();
    while (high > 0 && groups[high - 1] == 0) {
        --high;
    }
    while (low < high && groups[low] == 0) {
        ++low;
    }
    Decimal value;
    if (low < high) {
        value.lowestGroup_ = static_cast<long long>(low) - 2;
        value.size_ = static_cast<std::uint32_t>(high - low);
        std::copy(groups.begin() + static_cast<std::ptrdiff_t>(low),
                  groups.begin() + static_cast<std::ptrdiff_t>(high), value.near_.begin());
    }
    return value;
}

// Zeros at both ends are skipped first, so the groups need no Trim. For "12" and "50" with
// exponent 0 the last significant digit is the 5, of power 0 - 2 + 1 = -1: group -1, offset 8.
// Three digits from offset 8 need (8 + 3 - 1) / 9 + 1 = 2 groups, which become {500000000, 12}.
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
    result.Resize(static_cast<std::size_t>((offset + significant - 1) / GroupDigits + 1));
    const std::span<std::uint32_t> groups = result.Groups();
    // From the last digit up, each worth ten times the one before within its group.
    std::size_t group = 0;
    auto within = static_cast<std::size_t>(offset);
    for (std::size_t k = last; k-- > first;) {
        groups[group] += static_cast<std::uint32_t>(digitAt(k) - u'0') * PowersOfTen[within];
        if (++within == GroupDigits) {
            within = 0;
            ++group;
        }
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
    // Zero is handled apart because its lowestGroup_ of 0 says nothing of its place and would
    // stretch the range of groups below for no gain.
    if (other.IsZero()) {
        return *this;
    }
    if (IsZero()) {
        return *this = other;
    }
    if (&other == this) {
        // The copy keeps the addend apart from the groups being rewritten; as it is another
        // object, the call recurs just once.
        const Decimal same = other;
        return *this += same;
    }
    const long long low = std::min(lowestGroup_, other.lowestGroup_);
    const long long high = std::max(lowestGroup_ + static_cast<long long>(size_),
                                    other.lowestGroup_ + static_cast<long long>(other.size_));
    if (low < lowestGroup_) {
        // Room below and the lower lowestGroup_ go together, or the value would change. For 2 +=
        // 0.5 the group {2} at 0 becomes {0, 2} at -1, and the addend's group then lines up with
        // index 0.
        InsertLowGroups(static_cast<std::size_t>(lowestGroup_ - low));
        lowestGroup_ = low;
    }
    Resize(static_cast<std::size_t>(high - low));
    const std::span<std::uint32_t> groups = Groups();
    std::uint32_t carry = 0;
    std::size_t at = static_cast<std::size_t>(other.lowestGroup_ - low);
    for (const std::uint32_t group : other.Groups()) {
        const std::uint32_t sum = groups[at] + group + carry; // below 2 × 10^9 + 1
        carry = sum >= GroupBase ? 1 : 0;
        groups[at++] = sum - carry * GroupBase;
    }
    // Above the addend's top group only the carry is left to add, and it stops at the first group
    // that does not overflow.
    for (; carry != 0 && at < groups.size(); ++at) {
        const std::uint32_t sum = groups[at] + carry;
        carry = sum >= GroupBase ? 1 : 0;
        groups[at] = sum - carry * GroupBase;
    }
    if (carry != 0) {
        Resize(size_ + std::size_t{1});
        // Groups() is asked again because Resize may have moved the groups from near_ to far_,
        // leaving the earlier span stale.
        Groups().back() = carry;
    }
    Trim(); // a sum's lowest group may come to zero: 0,5 + 0,5
    return *this;
}

// Long multiplication, a row for each group of a. 0.5 × 0.5 is 500000000² = 25 × 10^16 at group
// -2, giving cells {0, 250000000}; Trim drops the zero group and leaves 250000000 at group -1,
// which is 0.25.
Decimal operator*(const Decimal& a, const Decimal& b) {
    Decimal product;
    if (a.IsZero() || b.IsZero()) {
        return product;
    }
    product.lowestGroup_ = a.lowestGroup_ + b.lowestGroup_;
    product.Resize(a.size_ + b.size_);
    const std::span<std::uint32_t> cells = product.Groups();
    const std::span<const std::uint32_t> x = a.Groups();
    const std::span<const std::uint32_t> y = b.Groups();
    for (std::size_t i = 0; i < x.size(); ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < y.size(); ++j) {
            // At most (10^9 - 1) + (10^9 - 1)² + 10^9: within 64 bits.
            const std::uint64_t cell = cells[i + j] + std::uint64_t{x[i]} * y[j] + carry;
            cells[i + j] = static_cast<std::uint32_t>(cell % Decimal::GroupBase);
            carry = cell / Decimal::GroupBase;
        }
        // Assigned, not added: no earlier row has reached this cell, so it still holds the zero
        // that Resize gave it.
        cells[i + y.size()] = static_cast<std::uint32_t>(carry);
    }
    product.Trim();
    return product;
}

// Multiplies by 10^powerOfTen exactly, without dividing: whole groups move lowestGroup_, and the
// rest is a factor from 1 to 10^8. For 5 scaled by -1 the shift is -1 and the factor 10^8, so
// group -1 holds 500000000, which is 0.5.
Decimal Decimal::Scaled(int powerOfTen) const {
    Decimal scaled = *this;
    if (IsZero()) {
        return scaled;
    }
    const long long whole = FloorDiv(powerOfTen, GroupDigits);
    const std::uint64_t factor =
        PowersOfTen[static_cast<std::size_t>(powerOfTen - whole * GroupDigits)];
    scaled.lowestGroup_ += whole;
    if (factor == 1) {
        return scaled;
    }
    scaled.Resize(scaled.size_ + 1); // for the carry out of the highest group
    std::uint64_t carry = 0;
    for (std::uint32_t& group : scaled.Groups()) {
        const std::uint64_t cell = group * factor + carry;
        group = static_cast<std::uint32_t>(cell % GroupBase);
        carry = cell / GroupBase;
    }
    // The group added for the carry often stays zero, and the lowest may become zero too, as
    // 100000000 × 10 does.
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
    // Groups wholly below the kept place. The cap at size_ matters when the whole number lies
    // below it, as 0.006 to tens of millions or more would.
    const auto dropped = static_cast<std::size_t>(
        std::min<long long>(keepGroup - lowestGroup_, static_cast<long long>(size_)));
    const std::span<std::uint32_t> groups = rounded.Groups();
    std::fill_n(groups.begin(), dropped, 0u);
    const std::uint32_t unit =
        PowersOfTen[static_cast<std::size_t>(keep - keepGroup * GroupDigits)];
    if (dropped < groups.size()) {
        groups[dropped] -= groups[dropped] % unit;
    }
    // Must come before the addition: a value cut to nothing has to be a real zero, so that +=
    // takes the step as it is.
    rounded.Trim();
    if (up) {
        Decimal step;
        step.lowestGroup_ = keepGroup;
        step.Resize(1);
        step.Groups()[0] = unit;
        rounded += step;
    }
    return rounded;
}

// The divisor must not be zero. For 2 / 3 to two decimals, 2 is scaled to 2000, the division gives
// 666, scaling back gives 0.666, and rounding gives 0.67.
Decimal Decimal::DividedBy(std::uint32_t divisor, int decimals) const {
    // The first digit beyond those kept decides the rounding, and the floor of
    // the scaled value divided gives it exactly: floor(floor(x) / d) = floor(x / d).
    Decimal whole = Scaled(decimals + 1);
    // Dropping the groups below the units takes the floor; otherwise zero groups are put in down
    // to the units. Either way index 0 is then group 0, as the next assignment states.
    if (whole.lowestGroup_ < 0) {
        whole.EraseLowGroups(static_cast<std::size_t>(
            std::min<long long>(-whole.lowestGroup_, static_cast<long long>(whole.size_))));
    } else {
        whole.InsertLowGroups(static_cast<std::size_t>(whole.lowestGroup_));
    }
    whole.lowestGroup_ = 0;
    std::uint64_t remainder = 0;
    const std::span<std::uint32_t> groups = whole.Groups();
    for (std::size_t g = groups.size(); g-- > 0;) {
        // Below divisor × 10^9, within 64 bits.
        const std::uint64_t cell = remainder * GroupBase + groups[g];
        // The remainder carried in is below divisor, so the quotient is below 10^9 and fits its
        // group.
        groups[g] = static_cast<std::uint32_t>(cell / divisor);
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
    // power becomes that of the last digit that is not zero. For 12.5 the digits 12500000000 start
    // at power -9; eight zeros go, leaving 125 at -1, and the separator lands one digit from the
    // end.
    power += static_cast<long long>(digits.size() - 1 - last);
    digits.resize(last + 1);
    if (power >= 0) {
        digits.append(static_cast<std::size_t>(power), u'0');
        return digits;
    }
    const auto fraction = static_cast<std::size_t>(-power);
    // No digit is left for the whole part, so a zero is written and the gap filled: 5 at power -2
    // gives one zero after the separator, "0,05".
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
    // Rounded leaves at most `decimals` digits after the separator, so the unsigned subtraction
    // cannot wrap. 2.5 to three decimals has one written and gets two zeros: "2,500".
    text.append(static_cast<std::size_t>(decimals) - written, u'0');
    return text;
}

// The highest group is written without leading zeros, the others at full width: {5, 12} gives
// "12000000005". Zero would give an empty text, so callers deal with it first.
std::u16string Decimal::AllDigits() const {
    const std::span<const std::uint32_t> groups = Groups();
    std::u16string digits;
    digits.reserve(groups.size() * GroupDigits);
    for (std::size_t g = groups.size(); g-- > 0;) {
        const std::uint32_t group = groups[g];
        int width = GroupDigits;
        if (g + 1 == groups.size()) {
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

// Places outside the stored groups read as 0, so Rounded may ask for a digit far above the number.
// In 2.345 the power -3 is place 6 of group -1: 345000000 / 10^6 % 10 = 5.
int Decimal::Digit(long long power) const {
    const long long group = FloorDiv(power, GroupDigits) - lowestGroup_;
    if (group < 0 || group >= static_cast<long long>(size_)) {
        return 0;
    }
    const long long within = power - FloorDiv(power, GroupDigits) * GroupDigits;
    return static_cast<int>(Groups()[static_cast<std::size_t>(group)] /
                            PowersOfTen[static_cast<std::size_t>(within)] % 10);
}

void Decimal::Trim() {
    const std::span<const std::uint32_t> groups = Groups();
    if (groups.empty()) {
        lowestGroup_ = 0;
        return;
    }
    if (groups.front() != 0 && groups.back() != 0) {
        return;
    }
    std::size_t high = groups.size();
    while (high > 0 && groups[high - 1] == 0) {
        --high;
    }
    std::size_t low = 0;
    while (low < high && groups[low] == 0) {
        ++low;
    }
    // The high end is cut first, since `low` counts from the bottom and stays right. lowestGroup_
    // then rises by the groups erased, which keeps the value.
    Resize(high);
    EraseLowGroups(low);
    lowestGroup_ = size_ == 0 ? 0 : lowestGroup_ + static_cast<long long>(low);
}

// Up to NearGroups groups lie in near_, more in far_, and groups gained are zero. Spans taken
// earlier may be stale afterwards.
void Decimal::Resize(std::size_t size) {
    if (size == size_) {
        return;
    }
    if (size <= NearGroups && size_ <= NearGroups) {
        // Those beyond size_ are zero already.
        for (std::size_t g = size; g < size_; ++g) {
            near_[g] = 0;
        }
    } else if (size <= NearGroups) {
        std::copy_n(far_.begin(), size, near_.begin());
        far_.clear();
    } else {
        if (size_ <= NearGroups) {
            far_.assign(near_.begin(), near_.begin() + size_);
            // Leaves near_ all zero while far_ is in use, so coming back needs to copy only the
            // groups kept.
            near_.fill(0);
        }
        far_.resize(size, 0);
    }
    size_ = static_cast<std::uint32_t>(size);
}

// Moves the groups up without touching lowestGroup_, which the caller must set to match. Copying
// runs backward because source and target overlap.
void Decimal::InsertLowGroups(std::size_t count) {
    const std::size_t old = size_;
    Resize(old + count);
    const std::span<std::uint32_t> groups = Groups();
    std::copy_backward(groups.begin(), groups.begin() + static_cast<std::ptrdiff_t>(old),
                       groups.end());
    std::fill_n(groups.begin(), count, 0u);
}

void Decimal::EraseLowGroups(std::size_t count) {
    if (count == 0) {
        // Not just a shortcut: std::copy does not allow a target that starts within its source, as
        // it would for a count of 0.
        return;
    }
    const std::span<std::uint32_t> groups = Groups();
    std::copy(groups.begin() + static_cast<std::ptrdiff_t>(count), groups.end(), groups.begin());
    Resize(size_ - count);
}

bool operator==(const Decimal& a, const Decimal& b) {
    // Comparing groups one by one is enough because each value has a single trimmed form; whether
    // they lie in near_ or far_ plays no part.
    return a.lowestGroup_ == b.lowestGroup_ && std::ranges::equal(a.Groups(), b.Groups());
}

} // namespace tarven
