// The main window's panel of each family: its frame, lists, fields and unit mass.
#pragma once

#include "tarven/family.h"
#include "tarven/ui/main_window/main_form.h"

#include <Qt>
#include <array>
#include <string_view>
#include <vector>

namespace tarven {

// How the menu «Тип профиля» offers a family: the item's objectName, its key,
// and the place in the family's name of the letter underlined for Alt.
struct FamilyMenuItem {
    Family family;
    const char* name;
    Qt::Key key;
    int mnemonic;
};
inline constexpr std::array<FamilyMenuItem, Families.size()> FamilyMenuItems{{
    {Family::Section, "mnuFason", Qt::Key_F2, 0},        // Фасонный
    {Family::FlatSheet, "mnuPlist", Qt::Key_F3, 0},      // Плоский
    {Family::CheckeredSheet, "mnuRlist", Qt::Key_F4, 0}, // Рифленый
    {Family::Bar, "mnuArm", Qt::Key_F5, 0},              // Арматура
    {Family::ProfiledSheet, "mnuPrlist", Qt::Key_F6, 2}, // Профилированный
    // F7 to F10 are taken (F10 by the desktop's menu bar on some systems).
    {Family::ByDimensions, "mnuRazmer", Qt::Key_F11, 5}, // По размерам
}};

// The head lists filled at start-up, in this order (a failure to read them is
// reported in it); the other families' head lists are filled anew each time
// their family is shown.
inline constexpr std::array StartUpFills{Family::Section, Family::CheckeredSheet,
                                         Family::FlatSheet};

// One family's part of the main window. The panel of the family shown is the
// one the window reads, picks in and calculates from.
struct FamilyPanel {
    Family family = Family::Section;
    QGroupBox* frame = nullptr;
    // The list a size's category, kind or class is picked from; none where
    // the sizes are picked at once.
    QListWidget* head = nullptr;
    // The sizes, thicknesses or sheets; filled from the head pick where there is a head list.
    QListWidget* sizes = nullptr;
    // The picked size's mass from the catalogue, in a box never in view; none
    // where the family has no unit mass to read.
    QLineEdit* unitMass = nullptr;
    QLabel* unitMassLabel = nullptr;
    // The inputs this panel holds, by Input; the calculation frame holds the rest.
    std::array<QWidget*, InputCount> fields{};
    // The numeric fields checked when the focus leaves them.
    std::vector<QWidget*> checkedFields;
    // What the calculation by mass takes as the picked size and its unit mass.
    Input pickedSize = Input::SizePicked;
    Input pickedUnitMass = Input::UnitMass;
    // The head list, or the sizes, come from the catalogue; a family that
    // fills its own list has none to read.
    bool fromCatalogue = true;
    // The product and standard of a family without a head list.
    std::u16string_view product;
    // The unit-mass box was emptied because the picked size's mass could not be
    // read, as against a mass line that is empty.
    bool unitMassUnread = false;

    QWidget* field(Input input) const { return fields[static_cast<std::size_t>(input)]; }
    // Where typing goes when the family is shown.
    QListWidget* firstList() const { return head ? head : sizes; }
    // A size list, where typing a designation picks that size.
    bool findsTypedSize(const QListWidget* list) const { return list == sizes; }
};

using FamilyPanels = std::array<FamilyPanel, Families.size()>;

// The panels of the form's controls, by FamilyIndex.
FamilyPanels MakeFamilyPanels(const MainForm& form);

} // namespace tarven
