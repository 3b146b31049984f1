// The window tests' fixture: a small data tree, the window on it, and ways to drive it.
#pragma once

#include "tarven/ui/main_window/frm_main.h"
#include "tests/support/fake_desktop_services.h"
#include "tests/support/temp_tree.h"

#include <QLineEdit>
#include <QListWidget>
#include <QStringList>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

// Readable failure messages for Qt texts.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace tarven::test {

// Windows-1251 bytes of a text; a character outside the code page fails the test.
std::string Cp1251(std::u16string_view text);

// The bytes of a line-list file: the lines in Windows-1251, each ended by CR LF.
std::string LineFile(std::initializer_list<std::u16string_view> lines);

// Public throughout, so that tables of cases can drive the window too.
class WindowTest : public ::testing::Test {
public:
    WindowTest(); // writes the small catalogue every test starts from

    // Replaces one file of the tree, for example "\DATA\06ARM\AI_mass.txt".
    void write(std::string_view relativePath, std::initializer_list<std::u16string_view> lines);
    void remove(std::string_view relativePath);

    // Constructs the window on the tree, shows it and makes it the active one.
    FrmMain& open();
    FrmMain& window() { return *window_; }

    template <class Widget> Widget* find(std::string_view name) const {
        auto* widget = window_->findChild<Widget*>(QString::fromUtf8(name.data(), name.size()));
        EXPECT_NE(widget, nullptr) << "no control " << name;
        return widget;
    }
    QLineEdit* edit(std::string_view name) const { return find<QLineEdit>(name); }
    QListWidget* list(std::string_view name) const { return find<QListWidget>(name); }
    QString text(std::string_view name) const { return edit(name)->text(); }
    QStringList items(std::string_view list) const;
    QString selectedText(std::string_view list) const;

    // User actions, through real input events.
    void click(std::string_view name);         // a left click in the middle
    void pick(std::string_view list, int row); // a click on an item
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier); // to the focus
    void typeInto(std::string_view field, const QString& text); // click, select all, type
    void trigger(std::string_view action);                      // a menu item chosen
    QString focusName() const;

    QStringList messageTexts() const;

    TempTree tree_;
    FakeDesktopServices services_{tree_.root()};
    std::unique_ptr<FrmMain> window_;
};

// Complete inputs of each family on the fixture's tree, picked and typed as a
// user would: each calculates without a message.
namespace complete {
void Section(WindowTest& w);
void FlatSheet(WindowTest& w);
void Checkered(WindowTest& w);
void Bar(WindowTest& w);
void Profiled(WindowTest& w);
} // namespace complete

} // namespace tarven::test
