// TARVEN: mass calculator of rolled steel products.
// Start-up of the window and the switch between the five product families.
#include "tarven/ui/control_text.h"
#include "tarven/ui/frm_main.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace tarven {

void FrmMain::FrmMainLoad() {
    applyWindowSize();

    ui_.FraFason->show();
    ui_.FraArm->hide();
    ui_.FraRif->hide();
    ui_.FraList->hide();
    ui_.FraProfList->hide();

    family_ = Family::Section;

    for (QGroupBox* frame : {ui_.FraArm, ui_.FraRif, ui_.FraList, ui_.FraProfList})
        frame->move(0, 0);

    ui_.TxtKolvo->setText(QStringLiteral("1"));
    ui_.TxtDlinaFas->clear();
    ui_.TxtMassaEl->clear();
    ui_.TxtMassaRif->hide();
    for (QLineEdit* box : {ui_.TxtTotalM, ui_.TxtDlina, ui_.TxtShir, ui_.Text1, ui_.Text2})
        box->clear();
    SetControlText(ui_.CmbArmProfile, QString());
    SetControlText(ui_.CmbRifProfile, QString());

    ClearList(ui_.cmbfason);
    ClearList(ui_.cmbFprofile);
    LoadHeadList(Family::Section, ui_.cmbfason);
    ClearList(ui_.CmbArm);
    ClearList(ui_.CmbRifl);
    LoadHeadList(Family::CheckeredSheet, ui_.CmbRifl);
    ClearList(ui_.CmbList);
    LoadHeadList(Family::FlatSheet, ui_.CmbList);
}

void FrmMain::mnuFasonClick() {
    SwitchFamily(Family::Section);
}
void FrmMain::mnuPlistClick() {
    SwitchFamily(Family::FlatSheet);
}
void FrmMain::mnuRlistClick() {
    SwitchFamily(Family::CheckeredSheet);
}
void FrmMain::mnuArmClick() {
    SwitchFamily(Family::Bar);
}
void FrmMain::mnuPrlistClick() {
    SwitchFamily(Family::ProfiledSheet);
}

void FrmMain::SwitchFamily(Family family) {
    // One frame after another in this order: hiding the frame that holds the
    // focus moves it on, and that runs the field's leave check.
    const std::pair<QGroupBox*, Family> frames[] = {
        {ui_.FraFason, Family::Section},          {ui_.FraArm, Family::Bar},
        {ui_.FraRif, Family::CheckeredSheet},     {ui_.FraList, Family::FlatSheet},
        {ui_.FraProfList, Family::ProfiledSheet},
    };
    for (const auto& [frame, shows] : frames)
        frame->setVisible(shows == family);

    family_ = family;

    const bool byLength = family == Family::Section || family == Family::Bar;
    ui_.TxtDlinaFas->setVisible(byLength);
    ui_.Label6->setVisible(byLength);
    ui_.Label7->setVisible(byLength);

    if (family == Family::Bar) {
        ClearList(ui_.CmbArm);
        ClearList(ui_.CmbArmProfile);
        LoadHeadList(Family::Bar, ui_.CmbArm);
    } else if (family == Family::ProfiledSheet) {
        ClearList(ui_.cmbProfList);
        LoadHeadList(Family::ProfiledSheet, ui_.cmbProfList);
    }
}

} // namespace tarven
