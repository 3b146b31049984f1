// The list window shows every number whole, its dimensions in one column, «Всего» in view.
#include "tarven/bill/bill_file.h"
#include "tarven/ui/bill_window/bill_header.h"
#include "tarven/ui/bill_window/bill_model.h"
#include "tests/support/bill_of_many.h"
#include "tests/support/row_name.h"
#include "tests/support/steelwork_example.h"
#include "tests/ui/bill_window_test.h"

#include <QApplication>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>
#include <filesystem>
#include <fstream>

namespace tarven::test {
namespace {

class BillColumnsTest : public BillWindowTest {
public:
    QHeaderView& header() { return *table()->horizontalHeader(); }
    int wanted(int column) {
        const QAbstractItemView& view = *table();
        return std::max(view.sizeHintForColumn(column), header().sectionSizeHint(column));
    }
    // The columns in view, in their order, by their titles on one line.
    QStringList titles() {
        QStringList shown;
        for (int place = 0; place < header().count(); ++place) {
            const int column = header().logicalIndex(place);
            if (!header().isSectionHidden(column))
                shown.append(table()
                                 ->model()
                                 ->headerData(column, Qt::Horizontal)
                                 .toString()
                                 .replace('\n', ' '));
        }
        return shown;
    }
    int shownWidth() {
        int width = 0;
        for (int column = 0; column < header().count(); ++column)
            width += header().isSectionHidden(column) ? 0 : header().sectionSize(column);
        return width;
    }
};

bool IsText(int column) {
    return column == static_cast<int>(ColumnIndex(BillColumn::Product)) ||
           column == static_cast<int>(ColumnIndex(BillColumn::Element)) ||
           column == static_cast<int>(ColumnIndex(BillColumn::Family));
}

std::vector<BillItem> PricedItems() {
    std::vector<BillItem> items = ThreeItems();
    items.push_back(SectionItem(u"Швеллер с параллельными полками ГОСТ 8240-97", u"16П", u"14,2",
                                u"6", u"4", u"С255", u"85 000"));
    return items;
}

TEST_F(BillColumnsTest, OneColumnOfDimensionsStandsForTheFour) {
    openWith(ThreeItems());
    EXPECT_EQ(titles(),
              QStringList({"№", "Элемент", "Вид проката", "Наименование профиля, ГОСТ", "Размер",
                           "Марка стали", "Размеры", "Масса 1 м (1 м²), кг", "Количество, шт",
                           "Масса элемента, кг", "Общая масса, кг", "Площадь поверхности, м²",
                           "Цена, руб.", "Цена за", "Стоимость, руб."}));
    QStringList dimensions;
    for (int row = 0; row < 3; ++row)
        dimensions.append(cell(row, static_cast<BillColumn>(BillModel::DimensionsColumn)));
    EXPECT_EQ(dimensions, QStringList({"6 м", "1500 × 6000 мм", "10 м"}));

    // Edited there: the sheet's two numbers at once, one step of the history.
    activateList();
    editCell(1, BillModel::DimensionsColumn, QStringLiteral("1250x3000"));
    EXPECT_TRUE(services_.messages.empty()) << messageTexts().join(" | ").toStdString();
    EXPECT_EQ(cell(1, BillColumn::SheetWidth), "1250");
    EXPECT_EQ(cell(1, BillColumn::SheetLength), "3000");
    EXPECT_EQ(cell(1, BillColumn::TotalMass), "294,375");
    triggerInList("actUndo");
    EXPECT_EQ(cell(1, static_cast<BillColumn>(BillModel::DimensionsColumn)), "1500 × 6000 мм");
    // A sheet's one number is a slip: the message asks for both, the sheet stays.
    editCell(1, BillModel::DimensionsColumn, QStringLiteral("1250"));
    EXPECT_EQ(messageTexts(), QStringList{"Введите ширину и длину листа, например «1250 × 2500»"});
    EXPECT_EQ(cell(1, static_cast<BillColumn>(BillModel::DimensionsColumn)), "1500 × 6000 мм");

    // A list started anew, as one opened, is shown the same way.
    const QStringList before = titles();
    services_.answers.push_back(DesktopServices::Answer::No); // to «Сохранить изменения?»
    triggerInList("actNew");
    ASSERT_TRUE(list().bill().empty());
    list().addItem(ThreeItems()[1]);
    EXPECT_EQ(titles(), before);
}

struct WidthCase {
    const char* name;
    int width; // of the window
};

class BillColumnsAtWidth : public BillColumnsTest,
                           public ::testing::WithParamInterface<WidthCase> {};

// Numbers, sizes and grades whole at any width; the text columns take what
// is left, so that a wide window has no blank beside its columns and a
// narrow one keeps the cost in view.
TEST_P(BillColumnsAtWidth, NoNumberIsCutAndTheColumnsFillTheWidth) {
    openWith(PricedItems());
    list().resize(GetParam().width, 600);
    Settle();
    int least = 0;
    for (int column = 0; column < header().count(); ++column) {
        if (header().isSectionHidden(column))
            continue;
        if (IsText(column)) {
            least += header().sectionSizeHint(column);
            continue;
        }
        least += wanted(column);
        EXPECT_GE(header().sectionSize(column), wanted(column))
            << table()->model()->headerData(column, Qt::Horizontal).toString().toStdString();
    }
    if (least <= table()->viewport()->width()) {
        EXPECT_EQ(shownWidth(), table()->viewport()->width());
    }
}

INSTANTIATE_TEST_SUITE_P(, BillColumnsAtWidth,
                         ::testing::Values(WidthCase{"Narrow", 1000}, WidthCase{"Laptop", 1366},
                                           WidthCase{"Maximised", 1920}),
                         RowName{});

TEST_F(BillColumnsTest, AWiderValueWidensItsColumnAtOnce) {
    openWith(ThreeItems());
    const int price = static_cast<int>(ColumnIndex(BillColumn::Price));
    const int cost = static_cast<int>(ColumnIndex(BillColumn::Cost));
    const int before = header().sectionSize(cost);
    list().addItem(SectionItem(u"Уголок", u"63x6", u"12,3", u"6", u"2", u"С255", u"99 999 999,99"));
    Settle();
    EXPECT_EQ(cell(3, BillColumn::Price), "99\u00A0999\u00A0999,99");
    EXPECT_GT(header().sectionSize(cost), before);
    for (const int column : {price, cost})
        EXPECT_GE(header().sectionSize(column), wanted(column));
}

// The cells of a list repeat their texts and each text is measured once a
// fit; a fit after the font grew measures them anew, in the font they show in.
TEST_F(BillColumnsTest, AFitAfterTheFontGrewMeasuresInTheNewFont) {
    std::vector<BillItem> items;
    for (int copy = 0; copy < 4; ++copy) {
        for (BillItem& item : PricedItems())
            items.push_back(std::move(item));
    }
    openWith(items);
    list().resize(1920, 600);
    Settle();
    QFont larger = table()->font();
    larger.setPointSizeF(larger.pointSizeF() * 2);
    table()->setFont(larger);
    list().addItem(items.front());
    Settle();
    const QFontMetrics metrics(larger);
    for (int column = 0; column < header().count(); ++column) {
        if (header().isSectionHidden(column) || IsText(column))
            continue;
        int widest = 0;
        for (int row = 0; row < table()->model()->rowCount(); ++row)
            widest = std::max(widest, metrics.horizontalAdvance(
                                          table()->model()->index(row, column).data().toString()));
        EXPECT_GT(header().sectionSize(column), widest)
            << table()->model()->headerData(column, Qt::Horizontal).toString().toStdString();
    }
}

// A list longer than the rows measured around those in view comes into view
// at its newest rows, whose numbers are the longest: they show whole.
TEST_F(BillColumnsTest, ALongListShowsItsNewestRowsWhole) {
    std::filesystem::create_directories(workingPath().parent_path());
    std::ofstream(workingPath(), std::ios::binary) << WriteBillFile(BillOfMany(1500));
    open();
    trigger("mnuVedomShow");
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window().billLoading(); }, 60'000));
    Settle();
    const QFontMetrics metrics(table()->font());
    const int top = table()->rowAt(0);
    ASSERT_GE(top, 1000) << "in view at its newest rows";
    for (int column = 0; column < header().count(); ++column) {
        if (header().isSectionHidden(column) || IsText(column))
            continue;
        for (int row = top; row < table()->model()->rowCount(); ++row) {
            const QString text = table()->model()->index(row, column).data().toString();
            EXPECT_GT(header().sectionSize(column), metrics.horizontalAdvance(text))
                << "row " << row << ": " << text.toStdString();
        }
    }
}

// However many groups the totals hold and however low their pane.
TEST_F(BillColumnsTest, TheSumOfAllIsInViewUnderManyGroups) {
    std::vector<BillItem> items;
    for (int i = 0; i < 20; ++i) {
        std::u16string product = u"Профиль ";
        product += static_cast<char16_t>(u'А' + i);
        items.push_back(SectionItem(product, u"63x6", u"12,3", u"6", u"2", u"С255", u"85 000"));
    }
    openWith(items);
    list().resize(1000, 420);
    Settle();
    auto* totals = list().findChild<QTreeWidget*>(QStringLiteral("BillTotals"));
    const QTreeWidgetItem* all = totals->topLevelItem(totals->topLevelItemCount() - 1);
    ASSERT_EQ(all->text(0), "Всего");
    EXPECT_TRUE(totals->viewport()->rect().contains(totals->visualItemRect(all)));
    ASSERT_EQ(all->childCount(), 1);
    EXPECT_TRUE(totals->viewport()->rect().contains(totals->visualItemRect(all->child(0))))
        << all->child(0)->text(0).toStdString();
}

struct FoldCase {
    const char* name;
    const char16_t* caption;
    int lines;
    bool breakWords;
    const char16_t* folded;
};

class CaptionFolds : public ::testing::TestWithParam<FoldCase> {};

// The widest line as narrow as it can be, a number kept with its unit, and
// a long word broken only where it may be and when asked.
TEST_P(CaptionFolds, TheWidestLineIsTheNarrowest) {
    const FoldCase& c = GetParam();
    EXPECT_EQ(FoldCaption(QString::fromUtf16(c.caption), c.lines, c.breakWords,
                          QFontMetrics(QApplication::font())),
              QString::fromUtf16(c.folded));
}

INSTANTIATE_TEST_SUITE_P(
    , CaptionFolds,
    ::testing::Values(
        FoldCase{"OneWord", u"№", 3, true, u"№"},
        FoldCase{"TwoShortWords", u"Цена за", 3, false, u"Цена\nза"},
        FoldCase{"OneLineWhereAllowedOne", u"Цена за", 1, false, u"Цена за"},
        FoldCase{"NumberWithItsUnit", u"Масса 1 м (1 м²), кг", 3, false, u"Масса\n1 м\n(1 м²), кг"},
        FoldCase{"LongWordWhole", u"Количество, шт", 3, false, u"Количество,\nшт"},
        FoldCase{"LongWordBroken", u"Количество, шт", 4, true, u"Коли-\nчество,\nшт"},
        FoldCase{"FourLines", u"Наименование профиля, ГОСТ", 4, true,
                 u"Наиме-\nнование\nпрофиля,\nГОСТ"},
        FoldCase{"AWordWithoutAKnownBreak", u"Стоимость, руб.", 4, true, u"Стоимость,\nруб."}),
    RowName{});

// A steelwork's list with a piece of every family, the widest values a list
// of its kind shows: «НС35-1000-0,7», a price per m², a cost of millions.
std::vector<BillItem> EveryFamily() {
    std::vector<BillItem> items = SteelworkExample().items();
    const auto add = [&](Family family, std::u16string_view product, std::u16string_view grade,
                         InputTexts inputs, std::u16string_view price, PriceUnit unit) {
        items.push_back(std::get<BillItem>(
            BillItem::Make(family, std::u16string(product), std::u16string(grade), inputs,
                           std::u16string(price), unit, u"Связи покрытия")));
    };
    InputTexts profiled;
    profiled[Input::SizePicked] = u"НС35-1000-0,7";
    profiled[Input::UnitMass] = u"8,4";
    profiled[Input::Area] = u"120";
    profiled[Input::Count] = u"1";
    add(Family::ProfiledSheet, ProfiledSheetProduct, u"", profiled, u"1 250,50",
        PriceUnit::SquareMetre);
    InputTexts checkered;
    checkered[Input::SizePicked] = u"5";
    checkered[Input::UnitMass] = u"45,8";
    checkered[Input::SheetWidth] = u"1500";
    checkered[Input::SheetLength] = u"6000";
    checkered[Input::Count] = u"3";
    add(Family::CheckeredSheet, u"Ромбическое рифление", u"Ст3сп", checkered, u"92 000",
        PriceUnit::Tonne);
    InputTexts angles;
    angles[Input::SizePicked] = u"100x63x6";
    angles[Input::UnitMass] = u"7,53";
    angles[Input::Length] = u"11,75";
    angles[Input::Count] = u"120";
    add(Family::Section, u"Уголок неравнополочный ГОСТ 8510-86", u"09Г2С", angles, u"99 500",
        PriceUnit::Tonne);
    return items;
}

// On the screen the run has (1366 × 768 or 1920 × 1080, at 100 % to 200 %),
// the list as the main window places it shows every caption and value whole
// without a horizontal scroll bar; only the product, element and family give
// up width, down to their captions.
TEST_F(BillColumnsTest, EveryColumnIsWholeOnTheScreen) {
    std::vector<BillItem> items;
    for (int copy = 0; copy < 3; ++copy) {
        for (BillItem& item : EveryFamily())
            items.push_back(std::move(item));
    }
    openWith(items);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list()));
    Settle();
    // The smallest screen the list is made for: 1366 × 768 at 150 %. The
    // tests' own screen of 800 × 600 is smaller: there the list is given that.
    constexpr int Smallest = 911;
    if (list().screen()->availableGeometry().width() < Smallest) {
        list().resize(Smallest - (list().frameGeometry().width() - list().width()),
                      list().height());
        Settle();
    } else {
        EXPECT_TRUE(list().screen()->availableGeometry().contains(list().frameGeometry()));
    }
    EXPECT_EQ(table()->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(shownWidth(), table()->viewport()->width());
    for (int column = 0; column < header().count(); ++column) {
        if (header().isSectionHidden(column))
            continue;
        const std::string title =
            table()->model()->headerData(column, Qt::Horizontal).toString().toStdString();
        const int caption = header().sectionSizeHint(column);
        EXPECT_GE(header().sectionSize(column), IsText(column) ? caption : wanted(column)) << title;
    }
    EXPECT_GE(header().height(), header().sizeHint().height()) << "every caption's lines";
}

} // namespace
} // namespace tarven::test
