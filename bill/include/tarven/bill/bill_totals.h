// The totals of a bill: per product and standard, per steel grade, and of all items.
#pragma once

#include "tarven/bill/bill_item.h"
#include "tarven/bill/decimal.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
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
    void Add(std::size_t row, const BillItem& item);
    // Every sum brought up to date first; once they are, nothing is written,
    // so that threads that only read a list may read its totals too.
    const BillTotals& totals();

    // A sum of numbers written plainly, digits with at most one comma and at
    // most 18 digits on either side, as nearly every number of an item is:
    // whole units and 10^-18ths, kept in integers until the totals are read.
    struct PlainSum {
        std::uint64_t whole = 0;
        std::uint64_t fraction = 0; // below 10^18
    };

private:
    // What a group's sums have gained since the totals were last read.
    struct PlainSums {
        PlainSum kilograms;
        PlainSum cost;
        PlainSum surface;
        PlainSum surfacedKilograms;
        bool waiting = false; // in the list of those to bring up to date
    };
    static constexpr std::size_t RecentPlaces = 128;
    // Beside the groups of one kind: what their sums have gained, and where
    // each group stands by its name.
    struct Index {
        std::vector<PlainSums> sums;
        std::vector<std::size_t> hashes;   // of each group's name
        std::vector<std::uint32_t> places; // group + 1 at its hash's place, 0: free
        // Group + 1 of the name found last at each place of RecentPlace, 0: none.
        std::array<std::uint32_t, RecentPlaces> recent{};
        std::vector<std::uint32_t> waiting; // the groups whose sums have gained
    };
    // The group of the name, added at the end when new.
    static std::size_t GroupOf(std::vector<TotalGroup>& groups, Index& index,
                               std::u16string_view name);
    // The same by the name's hash; `recent` is its recent place, to set.
    static std::size_t FoundOrAdded(std::vector<TotalGroup>& groups, Index& index,
                                    std::u16string_view name, std::uint32_t& recent);

    BillTotals totals_;
    Index products_;
    Index grades_;
    PlainSums all_;
};

} // namespace tarven
