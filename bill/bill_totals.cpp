// Grouping the items of a bill and summing them exactly.
#include "tarven/bill/bill_totals.h"

#include "tarven/calc/number_text.h"

namespace tarven {

namespace {

constexpr int TonneDecimals = 3;

// The group of that name, added at the end of the list when new.
TotalGroup& GroupOf(std::vector<TotalGroup>& groups,
                    std::unordered_map<std::u16string, std::size_t>& places,
                    const std::u16string& name) {
    const auto [place, added] = places.try_emplace(name, groups.size());
    if (added) {
        groups.push_back(TotalGroup{name, {}, {}});
    }
    return groups[place->second];
}

} // namespace

void MassSum::Add(const BillItem& item) {
    ++itemCount;
    kilograms += item.totalKilograms();
    if (item.hasPrice()) {
        ++pricedCount;
        cost += item.cost();
    }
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

void TotalsBuilder::Add(std::size_t row, const BillItem& item) {
    static const std::u16string noGrade(NoSteelGrade);
    for (TotalGroup* group : {&GroupOf(totals_.byProduct, productGroups_, item.product()),
                              &GroupOf(totals_.bySteelGrade, gradeGroups_,
                                       item.steelGrade().empty() ? noGrade : item.steelGrade())}) {
        group->rows.push_back(row);
        group->sum.Add(item);
    }
    totals_.all.Add(item);
}

} // namespace tarven
