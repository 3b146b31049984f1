// The list window's fixture.
#include "tests/ui/bill_window_test.h"

#include "tarven/calc/number_text.h"
#include "tarven/ui/common/control_text.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <fstream>
#include <iterator>

namespace tarven::test {

namespace {

// Unwraps what BillItem::Make returned, for the item builders below. A refusal is first recorded
// as a test failure, with the index of the fault's alternative and its value as a number: "1/3"
// would be the second alternative, value 3. The throw follows because there is no item to return.
BillItem Made(std::variant<BillItem, ItemError> made) {
    if (const auto* error = std::get_if<ItemError>(&made)) {
        ADD_FAILURE() << "item refused: fault " << error->fault.index() << '/'
                      << std::visit([](auto fault) { return static_cast<int>(fault); },
                                    error->fault);
        throw std::bad_variant_access();
    }
    return std::get<BillItem>(std::move(made));
}

} // namespace

// Texts are passed as a user would type them, with a decimal comma. The price is per tonne. A unit
// surface that gives no number, as the default blank may, becomes Decimal{} and is not reported.
BillItem SectionItem(std::u16string_view product, std::u16string_view size,
                     std::u16string_view unitMass, std::u16string_view length,
                     std::u16string_view count, std::u16string_view grade,
                     std::u16string_view price, std::u16string_view unitSurface) {
    InputTexts inputs;
    inputs[Input::SizePicked] = size;
    inputs[Input::UnitMass] = unitMass;
    inputs[Input::Length] = length;
    inputs[Input::Count] = count;
    return Made(BillItem::Make(Family::Section, std::u16string(product), std::u16string(grade),
                               std::move(inputs), std::u16string(price), PriceUnit::Tonne, {},
                               Decimal::FromText(unitSurface, DecimalComma).value_or(Decimal{})));
}

// The dimensions are texts in millimetres. The grade is fixed and the price left blank, so a test
// that needs others has to build its own item.
BillItem FlatSheetItem(std::u16string_view thickness, std::u16string_view width,
                       std::u16string_view length, std::u16string_view count) {
    InputTexts inputs;
    inputs[Input::SheetThickness] = thickness;
    inputs[Input::SheetWidth] = width;
    inputs[Input::SheetLength] = length;
    inputs[Input::Count] = count;
    return Made(BillItem::Make(Family::FlatSheet, std::u16string(FlatSheetProduct), u"С255",
                               std::move(inputs), u""));
}

// The first and third items share a product but differ in size, and only the first two have a
// grade. The masses add up to 1004,9 kg; changing a row changes every total worked out from these
// three.
std::vector<BillItem> ThreeItems() {
    std::vector<BillItem> items;
    items.push_back(SectionItem(u"Уголок", u"63x6", u"12,3", u"6", u"2", u"С255")); // 147,6 kg
    items.push_back(FlatSheetItem(u"10", u"1500", u"6000", u"1"));                  // 706,5 kg
    items.push_back(SectionItem(u"Уголок", u"50x5", u"3,77", u"10", u"4"));         // 150,8 kg
    return items;
}

// The main window has to be opened first, since list() is reached through it. Items go in by
// addItem, in the order given.
BillWindow& BillWindowTest::openWith(const std::vector<BillItem>& items) {
    open();
    for (const BillItem& item : items)
        list().addItem(item);
    return list();
}

// Reads through the table's own model, so the row is the one the table shows. An invalid index
// gives an empty text: a wrong row then fails a comparison and does not crash.
QString BillWindowTest::cell(int row, BillColumn column) {
    return table()->model()->index(row, static_cast<int>(ColumnIndex(column))).data().toString();
}

QStringList BillWindowTest::column(BillColumn column) {
    QStringList texts;
    for (int row = 0; row < table()->model()->rowCount(); ++row)
        texts.append(cell(row, column));
    return texts;
}

// The focus is set only after the window is active, because QApplication::focusWidget(), which
// pressInList relies on, follows the active window.
void BillWindowTest::activateList() {
    list().showList(true);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&list()));
    table()->setFocus();
}

void BillWindowTest::pressInList(int key, Qt::KeyboardModifiers modifiers) {
    QWidget* target = QApplication::focusWidget();
    // An open cell editor has the focus and so gets the key. With no focus, or with the focus in
    // another window, the key goes to the table.
    if (!target || target->window() != &list())
        target = table();
    QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
    Settle();
}

// Finds the action by its object name. A failed ASSERT leaves this function only; the calling test
// runs on.
void BillWindowTest::triggerInList(std::string_view action) {
    auto* item = list().findChild<QAction*>(QString::fromUtf8(action.data(), action.size()));
    ASSERT_NE(item, nullptr) << "no action " << action;
    item->trigger();
    Settle();
}

// Each row is clicked with Ctrl held, which adds it to those before; a row named twice would be
// toggled off again. Nothing is scrolled here, so the rows must already be in view.
void BillWindowTest::selectRows(std::initializer_list<int> rows) {
    table()->clearSelection();
    for (const int row : rows) {
        const QRect place = table()->visualRect(table()->model()->index(row, 1));
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, Qt::ControlModifier, place.center());
    }
}

// Four columns lead to the one dimensions cell, so the text must be the whole of what that cell
// edits, not just the length or the width.
void BillWindowTest::editCell(int row, BillColumn column, const QString& text) {
    // The window edits the dimensions in one column, as it shows them.
    const bool dimension = column == BillColumn::Length || column == BillColumn::SheetWidth ||
                           column == BillColumn::SheetLength || column == BillColumn::Area;
    editCell(row, dimension ? BillModel::DimensionsColumn : static_cast<int>(ColumnIndex(column)),
             text);
}

void BillWindowTest::editCell(int row, int column, const QString& text) {
    const QModelIndex index = table()->model()->index(row, column);
    // Scrolling comes before the rectangle is read: it moves the cell, and a click outside the
    // viewport would miss it.
    table()->scrollTo(index);
    const QPoint centre = table()->visualRect(index).center();
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(table()->viewport(), Qt::LeftButton, {}, centre);
    // The editor is recognised by the focus it takes on opening. A cell that cannot be edited
    // leaves the focus elsewhere and stops here.
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr) << "no editor opened in row " << row << ", column " << column;
    // What is typed has to replace the old text, not be added to it.
    editor->selectAll();
    TypeText(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // A refusal is told once the editor has closed.
    Settle();
}

std::filesystem::path BillWindowTest::workingPath() const {
    return services_.userDataDirectory() / "bill.csv";
}

// Waits for the saves first; without that the bytes could be those of an earlier state of the
// list.
std::string BillWindowTest::workingFile() {
    list().finishSaving();
    return ReadBytes(workingPath());
}

// The name is taken as UTF-8. A path built straight from a narrow string would use the system's
// code page on Windows and spoil Cyrillic names.
std::filesystem::path BillWindowTest::userFile(std::string_view name) const {
    return documents_.root() / std::filesystem::path(std::u8string(name.begin(), name.end()));
}

// Handles what is already pending and does not wait: something due later on a timer needs
// qWaitFor.
void Settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void TypeText(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        // keyClick with a char works for ASCII only. Other letters are sent as the text of an
        // unknown key, one UTF-16 unit at a time.
        if (c.unicode() < 0x80)
            QTest::keyClick(widget, static_cast<char>(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), {});
    }
}

// Binary mode keeps line ends as they are on disk. A file that cannot be opened reads as an empty
// string, the same as an empty file.
std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace tarven::test
