// Tests of the printed list and schedule: their progress as told, a stop on
// the way, and the borders of the cells.
#include "tarven/ui/bill_window/bill_print.h"
#include "tarven/ui/bill_window/metal_schedule_print.h"
#include "tarven/ui/bill_window/table_borders.h"
#include "tarven/ui/bill_window/table_print.h"
#include "tests/support/bill_of_many.h"

#include <QBuffer>
#include <QPdfWriter>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace tarven::test {
namespace {

struct Told {
    std::size_t done;
    std::size_t all;
};

class TablePrint : public testing::Test {
protected:
    TablePrint() : writer_(&pdf_) {
        pdf_.open(QIODevice::WriteOnly);
        writer_.setPageLayout(BillPageLayout());
    }
    // What the progress is told; false once it has been told `stopAfter` times.
    PrintProgress recording(std::size_t stopAfter) {
        return [this, stopAfter](std::size_t done, std::size_t all) {
            told_.push_back({done, all});
            return told_.size() != stopAfter;
        };
    }
    bool print(const Bill& bill, std::size_t stopAfter = 0) {
        return PaintBill(writer_, bill, QStringLiteral("Заказ.csv"), QDate(2026, 1, 2),
                         recording(stopAfter));
    }
    bool printSchedule(const Bill& bill, std::size_t stopAfter = 0) {
        return PaintMetalSchedule(writer_, MakeMetalSchedule(bill, {}), QStringLiteral("Заказ.csv"),
                                  QDate(2026, 1, 2), recording(stopAfter));
    }
    QBuffer pdf_;
    QPdfWriter writer_;
    std::vector<Told> told_;
};

// The rows measured, then the pages drawn: steps that only grow, of one count.
TEST_F(TablePrint, TellsItsStepsInOrderOfOneCount) {
    for (const bool schedule : {false, true}) {
        told_.clear();
        EXPECT_TRUE(schedule ? printSchedule(BillOfMany(300)) : print(BillOfMany(300)));
        ASSERT_GE(told_.size(), 3u) << schedule;
        for (std::size_t n = 1; n < told_.size(); ++n) {
            EXPECT_GE(told_[n].done, told_[n - 1].done) << schedule;
            EXPECT_EQ(told_[n].all, told_.front().all) << schedule;
        }
        EXPECT_LT(told_.back().done, told_.back().all) << schedule;
        EXPECT_GT(told_.back().done, told_.back().all / 2) << "the last page drawn";
    }
}

// Stopped while the rows are measured, or after a page is drawn.
TEST_F(TablePrint, StopsWhereTheProgressSaysSo) {
    ASSERT_TRUE(print(BillOfMany(300)));
    const std::size_t all = told_.size();
    for (const std::size_t stop : {std::size_t{1}, all / 4, all - 1}) {
        told_.clear();
        EXPECT_FALSE(print(BillOfMany(300), stop)) << stop;
        EXPECT_EQ(told_.size(), stop);
    }
    told_.clear();
    EXPECT_FALSE(printSchedule(BillOfMany(300), 2));
    EXPECT_EQ(told_.size(), 2u);
}

// Each border runs down the rows that have it, unbroken, and stops where a
// row's cell spans over it to the end of the row.
TEST(TableBordersTest, EachBorderRunsDownTheRowsThatHaveIt) {
    const std::vector<qreal> places{0, 10, 30, 60};
    const auto linesOf = [&](const std::vector<std::size_t>& spans) {
        TableBorders borders(places);
        QList<QLineF> lines;
        qreal top = 0;
        for (const std::size_t span : spans) {
            borders.addRow(span, top, lines);
            top += 5;
        }
        borders.closeAll(top, lines);
        std::ranges::sort(lines, [](const QLineF& a, const QLineF& b) {
            return std::pair(a.x1(), a.y1()) < std::pair(b.x1(), b.y1());
        });
        return lines;
    };
    const std::size_t none = 3; // no cell spans
    EXPECT_EQ(linesOf({none, none, none}),
              (QList<QLineF>{{0, 0, 0, 15}, {10, 0, 10, 15}, {30, 0, 30, 15}, {60, 0, 60, 15}}));
    // A total spanning from the second column, between rows of every column.
    EXPECT_EQ(
        linesOf({none, 1, none}),
        (QList<QLineF>{
            {0, 0, 0, 15}, {10, 0, 10, 15}, {30, 0, 30, 5}, {30, 10, 30, 15}, {60, 0, 60, 15}}));
    // Spanning from the first column, twice in a row, at the foot of the page.
    EXPECT_EQ(linesOf({none, 0, 0}),
              (QList<QLineF>{{0, 0, 0, 15}, {10, 0, 10, 5}, {30, 0, 30, 5}, {60, 0, 60, 15}}));
}

} // namespace
} // namespace tarven::test
