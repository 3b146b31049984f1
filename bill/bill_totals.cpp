// Grouping the items of a bill and summing them exactly.
#include "tarven/bill/bill_totals.h"

#include "tarven/calc/number_text.h"

#include <array>
#include <cstring>
#include <optional>

namespace tarven {

namespace {

constexpr int TonneDecimals = 3;
constexpr int SurfaceDecimals = 2;

// The most digits on either side of the comma of a number summed in integers.
constexpr std::size_t PlainDigits = 18;
constexpr std::uint64_t FractionUnit = 1'000'000'000'000'000'000; // 10^18: one whole
// A plain sum takes whole numbers while it stays below this, 10^19.
constexpr std::uint64_t WholeLimit = 10 * FractionUnit;
constexpr auto PowersOfTen = [] {
    std::array<std::uint64_t, PlainDigits + 1> powers{1};
    for (std::size_t p = 1; p < powers.size(); ++p) {
        powers[p] = powers[p - 1] * 10;
    }
    return powers;
}();
// The places of a kind of group at first: more than a bill seldom has groups.
constexpr std::size_t FirstPlaces = 32;
constexpr int RecentBits = 7; // of a name's recent place: 128 of them

// What an item adds to a sum, its numbers read from its texts once.
struct ItemShare {
    explicit ItemShare(const BillItem& item)
        : priced(item.hasPrice()), surfaced(item.hasSurface()), kilograms(item.totalKilograms()),
          cost(priced ? item.cost() : Decimal{}), surface(surfaced ? item.surface() : Decimal{}) {}

    bool priced;
    bool surfaced;
    Decimal kilograms;
    Decimal cost;
    Decimal surface;
};

void AddShare(MassSum& sum, const ItemShare& share) {
    ++sum.itemCount;
    sum.kilograms += share.kilograms;
    if (share.priced) {
        ++sum.pricedCount;
        sum.cost += share.cost;
    }
    if (share.surfaced) {
        ++sum.surfacedCount;
        sum.surface += share.surface;
        sum.surfacedKilograms += share.kilograms;
    }
}

// An item's number as the sums take it: in integers where its text is plain,
// exactly from its text otherwise.
struct ItemNumber {
    explicit ItemNumber(std::u16string_view text) {
        if (!ReadPlain(text)) {
            exact = Decimal::FromWrittenText(text, DecimalComma);
        }
    }

    // The value of digits with at most one comma and at most PlainDigits
    // digits on either side, in `plain`; false for any other text but the
    // empty one, which is zero as FromWrittenText has it.
    bool ReadPlain(std::u16string_view text) {
        // More digits than PlainDigits wrap around, and are refused after.
        std::uint64_t value = 0;
        std::size_t comma = text.size();
        for (std::size_t at = 0; at < text.size(); ++at) {
            const auto digit = static_cast<unsigned>(text[at] - u'0');
            if (digit <= 9) {
                value = value * 10 + digit;
            } else if (text[at] == DecimalComma && comma == text.size() && at != 0) {
                comma = at;
                plain.whole = value;
                value = 0;
            } else {
                return false;
            }
        }
        if (comma == text.size()) {
            plain.whole = value;
            return text.size() <= PlainDigits;
        }
        const std::size_t fractionDigits = text.size() - comma - 1;
        if (comma > PlainDigits || fractionDigits == 0 || fractionDigits > PlainDigits) {
            return false;
        }
        plain.fraction = value * PowersOfTen[PlainDigits - fractionDigits];
        return true;
    }

    TotalsBuilder::PlainSum plain;
    std::optional<Decimal> exact; // when the text is not plain
};

// The numbers an item adds to its groups' sums, read from its texts once.
struct ItemNumbers {
    explicit ItemNumbers(const BillItem& item)
        : priced(item.hasPrice()), surfaced(item.hasSurface()), kilograms(item.totalMass()),
          cost(priced ? item.Text(BillColumn::Cost) : std::u16string_view()),
          surface(surfaced ? item.Text(BillColumn::Surface) : std::u16string_view()) {}

    bool priced;
    bool surfaced;
    ItemNumber kilograms;
    ItemNumber cost;
    ItemNumber surface;
};

// The sum of `exact` and `sum` is what it was with the number added: where
// the number is not plain, or would take `sum` past WholeLimit.
void AddExactly(Decimal& exact, TotalsBuilder::PlainSum& sum, const ItemNumber& number) {
    if (number.exact) {
        exact += *number.exact;
        return;
    }
    exact += Decimal::FromFixedPoint(sum.whole, sum.fraction);
    sum = number.plain;
}

// The same for every number, in integers where it can.
inline void AddNumber(Decimal& exact, TotalsBuilder::PlainSum& sum, const ItemNumber& number) {
    if (number.exact || sum.whole + number.plain.whole >= WholeLimit) [[unlikely]] {
        AddExactly(exact, sum, number);
        return;
    }
    sum.whole += number.plain.whole;
    sum.fraction += number.plain.fraction;
    const bool carry = sum.fraction >= FractionUnit;
    sum.fraction -= carry ? FractionUnit : 0;
    sum.whole += carry ? 1 : 0;
}

// The plain sum moved into the exact one, when the totals are read.
void TakeInto(Decimal& exact, TotalsBuilder::PlainSum& sum) {
    if (sum.whole != 0 || sum.fraction != 0) {
        exact += Decimal::FromFixedPoint(sum.whole, sum.fraction);
        sum = {};
    }
}

// The name's hash for the groups' places: cheaper than std::hash for the
// names of a bill, which are a few dozen characters, eight bytes a step.
std::size_t NameHash(std::u16string_view name) {
    constexpr std::uint64_t Mix = 0x9E3779B97F4A7C15;
    constexpr std::uint64_t OtherMix = 0xC2B2AE3D27D4EB4F;
    constexpr std::size_t UnitsAStep = 2 * sizeof(std::uint64_t) / sizeof(char16_t);
    std::uint64_t hash = name.size();
    std::uint64_t other = 0;
    std::size_t at = 0;
    for (; at + UnitsAStep <= name.size(); at += UnitsAStep) {
        std::array<std::uint64_t, 2> words{};
        std::memcpy(words.data(), name.data() + at, sizeof words);
        hash = (hash ^ words[0]) * Mix;
        other = (other ^ words[1]) * OtherMix;
    }
    constexpr std::size_t UnitsAWord = sizeof(std::uint64_t) / sizeof(char16_t);
    if (at + UnitsAWord <= name.size()) {
        std::uint64_t word = 0;
        std::memcpy(&word, name.data() + at, sizeof word);
        other ^= word * Mix;
        at += UnitsAWord;
    }
    std::uint64_t tail = 0;
    for (; at < name.size(); ++at) {
        tail = tail << 16 | name[at];
    }
    hash = (hash ^ tail ^ (other >> 29)) * Mix ^ other;
    // A multiplication carries low bits up only: the high ones folded down
    // for the places, which take the low bits.
    return static_cast<std::size_t>(hash ^ (hash >> 29) ^ (hash >> 47));
}

bool SameText(std::u16string_view a, std::u16string_view b) {
    return a.size() == b.size() &&
           std::memcmp(a.data(), b.data(), a.size() * sizeof(char16_t)) == 0;
}

// Where a name was last found among RecentPlaces, by its length and its last
// four letters, which tell apart nearly all names of a list's groups.
std::size_t RecentPlace(std::u16string_view name) {
    constexpr std::uint64_t Mix = 0x9E3779B97F4A7C15;
    constexpr std::size_t LastUnits = sizeof(std::uint64_t) / sizeof(char16_t);
    std::uint64_t last = 0;
    if (name.size() >= LastUnits) {
        std::memcpy(&last, name.data() + name.size() - LastUnits, sizeof last);
    } else {
        for (const char16_t unit : name) {
            last = last << 16 | unit;
        }
    }
    return static_cast<std::size_t>(((last ^ name.size()) * Mix) >> (64 - RecentBits));
}

} // namespace

void MassSum::Add(const BillItem& item) {
    AddShare(*this, ItemShare(item));
}

Decimal MassSum::Tonnes() const {
    return kilograms.Scaled(KilogramsToTonnes).Rounded(TonneDecimals);
}

std::u16string MassSum::KilogramsText() const {
    return kilograms.Text(DecimalComma);
}

std::u16string MassSum::TonnesText() const {
    return Tonnes().FixedText(TonneDecimals, DecimalComma);
}

std::u16string MassSum::CostText() const {
    return pricedCount == 0 ? std::u16string() : GroupedMoneyText(cost);
}

std::u16string MassSum::SurfaceText() const {
    return surfacedCount == 0 ? std::u16string() : surface.FixedText(SurfaceDecimals, DecimalComma);
}

// A rate, like every quotient of the program, taken to 15 significant digits
// first: an exact tie such as 12,125 m²/t is then rounded as written.
std::u16string MassSum::SurfacePerTonneText() const {
    const auto value = [](const Decimal& d) {
        return TextToNumber(d.Text(DecimalComma), DecimalComma);
    };
    const auto squareMetres = value(surface);
    const auto tonnes = value(surfacedKilograms.Scaled(KilogramsToTonnes));
    if (surfacedCount == 0 || !squareMetres || !tonnes || !(*tonnes > 0)) {
        return {};
    }
    const auto rate =
        Decimal::FromText(NumberToText(*squareMetres / *tonnes, DecimalComma), DecimalComma);
    return rate ? rate->FixedText(SurfaceDecimals, DecimalComma) : std::u16string();
}

std::size_t TotalsBuilder::FoundOrAdded(std::vector<TotalGroup>& groups, Index& index,
                                        std::u16string_view name, std::uint32_t& recent) {
    if (index.places.empty()) {
        index.places.assign(FirstPlaces, 0);
    }
    const std::size_t hash = NameHash(name);
    const std::size_t mask = index.places.size() - 1;
    std::size_t at = hash & mask;
    for (; index.places[at] != 0; at = (at + 1) & mask) {
        const std::size_t group = index.places[at] - 1;
        if (index.hashes[group] == hash && SameText(groups[group].name, name)) {
            recent = static_cast<std::uint32_t>(group + 1);
            return group;
        }
    }
    const std::size_t group = groups.size();
    groups.push_back(TotalGroup{std::u16string(name), {}, {}});
    index.sums.emplace_back();
    index.hashes.push_back(hash);
    index.places[at] = static_cast<std::uint32_t>(group + 1);
    if (2 * groups.size() > index.places.size()) { // at most half full, for short probes
        index.places.assign(2 * index.places.size(), 0);
        const std::size_t wider = index.places.size() - 1;
        for (std::size_t g = 0; g < groups.size(); ++g) {
            std::size_t place = index.hashes[g] & wider;
            while (index.places[place] != 0) {
                place = (place + 1) & wider;
            }
            index.places[place] = static_cast<std::uint32_t>(g + 1);
        }
    }
    recent = static_cast<std::uint32_t>(group + 1);
    return group;
}

inline std::size_t TotalsBuilder::GroupOf(std::vector<TotalGroup>& groups, Index& index,
                                          std::u16string_view name) {
    static_assert(std::size_t{1} << RecentBits == RecentPlaces);
    // Most items are of a product and grade found a little before.
    std::uint32_t& recent = index.recent[RecentPlace(name)];
    if (recent != 0 && SameText(groups[recent - 1].name, name)) [[likely]] {
        return recent - 1;
    }
    return FoundOrAdded(groups, index, name, recent);
}

void TotalsBuilder::Add(std::size_t row, const BillItem& item) {
    const ItemNumbers numbers(item); // once for the item's three sums
    const auto add = [&](MassSum& sum, PlainSums& plain) {
        ++sum.itemCount;
        AddNumber(sum.kilograms, plain.kilograms, numbers.kilograms);
        if (numbers.priced) {
            ++sum.pricedCount;
            AddNumber(sum.cost, plain.cost, numbers.cost);
        }
        if (numbers.surfaced) {
            ++sum.surfacedCount;
            AddNumber(sum.surface, plain.surface, numbers.surface);
            AddNumber(sum.surfacedKilograms, plain.surfacedKilograms, numbers.kilograms);
        }
    };
    const auto addToGroup = [&](std::vector<TotalGroup>& groups, Index& index,
                                std::u16string_view name) {
        const std::size_t group = GroupOf(groups, index, name);
        groups[group].rows.push_back(row);
        PlainSums& plain = index.sums[group];
        if (!plain.waiting) {
            plain.waiting = true;
            index.waiting.push_back(static_cast<std::uint32_t>(group));
        }
        add(groups[group].sum, plain);
    };
    addToGroup(totals_.byProduct, products_, item.product());
    addToGroup(totals_.bySteelGrade, grades_,
               item.steelGrade().empty() ? NoSteelGrade : item.steelGrade());
    add(totals_.all, all_);
    all_.waiting = true; // every item adds to it
}

const BillTotals& TotalsBuilder::totals() {
    // Up to date, the totals are only read: a list read on two threads at
    // once stays as it is.
    if (!all_.waiting) {
        return totals_;
    }
    const auto takeInto = [](MassSum& sum, PlainSums& plain) {
        TakeInto(sum.kilograms, plain.kilograms);
        TakeInto(sum.cost, plain.cost);
        TakeInto(sum.surface, plain.surface);
        TakeInto(sum.surfacedKilograms, plain.surfacedKilograms);
        plain.waiting = false;
    };
    const auto takeWaiting = [&](std::vector<TotalGroup>& groups, Index& index) {
        for (const std::uint32_t group : index.waiting) {
            takeInto(groups[group].sum, index.sums[group]);
        }
        index.waiting.clear();
    };
    takeWaiting(totals_.byProduct, products_);
    takeWaiting(totals_.bySteelGrade, grades_);
    takeInto(totals_.all, all_);
    return totals_;
}

} // namespace tarven
