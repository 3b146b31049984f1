// TARVEN: mass calculator of rolled steel products.
// Grouping a bill into the metal schedule's rows and adding up what is printed.
#include "tarven/bill/metal_schedule.h"

#include "tarven/bill/drawing_size.h"
#include "tarven/calc/number_text.h"

#include <algorithm>
#include <utility>

namespace tarven {

namespace {

// A shift of the decimal point, as Scaled takes it: two places to the left is one hundredth, the 1
// % of the weld metal line.
constexpr int PercentOf = -2;

using Row = MetalScheduleRow;
using Masses = std::vector<std::optional<Decimal>>;

struct SizeGroup {
    std::u16string size;
    std::vector<std::size_t> items;
};
struct GradeGroup {
    std::u16string grade;
    std::vector<SizeGroup> sizes;
};
struct ProfileGroup {
    std::u16string product;
    std::vector<GradeGroup> grades;
};

// The group of that key, added at the end when new.
template <class Group, class Key>
Group& GroupOf(std::vector<Group>& groups, Key Group::*key, std::u16string_view value) {
    // A linear search keeps the groups in the order of first use. The reference returned lasts
    // only until the next group is added to the same vector, so the caller finishes with it within
    // one item.
    const auto at = std::ranges::find(groups, value, key);
    if (at != groups.end()) {
        return *at;
    }
    Group& added = groups.emplace_back();
    added.*key = value;
    return added;
}

// The last cell, the row's total, is the sum of the element cells printed.
void AddRowTotal(Masses& masses) {
    // Stays empty when no element cell is filled, so an empty row differs from one whose masses
    // round to zero. The vector must already have its last cell.
    std::optional<Decimal> total;
    for (std::size_t e = 0; e + 1 < masses.size(); ++e) {
        if (masses[e]) {
            total = total.value_or(Decimal{}) + *masses[e];
        }
    }
    masses.back() = total;
}

// Each column the sum of the printed cells of the rows added; empty where all are.
Masses SumOf(const std::vector<Row>& rows, const std::vector<std::size_t>& adds,
             std::size_t columns) {
    // The rows added must already stand in `rows`, each with this many cells. The total column is
    // added like the others and still agrees with the sum across, since nothing is rounded here.
    Masses sum(columns);
    for (const std::size_t added : adds) {
        for (std::size_t c = 0; c < columns; ++c) {
            if (rows[added].masses[c]) {
                sum[c] = sum[c].value_or(Decimal{}) + *rows[added].masses[c];
            }
        }
    }
    return sum;
}

// A total row with its caption in the profile's column, or the grade's.
Row TotalRow(Row::Kind kind, std::u16string_view profile, std::u16string_view grade) {
    Row row;
    row.kind = kind;
    row.profile = profile;
    // A span of 0 marks a cell without a caption of its own, which for a grade or profile total
    // lies under the profile's span.
    row.profileSpan = profile.empty() ? 0 : 1;
    row.grade = grade;
    row.gradeSpan = grade.empty() ? 0 : 1;
    return row;
}

std::u16string GradeText(const std::u16string& grade, const MetalScheduleOptions& options) {
    const auto known = options.gradeStandards.find(grade);
    // A grade of no known standard, or none at all, is printed as the bill gives it.
    if (grade.empty() || known == options.gradeStandards.end()) {
        return grade;
    }
    return grade + u" " + known->second;
}

} // namespace

std::u16string MetalSchedule::MassText(const MetalScheduleRow& row, std::size_t massColumn) const {
    // A mass that rounds to zero is still printed, as zero; only a cell with no items behind it is
    // blank.
    const auto& mass = row.masses[massColumn];
    return mass ? mass->FixedText(tonneDecimals, DecimalComma) : std::u16string();
}

MetalSchedule MakeMetalSchedule(const Bill& bill, const MetalScheduleOptions& options) {
    MetalSchedule schedule;
    schedule.tonneDecimals = options.tonneDecimals;
    std::vector<std::size_t> elementOf(bill.size());
    std::vector<ProfileGroup> profiles;
    for (std::size_t item = 0; item < bill.size(); ++item) {
        const BillItem& it = bill[item];
        const std::u16string element(it.element().empty() ? NoElement : it.element());
        const auto column = std::ranges::find(schedule.elements, element);
        // Taken before the push: for a new element the distance to the end is the index it is
        // about to get, and the push may invalidate the iterator.
        elementOf[item] = static_cast<std::size_t>(column - schedule.elements.begin());
        if (column == schedule.elements.end()) {
            schedule.elements.push_back(element);
        }
        ProfileGroup& profile = GroupOf(profiles, &ProfileGroup::product, it.product());
        GradeGroup& grade = GroupOf(profile.grades, &GradeGroup::grade, it.steelGrade());
        GroupOf(grade.sizes, &SizeGroup::size, DrawingSize(it, options.sheetDimensions))
            .items.push_back(item);
    }
    // Known only after the whole bill is read, which is why grouping and making rows are two
    // passes. An empty bill has the total column alone.
    const std::size_t columns = schedule.elements.size() + 1;
    auto& rows = schedule.rows;
    std::vector<std::size_t> profileTotals;
    // Each grade's «Итого» rows under the name the summary by grades gives it.
    std::vector<std::pair<std::u16string, std::vector<std::size_t>>> byGrade;
    // One profile of one grade in two sizes gives rows 0 and 1 for the sizes, 2 for the grade's
    // total adding 0 and 1, 3 for the profile's adding 2, then 4 for the grand total adding 3, and
    // in the summary a row adding 2 again. Rows are kept by index, as references would not outlive
    // the vector's growth.
    for (const ProfileGroup& profile : profiles) {
        const std::size_t profileStart = rows.size();
        std::vector<std::size_t> gradeTotals;
        for (const GradeGroup& grade : profile.grades) {
            const std::size_t gradeStart = rows.size();
            std::vector<std::size_t> sizeRows;
            for (const SizeGroup& size : grade.sizes) {
                std::vector<std::optional<Decimal>> kilograms(schedule.elements.size());
                for (const std::size_t item : size.items) {
                    auto& sum = kilograms[elementOf[item]];
                    // Kilograms are summed unrounded: three items of 4 kg make 0,012 t and print
                    // as 0,01 at two decimals, where rounding each first would print 0.
                    sum = sum.value_or(Decimal{}) + bill[item].totalKilograms();
                }
                Row row;
                row.size = size.size;
                row.items = size.items;
                row.masses.resize(columns);
                for (std::size_t e = 0; e < kilograms.size(); ++e) {
                    if (kilograms[e]) {
                        row.masses[e] =
                            kilograms[e]->Scaled(KilogramsToTonnes).Rounded(options.tonneDecimals);
                    }
                }
                AddRowTotal(row.masses);
                sizeRows.push_back(rows.size());
                rows.push_back(std::move(row));
            }
            // The first size row exists, since a grade group is made together with its first size.
            // The span covers the size rows only, the total below having its own caption in this
            // column.
            rows[gradeStart].grade = GradeText(grade.grade, options);
            rows[gradeStart].gradeSpan = sizeRows.size();
            Row total = TotalRow(Row::Kind::GradeTotal, {}, u"Итого");
            total.masses = SumOf(rows, sizeRows, columns);
            // Moved only now, after the span and the sum have read it.
            total.adds = std::move(sizeRows);
            // Items without a grade are summed up under their product's name. A grade used in
            // several profiles has one entry here, gathering the total row of each.
            const std::u16string summaryName = grade.grade.empty() ? profile.product : grade.grade;
            auto named = std::ranges::find(
                byGrade, summaryName, &std::pair<std::u16string, std::vector<std::size_t>>::first);
            if (named == byGrade.end()) {
                named = byGrade.insert(byGrade.end(), {summaryName, {}});
            }
            // The index the total gets from the push below, so it must be noted first.
            named->second.push_back(rows.size());
            gradeTotals.push_back(rows.size());
            rows.push_back(std::move(total));
        }
        Row total = TotalRow(Row::Kind::ProfileTotal, {}, u"Всего профиля");
        total.masses = SumOf(rows, gradeTotals, columns);
        total.adds = std::move(gradeTotals);
        profileTotals.push_back(rows.size());
        rows.push_back(std::move(total));
        rows[profileStart].profile = profile.product;
        // Set after the profile's total is added so that the span takes it in: 4 rows for two
        // sizes of one grade.
        rows[profileStart].profileSpan = rows.size() - profileStart;
    }
    Row grand = TotalRow(Row::Kind::GrandTotal, u"Всего масса металла", {});
    grand.masses = SumOf(rows, profileTotals, columns);
    grand.adds = std::move(profileTotals);
    rows.push_back(std::move(grand));
    if (options.weldMetal) {
        Row weld = TotalRow(Row::Kind::WeldMetal, u"Масса наплавленного металла, 1 %", {});
        weld.masses.resize(columns);
        // The grand total is still the last row here; the reference must not be used after the
        // push below.
        const Row& all = rows.back();
        for (std::size_t e = 0; e + 1 < columns; ++e) {
            if (all.masses[e]) {
                // Taken from the printed tonnes: 12,34 gives 0,1234 and prints as 0,12. The row's
                // total then adds these cells rather than taking 1 % of the grand total.
                weld.masses[e] = all.masses[e]->Scaled(PercentOf).Rounded(options.tonneDecimals);
            }
        }
        AddRowTotal(weld.masses);
        rows.push_back(std::move(weld));
    }
    const std::size_t summaryStart = rows.size();
    for (auto& [name, totals] : byGrade) {
        Row row = TotalRow(Row::Kind::ByGrade, {}, name);
        // Adds up the grade totals, not the item rows, so the summary agrees with the figures
        // printed above it.
        row.masses = SumOf(rows, totals, columns);
        row.adds = std::move(totals);
        rows.push_back(std::move(row));
    }
    // An empty bill has no grades and so no row to carry the caption.
    if (rows.size() > summaryStart) {
        rows[summaryStart].profile = u"В том числе по маркам или наименованиям";
        rows[summaryStart].profileSpan = rows.size() - summaryStart;
    }
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // Numbers count from 1 while `adds` holds indices from 0: adds of 0 and 1 mean the rows
        // numbered 1 and 2.
        rows[r].number = r + 1;
    }
    return schedule;
}

} // namespace tarven
