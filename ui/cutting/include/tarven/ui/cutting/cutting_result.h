// The plan of one group of the list, as the window «Раскрой» shows and prints it.
#pragma once

#include "tarven/bill/bill_item.h"
#include "tarven/cut/cutting.h"
#include "tarven/cut/list_groups.h"

#include <QString>
#include <variant>
#include <vector>

namespace tarven {

// What the user set for a group.
struct CuttingSettings {
    std::vector<cut::Stock> stocks;
    cut::Length kerf = 0;
    cut::Length shortestOffcut = 0;
};

struct GroupPlan {
    cut::ListGroup group;
    CuttingSettings settings;
    std::variant<cut::Plan, cut::CutError> outcome;
    std::vector<BillItem> purchase; // the bars to buy as list items; empty without a plan
    Decimal purchaseKilograms;
};

// The group's title: product, size and grade.
QString GroupTitle(const cut::ListGroup& group);

// The line under the title: what to buy, scrap, masses and how close to the best;
// or why there is no plan.
QString GroupSummary(const GroupPlan& plan);

} // namespace tarven
