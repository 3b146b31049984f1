// TARVEN: mass calculator of rolled steel products.
// The commands: calculate, copy the results, exit, the reference documents and the web site.
#include "tarven/calc/number_text.h"
#include "tarven/config.h"
#include "tarven/ui/control_text.h"
#include "tarven/ui/frm_main.h"

#include <QLineEdit>
#include <QUrl>
#include <system_error>

namespace tarven {

namespace {

template <class... Ts> struct Overloaded : Ts... { using Ts::operator()...; };

bool IsUnitMassField(Field field) {
    return field == Field::TxtMassaPM || field == Field::TxtMassaArm ||
           field == Field::TxtMassaRif || field == Field::txtMassaProf;
}

} // namespace

FieldTexts FrmMain::ReadFieldTexts() const {
    FieldTexts fields;
    for (std::size_t i = 0; i < FieldCount; ++i) {
        const std::string_view name = FieldNames[i];
        fields.texts[i] =
            ToText(ControlText(findChild<QWidget*>(QLatin1StringView(name.data(), name.size()))));
    }
    return fields;
}

void FrmMain::CmdFasRasClick() {
    FieldTexts fields = ReadFieldTexts();
    CalcOutcome outcome = RasMassa(tipProf_, fields, record_, DecimalComma);
    // The area has no leave check of its own: an area typed with a point is
    // normalised here, where it first has to be a number.
    if (const auto* bad = std::get_if<NotANumber>(&outcome);
        bad && bad->field == Field::txtDlinaProf) {
        std::u16string area = fields[Field::txtDlinaProf];
        T_Zpt(area);
        ui_.txtDlinaProf->setText(ToQString(area));
        fields[Field::txtDlinaProf] = ToText(ui_.txtDlinaProf->text());
        outcome = RasMassa(tipProf_, fields, record_, DecimalComma);
    }
    std::visit(
        Overloaded{
            [](std::monostate) {},
            [this](const MassResults& results) {
                ui_.TxtMassaEl->setText(ToQString(results.element));
                ui_.TxtTotalM->setText(ToQString(results.total));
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
                const std::string_view name = FieldNames[static_cast<std::size_t>(bad.field)];
                ReportNotANumber(findChild<QWidget*>(QLatin1StringView(name.data(), name.size())));
            },
            [this](OutOfRange) { ShowError(QStringLiteral("Слишком большой результат")); },
        },
        outcome);
}

void FrmMain::Command1Click() {
    std::u16string text = ToText(ui_.TxtMassaEl->text());
    T_Zpt(text);
    ui_.TxtMassaEl->setText(ToQString(text));
    services_.clearClipboard();
    services_.putClipboardText(ui_.TxtMassaEl->text());
    if (!IsNumberText(ToText(ui_.TxtMassaEl->text()), DecimalComma))
        ReportNotANumber(ui_.TxtMassaEl);
}

void FrmMain::Command2Click() {
    services_.clearClipboard();
    services_.putClipboardText(ui_.TxtTotalM->text());
}

void FrmMain::ConfirmExit() {
    const auto answer = services_.showMessage(
        QStringLiteral("Завершить работу?"), QStringLiteral("Завершение работы"),
        DesktopServices::Icon::Question, DesktopServices::Buttons::YesNo);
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

void FrmMain::OpenDocument(std::string_view name) {
    const std::filesystem::path path = DataPath(programDir_, name);
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(path, ignored) ||
        !services_.shellOpen(QUrl::fromLocalFile(PathText(path))))
        ShowError(QStringLiteral("Не удалось открыть файл:\n") + PathText(path));
}

void FrmMain::mnuSiteClick() {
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
