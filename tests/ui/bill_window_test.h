// The list window's tests: the main window's fixture, the list window beside it, items to fill it.
#pragma once

#include "tarven/bill/bill_item.h"
#include "tarven/ui/bill_window/bill_window.h"
#include "tests/ui/window_test.h"

#include <QTableView>
#include <string>
#include <vector>

namespace tarven::test {

// Items made through the calculation, as the window makes them.
BillItem SectionItem(std::u16string_view product, std::u16string_view size,
                     std::u16string_view unitMass, std::u16string_view length,
                     std::u16string_view count, std::u16string_view grade = u"",
                     std::u16string_view price = u"", std::u16string_view unitSurface = u"");
BillItem FlatSheetItem(std::u16string_view thickness, std::u16string_view width,
                       std::u16string_view length, std::u16string_view count);

// Three items of two products: the rows the tests start from.
std::vector<BillItem> ThreeItems();

class BillWindowTest : public WindowTest {
public:
    // The main window, opened, with the items added to its list.
    BillWindow& openWith(const std::vector<BillItem>& items);

    using WindowTest::list;
    BillWindow& list() { return window().billWindow(); }
    QTableView* table() { return list().findChild<QTableView*>(QStringLiteral("BillTable")); }
    // The text of a cell, as the table shows it.
    QString cell(int row, BillColumn column);
    QStringList column(BillColumn column);

    // The list window made the active one, as a click on it would.
    void activateList();
    // A key to the list window's focus.
    void pressInList(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void triggerInList(std::string_view action);
    void selectRows(std::initializer_list<int> rows);
    // Types into a cell through its editor, then Enter; the refusals' messages are let through.
    // The length, sheet dimensions and area through «Размеры»: the text as it edits them.
    void editCell(int row, BillColumn column, const QString& text);
    void editCell(int row, int column, const QString& text);

    // The working list in the user's data folder, as bytes.
    std::string workingFile(); // once the saves in flight are on disk
    std::filesystem::path workingPath() const;

    // A file of the user's, outside the program directory.
    std::filesystem::path userFile(std::string_view name) const;

    TempTree documents_;
};

std::string ReadBytes(const std::filesystem::path& path);

// What the event loop would do next: the posted events, then the rest.
void Settle();

// Key presses that type the text, letters beyond ASCII too.
void TypeText(QWidget* widget, const QString& text);

} // namespace tarven::test
