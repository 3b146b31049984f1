// Grouping the items of a bill and summing them exactly.
#include "tarven/bill/bill_totals.h"

#include "tarven/calc/number_text.h"

namespace tarven {

namespace {

constexpr int TonneDecimals = 3;
constexpr int SurfaceDecimals = 2;

// Up to this many groups, a look along the list is cheaper than hashing the
// name: a bill seldom has more products or grades, and most names differ in length.
constexpr std::size_t FewGroups = 16;

// The group of that name, added at the end of the list when new.
TotalGroup& GroupOf(std::vector<TotalGroup>& groups, TotalsBuilder::Places& places,
                    std::u16string_view name) {
    if (groups.size() <= FewGroups) {
        for (TotalGroup& group : groups) {
            if (group.name == name) {
                return group;
            }
        }
    } else if (const auto place = places.find(name); place != places.end()) {
        return groups[place->second];
    }
    places.emplace(name, groups.size());
    return groups.emplace_back(TotalGroup{std::u16string(name), {}, {}});
}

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

void TotalsBuilder::Add(std::size_t row, const BillItem& item) {
    const ItemShare share(item); // once for the item's three sums
    for (TotalGroup* group :
         {&GroupOf(totals_.byProduct, productGroups_, item.product()),
          &GroupOf(totals_.bySteelGrade, gradeGroups_,
                   item.steelGrade().empty() ? NoSteelGrade : item.steelGrade())}) {
        group->rows.push_back(row);
        AddShare(group->sum, share);
    }
    AddShare(totals_.all, share);
}

} // namespace tarven
