// A long working list read while the main window is in use: nothing the user
// does meanwhile waits for it or is lost, and nothing is written before it is read.
#include "tarven/bill/bill_file.h"
#include "tarven/ui/common/control_text.h"
#include "tests/support/bill_of_many.h"
#include "tests/ui/bill_window_test.h"

#include <QLabel>
#include <QProgressBar>
#include <QTest>
#include <chrono>
#include <fstream>

namespace tarven::test {
namespace {

constexpr std::size_t LongList = 100'000;

// The file of the list left from the last run, made once.
const std::string& LeftFile() {
    static const std::string bytes = WriteBillFile(BillOfMany(LongList));
    return bytes;
}

class BillLoad : public BillWindowTest {
public:
    BillLoad() {
        std::filesystem::create_directories(workingPath().parent_path());
        std::ofstream(workingPath(), std::ios::binary) << LeftFile();
    }

    // The main window shown and active, its list still being read (each
    // test holds the reading until it lets it go).
    void startWhileLoading() {
        window_ = std::make_unique<FrmMain>(services_);
        window_->show();
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
        ASSERT_TRUE(window().billLoading());
    }

    // «В ведомость» of a section, as the user adds it; what the main window shows.
    QString addSection() {
        complete::Section(*this);
        click("CmdVedom");
        EXPECT_TRUE(services_.messages.empty()) << messageTexts().join(" | ").toStdString();
        return text("TxtTotalM");
    }

    // The list left from the last run, then the item added; its file.
    std::string expectLeftThenAdded(const Bill& bill, const QString& addedTotal) {
        EXPECT_EQ(bill.size(), LongList + 1);
        if (bill.size() != LongList + 1)
            return {};
        EXPECT_EQ(ToQString(bill[LongList].totalMass()), addedTotal);
        std::string file = WriteBillFile(bill);
        EXPECT_TRUE(file.starts_with(LeftFile()));
        return file;
    }
};

TEST_F(BillLoad, TheMainWindowCalculatesWhileTheListLoadsAndItsAdditionComesAfter) {
    WorkingListLoad::Hold hold;
    const std::string before = ReadBytes(workingPath());
    startWhileLoading();
    trigger("mnuVedomShow");
    EXPECT_TRUE(list().isVisible());
    EXPECT_TRUE(list().findChild<QProgressBar*>(QStringLiteral("LoadProgress"))->isVisible());
    EXPECT_FALSE(table()->isVisible());
    const QString added = addSection();
    EXPECT_FALSE(added.isEmpty());
    // Still reading: the calculation did not wait, and the file is as it was left.
    EXPECT_TRUE(window().billLoading());
    EXPECT_EQ(ReadBytes(workingPath()), before);

    hold.release();
    EXPECT_TRUE(QTest::qWaitFor([this] { return !window().billLoading(); }, 120'000));
    EXPECT_TRUE(table()->isVisible());
    const std::string file = expectLeftThenAdded(list().bill(), added);
    EXPECT_EQ(list().bill().size(), static_cast<std::size_t>(table()->model()->rowCount()));
    EXPECT_TRUE(list().isWindowModified());
    EXPECT_EQ(workingFile(), file);
}

// Nothing asks for the list: it is read all the same once the window is up,
// and comes into view.
TEST_F(BillLoad, TheListIsReadOnceTheWindowIsUpUnasked) {
    startWhileLoading();
    EXPECT_TRUE(QTest::qWaitFor([this] { return !window().billLoading(); }, 120'000));
    EXPECT_EQ(list().bill().size(), LongList);
    EXPECT_TRUE(list().isVisible());
    EXPECT_TRUE(services_.messages.empty()) << messageTexts().join(" | ").toStdString();
}

// The program ended at once after the addition, by F8's way (the list's
// saves finished) or by the main window closed: either waits for the list
// and writes the item after it.
TEST_F(BillLoad, AnEndDuringTheLoadKeepsWhatWasAdded) {
    for (const bool finishedFirst : {true, false}) {
        SCOPED_TRACE(finishedFirst ? "saves finished" : "window closed");
        std::ofstream(workingPath(), std::ios::binary | std::ios::trunc) << LeftFile();
        WorkingListLoad::Hold hold;
        startWhileLoading();
        const QString added = addSection();
        ASSERT_TRUE(window().billLoading());
        hold.release();
        if (finishedFirst) {
            EXPECT_TRUE(list().finishSaving());
            EXPECT_FALSE(window().billLoading());
        }
        window_.reset();
        auto read = ReadBillFile(ReadBytes(workingPath()));
        ASSERT_TRUE(std::holds_alternative<LoadedBill>(read));
        const Bill& bill = std::get<LoadedBill>(read).bill;
        ASSERT_EQ(bill.size(), LongList + 1);
        EXPECT_EQ(ToQString(bill[LongList].totalMass()), added);
        EXPECT_TRUE(WriteBillFile(bill).starts_with(LeftFile()));
    }
}

// Ended during the load, the program keeps the items added meanwhile as the
// window would have added them once the list was shown: a newer copy of the
// list left by a save cut short is offered first, and each item takes the
// element of the one before it.
TEST_F(BillLoad, ItemsAddedDuringTheLoadGoAfterTheListAsAtAnyTime) {
    const auto inElement = [](BillItem item, std::u16string_view element) {
        return std::get<BillItem>(item.Edited(BillColumn::Element, element));
    };
    Bill left;
    left.Append(inElement(ThreeItems()[0], u"Балки"));
    Bill newer = left;
    newer.Append(inElement(ThreeItems()[1], u"Колонны"));
    const std::filesystem::path temporary = workingPath().string() + ".a1B2c3";
    for (const bool finishedFirst : {true, false}) {
        SCOPED_TRACE(finishedFirst ? "saves finished" : "window closed");
        std::ofstream(workingPath(), std::ios::binary | std::ios::trunc) << WriteBillFile(left);
        std::ofstream(temporary, std::ios::binary | std::ios::trunc) << WriteBillFile(newer);
        std::filesystem::last_write_time(
            temporary, std::filesystem::last_write_time(workingPath()) + std::chrono::seconds(5));
        services_.messages.clear();
        services_.answers = {DesktopServices::Answer::Yes};
        WorkingListLoad::Hold hold;
        startWhileLoading();
        const QString added = addSection();
        hold.release();
        if (finishedFirst) {
            EXPECT_TRUE(list().finishSaving());
        }
        window_.reset();
        ASSERT_EQ(messageTexts().size(), 1);
        EXPECT_TRUE(messageTexts()[0].startsWith("Найдена более новая копия рабочей ведомости"))
            << messageTexts()[0].toStdString();
        auto read = ReadBillFile(ReadBytes(workingPath()));
        ASSERT_TRUE(std::holds_alternative<LoadedBill>(read));
        const Bill& bill = std::get<LoadedBill>(read).bill;
        ASSERT_EQ(bill.size(), 3u);
        EXPECT_EQ(WriteBillFile(bill).substr(0, WriteBillFile(newer).size()), WriteBillFile(newer));
        EXPECT_EQ(ToQString(bill[2].totalMass()), added);
        EXPECT_EQ(ToQString(bill[2].element()), "Колонны");
    }
}

// A further window of the program, whose list (bill-2.csv) is found only by
// the lock the list window takes, reads it as the first window reads its
// own: beside the window, «Загрузка…» in the list meanwhile.
TEST_F(BillLoad, AFurtherWindowReadsItsOwnListOffTheWindowsThreadToo) {
    std::filesystem::remove(workingPath());
    const WorkingFile first(services_.userDataDirectory()); // the other window's, not yet written
    Bill own;
    for (const BillItem& item : ThreeItems())
        own.Append(item);
    std::ofstream(workingPath().parent_path() / "bill-2.csv", std::ios::binary)
        << WriteBillFile(own);
    WorkingListLoad::Hold hold;
    window_ = std::make_unique<FrmMain>(services_);
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    EXPECT_FALSE(window().billLoading());
    trigger("mnuVedomShow");
    EXPECT_TRUE(window().billLoading());
    EXPECT_TRUE(list().findChild<QProgressBar*>(QStringLiteral("LoadProgress"))->isVisible());
    EXPECT_FALSE(table()->isVisible());
    const QString added = addSection();

    hold.release();
    EXPECT_TRUE(QTest::qWaitFor([this] { return !window().billLoading(); }, 120'000));
    ASSERT_EQ(list().bill().size(), own.size() + 1);
    EXPECT_EQ(WriteBillFile(list().bill()).substr(0, WriteBillFile(own).size()),
              WriteBillFile(own));
    EXPECT_EQ(ToQString(list().bill()[own.size()].totalMass()), added);
    ASSERT_EQ(messageTexts().size(), 1);
    EXPECT_TRUE(messageTexts()[0].startsWith("Ведомость уже открыта в другом окне программы."));
}

} // namespace
} // namespace tarven::test
