// Tests of the table printer: its pages as counted and told, and a stop on the way.
#include "tarven/ui/bill_window/bill_print.h"
#include "tarven/ui/bill_window/table_print.h"
#include "tests/support/bill_of_many.h"

#include <QBuffer>
#include <QPdfWriter>
#include <gtest/gtest.h>
#include <vector>

namespace tarven::test {
namespace {

struct Told {
    int done;
    int pages;
};

class TablePrint : public testing::Test {
protected:
    TablePrint() : writer_(&pdf_) {
        pdf_.open(QIODevice::WriteOnly);
        writer_.setPageLayout(BillPageLayout());
    }
    // Prints the bill, recording what the progress is told; stops after `stopAfter` pages.
    bool print(const Bill& bill, int stopAfter = -1) {
        return PaintBill(writer_, bill, QStringLiteral("Заказ.csv"), QDate(2026, 1, 2),
                         [this, stopAfter](int done, int pages) {
                             told_.push_back({done, pages});
                             return done != stopAfter;
                         });
    }
    QBuffer pdf_;
    QPdfWriter writer_;
    std::vector<Told> told_;
};

TEST_F(TablePrint, TellsEveryPageOfTheCountItPrints) {
    EXPECT_TRUE(print(BillOfMany(300)));
    ASSERT_GE(told_.size(), 3u);
    for (std::size_t n = 0; n < told_.size(); ++n) {
        EXPECT_EQ(told_[n].done, static_cast<int>(n) + 1);
        EXPECT_EQ(told_[n].pages, static_cast<int>(told_.size()));
    }
}

TEST_F(TablePrint, StopsAtTheEndOfThePageWhereTheProgressSaysSo) {
    EXPECT_FALSE(print(BillOfMany(300), 2));
    ASSERT_EQ(told_.size(), 2u);
    EXPECT_GT(told_.back().pages, 2);
}

} // namespace
} // namespace tarven::test
