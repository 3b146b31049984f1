/*
 * Sorts list rows into groups that can be cut from bars, and turns a finished plan back into list
 * items and distinct bar layouts. A row passes a check of its shape, then of its length and count,
 * and lands either in the group of its product, size and grade or among the rows set aside. The
 * functions that read a plan index it by position, so the stocks and pieces given to them must be
 * those the plan was made for, in the same order.
 */
#include "tarven/cut/list_groups.h"

#include "tarven/calc/number_text.h"
#include "tarven/calc/size_text.h"

#include <map>
#include <tuple>

namespace tarven::cut {

namespace {

// The decimal as a whole number, when it is one.
std::optional<std::int64_t> Whole(const Decimal& value) {
    if (!(value.Rounded(0) == value)) {
        return std::nullopt;
    }
    const std::u16string text = value.Text(DecimalComma);
    std::int64_t whole = 0;
    for (const char16_t c : text) {
        whole = whole * 10 + (c - u'0');
    }
    return whole;
}

// Sections, rebar, and pieces by their dimensions but the sheet are cut from bars.
bool CutFromBars(const BillItem& item) {
    switch (item.family()) {
    case Family::Section:
    case Family::Bar:
        return true;
    case Family::ByDimensions: {
        const auto size = ParseSizeDesignation(item.inputs()[Input::SizePicked]);
        // A designation that does not parse is treated like a sheet, so its row goes to notLinear.
        return size && size->size.shape != Shape::Sheet;
    }
    case Family::FlatSheet:
    case Family::CheckeredSheet:
    case Family::ProfiledSheet:
        break;
    }
    return false;
}

std::string RowName(std::size_t row) {
    std::string name = "строка ";
    name += std::to_string(row + 1);
    return name;
}

std::u16string Digits(std::int64_t value) {
    const std::string digits = std::to_string(value);
    // Decimal digits are ASCII, so widening each char to char16_t gives the right text.
    return {digits.begin(), digits.end()};
}

std::u16string MetresText(Length millimetres) {
    // The text holds just the digits made here, hence the parse result is used without a check.
    // Moving the point three places turns 12000 mm into 12 m.
    return Decimal::FromText(Digits(millimetres), DecimalComma)->Scaled(-3).Text(DecimalComma);
}

} // namespace

ListGrouping GroupForCutting(const Bill& bill, const std::vector<std::size_t>& rows) {
    std::vector<std::size_t> chosen = rows;
    if (chosen.empty()) {
        for (std::size_t row = 0; row < bill.size(); ++row) {
            chosen.push_back(row);
        }
    }
    ListGrouping grouping;
    // The map keeps positions in grouping.groups, not pointers, because the vector moves its
    // elements as it grows.
    std::map<std::tuple<std::u16string, std::u16string, std::u16string>, std::size_t> index;
    for (const std::size_t row : chosen) {
        const BillItem& item = bill[row];
        if (!CutFromBars(item)) {
            grouping.notLinear.push_back(row);
            continue;
        }
        const InputTexts& inputs = item.inputs();
        const auto metres = Decimal::FromText(inputs[Input::Length], DecimalComma);
        const auto count = Decimal::FromText(inputs[Input::Count], DecimalComma);
        // Text that is no number at all is set aside together with counts that are not whole.
        if (!metres || !count) {
            grouping.notWhole.push_back(row);
            continue;
        }
        // Metres typed with more than three decimals come to the nearest mm.
        const std::int64_t millimetres = Whole(metres->Scaled(3).Rounded(0)).value_or(0);
        // The count is not rounded as the length is: 2,5 pieces has no whole value, becomes 0 and
        // is refused below.
        const std::int64_t pieces = Whole(*count).value_or(0);
        // This tests the rounded length, so 0,0004 m comes to 0 mm and its row is set aside.
        if (millimetres <= 0 || pieces <= 0) {
            grouping.notWhole.push_back(row);
            continue;
        }
        const auto key = std::make_tuple(std::u16string(item.product()), inputs[Input::SizePicked],
                                         std::u16string(item.steelGrade()));
        // The size of groups is the position the new group takes when it is pushed below; for a
        // known key it is ignored and the stored position is used.
        auto [at, added] = index.try_emplace(key, grouping.groups.size());
        if (added) {
            // Family, unit mass and unit surface come from the first row of the group; later rows
            // add their pieces, row number and mass.
            ListGroup group;
            group.family = item.family();
            group.product = item.product();
            group.size = inputs[Input::SizePicked];
            group.steelGrade = item.steelGrade();
            group.unitMass = inputs[Input::UnitMass];
            group.unitSurface = item.unitSurface();
            grouping.groups.push_back(std::move(group));
        }
        ListGroup& group = grouping.groups[at->second];
        group.pieces.push_back({millimetres, pieces, RowName(row)});
        group.rows.push_back(row);
        group.netKilograms += item.totalKilograms();
    }
    return grouping;
}

std::vector<BillItem> PurchaseItems(const ListGroup& group, const std::vector<Stock>& stocks,
                                    const Plan& plan) {
    std::vector<BillItem> items;
    for (std::size_t s = 0; s < stocks.size() && s < plan.barsPerStock.size(); ++s) {
        if (plan.barsPerStock[s] == 0) {
            continue;
        }
        InputTexts inputs;
        inputs[Input::SizePicked] = group.size;
        inputs[Input::UnitMass] = group.unitMass;
        inputs[Input::Length] = MetresText(stocks[s].length);
        inputs[Input::Count] = Digits(plan.barsPerStock[s]);
        auto made =
            BillItem::Make(group.family, group.product, group.steelGrade, std::move(inputs), {},
                           PriceUnit::Tonne, std::u16string(PurchaseElement), group.unitSurface);
        // A stock for which Make gives no item is left out, so the result can be shorter than the
        // number of stocks used.
        if (auto* item = std::get_if<BillItem>(&made)) {
            items.push_back(std::move(*item));
        }
    }
    return items;
}

std::vector<PatternRow> DistinctPatterns(const std::vector<Piece>& pieces, const Plan& plan) {
    std::vector<PatternRow> rows;
    std::map<std::pair<std::size_t, std::vector<Length>>, std::size_t> index;
    for (const Bar& bar : plan.bars) {
        std::vector<Length> lengths;
        for (const std::size_t piece : bar.pieces) {
            // Lengths are compared, not piece numbers: two bars cut into 3000 and 2000 for
            // different list rows are still alike and give one row with bars = 2.
            lengths.push_back(pieces[piece].length);
        }
        // The key takes a copy of lengths, which leaves the original free to be moved into the new
        // row.
        auto [at, added] = index.try_emplace({bar.stock, lengths}, rows.size());
        if (added) {
            rows.push_back({bar.stock, std::move(lengths), bar.offcut, bar.offcutUsable, 0});
        }
        // New rows start at 0 because the first bar is counted here like the others.
        ++rows[at->second].bars;
    }
    return rows;
}

Decimal TotalKilograms(const std::vector<BillItem>& items) {
    Decimal total;
    for (const BillItem& item : items) {
        total += item.totalKilograms();
    }
    return total;
}

} // namespace tarven::cut
