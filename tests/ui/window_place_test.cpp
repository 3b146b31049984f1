// The list window beside the main window, and both where the user left them.
#include "tarven/ui/common/window_place.h"
#include "tests/support/row_name.h"
#include "tests/ui/bill_window_test.h"

#include <QScreen>
#include <QSettings>
#include <QTest>

namespace tarven::test {
namespace {

struct PlaceCase {
    const char* name;
    QRect screen;
    QRect first;
    QSize wanted;
    QRect second;
    std::optional<QPoint> firstMoved;
    bool over = false; // the second over the first, for want of room
};

class PlaceBesideCases : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(PlaceBesideCases, TheSecondWindowLeavesTheFirstInView) {
    const PlaceCase& c = GetParam();
    const QSize least(1150, 360);
    const WindowsPlace place = PlaceBeside(c.first, c.wanted, least, c.screen);
    EXPECT_EQ(place.second, c.second);
    EXPECT_EQ(place.first, c.firstMoved);
    const QRect first(place.first.value_or(c.first.topLeft()), c.first.size());
    EXPECT_EQ(place.second.intersects(first), c.over);
    EXPECT_TRUE(c.screen.contains(place.second));
    EXPECT_TRUE(c.screen.contains(first));
}

// A main window of 491 × 360 with its frame, a list of 1320 × 720 of use
// from 1150 × 360.
INSTANTIATE_TEST_SUITE_P(
    , PlaceBesideCases,
    ::testing::Values(
        PlaceCase{"RightWhereThereIsRoom", QRect(0, 0, 2560, 1440), QRect(100, 100, 491, 360),
                  QSize(1320, 720), QRect(591, 100, 1320, 720), std::nullopt},
        PlaceCase{"LeftOfAWindowAtTheRightEdge", QRect(0, 0, 1920, 1080), QRect(1429, 50, 491, 360),
                  QSize(1320, 720), QRect(109, 50, 1320, 720), std::nullopt},
        // Centred on a full HD screen: the main window goes to the left edge.
        PlaceCase{"FullHdMovesTheMainWindowLeft", QRect(0, 0, 1920, 1080),
                  QRect(714, 360, 491, 360), QSize(1320, 720), QRect(491, 360, 1320, 720),
                  QPoint(0, 360)},
        // Narrower than it wants, as wide as the room beside.
        PlaceCase{"FullHdBesideALargerMainWindow", QRect(0, 0, 1920, 1080),
                  QRect(645, 327, 629, 425), QSize(1320, 720), QRect(629, 327, 1291, 720),
                  QPoint(0, 327)},
        // Kept whole on the screen: as high as the bottom allows.
        PlaceCase{"LowWindowKeepsTheListOnTheScreen", QRect(0, 0, 1920, 1080),
                  QRect(714, 600, 491, 360), QSize(1320, 720), QRect(491, 360, 1320, 720),
                  QPoint(0, 600)},
        // A laptop: under the main window, moved to the top, the width of the screen.
        PlaceCase{"LaptopUnderTheMainWindow", QRect(0, 0, 1366, 768), QRect(437, 204, 491, 360),
                  QSize(1320, 720), QRect(0, 360, 1366, 408), QPoint(437, 0)},
        PlaceCase{"LaptopWithAPanel", QRect(0, 28, 1366, 740), QRect(437, 218, 491, 360),
                  QSize(1366, 740), QRect(0, 388, 1366, 380), QPoint(437, 28)},
        // 1366 × 768 at 150 %: the list over the whole screen, the main
        // window in its top right corner.
        PlaceCase{"NoRoomTheListTakesTheScreen", QRect(0, 0, 911, 512), QRect(140, 50, 630, 413),
                  QSize(820, 460), QRect(0, 0, 911, 512), QPoint(281, 0), true},
        PlaceCase{"NoRoomUnderAPanel", QRect(0, 24, 960, 516), QRect(165, 76, 630, 413),
                  QSize(864, 464), QRect(0, 24, 960, 516), QPoint(330, 24), true}),
    RowName{});

class BillWindowPlace : public BillWindowTest {};

// On any screen the list lies whole on it; on one with room for both (full HD,
// a laptop's 1366 × 768) neither window covers the other, and the row just
// added is in view.
TEST_F(BillWindowPlace, TheListOpensWhereTheMainWindowLeavesItInView) {
    open();
    const QRect available = window().screen()->availableGeometry();
    const QRect mainBefore = window().frameGeometry();
    const QMargins frame(mainBefore.left() - window().geometry().left(),
                         mainBefore.top() - window().geometry().top(),
                         mainBefore.right() - window().geometry().right(),
                         mainBefore.bottom() - window().geometry().bottom());
    const WindowsPlace place = PlaceBeside(mainBefore, list().size().grownBy(frame),
                                           list().leastUsefulSize().grownBy(frame), available);
    const bool room = !place.second.intersects(
        QRect(place.first.value_or(mainBefore.topLeft()), mainBefore.size()));
    for (int i = 0; i < 30; ++i)
        list().addItem(ThreeItems()[static_cast<std::size_t>(i % 3)]);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list()));
    Settle();
    const QRect main = window().frameGeometry();
    const QRect listFrame = list().frameGeometry();
    EXPECT_TRUE(available.contains(listFrame)) << "the list on the screen whole";
    EXPECT_TRUE(available.contains(main));
    const QModelIndex last = table()->model()->index(29, 0);
    const QRect row = table()->visualRect(last);
    EXPECT_TRUE(table()->viewport()->rect().contains(row));
    if (room) {
        EXPECT_FALSE(listFrame.intersects(main));
    } else {
        // The whole screen, the row's start beside the main window.
        EXPECT_EQ(listFrame, available);
        const QRect start(table()->viewport()->mapToGlobal(row.topLeft()), row.size());
        EXPECT_FALSE(start.intersects(main));
    }
}

// Each window where it was left, the list with its size too, on the next start.
TEST_F(BillWindowPlace, BothWindowsComeBackWhereTheUserLeftThem) {
    open();
    list().addItem(ThreeItems()[0]);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list()));
    const QRect available = window().screen()->availableGeometry();
    const QPoint mainAt = available.topLeft() + QPoint(30, 20);
    window().move(mainAt);
    const QRect listAt(available.left() + 60, available.top() + 90, 700, 420);
    list().setGeometry(listAt);
    Settle();
    const QRect listFrame = list().frameGeometry();
    list().finishSaving();
    window_.reset();
    // No list to read back, which would come into view while the window opens.
    std::filesystem::remove(workingPath());

    open();
    list().showList(false);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list()));
    Settle();
    EXPECT_EQ(window().frameGeometry().topLeft(), mainAt);
    EXPECT_EQ(list().geometry(), listAt);
    EXPECT_EQ(list().frameGeometry(), listFrame);
}

// A place kept on a larger screen, or one since gone, is taken back onto this one.
TEST_F(BillWindowPlace, APlaceOffTheScreenComesBackOntoIt) {
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QSettings().setValue("places/main", available.bottomRight() + QPoint(500, 400));
    open();
    EXPECT_TRUE(available.contains(window().frameGeometry()));
}

} // namespace
} // namespace tarven::test
