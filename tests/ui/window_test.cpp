// The window tests' fixture.
#include "tests/ui/window_test.h"

#include "tarven/text/windows1251.h"

#include <QAction>
#include <QApplication>
#include <QSettings>
#include <QTest>
#include <filesystem>
#include <optional>

namespace tarven::test {

// Gives the window tests a small data tree in Windows-1251, a main window opened over it, and
// synthetic mouse and keyboard input to drive it. The constructor writes the files and open() then
// builds the window, so a test can change the tree with write() or remove() in between. The window
// gets services_, whose messages the tests read back. The functions in `complete` fill in one
// family's fields through pick() and typeInto(); they do not switch to that family themselves.
std::string Cp1251(std::u16string_view text) {
    std::optional<std::string> bytes = EncodeWindows1251(text);
    if (!bytes) {
        // ADD_FAILURE, as FAIL() returns from the function without a value and so fits only void
        // ones.
        ADD_FAILURE() << "a character of the fixture has no Windows-1251 byte";
        return {};
    }
    return std::move(*bytes);
}

// Every line ends in CR LF, the last one too: "4" and "10" become "4\r\n10\r\n". No lines give an
// empty file.
std::string LineFile(std::initializer_list<std::u16string_view> lines) {
    std::string bytes;
    for (const std::u16string_view line : lines)
        bytes += Cp1251(line) + "\r\n";
    return bytes;
}

WindowTest::WindowTest() {
    // Window places and choices kept by a test run before in the same process.
    QSettings().clear();
    write("\\DATA\\01FASON\\KAT_FAS.TXT", {u"Уголок", u"Швеллер"});
    // Files that belong together, such as these two, have equally many lines; keep them so when
    // adding a row.
    write("\\DATA\\01FASON\\KAT0\\prof_N.txt", {u"50x5", u"63x6", u"75x8"});
    write("\\DATA\\01FASON\\KAT0\\prof_M.txt", {u"3,77", u"12,3", u"9,02"});
    write("\\DATA\\01FASON\\KAT1\\prof_N.txt", {u"10П", u"12П"});
    write("\\DATA\\01FASON\\KAT1\\prof_M.txt", {u"8,59", u"10,24"});
    write("\\DATA\\03PL\\PlList.txt", {u"4", u"10", u"0.5", u"2,5"});
    write("\\DATA\\05RIF\\rifl_names.txt", {u"Просечной", u"Ромб", u"Чечевица"});
    write("\\DATA\\05RIF\\List_pros.txt", {u"2,5", u"3"});
    write("\\DATA\\05RIF\\List_pros_mass.txt", {u"20", u"24"});
    write("\\DATA\\05RIF\\List_romb.txt", {u"4", u"5"});
    write("\\DATA\\05RIF\\List_romb_mass.txt", {u"33,4", u"45,8"});
    write("\\DATA\\05RIF\\List_chich.txt", {u"6"});
    write("\\DATA\\05RIF\\List_chich_mass.txt", {u"50,1"});
    write("\\DATA\\06ARM\\ARM_KAT.txt", {u"A-I", u"A-II"});
    write("\\DATA\\06ARM\\AI.txt", {u"10", u"12"});
    write("\\DATA\\06ARM\\AI_mass.txt", {u"0,617", u"0,888"});
    write("\\DATA\\06ARM\\AII.txt", {u"14"});
    write("\\DATA\\06ARM\\AII_mass.txt", {u"1,21"});
    write("\\DATA\\04PROF\\Nprof.txt", {u"С8-1150-0,6", u"НС35-1000-0,7"});
    write("\\DATA\\04PROF\\prof_mass.txt", {u"5", u"8,3"});
    tree_.write("\\gost1.doc", "document 1");
    tree_.write("\\gost2.doc", "document 2");
}

void WindowTest::write(std::string_view relativePath,
                       std::initializer_list<std::u16string_view> lines) {
    tree_.write(relativePath, LineFile(lines));
}

void WindowTest::remove(std::string_view relativePath) {
    // A file that is not there is no error: the call returns false, which is dropped here.
    std::filesystem::remove(DataPath(tree_.root(), relativePath));
}

FrmMain& WindowTest::open() {
    // The new window is built before the old one is destroyed. A test that restarts the program
    // calls window_.reset() first, so that the old one is gone by then.
    window_ = std::make_unique<FrmMain>(services_);
    window_->show();
    window_->activateWindow();
    // The working list left from the last run is read beside the window; the
    // tests of what it holds start once it is shown.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !window_->billLoading(); }, 60000));
    // Until a window is active, QApplication::focusWidget() is null, and press() and focusName()
    // would not see the field in focus.
    EXPECT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    return *window_;
}

QStringList WindowTest::items(std::string_view name) const {
    QStringList texts;
    const QListWidget* box = list(name);
    for (int row = 0; row < box->count(); ++row)
        texts.append(box->item(row)->text());
    return texts;
}

QString WindowTest::selectedText(std::string_view name) const {
    const QList<QListWidgetItem*> selected = list(name)->selectedItems();
    return selected.isEmpty() ? QString() : selected.front()->text();
}

void WindowTest::click(std::string_view name) {
    QTest::mouseClick(find<QWidget>(name), Qt::LeftButton);
}

void WindowTest::pick(std::string_view name, int row) {
    QListWidget* box = list(name);
    QListWidgetItem* item = box->item(row);
    // Leaves pick() only; the calling test runs on with nothing picked.
    ASSERT_NE(item, nullptr) << name << " has no row " << row;
    // Scrolled to first, since the centre of a row out of view lies outside the viewport and the
    // click would miss it.
    box->scrollToItem(item);
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, box->visualItemRect(item).center());
}

void WindowTest::press(int key, Qt::KeyboardModifiers modifiers) {
    QWidget* target = QApplication::focusWidget();
    // With nothing in focus the key goes to the window itself.
    QTest::keyClick(target ? target : window_.get(), static_cast<Qt::Key>(key), modifiers);
}

// Goes through real key events, so the field treats the text as typed by a user; setText() would
// pass that by.
void WindowTest::typeInto(std::string_view field, const QString& text) {
    click(field);
    QTest::keyClick(find<QWidget>(field), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(find<QWidget>(field), Qt::Key_Backspace);
    QTest::keyClicks(find<QWidget>(field), text);
}

void WindowTest::trigger(std::string_view action) {
    // Neither opens the menu nor uses the shortcut; on a disabled action it does nothing.
    find<QAction>(action)->trigger();
}

QString WindowTest::focusName() const {
    const QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("<none>");
}

QStringList WindowTest::messageTexts() const {
    QStringList texts;
    for (const auto& message : services_.messages)
        texts.append(message.text);
    return texts;
}

namespace complete {

void Section(WindowTest& w) {
    w.pick("cmbfason", 0);
    // Comes second because cmbFprofile is empty at start-up; without the first pick there would be
    // no row 1.
    w.pick("cmbFprofile", 1);
    w.typeInto("TxtDlinaFas", "6");
}
void FlatSheet(WindowTest& w) {
    // Row 1 is "10", the second line of PlList.txt.
    w.pick("CmbList", 1);
    w.typeInto("TxtShir", "1500");
    w.typeInto("TxtDlina", "6000");
}
void Checkered(WindowTest& w) {
    // Row 1 is "Ромб"; CmbRifProfile has no rows at start-up, so this pick goes first.
    w.pick("CmbRifl", 1);
    w.pick("CmbRifProfile", 1);
    w.typeInto("Text1", "1500");
    w.typeInto("Text2", "6000");
}
void Bar(WindowTest& w) {
    w.pick("CmbArm", 0);
    w.pick("CmbArmProfile", 1);
    w.typeInto("TxtDlinaFas", "11,7");
}
void Profiled(WindowTest& w) {
    // cmbProfList is empty at start-up too, so it must have been filled before this is called.
    w.pick("cmbProfList", 1);
    w.typeInto("txtDlinaProf", "2,75");
}

} // namespace complete

} // namespace tarven::test
