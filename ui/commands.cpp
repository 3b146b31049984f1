// TARVEN: mass calculator of rolled steel products.
// The commands: calculate, copy the results, exit, the reference documents and the web site.
#include "tarven/calc/mass.h"
#include "tarven/calc/number_text.h"
#include "tarven/config.h"
#include "tarven/ui/control_text.h"
#include "tarven/ui/frm_main.h"

#include <QLineEdit>
#include <QListWidget>
#include <QUrl>
#include <system_error>

namespace tarven {

namespace {

// Carries out the main window's commands. For a calculation, ReadInputs collects the texts of the
// family shown through InputControl, RasMassa computes from them, and CmdFasRasClick turns the
// outcome into result texts or a message. Overloaded joins the lambdas for the separate outcomes
// into the one callable that std::visit needs. Clipboard, messages, opening and exit all go
// through services_, and failures to open a document or the site end in ShowError.
template <class... Ts> struct Overloaded : Ts... { using Ts::operator()...; };

} // namespace

// The control that holds an input of the family shown; none for an input the
// family does not read.
QWidget* FrmMain::InputControl(Input input) const {
    // The checkered sheet has its own boxes for width and length, Text1 and Text2; otherwise
    // TxtShir and TxtDlina are used.
    const bool checkered = family_ == Family::CheckeredSheet;
    switch (input) {
    case Input::SizePicked:
        switch (family_) {
        case Family::Section:
            return ui_.cmbFprofile;
        case Family::CheckeredSheet:
            return ui_.CmbRifProfile;
        case Family::Bar:
            return ui_.CmbArmProfile;
        case Family::ProfiledSheet:
            return ui_.cmbProfList;
        // A flat sheet has no list of sizes here: its choice is the thickness, read as
        // Input::SheetThickness from CmbList.
        case Family::FlatSheet:
            return nullptr;
        }
        // Reached when no case fits the family; the function then returns nullptr at its end.
        break;
    case Input::UnitMass:
        switch (family_) {
        case Family::Section:
            return ui_.TxtMassaPM;
        case Family::CheckeredSheet:
            return ui_.TxtMassaRif;
        case Family::Bar:
            return ui_.TxtMassaArm;
        case Family::ProfiledSheet:
            return ui_.txtMassaProf;
        case Family::FlatSheet:
            return nullptr;
        }
        break;
    case Input::SheetThickness:
        return ui_.CmbList;
    case Input::Length:
        return ui_.TxtDlinaFas;
    case Input::SheetWidth:
        return checkered ? ui_.Text1 : ui_.TxtShir;
    case Input::SheetLength:
        return checkered ? ui_.Text2 : ui_.TxtDlina;
    case Input::Area:
        return ui_.txtDlinaProf;
    case Input::Count:
        return ui_.TxtKolvo;
    }
    return nullptr;
}

// Asks only for the inputs that FamilyInputs lists for this family and sets no others, so what
// remains in another family's boxes does not reach the calculation.
InputTexts FrmMain::ReadInputs() const {
    InputTexts inputs;
    for (const Input input : FamilyInputs(family_))
        inputs[input] = ToText(ControlText(InputControl(input)));
    return inputs;
}

void FrmMain::CmdFasRasClick() {
    // The result carries the input texts as the calculation holds them besides the outcome; both
    // are used below.
    const Calculation calculation = RasMassa(family_, ReadInputs(), DecimalComma);
    if (family_ == Family::ProfiledSheet) {
        const QString area = ToQString(calculation.inputs[Input::Area]);
        // Setting even an equal text would move the cursor and drop the undo history, so the area
        // is written back only when it differs. This comes before the outcome is looked at, so it
        // happens for a failed calculation too.
        if (ui_.txtDlinaProf->text() != area)
            ui_.txtDlinaProf->setText(area);
    }
    // Each kind of outcome has its own handler, and one without a handler does not compile. Only
    // the MassResults handler writes the result boxes.
    std::visit(Overloaded{
                   [this](const MassResults& results) {
                       ui_.TxtMassaEl->setText(ToQString(results.elementText));
                       ui_.TxtTotalM->setText(ToQString(results.totalText));
                   },
                   [this](const MissingInput& missing) {
                       services_.showMessage(ToQString(missing.text), QStringLiteral("Ошибка!"),
                                             DesktopServices::Icon::Question,
                                             DesktopServices::Buttons::Ok);
                   },
                   [this](const NotANumber& bad) { ReportNotANumber(InputControl(bad.input)); },
                   [this](const NegativeInput& negative) {
                       ShowError(QStringLiteral("Значение не может быть отрицательным"));
                       // The focus moves after the message is answered. The input must be one that
                       // InputControl knows for this family, since the pointer is used at once.
                       InputControl(negative.input)->setFocus(Qt::OtherFocusReason);
                   },
                   [this, &calculation](const InvalidCatalogueValue& invalid) {
                       ShowError(
                           ToQString(WrongCatalogueMassText(calculation.inputs[invalid.input])));
                   },
                   [this](OutOfRange) { ShowError(ToQString(TooLargeResultText)); },
               },
               calculation.outcome);
}

// The text goes through T_Zpt and back into the box first, so the clipboard receives what the box
// shows. The number check comes last and only reports; the text has been copied by then.
void FrmMain::Command1Click() {
    std::u16string text = ToText(ui_.TxtMassaEl->text());
    T_Zpt(text);
    ui_.TxtMassaEl->setText(ToQString(text));
    services_.clearClipboard();
    services_.putClipboardText(ui_.TxtMassaEl->text());
    if (!IsNumberText(ToText(ui_.TxtMassaEl->text()), DecimalComma))
        ReportNotANumber(ui_.TxtMassaEl);
}

// Copies the total exactly as shown, with no change to the text and no number check.
void FrmMain::Command2Click() {
    services_.clearClipboard();
    services_.putClipboardText(ui_.TxtTotalM->text());
}

void FrmMain::ConfirmExit() {
    const auto answer = services_.showMessage(
        QStringLiteral("Завершить работу?"), QStringLiteral("Завершение работы"),
        DesktopServices::Icon::Question, DesktopServices::Buttons::YesNo);
    // Any other answer leaves the program running.
    if (answer == DesktopServices::Answer::Yes)
        services_.endProgram();
}

// The items cross over: the first opens document 2, the second document 1.
void FrmMain::mnuGost1Click() {
    OpenDocument("\\gost2.doc");
}
void FrmMain::mnuGost2Click() {
    OpenDocument("\\gost1.doc");
}

// A missing file and a failed launch give the same message with the full path. The file is tested
// first, so shellOpen is not called for a path that is absent or a folder.
void FrmMain::OpenDocument(std::string_view name) {
    const std::filesystem::path path = DataPath(programDir_, name);
    // With an error code passed in, a path that cannot be examined counts as no file instead of
    // throwing an exception.
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(path, ignored) ||
        !services_.shellOpen(QUrl::fromLocalFile(PathText(path))))
        ShowError(QStringLiteral("Не удалось открыть файл:\n") + PathText(path));
}

void FrmMain::mnuSiteClick() {
    // TARVEN_SITE_ADDRESS must be a string literal, as QStringLiteral builds the string at compile
    // time.
    OpenSite(QStringLiteral(TARVEN_SITE_ADDRESS));
}

void FrmMain::OpenSite(QString address) {
    if (!services_.shellOpen(QUrl(address)))
        ShowError(QStringLiteral("Не удалось открыть адрес:\n") + address);
}

// The answer is ignored, as OK is the only button; callers that move the focus do so after this
// returns.
void FrmMain::ShowError(const QString& text) {
    services_.showMessage(text, QStringLiteral("Ошибка!"), DesktopServices::Icon::Critical,
                          DesktopServices::Buttons::Ok);
}

} // namespace tarven
