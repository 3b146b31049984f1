// The list's edits: in place, undone and redone, Удалить, Вверх / Вниз, Цена, Копировать; the
// totals.
#include "tarven/ui/common/control_text.h"
#include "tarven/ui/common/long_work.h"
#include "tests/support/row_name.h"
#include "tests/ui/bill_window_test.h"

#include <QAction>
#include <QCompleter>
#include <QHeaderView>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace tarven::test {
namespace {

// Drives the bill window's list as a user would, with cell edits, keys and menu actions, and
// checks the cells, the totals tree and the text of workingFile() afterwards. Two parameterised
// suites cover single-cell edits, taken and refused; the BillEdit tests cover the steps that act
// on whole rows. Each test opens its own list, mostly ThreeItems(): an angle 63x6 of 147,6 kg, a
// sheet of 706,5 kg and an angle 50x5 of 150,8 kg. Answers to dialogs are queued in
// services_.texts before the action that asks, and services_ records the messages, dialogs and
// clipboard texts that follow.
struct EditCase {
    const char* name;
    int row;
    BillColumn column;
    const char* typed;
    const char* shown;   // the cell afterwards
    const char* element; // the element mass afterwards
    const char* total;
    const char* cost;
};

// Each EditCase becomes a test with a freshly opened list, so no case sees another's edit and the
// expected masses can be worked out from the opening rows alone.
class BillEditInPlace : public BillWindowTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(BillEditInPlace, TheItemIsCalculatedAnewAndTheTotalsFollow) {
    const EditCase& c = GetParam();
    openWith(ThreeItems());
    activateList();
    editCell(c.row, c.column, QString::fromUtf8(c.typed));
    // An edit that is taken raises no message; the joined texts show which one came if this fails.
    EXPECT_TRUE(services_.messages.empty()) << messageTexts().join(" | ").toStdString();
    EXPECT_EQ(cell(c.row, c.column), QString::fromUtf8(c.shown));
    EXPECT_EQ(cell(c.row, BillColumn::ElementMass), QString::fromUtf8(c.element));
    EXPECT_EQ(cell(c.row, BillColumn::TotalMass), QString::fromUtf8(c.total));
    EXPECT_EQ(cell(c.row, BillColumn::Cost), QString::fromUtf8(c.cost));
    // The totals are read from the tree on screen, not just from the bill, so a bill that is right
    // with a tree left unrefreshed still fails.
    const auto* totals = list().findChild<QTreeWidget*>(QStringLiteral("BillTotals"));
    const QTreeWidgetItem* all = totals->topLevelItem(totals->topLevelItemCount() - 1);
    EXPECT_EQ(all->text(0), "Всего");
    // The expected sum comes from the bill itself, as it differs from case to case; this line
    // checks that the tree follows the bill, while the cells above check the arithmetic against
    // fixed numbers.
    EXPECT_EQ(all->text(1), ToQString(list().bill().totals().all.kilograms.Text(u',')));
    EXPECT_TRUE(list().isWindowModified());
}

// The angle weighs 12,3 kg/m, so a length of 7,5 m gives 12,3 × 7,5 = 92,25 kg for one and 184,5
// kg for two. A whole size typed into one sheet column gives that column its own part: "1250 ×
// 6000" leaves 1250 in the width, "1500x3000" leaves 3000 in the length, with either kind of
// cross. The 10 mm sheet then weighs 10 × 1250 × 6000 × 0,00000785 = 588,75 kg. A new grade leaves
// the masses as they were.
INSTANTIATE_TEST_SUITE_P(
    , BillEditInPlace,
    ::testing::Values(
        EditCase{"Length", 0, BillColumn::Length, "7,5", "7,5", "92,25", "184,5", ""},
        EditCase{"LengthWithAPoint", 0, BillColumn::Length, "7.5", "7,5", "92,25", "184,5", ""},
        EditCase{"Count", 2, BillColumn::Count, "10", "10", "37,7", "377", ""},
        EditCase{"SheetWidth", 1, BillColumn::SheetWidth, "1250 × 6000", "1250", "588,75", "588,75",
                 ""},
        EditCase{"SheetLength", 1, BillColumn::SheetLength, "1500x3000", "3000", "353,25", "353,25",
                 ""},
        // 0,1476 t at 85 000 roubles a tonne.
        EditCase{"Price", 0, BillColumn::Price, "85 000", "85\u00A0000,00", "73,8", "147,6",
                 "12\u00A0546,00"},
        EditCase{"Grade", 2, BillColumn::SteelGrade, "09Г2С", "09Г2С", "37,7", "150,8", ""}),
    RowName{});

// One entry that the list must turn down, with the exact message expected. There is no row here,
// since the refusals are all tried on row 0, the angle 63x6.
struct RefusalCase {
    const char* name;
    BillColumn column;
    const char* typed;
    const char* message;
};

class BillEditRefused : public BillWindowTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(BillEditRefused, TheWindowsMessageAndTheOldValueStays) {
    const RefusalCase& c = GetParam();
    openWith(ThreeItems());
    activateList();
    const QString before = cell(0, c.column);
    // Taken before the edit, so that the comparison at the end shows a refused entry leaves no
    // trace in the saved text either, beyond the cell looking unchanged.
    const std::string working = workingFile();
    editCell(0, c.column, QString::fromUtf8(c.typed));
    // Comparing the whole list of messages also catches a refusal that is told twice.
    EXPECT_EQ(messageTexts(), QStringList{QString::fromUtf8(c.message)});
    EXPECT_EQ(cell(0, c.column), before);
    EXPECT_EQ(cell(0, BillColumn::TotalMass), "147,6");
    EXPECT_EQ(workingFile(), working);
}

// The first four entries fail as numbers or by their sign. The last is a valid number by itself:
// 1e308 pieces of 73,8 kg pass the largest double, about 1,8e308, so it is the result of the
// calculation that is refused.
INSTANTIATE_TEST_SUITE_P(
    , BillEditRefused,
    ::testing::Values(
        RefusalCase{"Text", BillColumn::Length, "abc", "Введите число"},
        RefusalCase{"TwoCommas", BillColumn::Count, "1,2,3", "Введите число"},
        RefusalCase{"Negative", BillColumn::Length, "-1", "Значение не может быть отрицательным"},
        RefusalCase{"NegativePrice", BillColumn::Price, "-100",
                    "Значение не может быть отрицательным"},
        RefusalCase{"TooLarge", BillColumn::Count, "1e308", "Слишком большой результат"}),
    RowName{});

class BillEdit : public BillWindowTest {};

// The columns the calculation does not take from the user, and the inputs
// the family does not read, open no editor; the columns in view, in their order.
TEST_F(BillEdit, OnlyTheUsersInputsAreEditable) {
    openWith(ThreeItems());
    const QAbstractItemModel& model = *table()->model();
    const QHeaderView& header = *table()->horizontalHeader();
    // Walks the columns by their place on screen and turns each place into the model's column,
    // because the expected list is in the order the user sees, which need not be the model's. Row
    // 1 is the sheet, so the answer holds for a sheet's inputs. Line breaks in the captions become
    // blanks to keep the expected texts plain.
    QStringList editable;
    for (int place = 0; place < header.count(); ++place) {
        const int column = header.logicalIndex(place);
        if (!header.isSectionHidden(column) &&
            (model.flags(model.index(1, column)) & Qt::ItemIsEditable))
            editable.append(model.headerData(column, Qt::Horizontal).toString().replace('\n', ' '));
    }
    EXPECT_EQ(editable, QStringList({"Элемент", "Марка стали", "Размеры", "Количество, шт",
                                     "Цена, руб.", "Цена за"}));
}

TEST_F(BillEdit, TheGradeEditorOffersTheShippedGrades) {
    // The two files go together line by line: the fourth grade, 09Г2С, has the fourth standard,
    // ГОСТ 19281-2014. A line added to one needs its partner in the other.
    write("\\DATA\\07STAL\\marki.txt", {u"С245", u"С255", u"С345", u"09Г2С"});
    write("\\DATA\\07STAL\\marki_gost.txt",
          {u"ГОСТ 27772-2021", u"ГОСТ 27772-2021", u"ГОСТ 27772-2021", u"ГОСТ 19281-2014"});
    openWith(ThreeItems());
    activateList();
    const QModelIndex grade = table()->model()->index(2, ColumnIndex(BillColumn::SteelGrade));
    table()->setCurrentIndex(grade);
    table()->edit(grade);
    // The editor made by edit() takes the focus, which is how the test gets hold of it; without it
    // the checks below have nothing to work on, hence the asserts.
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(editor->completer(), nullptr);
    // Typed in lower case while the grades are in capitals, so the match must ignore case. С345
    // and 09Г2С do not hold «с2» and drop out.
    TypeText(editor, QStringLiteral("с2"));
    QStringList offered;
    QCompleter* completer = editor->completer();
    // setCurrentRow() returns false once the row is past the last match, which ends the loop
    // without asking for a count.
    for (int row = 0; completer->setCurrentRow(row); ++row)
        offered.append(completer->currentCompletion());
    EXPECT_EQ(offered, QStringList({"С245", "С255"}));
    // Each offer shows its standard; the grade alone is taken.
    EXPECT_EQ(completer->completionModel()->index(0, 0).data().toString(),
              "С245   ГОСТ 27772-2021");
    // The popup shows its entries whole, however narrow the column.
    QAbstractItemView* popup = completer->popup();
    QTRY_VERIFY(popup->isVisible());
    // Measured with the longest entry of the files, though «с2» does not offer it: the width must
    // suit the whole set of grades and not just the current matches. The 16 pixels leave room
    // around the text.
    EXPECT_GE(popup->width(),
              popup->fontMetrics().horizontalAdvance("09Г2С   ГОСТ 19281-2014") + 16);
    EXPECT_GE(popup->width(), table()->columnWidth(ColumnIndex(BillColumn::SteelGrade)));
    // One Enter on an offer takes it and ends the edit.
    QTest::keyClick(popup, Qt::Key_Down);
    QTest::keyClick(popup, Qt::Key_Return);
    // Waits through the event loop, since the offer need not have reached the model by the time
    // the key click returns. The cell holds the bare grade, without the standard shown beside it
    // in the popup.
    QTRY_COMPARE(column(BillColumn::SteelGrade).at(2), QStringLiteral("С245"));
    EXPECT_FALSE(table()->isPersistentEditorOpen(grade));
    EXPECT_NE(qobject_cast<QLineEdit*>(QApplication::focusWidget()), editor);
}

// Every change is one step: undone back to the start, redone to the end.
TEST_F(BillEdit, EveryChangeIsUndoneAndRedoneByItsKeys) {
    openWith(ThreeItems());
    // Holds the text of the list at the start and after each change, so the four changes below
    // make five states. The loops further down compare every undo and redo with the state recorded
    // at that point.
    std::vector<std::string> states{workingFile()};
    activateList();
    editCell(0, BillColumn::Length, "8");
    states.push_back(workingFile());
    selectRows({1});
    pressInList(Qt::Key_Delete);
    states.push_back(workingFile());
    selectRows({1});
    pressInList(Qt::Key_Up, Qt::ControlModifier);
    states.push_back(workingFile());
    selectRows({0, 1});
    services_.texts.push_back("90000");
    triggerInList("actPrice");
    states.push_back(workingFile());
    // If two states were equal, an undo that did nothing could pass for one that worked, so the
    // states must differ before the walk back means anything.
    ASSERT_EQ(std::set<std::string>(states.begin(), states.end()).size(), states.size())
        << "each change leaves another list";

    // Starts one before the last state, which is the one on screen, and ends at the opening list:
    // four presses for four changes. An extra step recorded by any change would put the comparison
    // out from there on.
    for (auto state = states.rbegin() + 1; state != states.rend(); ++state) {
        pressInList(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(workingFile(), *state);
    }
    EXPECT_EQ(column(BillColumn::TotalMass), QStringList({"147,6", "706,5", "150,8"}));
    for (auto state = states.begin() + 1; state != states.end(); ++state) {
        pressInList(Qt::Key_Y, Qt::ControlModifier);
        EXPECT_EQ(workingFile(), *state);
    }
    EXPECT_FALSE(list().findChild<QAction*>(QStringLiteral("actRedo"))->isEnabled());
    // The sheet was deleted and the 50x5 then moved above the 63x6, so the full redo ends with
    // these two in this order, both priced.
    EXPECT_EQ(column(BillColumn::Size), QStringList({"50x5", "63x6"}));
    EXPECT_EQ(column(BillColumn::Price), QStringList({"90\u00A0000,00", "90\u00A0000,00"}));
}

TEST_F(BillEdit, DeleteRemovesTheSelectedRowsAndTheTotalsFollow) {
    openWith(ThreeItems());
    activateList();
    // The rows have one between them that stays, so taking out the first shifts the second; a
    // deletion by stale positions would remove the wrong row.
    selectRows({0, 2});
    pressInList(Qt::Key_Delete);
    EXPECT_EQ(column(BillColumn::Size), QStringList({"10"}));
    EXPECT_EQ(column(BillColumn::Number), QStringList({"1"}));
    EXPECT_EQ(ToQString(list().bill().totals().all.kilograms.Text(u',')), "706,5");
    // Both angles are gone, and their product group goes with them instead of staying with a sum
    // of nought.
    ASSERT_EQ(list().bill().totals().byProduct.size(), 1u);
}

// Undo and redo run from the history's own actions; rows coming or going still
// show the wait cursor while they change.
TEST_F(BillEdit, RowsUndoneAndRedoneWaitWithTheCursor) {
    openWith(ThreeItems());
    activateList();
    selectRows({0, 2});
    pressInList(Qt::Key_Delete);
    std::vector<bool> waiting;
    const auto seen = [&] {
        waiting.push_back(QApplication::overrideCursor() != nullptr);
    };
    // Connected only after the deletion, so its own signals are not counted. Rows 0 and 2 do not
    // touch, so they come back in two insertions and leave in two removals: four signals, each
    // expected to find the wait cursor set.
    QObject::connect(table()->model(), &QAbstractItemModel::rowsInserted, &list(), seen);
    QObject::connect(table()->model(), &QAbstractItemModel::rowsRemoved, &list(), seen);
    triggerInList("actUndo");
    triggerInList("actRedo");
    EXPECT_EQ(waiting, std::vector<bool>(4, true));
    // The cursor must be given back as well; one left over would stay on the whole application.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(column(BillColumn::Size), QStringList({"10"}));
}

// A long deletion shows its dialog; «Отмена» there deletes nothing and leaves no
// step to undo, the rows already taken put back in their places.
TEST_F(BillEdit, ADeletionCancelledInItsDialogDeletesNothing) {
    openWith(ThreeItems());
    const std::string before = workingFile();
    const QStringList sizes = column(BillColumn::Size);
    QAction* undo = list().findChild<QAction*>(QStringLiteral("actUndo"));
    const QString undoText = undo->text();
    activateList();
    // With no delay the dialog comes up even for three rows, which would otherwise be gone long
    // before it showed.
    LongWork::setShowAfter(std::chrono::milliseconds(0));
    QString shown;
    // Runs once, at the first turn of the event loop after this point, so it has to be set right
    // before the deletion. If it ran with no dialog visible, the text would stay empty and the
    // check on it would fail, so the test cannot pass without a real cancel.
    QTimer::singleShot(0, &list(), [&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QProgressDialog*>(window);
            if (dialog && dialog->isVisible()) {
                shown = dialog->labelText() + u'|' + dialog->findChild<QPushButton*>()->text();
                dialog->cancel();
            }
        }
    });
    selectRows({0, 1, 2});
    pressInList(Qt::Key_Delete);
    // The delay is set for the whole class, not for this window, so it is raised again before
    // later tests delete rows.
    LongWork::setShowAfter(std::chrono::milliseconds(1000));
    EXPECT_EQ(shown, QStringLiteral("Удаление строк…|Отмена"));
    EXPECT_EQ(workingFile(), before);
    EXPECT_EQ(column(BillColumn::Size), sizes);
    EXPECT_EQ(undo->text(), undoText) << "no step left to undo";
}

TEST_F(BillEdit, RowsMoveUpAndDownAndStaySelected) {
    openWith(ThreeItems());
    activateList();
    selectRows({2});
    // The second press has no new selection before it: it works only because the selection travels
    // with the moved row.
    pressInList(Qt::Key_Up, Qt::ControlModifier);
    pressInList(Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(column(BillColumn::Size), QStringList({"50x5", "63x6", "10"}));
    pressInList(Qt::Key_Up, Qt::ControlModifier); // already at the top: nothing
    EXPECT_EQ(column(BillColumn::Size), QStringList({"50x5", "63x6", "10"}));
    selectRows({0, 1});
    pressInList(Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(column(BillColumn::Size), QStringList({"10", "50x5", "63x6"}));
    // The numbers belong to the places, not to the items, so they still read 1, 2, 3 after the
    // moves.
    EXPECT_EQ(column(BillColumn::Number), QStringList({"1", "2", "3"}));
    const QModelIndexList selected = table()->selectionModel()->selectedRows();
    EXPECT_EQ(selected.size(), 2);
    EXPECT_TRUE(table()->selectionModel()->isRowSelected(1, {}));
    EXPECT_TRUE(table()->selectionModel()->isRowSelected(2, {}));
}

TEST_F(BillEdit, OnePriceForTheSelectedRows) {
    openWith(ThreeItems());
    activateList();
    selectRows({0, 2});
    // The typed price has one decimal; the cells show it in full as 85 000,50, while the next
    // dialog offers it back as 85000,5.
    services_.texts.push_back("85000,5");
    triggerInList("actPrice");
    ASSERT_EQ(services_.dialogs.size(), 1u);
    EXPECT_EQ(services_.dialogs[0].title, "Цена для выделенных");
    EXPECT_EQ(column(BillColumn::Price), QStringList({"85\u00A0000,50", "", "85\u00A0000,50"}));
    // 0,1476 t and 0,1508 t at 85 000,50 roubles, each to kopecks.
    EXPECT_EQ(column(BillColumn::Cost), QStringList({"12\u00A0546,07", "", "12\u00A0818,08"}));
    // The sum of the rounded costs of the rows: 12 546,07 + 12 818,08 = 25 364,15, so the total
    // agrees with what the column shows.
    EXPECT_EQ(ToQString(list().bill().totals().all.cost.FixedText(2, u',')), "25364,15");

    // The rows' own price is offered next time; a blank one takes it away.
    services_.texts.push_back("");
    triggerInList("actPrice");
    EXPECT_EQ(services_.dialogs[1].start, "85000,5");
    EXPECT_EQ(column(BillColumn::Price), QStringList({"", "", ""}));
    EXPECT_TRUE(services_.messages.empty());
}

// A bad price is told and asked for again with the text as typed; cancelled,
// nothing changes.
TEST_F(BillEdit, APriceThatIsNoNumberIsAskedForAgain) {
    openWith(ThreeItems());
    activateList();
    selectRows({0, 1});
    const std::string working = workingFile();
    // A single answer is queued for two dialogs: the first takes «дорого», and the second finds
    // none left, which counts as cancelling.
    services_.texts.push_back("дорого");
    triggerInList("actPrice");
    EXPECT_EQ(messageTexts(), QStringList{"Введите число"});
    ASSERT_EQ(services_.dialogs.size(), 2u);
    EXPECT_EQ(services_.dialogs[1].start, "дорого");
    EXPECT_EQ(column(BillColumn::Price), QStringList({"", "", ""}));
    EXPECT_EQ(workingFile(), working);
    // Cleared so that the next check sees only the message of the second round; the dialogs are
    // kept, which is why the last one is looked up by back().
    services_.messages.clear();
    // Blanks may part the thousands, but only in groups of three: "85 00" is refused and "85 000"
    // taken.
    services_.texts = {"85 00", "85 000"};
    triggerInList("actPrice");
    EXPECT_EQ(messageTexts(), QStringList{"Введите число"});
    EXPECT_EQ(services_.dialogs.back().start, "85 00");
    EXPECT_EQ(column(BillColumn::Price), QStringList({"85\u00A0000,00", "85\u00A0000,00", ""}));
}

// One element or grade for the selected rows; the element's editor offers
// the list's elements, the grade's the shipped grades, in a popup wide
// enough to read them, and one Enter takes an offer.
TEST_F(BillEdit, OneElementOrGradeForTheSelectedRows) {
    openWith(ThreeItems());
    activateList();
    selectRows({0, 2});
    services_.texts = {"Балки", "С345"};
    triggerInList("actElement");
    triggerInList("actGrade");
    EXPECT_EQ(column(BillColumn::Element), QStringList({"Балки", "", "Балки"}));
    EXPECT_EQ(column(BillColumn::SteelGrade), QStringList({"С345", "С255", "С345"}));
    EXPECT_TRUE(services_.messages.empty());
    // Takes back only the grade, the later of the two steps. Row 2 returns to having no grade at
    // all, not to the С255 of the others.
    triggerInList("actUndo");
    EXPECT_EQ(column(BillColumn::SteelGrade), QStringList({"С255", "С255", ""}));
}

TEST_F(BillEdit, TheVatRateIsAskedAndZeroHidesItsLine) {
    openWith(ThreeItems());
    activateList();
    selectRows({0});
    // The price action takes the first answer, giving the list a cost for VAT to be part of. The
    // VAT action takes the other two: «сто» is refused with the message, and the dialog asked
    // again gets the 0.
    services_.texts = {"85000", "сто", "0"};
    triggerInList("actPrice");
    auto* totals = list().findChild<QTreeWidget*>("BillTotals");
    const QTreeWidgetItem* all = totals->topLevelItem(totals->topLevelItemCount() - 1);
    ASSERT_EQ(all->childCount(), 1);
    triggerInList("actVat");
    EXPECT_EQ(messageTexts(), QStringList{"Введите целое число процентов от 0 до 99"});
    // Looked up anew after each change of the rate, as a pointer from before would dangle if the
    // tree had been filled again.
    all = totals->topLevelItem(totals->topLevelItemCount() - 1);
    EXPECT_EQ(all->childCount(), 0);
    services_.texts = {"20"};
    triggerInList("actVat");
    all = totals->topLevelItem(totals->topLevelItemCount() - 1);
    // 12 546,00 × 20 / 120
    EXPECT_EQ(all->child(0)->text(0), "в том числе НДС 20 %: 2\u00A0091,00 руб.");
    // The rate outlives this window, and the test of the group totals below counts with 22 %, so
    // it is put back.
    services_.texts = {"22"};
    triggerInList("actVat");
}

TEST_F(BillEdit, CopyPutsTheSelectedRowsWithTheHeaderForASpreadsheet) {
    std::vector<BillItem> items = ThreeItems();
    // A line feed of a catalogue entry, and a grade a spreadsheet would take for a formula.
    items.push_back(SectionItem(u"Уголок\nгнутый", u"75x8", u"9,02", u"3", u"1", u"=1+1"));
    openWith(items);
    activateList();
    // Selected from the bottom up on purpose: the copy below still comes in the order of the list,
    // row 1 before row 4.
    selectRows({3, 0});
    pressInList(Qt::Key_C, Qt::ControlModifier);
    ASSERT_FALSE(services_.clipboard.empty());
    const QStringList lines = services_.clipboard.back().split('\n');
    ASSERT_EQ(lines.size(), 4); // the header, two rows, the end of the last line
    // Empty cells keep their tabs, so each row has as many fields as the header and the values
    // land under their captions.
    EXPECT_EQ(lines[0].split('\t').size(), 18);
    EXPECT_TRUE(
        lines[0].startsWith("№\tЭлемент\tВид проката\tНаименование профиля, ГОСТ\tРазмер\t"));
    EXPECT_EQ(lines[1],
              "1\t\tФасонный прокат\tУголок\t63x6\tС255\t6\t\t\t\t12,3\t2\t73,8\t147,6\t\t\t\t");
    // The line feed inside the name becomes a blank, or the row would break in two when pasted;
    // the grade gets an apostrophe in front, which makes a spreadsheet read it as text. The mass
    // is 9,02 × 3 = 27,06 kg.
    EXPECT_EQ(
        lines[2],
        "4\t\tФасонный прокат\tУголок гнутый\t75x8\t'=1+1\t3\t\t\t\t9,02\t1\t27,06\t27,06\t\t\t\t");
    EXPECT_EQ(lines[3], "");
}

// In an open editor, Delete, Ctrl+Z and Ctrl+C are the editor's own keys:
// they change the text being typed, not the list.
TEST_F(BillEdit, AnOpenEditorKeepsItsKeys) {
    openWith(ThreeItems());
    activateList();
    const QModelIndex count = table()->model()->index(0, ColumnIndex(BillColumn::Count));
    table()->setCurrentIndex(count);
    table()->edit(count);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    // Also drops the selection that opening an editor may make, so Delete has one character to the
    // right of the cursor to act on.
    editor->setCursorPosition(0);
    const std::string working = workingFile();
    for (const QKeySequence& key :
         {QKeySequence(Qt::Key_Delete), QKeySequence(Qt::CTRL | Qt::Key_Z),
          QKeySequence(Qt::CTRL | Qt::Key_C)})
        QTest::keySequence(editor, key);
    // Lets any pending events run first, so that a list action set off by the keys would have
    // shown its effect before the checks.
    Settle();
    EXPECT_EQ(list().bill().size(), 3u);
    EXPECT_EQ(workingFile(), working);
    EXPECT_TRUE(services_.clipboard.empty());
    EXPECT_EQ(QApplication::focusWidget(), editor);
}

TEST_F(BillEdit, TheRowActionsWaitForASelection) {
    openWith(ThreeItems());
    activateList();
    // Starts from no selection whatever the opening left, so the disabled state is tested by
    // itself.
    table()->clearSelection();
    for (const char* name : {"actDelete", "actUp", "actDown", "actCopy", "actPrice"})
        EXPECT_FALSE(list().findChild<QAction*>(QLatin1StringView(name))->isEnabled()) << name;
    selectRows({1});
    for (const char* name : {"actDelete", "actUp", "actDown", "actCopy", "actPrice"})
        EXPECT_TRUE(list().findChild<QAction*>(QLatin1StringView(name))->isEnabled()) << name;
}

TEST_F(BillEdit, TheTotalsShowEachGroupInKilogramsTonnesAndRoubles) {
    std::vector<BillItem> items = ThreeItems();
    items.push_back(SectionItem(u"Швеллер", u"10П", u"8,59", u"6", u"1", u"С255", u"90000"));
    openWith(items);
    const auto* totals = list().findChild<QTreeWidget*>(QStringLiteral("BillTotals"));
    ASSERT_EQ(totals->topLevelItemCount(), 3);
    // Joins the four texts of each group, so one comparison covers its name, kilograms, tonnes and
    // roubles. A group without a priced item ends in an empty text, not in 0.
    const auto rows = [](const QTreeWidgetItem* part) {
        QStringList texts;
        for (int i = 0; i < part->childCount(); ++i) {
            const QTreeWidgetItem* row = part->child(i);
            texts.append(
                QStringList({row->text(0), row->text(1), row->text(2), row->text(3)}).join(" | "));
        }
        return texts;
    };
    EXPECT_EQ(totals->topLevelItem(0)->text(0), "По видам проката");
    EXPECT_EQ(rows(totals->topLevelItem(0)),
              QStringList({"Уголок | 298,4 | 0,298 | ",
                           "Лист горячекатаный ГОСТ 19903-2015 | 706,5 | 0,707 | ",
                           "Швеллер | 51,54 | 0,052 | 4\u00A0638,60"}));
    EXPECT_EQ(totals->topLevelItem(1)->text(0), "По маркам стали");
    // С255 gathers the first angle, the sheet and the channel: 147,6 + 706,5 + 51,54 = 905,64 kg.
    // Its cost is that of the channel alone, 0,05154 t × 90 000 = 4 638,60, as the other two have
    // no price.
    EXPECT_EQ(rows(totals->topLevelItem(1)), QStringList({"С255 | 905,64 | 0,906 | 4\u00A0638,60",
                                                          "без марки | 150,8 | 0,151 | "}));
    const QTreeWidgetItem* all = totals->topLevelItem(2);
    // The tonnes are rounded from the total's own kilograms, 1056,44 to 1,056, and not added up
    // from the groups, whose rounded 0,298 + 0,707 + 0,052 would make 1,057.
    EXPECT_EQ(QStringList({all->text(0), all->text(1), all->text(2), all->text(3)}),
              QStringList({"Всего", "1056,44", "1,056", "4\u00A0638,60"}));
    // 4 638,60 × 22 / 122 = 836,468…, at the rate a new user has.
    ASSERT_EQ(all->childCount(), 1);
    EXPECT_EQ(all->child(0)->text(0), "в том числе НДС 22 %: 836,47 руб.");
}

} // namespace
} // namespace tarven::test
