// Exact non-negative decimal numbers, for the sums and costs of a bill.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tarven {

// A non-negative decimal number held exactly, so that 0,1 + 0,2 is 0,3 and a
// total of many items is the sum of their texts, not of their nearest doubles.
// The digits are kept in groups of nine, each group at a power of 10^9, so
// adding never shifts digits; a sum spans from its smallest to its largest
// digit, which the bill keeps within the range of the calculation's texts.
// The groups of a number of a bill (a mass, a cost, a surface, their sums and
// products) lie in the number itself; only longer spans take the heap.
class Decimal {
public:
    Decimal() = default; // zero
    Decimal(const Decimal&) = default;
    Decimal& operator=(const Decimal&) = default;
    // What is moved from is zero.
    Decimal(Decimal&& other) noexcept;
    Decimal& operator=(Decimal&& other) noexcept;

    // The value of a number text as the calculation reads it (spaces around,
    // an optional sign, digits with at most one separator, an optional
    // exponent); nothing for another text, for a negative value and for a
    // value beyond the range of a double.
    static std::optional<Decimal> FromText(std::u16string_view text, char16_t decimalSeparator);
    // The value NumberToText writes of a finite value, not below zero, exactly.
    static Decimal FromNumber(double value);
    // The value of a text that Text, FixedText or NumberToText wrote of a
    // value not below zero, exactly and whatever its size, without making a
    // double of it; zero for an empty text.
    static Decimal FromWrittenText(std::u16string_view text, char16_t decimalSeparator);
    // whole + fraction × 10^-18, the fraction below 10^18: a sum kept in
    // integers while its numbers fit them.
    static Decimal FromFixedPoint(std::uint64_t whole, std::uint64_t fraction);

    // The nearest double, ties to even; nothing beyond the range of a double.
    std::optional<double> ToDouble() const;

    Decimal& operator+=(const Decimal& other);
    friend Decimal operator+(Decimal a, const Decimal& b) { return a += b; }
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    friend bool operator==(const Decimal& a, const Decimal& b);

    // The value times 10^powerOfTen.
    Decimal Scaled(int powerOfTen) const;
    // The value to `decimals` decimals, half away from zero.
    Decimal Rounded(int decimals) const;
    // The value divided by a whole number above zero, to `decimals` decimals,
    // half away from zero, however many digits the exact quotient has.
    Decimal DividedBy(std::uint32_t divisor, int decimals) const;

    bool IsZero() const { return size_ == 0; }

    // Without exponent, group separators or trailing zeros: "1234,5", "0,003", "0".
    std::u16string Text(char16_t decimalSeparator) const;
    // Rounded to `decimals` decimals and written with exactly that many: "1234,50".
    std::u16string FixedText(int decimals, char16_t decimalSeparator) const;

private:
    static constexpr std::uint32_t GroupBase = 1'000'000'000;
    static constexpr int GroupDigits = 9;

    // integerDigits.fractionDigits × 10^exponent, each digit a character '0'…'9'.
    static Decimal FromDigits(std::u16string_view integerDigits, std::u16string_view fractionDigits,
                              long long exponent);
    // Every digit from the first significant one on, the last at 10^(9 × lowestGroup_).
    std::u16string AllDigits() const;
    // The digit at 10^power.
    int Digit(long long power) const;
    // Drops the zero groups at both ends; zero has no groups.
    void Trim();

    // The groups, least significant first, each below GroupBase; the i-th
    // stands at 10^(9 × (lowestGroup_ + i)).
    std::span<std::uint32_t> Groups() {
        return {size_ > NearGroups ? far_.data() : near_.data(), size_};
    }
    std::span<const std::uint32_t> Groups() const {
        return {size_ > NearGroups ? far_.data() : near_.data(), size_};
    }
    // Makes `size` groups: those there are up to it kept, new ones zero.
    void Resize(std::size_t size);
    // `count` zero groups put below the lowest, or the lowest `count` taken
    // away; lowestGroup_ is the caller's to set.
    void InsertLowGroups(std::size_t count);
    void EraseLowGroups(std::size_t count);

    static constexpr std::size_t NearGroups = 7;

    long long lowestGroup_ = 0;
    std::vector<std::uint32_t> far_; // the groups when more than NearGroups, else empty
    std::uint32_t size_ = 0;
    std::array<std::uint32_t, NearGroups> near_{}; // the groups up to NearGroups, the rest zero
};

} // namespace tarven
