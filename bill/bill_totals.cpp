// Grouping the items of a bill and summing them exactly.
#include "tarven/bill/bill_totals.h"

#include "tarven/calc/number_text.h"

namespace tarven {

namespace {

constexpr int TonneDecimals = 3;
constexpr int SurfaceDecimals = 2;

// The group of that name, added at the end of the list when new.
TotalGroup& GroupOf(std::vector<TotalGroup>& groups, TotalsBuilder::Places& places,
                    std::u16string_view name) {
    if (const auto place = places.find(name); place != places.end()) {
        return groups[place->second];
    }
    places.emplace(name, groups.size());
    return groups.emplace_back(TotalGroup{std::u16string(name), {}, {}});
}

} // namespace

void MassSum::Add(const BillItem& item) {
    ++itemCount;
    const Decimal itemKilograms = item.totalKilograms();
    kilograms += itemKilograms;
    if (item.hasPrice()) {
        ++pricedCount;
        cost += item.cost();
    }
    if (item.hasSurface()) {
        ++surfacedCount;
        surface += item.surface();
        surfacedKilograms += itemKilograms;
    }
}

MassSum& MassSum::operator+=(const MassSum& other) {
    itemCount += other.itemCount;
    pricedCount += other.pricedCount;
    kilograms += other.kilograms;
    cost += other.cost;
    surfacedCount += other.surfacedCount;
    surface += other.surface;
    surfacedKilograms += other.surfacedKilograms;
    return *this;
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
    // The item's numbers read from its texts once, for its three sums.
    MassSum one;
    one.Add(item);
    for (TotalGroup* group :
         {&GroupOf(totals_.byProduct, productGroups_, item.product()),
          &GroupOf(totals_.bySteelGrade, gradeGroups_,
                   item.steelGrade().empty() ? NoSteelGrade : item.steelGrade())}) {
        group->rows.push_back(row);
        group->sum += one;
    }
    totals_.all += one;
}

} // namespace tarven
