// FrmMain, the program's main window.
//
// How the window is put together:
//   main_form.h         the controls, one typed member each
//   form_table.cpp      every control in twips, created and bound by one loop, scaled to the font
//   frm_main.cpp        the window, its menus, and which handler answers which control
//   family_panel.cpp    which controls make each family's panel (family_panel.h)
//   family_switch.cpp   start-up and the switch between the families, F2 to F6
//   selection_cascade.cpp  list fills, head picks and size picks against the catalogue
//   leave_check.cpp     the check when the focus leaves a numeric field, and its re-entrancy
//   field_checks.cpp    that check in this window (number_field.cpp: what it does to the text)
//   keyboard.cpp        Enter, the arrow keys and typing in the lists, where the focus goes
//   results.cpp         the results emptied when an input changes; the unit mass in use
//   commands.cpp        Вычислить, the copy buttons, exit, the documents, the site, О программе
//   by_mass_link.cpp    the size pick reported to the calculation by mass, and its window
//   section_link.cpp    the picked size's section for «Характеристики сечения», and its window
//   frm_main_bill.cpp   В ведомость and the list window, which is made when first needed
// Handlers only read texts, call catalogue/ and calc/, and write texts; what
// leaves the window goes through DesktopServices.
#pragma once

#include "tarven/bill/decimal.h"
#include "tarven/calc/by_dimensions.h"
#include "tarven/calc/mass.h"
#include "tarven/calc/size_text.h"
#include "tarven/catalogue/catalogue.h"
#include "tarven/catalogue/size_data.h"
#include "tarven/ui/common/desktop_services.h"
#include "tarven/ui/common/leave_check.h"
#include "tarven/ui/common/picked_size.h"
#include "tarven/ui/main_window/family_panel.h"
#include "tarven/ui/main_window/main_form.h"
#include "tarven/ui/main_window/size_type_ahead.h"
#include "tarven/ui/section/section_facts.h"

#include <QMainWindow>
#include <QMargins>
#include <array>
#include <filesystem>
#include <memory>
#include <optional>

class QAction;
class QFocusFrame;
class QKeyEvent;
class QMouseEvent;

namespace tarven {

class ByMassDialog;
class SectionWindow;
class FindProfileDialog;
struct FoundSize;
class BillWindow;
class WorkingListLoad;

class FrmMain : public QMainWindow {
    Q_OBJECT

public:
    explicit FrmMain(DesktopServices& services, QWidget* parent = nullptr);
    ~FrmMain() override;

    // The family shown.
    Family family() const { return family_; }

    // The list of calculations «Ведомость металлопроката», made when first asked for.
    BillWindow& billWindow();
    // Whether the working list left from the last run is still being read.
    bool billLoading() const;

signals:
    // The size picked in the family shown has changed: picked, re-read,
    // cleared, or another family shown.
    void sizePickChanged(const tarven::PickedSize& pick);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // frm_main.cpp: the window, its controls and menus, and the bindings.
    void buildWindow();
    void buildMenus();
    void buildCalculationMenu();
    void setUpControls();
    void connectHandlers();
    void fitFontToScreen();
    void applyWindowSize();
    void keepPlace();
    QMargins FrameOrItsLikelySize() const;

    // family_switch.cpp
    void startUp();
    void switchFamily(Family family);
    void CheckFamilyItem();

    // selection_cascade.cpp
    void listPicked(FamilyPanel& panel, const QListWidget* list);
    void pickHead(const FamilyPanel& panel);
    void pickSize(FamilyPanel& panel);
    void pressInList(QObject* viewport, const QMouseEvent* press);
    static void ClearList(QListWidget* list);
    void LoadHeadList(const FamilyPanel& panel);
    void ReportCatalogueError(const CatalogueError& error);
    FamilyPanel& Shown() { return panels_[FamilyIndex(family_)]; }
    const FamilyPanel& Shown() const { return panels_[FamilyIndex(family_)]; }

    // field_checks.cpp
    bool CheckNumberField(QWidget* control);
    void ReportNotANumber(QWidget* control);
    bool IsCheckedField(const QWidget* control) const;

    // keyboard.cpp
    bool keyInField(QWidget* field, const QKeyEvent* key);
    void calculateFrom(QWidget* field);
    void showFocus(QWidget* now);

    // results.cpp
    void inputChanged();
    void ClearResults();
    void ShowUnitMass();
    // A view of the size data read with the size list, or of a constant.
    struct PickedSurface {
        std::u16string_view text;
        bool perSquareMetre;
    };
    std::optional<PickedSurface> PickedSurfaceEntry() const;
    Decimal PickedUnitSurface() const;

    // commands.cpp
    Calculation calculate();
    void copyElementMass();
    void copyTotalMass();
    void confirmExit();
    void openSteelStandard();
    void openAssortment();
    void openAuthorSite();
    void showAbout();
    void OpenDocument(std::string_view name);
    void OpenSite(QString address);
    void ConfirmCopy(QWidget* button);
    QWidget* InputControl(Input input) const;
    QWidget* MissingControl(Input input) const;
    InputTexts ReadInputs() const;
    // The message for a catalogue value that CalculateMass could not use.
    QString CatalogueValueText(const InputTexts& inputs, Input input) const;
    void ShowError(const QString& text);

    // by_mass_link.cpp
    PickedSize CurrentPick() const;
    void reportSizePick();
    void openByMass();

    // section_link.cpp
    SectionFacts CurrentSectionFacts() const;
    void openSection();

    // by_dimensions_panel.cpp
    void setUpByDimensions();
    void LoadMaterials();
    void pickShape();
    void pickMaterial();
    std::array<QLineEdit*, 3> DimensionEdits() const;
    std::optional<Shape> PickedShape() const;
    // Whether the calculation reads the length: not for a sheet by its dimensions.
    bool ReadsLength() const;
    void ShowShapeFields();
    bool OtherDensityPicked() const;
    void ShowDensityField();
    DimensionInputs ReadDimensions() const;
    QWidget* DimensionControl(DimensionInput input) const;
    void ShowDimensionsUnitMass();
    Calculation calculateByDimensions();
    std::u16string ByDimensionsProduct() const;
    PickedSize ByDimensionsPick() const;
    InputTexts PieceTexts() const;
    void typeDimensions(const DesignatedSize& found);

    // find_profile_link.cpp
    void openFindProfile();
    void pickFound(const FoundSize& size);

    // frm_main_bill.cpp
    void addToBill();
    void showBill();
    void loadBill();
    void restoreBill();
    void placeBillWindow();
    std::u16string BillProduct() const;
    void AddCalculationToBill(const Calculation& calculation, std::u16string product,
                              QWidget* from);

    DesktopServices& services_;
    const std::filesystem::path programDir_;
    MainForm form_{};
    FamilyPanels panels_{};
    // The surfaces, dimensions and properties of each panel's size list, by
    // FamilyIndex: read with the list, so that a size pick reads nothing more.
    std::array<SizeData, Families.size()> sizeData_{};
    // Where each panel's size picks found their mass file, by FamilyIndex.
    std::array<FoundMassFile, Families.size()> massFiles_{};
    // The numeric fields checked when the focus leaves them: the calculation
    // frame's and every panel's.
    std::vector<QWidget*> checkedFields_;
    LeaveCheck leaveCheck_{[this](QWidget* field) {
        return CheckNumberField(field);
    }};
    double twipScale_ = 1.0;
    int pixelGrid_ = 1;
    QMargins frameMargins_;
    // The frame's top left as the user left it, or as the list window's place
    // moved it; centred on the screen while it has none.
    std::optional<QPoint> place_;
    QFocusFrame* focusFrame_ = nullptr;
    QMetaObject::Connection focusFollower_; // the application's focus changes to the ring
    SizeTypeAhead typeAhead_;
    // The items of «Тип профиля», by FamilyIndex; the one shown is checked.
    std::array<QAction*, Families.size()> familyItems_{};
    Family family_ = Family::Section;
    ByMassDialog* byMassDialog_ = nullptr;           // made on first use
    SectionWindow* sectionWindow_ = nullptr;         // made on first use
    FindProfileDialog* findProfileDialog_ = nullptr; // made on first use
    std::unique_ptr<WorkingListLoad> billLoad_;      // until the list window takes it
    std::unique_ptr<BillWindow> billWindow_;
};

} // namespace tarven
