// A storm of random keys, clicks, picks and typed texts on the window over the
// shipped data: nothing crashes, every message is answered, a result shown is
// either empty or what the calculation gives for the fields as they stand
// (unless the user has typed it and no input has changed since), memory stays flat.
#include "tarven/calc/mass.h"
#include "tarven/calc/number_text.h"
#include "tarven/ui/bill_window/bill_window.h"
#include "tarven/ui/common/control_text.h"
#include "tarven/ui/main_window/frm_main.h"
#include "tests/support/fake_desktop_services.h"
#include "tests/support/program_dir.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <array>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <string_view>
#include <unistd.h>

namespace tarven::test {
namespace {

long EnvironmentNumber(const char* name, long fallback) {
    bool ok = false;
    const long value = qEnvironmentVariable(name).toLong(&ok);
    return ok ? value : fallback;
}

long ResidentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Where each input of each family is shown, by the controls' names.
struct InputPlace {
    Family family;
    Input input;
    const char* control;
};
constexpr std::array<InputPlace, 21> InputPlaces{{
    {Family::Section, Input::SizePicked, "cmbFprofile"},
    {Family::Section, Input::UnitMass, "TxtMassaPM"},
    {Family::Section, Input::Length, "TxtDlinaFas"},
    {Family::Section, Input::Count, "TxtKolvo"},
    {Family::FlatSheet, Input::SheetThickness, "CmbList"},
    {Family::FlatSheet, Input::SheetWidth, "TxtShir"},
    {Family::FlatSheet, Input::SheetLength, "TxtDlina"},
    {Family::FlatSheet, Input::Count, "TxtKolvo"},
    {Family::CheckeredSheet, Input::SizePicked, "CmbRifProfile"},
    {Family::CheckeredSheet, Input::UnitMass, "TxtMassaRif"},
    {Family::CheckeredSheet, Input::SheetWidth, "Text1"},
    {Family::CheckeredSheet, Input::SheetLength, "Text2"},
    {Family::CheckeredSheet, Input::Count, "TxtKolvo"},
    {Family::Bar, Input::SizePicked, "CmbArmProfile"},
    {Family::Bar, Input::UnitMass, "TxtMassaArm"},
    {Family::Bar, Input::Length, "TxtDlinaFas"},
    {Family::Bar, Input::Count, "TxtKolvo"},
    {Family::ProfiledSheet, Input::SizePicked, "cmbProfList"},
    {Family::ProfiledSheet, Input::UnitMass, "txtMassaProf"},
    {Family::ProfiledSheet, Input::Area, "txtDlinaProf"},
    {Family::ProfiledSheet, Input::Count, "TxtKolvo"},
}};

constexpr std::array<const char*, 10> Lists{
    "cmbfason", "cmbFprofile",   "CmbList",     "CmbRifl", "CmbRifProfile",
    "CmbArm",   "CmbArmProfile", "cmbProfList", "CmbList", "cmbFprofile",
};
constexpr std::array<const char*, 12> Edits{
    "TxtDlinaFas",  "TxtKolvo",   "TxtShir",   "TxtDlina", "Text1",       "Text2",
    "txtDlinaProf", "TxtMassaEl", "TxtTotalM", "TxtKolvo", "TxtDlinaFas", "txtDlinaProf",
};
constexpr std::array<const char*, 6> Buttons{"CmdFasRas", "Command1",  "Command2",
                                             "Command3",  "CmdFasRas", "CmdVedom"};
// The site item is there only when a site address was configured.
constexpr std::array<const char*, 11> Actions{"mnuFason",  "mnuPlist", "mnuRlist",   "mnuArm",
                                              "mnuPrlist", "mnuQuit",  "mnuGost1",   "mnuGost2",
                                              "mnuAbout",  "mnuSite",  "mnuVedomAdd"};
constexpr std::array<Qt::Key, 16> Keys{
    Qt::Key_Tab,   Qt::Key_Backtab, Qt::Key_Up,     Qt::Key_Down,
    Qt::Key_Home,  Qt::Key_End,     Qt::Key_PageUp, Qt::Key_PageDown,
    Qt::Key_Space, Qt::Key_Return,  Qt::Key_Enter,  Qt::Key_Escape,
    Qt::Key_F2,    Qt::Key_F4,      Qt::Key_F6,     Qt::Key_Backspace,
};
const std::array<QString, 16> Typed{
    "",  "1",  "6,5",   "6.5",   "abc",   "-3",     "1e308", "0",
    " ", ".5", "1,2,3", "12000", "0,001", "1E+200", "2.75",  "99999999999999",
};

class Storm {
public:
    Storm() : services_(ShippedProgramDir()), window_(services_), random_(Seed()) {
        // The list window is made before memory is first measured: it is
        // made once, when first needed, and then lives as long as the program.
        window_.billWindow();
        window_.show();
        window_.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window_));
        for (const char* result : {"TxtMassaEl", "TxtTotalM"})
            QObject::connect(find<QLineEdit>(result), &QLineEdit::textChanged,
                             [this] { resultsChanged_ = true; });
        shownFor_ = inputsNow();
    }

    static unsigned Seed() {
        return static_cast<unsigned>(EnvironmentNumber("TARVEN_STORM_SEED", 1));
    }

    void step() {
        resultsChanged_ = false;
        byHand_ = false;
        act();
        checkResultsBelongToTheInputs();
        // As the event loop would between two user actions: paint, run the
        // timers that are due, delete what was left for deletion.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The fake records every request; the storm only counts them, so that
        // the record does not pass for the window's own memory.
        answered_ += static_cast<long>(services_.messages.size());
        services_.messages.clear();
        keepTheListShort();
        services_.clipboard.clear();
        services_.opened.clear();
        services_.openFailures.clear();
    }

    long messages() const { return answered_ + static_cast<long>(services_.messages.size()); }
    int calculationsChecked() const { return checked_; }
    int handEdits() const { return handEdits_; }
    int itemsAdded() const { return added_; }

private:
    void act() {
        switch (pick(8)) {
        case 0:
        case 1:
            pickInList(Lists[pick(Lists.size())]);
            break;
        case 2:
        case 3:
            typeInto(Edits[pick(Edits.size())], Typed[pick(Typed.size())]);
            break;
        case 4:
            clickButton(Buttons[pick(Buttons.size())]);
            break;
        case 5:
            if (auto* item = window_.findChild<QAction*>(Actions[pick(Actions.size())]))
                item->trigger();
            break;
        default:
            pressKey(Keys[pick(Keys.size())]);
            break;
        }
    }

    std::size_t pick(std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_);
    }

    template <class Widget> Widget* find(const char* name) const {
        auto* widget = window_.findChild<Widget*>(QLatin1StringView(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    void pickInList(const char* name) {
        auto* list = find<QListWidget>(name);
        if (!list->isVisible() || list->count() == 0)
            return;
        QListWidgetItem* item =
            list->item(static_cast<int>(pick(static_cast<std::size_t>(list->count()))));
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(item).center());
    }

    static bool IsResultControl(const QWidget* control) {
        if (!control)
            return false;
        const QString name = control->objectName();
        // The copy of the element mass writes its text back with a comma.
        return name == "TxtMassaEl" || name == "TxtTotalM" || name == "Command1";
    }

    void typeInto(const char* name, const QString& text) {
        auto* edit = find<QLineEdit>(name);
        if (!edit->isVisible())
            return;
        byHand_ = IsResultControl(edit);
        QTest::mouseClick(edit, Qt::LeftButton);
        if (QApplication::focusWidget() != edit)
            return; // a leave check kept the focus elsewhere
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    void clickButton(const char* name) {
        auto* button = find<QPushButton>(name);
        byHand_ = IsResultControl(button);
        const long before = messages();
        const std::size_t items = window_.billWindow().bill().size();
        QTest::mouseClick(button, Qt::LeftButton);
        const bool calculates =
            std::string_view(name) == "CmdFasRas" || std::string_view(name) == "CmdVedom";
        if (calculates && messages() == before)
            checkResults();
        if (std::string_view(name) == "CmdVedom" && messages() == before) {
            // The list has the item with the results shown.
            const Bill& bill = window_.billWindow().bill();
            ASSERT_EQ(bill.size(), items + 1);
            EXPECT_EQ(ToQString(bill[items].totalMass()), find<QLineEdit>("TxtTotalM")->text());
            ++added_;
        }
    }

    // The list grows with every item added; started anew now and then, it
    // leaves the memory of the window itself to be measured.
    void keepTheListShort() {
        constexpr std::size_t Longest = 50;
        BillWindow& list = window_.billWindow();
        if (list.bill().size() < Longest)
            return;
        services_.answers.push_back(DesktopServices::Answer::No); // not saved
        list.findChild<QAction*>(QStringLiteral("actNew"))->trigger();
        services_.messages.clear();
        ASSERT_TRUE(list.bill().empty());
    }

    void pressKey(Qt::Key key) {
        QWidget* target = QApplication::focusWidget();
        byHand_ = IsResultControl(target);
        QTest::keyClick(target ? target : &window_, key);
    }

    // After a calculation that showed no message, the results are what a
    // fresh calculation on the fields as they stand gives.
    void checkResults() {
        const auto [family, inputs] = inputsNow();
        const Calculation fresh = CalculateMass(family, inputs, DecimalComma);
        const auto* results = std::get_if<MassResults>(&fresh.outcome);
        ASSERT_NE(results, nullptr) << "a calculation without a message has no results";
        EXPECT_EQ(find<QLineEdit>("TxtMassaEl")->text(), ToQString(results->elementText));
        EXPECT_EQ(find<QLineEdit>("TxtTotalM")->text(), ToQString(results->totalText));
        ++checked_;
    }

    // The family shown and the texts of its inputs.
    std::pair<Family, InputTexts> inputsNow() const {
        const auto family = window_.family();
        InputTexts inputs;
        for (const InputPlace& place : InputPlaces) {
            if (place.family == family)
                inputs[place.input] = ToText(ControlText(find<QWidget>(place.control)));
        }
        return {family, inputs};
    }

    static bool Same(const std::pair<Family, InputTexts>& a,
                     const std::pair<Family, InputTexts>& b) {
        return a.first == b.first && a.second.texts == b.second.texts;
    }

    // After every event: results are empty, or the window has just calculated
    // them from the inputs as they stand, or no input has changed since; a
    // result typed by hand stays only while no input changes.
    void checkResultsBelongToTheInputs() {
        const QString element = find<QLineEdit>("TxtMassaEl")->text();
        const QString total = find<QLineEdit>("TxtTotalM")->text();
        const std::pair<Family, InputTexts> now = inputsNow();
        if (element.isEmpty() && total.isEmpty()) {
            handEdited_ = false;
            return;
        }
        if (resultsChanged_ && byHand_) {
            handEdited_ = true;
            handInputs_ = now;
            ++handEdits_;
            return;
        }
        if (resultsChanged_) {
            const Calculation fresh = CalculateMass(now.first, now.second, DecimalComma);
            const auto* results = std::get_if<MassResults>(&fresh.outcome);
            ASSERT_NE(results, nullptr) << "results written for inputs that give none";
            EXPECT_EQ(element, ToQString(results->elementText));
            EXPECT_EQ(total, ToQString(results->totalText));
            handEdited_ = false;
            shownFor_ = now;
            return;
        }
        EXPECT_TRUE(Same(now, handEdited_ ? handInputs_ : shownFor_))
            << "results " << element.toStdString() << " / " << total.toStdString()
            << " stay after an input changed";
    }

    FakeDesktopServices services_;
    FrmMain window_;
    std::mt19937 random_;
    int checked_ = 0;
    int added_ = 0;
    long answered_ = 0;
    bool resultsChanged_ = false;              // in this event
    bool byHand_ = false;                      // this event was typed or clicked into the results
    bool handEdited_ = false;                  // the results shown were typed by hand ...
    std::pair<Family, InputTexts> handInputs_; // ... when the inputs were these
    std::pair<Family, InputTexts> shownFor_;   // the inputs of the last calculation
    int handEdits_ = 0;
};

TEST(WindowStorm, RandomInputNeverBreaksTheWindow) {
    const long events = EnvironmentNumber("TARVEN_STORM_EVENTS", 20000);
    Storm storm;
    long residentAfterWarmUp = 0;
    for (long i = 0; i < events && !testing::Test::HasFailure(); ++i) {
        storm.step();
        if (i + 1 == 1000)
            residentAfterWarmUp = ResidentKilobytes();
    }
    const long residentAtEnd = ResidentKilobytes();
    std::printf("storm: %ld events, %ld messages answered, %d calculations checked, %d results "
                "typed by hand, %d items added to the list, RSS %ld kB after 1000 events, %ld kB "
                "at the end\n",
                events, storm.messages(), storm.calculationsChecked(), storm.handEdits(),
                storm.itemsAdded(), residentAfterWarmUp, residentAtEnd);
    EXPECT_GT(storm.calculationsChecked(), 0);
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer's quarantine holds freed memory back: RSS says nothing there.
#else
    if (events > 1000) {
        EXPECT_LE(residentAtEnd, residentAfterWarmUp * 11 / 10);
    }
#endif
}

} // namespace
} // namespace tarven::test
