// TARVEN: mass calculator of rolled steel products.
// FrmMain, the program's one window.
//
// How the window is put together:
//   form_table.cpp      every control in twips, built by one loop and scaled to the font
//   family_switch.cpp   start-up and the five family items F2 to F6
//   selection_cascade.cpp  list fills, head picks and size picks against the catalogue
//   field_checks.cpp    the leave check of the numeric fields and "Введите число"
//   commands.cpp        Вычислить, the copy buttons, exit, the documents and the site
// Handlers only read texts, call catalogue/ and calc/, and write texts; what
// leaves the window goes through DesktopServices.
#pragma once

#include "tarven/calc/mass.h"
#include "tarven/catalogue/catalogue.h"
#include "tarven/ui/desktop_services.h"

#include <QHash>
#include <QMainWindow>
#include <QMargins>
#include <array>
#include <cstdint>
#include <filesystem>

class QAction;
class QFocusEvent;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMouseEvent;
class QPushButton;

namespace tarven {

class FrmMain : public QMainWindow {
    Q_OBJECT

public:
    explicit FrmMain(DesktopServices& services, QWidget* parent = nullptr);

    // The family shown, numbered 1 to 5 as Family.
    std::int16_t tipProf() const { return static_cast<std::int16_t>(family_); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    // The controls the handlers work on, named as in the form.
    struct Controls {
        QGroupBox* FraFason;
        QGroupBox* FraList;
        QGroupBox* FraRif;
        QGroupBox* FraArm;
        QGroupBox* FraProfList;
        QPushButton* CmdFasRas;
        QPushButton* Command1;
        QPushButton* Command2;
        QPushButton* Command3;
        QListWidget* cmbfason;
        QListWidget* cmbFprofile;
        QListWidget* CmbList;
        QListWidget* CmbRifl;
        QListWidget* CmbRifProfile;
        QListWidget* CmbArm;
        QListWidget* CmbArmProfile;
        QListWidget* cmbProfList;
        QLineEdit* TxtMassaPM;
        QLineEdit* TxtMassaArm;
        QLineEdit* TxtMassaRif;
        QLineEdit* txtMassaProf;
        QLineEdit* TxtDlinaFas;
        QLineEdit* TxtKolvo;
        QLineEdit* TxtShir;
        QLineEdit* TxtDlina;
        QLineEdit* Text1;
        QLineEdit* Text2;
        QLineEdit* txtDlinaProf;
        QLineEdit* TxtMassaEl;
        QLineEdit* TxtTotalM;
        QLabel* Label6;
        QLabel* Label7;
    };

    // frm_main.cpp: the window, its controls and menus, and the bindings.
    void buildWindow();
    void buildMenus();
    void bindControls();
    void connectHandlers();
    void applyWindowSize();
    template <class Widget> Widget* control(const char* name) const;

    // family_switch.cpp
    void FrmMainLoad();
    void mnuFasonClick();
    void mnuPlistClick();
    void mnuRlistClick();
    void mnuArmClick();
    void mnuPrlistClick();
    void SwitchFamily(Family family);

    // selection_cascade.cpp
    void cmbfasonClick();
    void cmbFprofileClick();
    void CmbRiflClick();
    void CmbRifProfileClick();
    void CmbArmClick();
    void CmbArmProfileClick();
    void cmbProfListClick();
    void PressInList(QObject* viewport, const QMouseEvent* press);
    static void ClearList(QListWidget* list);
    void LoadHeadList(Family family, QListWidget* list);
    void HeadPick(Family family, QListWidget* head, QListWidget* sizes);
    void SizePick(Family family, QListWidget* head, QListWidget* sizes, QLineEdit* unitMass);
    void ReportCatalogueError(const CatalogueError& error);

    // field_checks.cpp
    bool LeaveField(QObject* watched, QFocusEvent* event);
    void CheckNumberField(QWidget* control, Qt::FocusReason reason);
    void ReportNotANumber(QWidget* control);
    QWidget* FirstInKeyboardOrder() const;
    std::array<QWidget*, 7> checkedFields() const;

    // commands.cpp
    void CmdFasRasClick();
    void Command1Click();
    void Command2Click();
    void ConfirmExit();
    void mnuGost1Click();
    void mnuGost2Click();
    void mnuSiteClick();
    void OpenDocument(std::string_view name);
    void OpenSite(QString address);
    QWidget* InputControl(Input input) const;
    InputTexts ReadInputs() const;
    void ShowError(const QString& text);

    DesktopServices& services_;
    const std::filesystem::path programDir_;
    Controls ui_{};
    double twipScale_ = 1.0;
    QMargins frameMargins_;
    Family family_ = Family::Section;
    // Set while "Введите число" is up and the focus is being given back, so a
    // second failing field cannot answer with a message of its own.
    bool reportingNotANumber_ = false;
    // The pick handler of each list, by the list's viewport.
    QHash<const QObject*, void (FrmMain::*)()> pickHandlers_;
    // The field whose own leave handling is being run before its check.
    QObject* leaving_ = nullptr;
};

} // namespace tarven
