// TARVEN: mass calculator of rolled steel products.
// The commands: calculate, copy the results, exit, the reference documents and the web site.
#include "tarven/calc/number_text.h"
#include "tarven/config.h"
#include "tarven/ui/control_text.h"
#include "tarven/ui/frm_main.h"

#include <QLineEdit>
#include <QListWidget>
#include <QUrl>
#include <array>
#include <system_error>

namespace tarven {

namespace {

template <class... Ts> struct Overloaded : Ts... { using Ts::operator()...; };

bool IsUnitMassField(Field field) {
    return field == Field::TxtMassaPM || field == Field::TxtMassaArm ||
           field == Field::TxtMassaRif || field == Field::txtMassaProf;
}

// The control each input of the calculation is read from, in the order of Field.
struct FieldBinding {
    Field field;
    FieldSlot control;
};
constexpr std::array<FieldBinding, FieldCount> FieldControls{{
    {Field::TxtDlinaFas, &MainForm::lengthEdit},
    {Field::TxtKolvo, &MainForm::countEdit},
    {Field::cmbFprofile, &MainForm::sectionSizeList},
    {Field::TxtMassaPM, &MainForm::sectionUnitMassEdit},
    {Field::CmbList, &MainForm::sheetThicknessList},
    {Field::TxtShir, &MainForm::sheetWidthEdit},
    {Field::TxtDlina, &MainForm::sheetLengthEdit},
    {Field::CmbRifProfile, &MainForm::checkeredThicknessList},
    {Field::TxtMassaRif, &MainForm::checkeredUnitMassEdit},
    {Field::Text1, &MainForm::checkeredWidthEdit},
    {Field::Text2, &MainForm::checkeredLengthEdit},
    {Field::CmbArmProfile, &MainForm::barSizeList},
    {Field::TxtMassaArm, &MainForm::barUnitMassEdit},
    {Field::cmbProfList, &MainForm::profiledSheetList},
    {Field::txtMassaProf, &MainForm::profiledUnitMassEdit},
    {Field::txtDlinaProf, &MainForm::areaEdit},
}};

consteval bool InFieldOrder() {
    for (std::size_t i = 0; i < FieldControls.size(); ++i) {
        if (FieldControls[i].field != static_cast<Field>(i))
            return false;
    }
    return true;
}
static_assert(InFieldOrder());

} // namespace

QWidget* FrmMain::FieldControl(Field field) const {
    return ControlAt(form_, FieldControls[static_cast<std::size_t>(field)].control);
}

FieldTexts FrmMain::ReadFieldTexts() const {
    FieldTexts fields;
    for (std::size_t i = 0; i < FieldCount; ++i)
        fields.texts[i] = ToText(ControlText(FieldControl(static_cast<Field>(i))));
    return fields;
}

void FrmMain::calculate() {
    FieldTexts fields = ReadFieldTexts();
    CalcOutcome outcome = RasMassa(tipProf_, fields, record_, DecimalComma);
    // The area has no leave check of its own: an area typed with a point is
    // normalised here, where it first has to be a number.
    if (const auto* bad = std::get_if<NotANumber>(&outcome);
        bad && bad->field == Field::txtDlinaProf) {
        std::u16string area = fields[Field::txtDlinaProf];
        T_Zpt(area);
        form_.areaEdit->setText(ToQString(area));
        fields[Field::txtDlinaProf] = ToText(form_.areaEdit->text());
        outcome = RasMassa(tipProf_, fields, record_, DecimalComma);
    }
    std::visit(Overloaded{
                   [](std::monostate) {},
                   [this](const MassResults& results) {
                       form_.elementMassEdit->setText(ToQString(results.element));
                       form_.totalMassEdit->setText(ToQString(results.total));
                   },
                   [this](const MissingInput& missing) {
                       services_.showMessage(ToQString(missing.text), ToQString(missing.title),
                                             DesktopServices::Icon::Question,
                                             DesktopServices::Buttons::Ok);
                   },
                   [this, &fields](const NotANumber& bad) {
                       if (IsUnitMassField(bad.field)) {
                           ShowError(QStringLiteral("В справочнике указана неверная масса: «%1»")
                                         .arg(ToQString(fields[bad.field])));
                           return;
                       }
                       ReportNotANumber(FieldControl(bad.field));
                   },
                   [this](OutOfRange) { ShowError(QStringLiteral("Слишком большой результат")); },
               },
               outcome);
}

void FrmMain::copyElementMass() {
    std::u16string text = ToText(form_.elementMassEdit->text());
    T_Zpt(text);
    form_.elementMassEdit->setText(ToQString(text));
    services_.clearClipboard();
    services_.putClipboardText(form_.elementMassEdit->text());
    if (!IsNumberText(ToText(form_.elementMassEdit->text()), DecimalComma))
        ReportNotANumber(form_.elementMassEdit);
}

void FrmMain::copyTotalMass() {
    services_.clearClipboard();
    services_.putClipboardText(form_.totalMassEdit->text());
}

void FrmMain::confirmExit() {
    const auto answer = services_.showMessage(
        QStringLiteral("Завершить работу?"), QStringLiteral("Завершение работы"),
        DesktopServices::Icon::Question, DesktopServices::Buttons::YesNo);
    if (answer == DesktopServices::Answer::Yes)
        services_.endProgram();
}

// The items cross over: the first opens document 2, the second document 1.
void FrmMain::openSteelStandard() {
    OpenDocument("\\gost2.doc");
}
void FrmMain::openAssortment() {
    OpenDocument("\\gost1.doc");
}

void FrmMain::OpenDocument(std::string_view name) {
    const std::filesystem::path path = DataPath(programDir_, name);
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(path, ignored) ||
        !services_.shellOpen(QUrl::fromLocalFile(PathText(path))))
        ShowError(QStringLiteral("Не удалось открыть файл:\n") + PathText(path));
}

void FrmMain::openAuthorSite() {
    OpenSite(QStringLiteral(TARVEN_SITE_ADDRESS));
}

void FrmMain::OpenSite(QString address) {
    if (!services_.shellOpen(QUrl(address)))
        ShowError(QStringLiteral("Не удалось открыть адрес:\n") + address);
}

void FrmMain::ShowError(const QString& text) {
    services_.showMessage(text, QStringLiteral("Ошибка!"), DesktopServices::Icon::Critical,
                          DesktopServices::Buttons::Ok);
}

} // namespace tarven
