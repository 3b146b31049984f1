// «Раскрой»: the list example's plans, drawn and printed, the purchase added; the solve cancelled.
#include "tarven/ui/cutting/cutting_window.h"
#include "tests/support/cutting_list.h"
#include "tests/support/fake_desktop_services.h"
#include "tests/support/program_dir.h"
#include "tests/ui/bill_window_test.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tarven::test {
namespace {

using testing::HasSubstr;

// The fixture owns one window at a time together with the fake services it is built on. Members
// are destroyed in reverse order of declaration, so services_ has to stay declared before window_
// to outlive it.
class CuttingWindowTest : public ::testing::Test {
public:
    // Replaces the window of an earlier call. The callback given to the window moves the offered
    // items into added_, so a second purchase overwrites the first instead of adding to it.
    CuttingWindow& open(const Bill& bill, std::vector<std::size_t> rows = {}) {
        window_ = std::make_unique<CuttingWindow>(
            services_, bill, std::move(rows),
            [this](std::vector<BillItem> items) { added_ = std::move(items); });
        // Children of a window that was not shown report isVisible() as false, which would fail
        // the check of btnCancel in the cancel test.
        window_->show();
        return *window_;
    }
    // Gives null when no child has both this name and this type. Tests that dereference the result
    // at once rely on the object name being right.
    template <class T> T* child(const QString& name) { return window_->findChild<T*>(name); }
    void click(const QString& button) {
        QPushButton* target = child<QPushButton>(button);
        // A fatal assertion returns from click() alone. The calling test goes on, so a missing
        // button shows up here first and then in the checks that follow.
        ASSERT_NE(target, nullptr) << button.toStdString();
        QTest::mouseClick(target, Qt::LeftButton);
    }
    // Until the solve has ended, at most a minute.
    void awaitPlans() {
        QElapsedTimer timer;
        timer.start();
        // Polls solving() between short runs of the event loop, each limited to 20 ms, so the
        // window can handle its events while the test waits. A plain sleep here would block them.
        while (window_->solving() && timer.elapsed() < 60'000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // Reached on timeout too, and this is where the two ends of the loop are told apart. As in
        // click(), the failure leaves this helper and not the test that called it.
        ASSERT_FALSE(window_->solving());
    }

    FakeDesktopServices services_{ShippedProgramDir()};
    std::unique_ptr<CuttingWindow> window_;
    std::vector<BillItem> added_;
};

// Follows one bill from the stock lengths offered, through the solve and the summaries, to the
// purchase handed to the callback.
TEST_F(CuttingWindowTest, PlansTheExampleWithPurchaseMassesBesideTheNetMasses) {
    open(CuttingExample());
    EXPECT_EQ(child<QComboBox>(QStringLiteral("StockLengths0"))->currentText(), u"12000");
    EXPECT_EQ(child<QComboBox>(QStringLiteral("StockLengths1"))->currentText(), u"11700");
    click(QStringLiteral("btnSolve"));
    awaitPlans();
    const auto& plans = window_->plans();
    // The groups are matched to the expected texts by index, so a different number of plans must
    // stop the test before summaries[g] is read.
    ASSERT_EQ(plans.size(), 3U);
    // Angles: 50400 mm of pieces need five bars of 12 m (proved in the cutting tests);
    // rebar as long as the bar, one bar a piece, nothing left; tubes 52800 mm, five bars
    // of 12 m. The scrap of the sections depends on which of the optimal plans is found.
    const std::vector<std::vector<const char*>> summaries{
        {"Купить 5 прутков по 12000 мм; отход ",
         "масса закупки 288,600 кг, деталей 242,424 кг; оптимально"},
        {"Купить 40 прутков по 11700 мм; отход 0 %; масса закупки 415,600 кг, деталей "
         "415,600 кг; оптимально"},
        {"Купить 5 прутков по 12000 мм; отход ",
         "масса закупки 553,200 кг, деталей 486,816 кг; оптимально"},
    };
    for (std::size_t g = 0; g < plans.size(); ++g) {
        // Fatal, since GroupSummary also words failed groups, and a text mismatch would hide that
        // there was no plan at all.
        ASSERT_TRUE(std::holds_alternative<cut::Plan>(plans[g].outcome)) << g;
        for (const char* part : summaries[g])
            EXPECT_THAT(GroupSummary(plans[g]).toStdString(), HasSubstr(part)) << g;
    }
    EXPECT_GT(child<QWidget>(QStringLiteral("CuttingPlan"))->minimumHeight(), 200);

    click(QStringLiteral("btnAddPurchase"));
    // One bill item is expected for each group planned, in the order of the plans, which the
    // indexes below depend on.
    ASSERT_EQ(added_.size(), 3U);
    for (const BillItem& item : added_)
        EXPECT_EQ(item.element(), u"Закупка");
    // The count is that of whole bars to buy, not of the pieces cut from them.
    EXPECT_EQ(added_[0].inputs()[Input::Count], u"5");
    // The stock length goes back into the bill in metres with a decimal comma: 11700 mm becomes
    // 11,7.
    EXPECT_EQ(added_[1].inputs()[Input::Length], u"11,7");
    // After the purchase is added the button is disabled, so a second click cannot add the same
    // bars again.
    EXPECT_FALSE(child<QPushButton>(QStringLiteral("btnAddPurchase"))->isEnabled());
}

TEST_F(CuttingWindowTest, PrintsAndSavesThePlanAsPdf) {
    open(CuttingExample());
    click(QStringLiteral("btnSolve"));
    awaitPlans();
    click(QStringLiteral("btnPrint"));
    ASSERT_EQ(services_.printed.size(), 1U);
    // The fake keeps the printed document as bytes, and "%PDF" is the signature a PDF file starts
    // with.
    EXPECT_TRUE(services_.printed[0].startsWith("%PDF"));
    const TempTree documents;
    const QString path = QString::fromStdString((documents.root() / "раскрой").string());
    // The answer to the file name question has to be queued before the click, because the click
    // runs the whole save. The name has no extension, so the check below also covers the window
    // appending ".pdf".
    services_.fileNames.push_back(path);
    click(QStringLiteral("btnPdf"));
    EXPECT_TRUE(QFile::exists(path + QStringLiteral(".pdf")));
}

TEST_F(CuttingWindowTest, RefusesAStockLengthThatIsNoWholeNumberOfMillimetres) {
    open(CuttingExample());
    auto* stock = child<QComboBox>(QStringLiteral("StockLengths0"));
    stock->setCurrentText(QStringLiteral("12 м"));
    click(QStringLiteral("btnSolve"));
    // Checked straight after the click, with no events processed in between: the input is refused
    // before a solve starts.
    EXPECT_FALSE(window_->solving());
    ASSERT_EQ(services_.messages.size(), 1U);
    EXPECT_THAT(services_.messages[0].text.toStdString(), HasSubstr("длины прутков"));
}

TEST_F(CuttingWindowTest, NamesAPieceLongerThanEveryBar) {
    open(CuttingExample());
    // The rebar pieces are 11700 mm long, so a 9000 mm bar cannot hold one. The other groups keep
    // their own stock lengths.
    child<QComboBox>(QStringLiteral("StockLengths1"))->setCurrentText(QStringLiteral("9000"));
    click(QStringLiteral("btnSolve"));
    awaitPlans();
    const auto& rebar = window_->plans()[1];
    ASSERT_TRUE(std::holds_alternative<cut::CutError>(rebar.outcome));
    // The row named is 3 although the group has index 1, so the number does not come from the
    // group's position.
    EXPECT_EQ(GroupSummary(rebar), u"строка 3 длиннее любого прутка");
    // An impossible group fails by itself, and its neighbour in the same solve still gets a plan.
    EXPECT_TRUE(std::holds_alternative<cut::Plan>(window_->plans()[0].outcome));
}

TEST_F(CuttingWindowTest, CancelStopsTheSolve) {
    // Many different lengths of one size, a long time allowed: cancelled long before.
    Bill bill;
    // The lengths run from 0,300 to 1,108 m. The step of 13.7 mm is larger than the rounding to 1
    // mm, so all 60 differ, and the counts cycle through 7 to 11.
    for (int i = 0; i < 60; ++i) {
        InputTexts inputs;
        inputs[Input::SizePicked] = u"63x63x5";
        inputs[Input::UnitMass] = u"4,81";
        // QString::number writes a decimal point whatever the locale, while the bill's texts use a
        // comma: i = 1 gives 0.3137, then "0.314", then "0,314".
        inputs[Input::Length] = QString::number(0.3 + 0.0137 * i, 'f', 3)
                                    .replace(QLatin1Char('.'), QLatin1Char(','))
                                    .toStdU16String();
        inputs[Input::Count] = QString::number(7 + i % 5).toStdU16String();
        bill.Append(std::get<BillItem>(
            BillItem::Make(Family::Section, u"Уголок", u"", std::move(inputs), {})));
    }
    open(bill);
    child<QLineEdit>(QStringLiteral("TimeLimit"))->setText(QStringLiteral("600"));
    click(QStringLiteral("btnSolve"));
    // If the solve had already ended here, the cancel below would test nothing, hence the fatal
    // check.
    ASSERT_TRUE(window_->solving());
    EXPECT_TRUE(child<QPushButton>(QStringLiteral("btnCancel"))->isVisible());
    click(QStringLiteral("btnCancel"));
    // No events are processed between the click and this check, so cancelling must take effect
    // within the click itself.
    EXPECT_FALSE(window_->solving());
    EXPECT_EQ(child<QLabel>(QStringLiteral("CuttingState"))->text(), u"Раскрой отменён");
    EXPECT_TRUE(window_->plans().empty());
}

class CuttingFromTheList : public BillWindowTest {};

TEST_F(CuttingFromTheList, OpensForTheListAndAddsThePurchaseToIt) {
    const Bill example = CuttingExample();
    openWith(example.items());
    triggerInList("actCutting");
    // The window is looked up among the children of the list's window, so it has to be created
    // with that window as its ancestor and carry this object name.
    auto* cutting = list().findChild<CuttingWindow*>(QStringLiteral("CuttingWindow"));
    ASSERT_NE(cutting, nullptr);
    QTest::mouseClick(cutting->findChild<QPushButton*>(QStringLiteral("btnSolve")), Qt::LeftButton);
    QElapsedTimer timer;
    timer.start();
    // The same bounded wait as awaitPlans(), repeated because that helper belongs to the other
    // fixture and its own window_.
    while (cutting->solving() && timer.elapsed() < 60'000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_EQ(cutting->plans().size(), 3U);
    QTest::mouseClick(cutting->findChild<QPushButton*>(QStringLiteral("btnAddPurchase")),
                      Qt::LeftButton);
    ASSERT_EQ(list().bill().size(), example.size() + 3);
    // The purchase goes after the existing rows, so the first new item stands at the index equal
    // to the old size.
    EXPECT_EQ(list().bill()[example.size()].element(), u"Закупка");
}

} // namespace
} // namespace tarven::test
