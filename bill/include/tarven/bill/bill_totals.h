// The totals of a bill: per product and standard, per steel grade, and of all items.
#pragma once

#include "tarven/bill/bill_item.h"
#include "tarven/bill/decimal.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tarven {

// The group of the items without a steel grade.
inline constexpr std::u16string_view NoSteelGrade = u"без марки";

// Sums of item totals as written, of item costs and of item surfaces, exact.
struct MassSum {
    std::size_t itemCount = 0;
    std::size_t pricedCount = 0; // the items with a price, whose costs make up `cost`
    Decimal kilograms;
    Decimal cost;
    std::size_t surfacedCount = 0; // the items with a surface, which make up `surface`
    Decimal surface;               // m²
    Decimal surfacedKilograms;     // the mass of those items, which the surface covers

    void Add(const BillItem& item);
    // kilograms / 1000 to three decimals, half away from zero.
    Decimal Tonnes() const;

    // The sums as the totals and the printed list show them.
    std::u16string KilogramsText() const; // exact, without trailing zeros: 1234,5
    std::u16string TonnesText() const;    // three decimals: 1,235
    // Two decimals, thousands apart: 130 560,00; empty when no item has a price.
    std::u16string CostText() const;
    // Two decimals, rounded once from the exact sum: 14,82; empty when no item has a surface.
    std::u16string SurfaceText() const;
    // The surface over the tonnes of the items that have one, m²/t to two
    // decimals: what painting by the tonne is priced by; empty without a
    // surface or a mass.
    std::u16string SurfacePerTonneText() const;

    friend bool operator==(const MassSum&, const MassSum&) = default;
};

struct TotalGroup {
    std::u16string name;           // the product and standard, or the steel grade
    std::vector<std::size_t> rows; // the group's items, in the order of the list
    MassSum sum;
    friend bool operator==(const TotalGroup&, const TotalGroup&) = default;
};

struct BillTotals {
    std::vector<TotalGroup> byProduct;    // in the order of each group's first item
    std::vector<TotalGroup> bySteelGrade; // the same; items without a grade under NoSteelGrade
    MassSum all;
    friend bool operator==(const BillTotals&, const BillTotals&) = default;
};

// The totals of items added one by one in the order of their list.
class TotalsBuilder {
public:
    // Where each group stands in its list, by its name; looked up by a view of the name.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::u16string_view name) const {
            return std::hash<std::u16string_view>{}(name);
        }
    };
    using Places = std::unordered_map<std::u16string, std::size_t, NameHash, std::equal_to<>>;

    void Add(std::size_t row, const BillItem& item);
    const BillTotals& totals() const { return totals_; }

private:
    BillTotals totals_;
    Places productGroups_;
    Places gradeGroups_;
};

} // namespace tarven
