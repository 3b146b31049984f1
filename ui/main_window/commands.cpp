// The commands: calculate, copy the results, exit, the reference documents, the web site and
// «О программе».
#include "tarven/calc/mass.h"
#include "tarven/calc/number_text.h"
#include "tarven/config.h"
#include "tarven/ui/bill_window/bill_window.h"
#include "tarven/ui/common/control_text.h"
#include "tarven/ui/main_window/frm_main.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QToolTip>
#include <QUrl>
#include <QtGlobal>
#include <system_error>

namespace tarven {

namespace {

template <class... Ts> struct Overloaded : Ts... { using Ts::operator()...; };

} // namespace

// The control that holds an input of the family shown: the panel's, or the
// calculation frame's; none for an input the family does not read.
QWidget* FrmMain::InputControl(Input input) const {
    if (QWidget* field = Shown().field(input))
        return field;
    switch (input) {
    case Input::Length:
        return form_.lengthEdit;
    case Input::Count:
        return form_.countEdit;
    default:
        return nullptr;
    }
}

// Where the user supplies a missing input: the list to pick it from (its head
// list while that holds nothing to pick), or the field to type it in.
QWidget* FrmMain::MissingControl(Input input) const {
    const FamilyPanel& panel = Shown();
    if (input == Input::SizePicked && panel.head && panel.sizes->count() == 0)
        return panel.head;
    return InputControl(input);
}

// A unit mass left empty because its file could not be read is no wrong
// entry: there was none to read.
QString FrmMain::CatalogueValueText(const InputTexts& inputs, Input input) const {
    if (input == Input::UnitMass && Shown().unitMassUnread)
        return ToQString(UnreadCatalogueMassText);
    return ToQString(WrongCatalogueMassText(inputs[input]));
}

InputTexts FrmMain::ReadInputs() const {
    InputTexts inputs;
    // A size by its dimensions has no field of its unit mass: it is worked out.
    for (const Input input : FamilyInputs(family_)) {
        if (const QWidget* control = InputControl(input))
            inputs[input] = ToText(ControlText(control));
    }
    return inputs;
}

Calculation FrmMain::calculate() {
    // Whatever comes of it, the results shown before are not for these inputs.
    ClearResults();
    if (family_ == Family::ByDimensions)
        return calculateByDimensions();
    const Calculation calculation = CalculateMass(family_, ReadInputs(), DecimalComma);
    // The area is normalised by the calculation; the field shows it as used.
    if (auto* area = qobject_cast<QLineEdit*>(Shown().field(Input::Area))) {
        const QString used = ToQString(calculation.inputs[Input::Area]);
        if (area->text() != used)
            area->setText(used);
    }
    std::visit(Overloaded{
                   [this](const MassResults& results) {
                       form_.elementMassEdit->setText(ToQString(results.elementText));
                       form_.totalMassEdit->setText(ToQString(results.totalText));
                   },
                   [this](const MissingInput& missing) {
                       services_.showMessage(ToQString(missing.text), QStringLiteral("Ошибка!"),
                                             DesktopServices::Icon::Question,
                                             DesktopServices::Buttons::Ok);
                       MissingControl(missing.input)->setFocus(Qt::OtherFocusReason);
                   },
                   [this](const NotANumber& bad) { ReportNotANumber(InputControl(bad.input)); },
                   [this](const NegativeInput& negative) {
                       ShowError(ToQString(FailureText(NegativeInput::failure)));
                       InputControl(negative.input)->setFocus(Qt::OtherFocusReason);
                   },
                   [this, &calculation](const InvalidCatalogueValue& invalid) {
                       ShowError(CatalogueValueText(calculation.inputs, invalid.input));
                   },
                   [this](OutOfRange) { ShowError(ToQString(FailureText(OutOfRange::failure))); },
               },
               calculation.outcome);
    return calculation;
}

void FrmMain::copyElementMass() {
    form_.elementMassEdit->setText(
        ToQString(NormalisedNumberText(ToText(form_.elementMassEdit->text()))));
    services_.clearClipboard();
    services_.putClipboardText(form_.elementMassEdit->text());
    if (!IsNumberText(ToText(form_.elementMassEdit->text()), DecimalComma))
        ReportNotANumber(form_.elementMassEdit);
    else
        ConfirmCopy(form_.copyElementMassButton);
}

void FrmMain::copyTotalMass() {
    services_.clearClipboard();
    services_.putClipboardText(form_.totalMassEdit->text());
    ConfirmCopy(form_.copyTotalMassButton);
}

// A tip under the button says for a moment that the copy was made.
void FrmMain::ConfirmCopy(QWidget* button) {
    constexpr int ShownMs = 1500;
    QToolTip::showText(button->mapToGlobal(QPoint(0, button->height())),
                       QStringLiteral("Скопировано"), button, {}, ShownMs);
}

void FrmMain::confirmExit() {
    const auto answer = services_.showMessage(
        QStringLiteral("Завершить работу?"), QStringLiteral("Завершение работы"),
        DesktopServices::Icon::Question, DesktopServices::Buttons::YesNo);
    if (answer == DesktopServices::Answer::Yes && (!billWindow_ || billWindow_->confirmEnd()))
        services_.endProgram();
}

// The items cross over: the first opens document 2, the second document 1.
void FrmMain::openSteelStandard() {
    OpenDocument("\\gost2.doc");
}
void FrmMain::openAssortment() {
    OpenDocument("\\gost1.doc");
}

// The desktop may report the failure after the window has gone.
void FrmMain::OpenDocument(std::string_view name) {
    const std::filesystem::path path = DataPath(programDir_, name);
    const QString failure = QStringLiteral("Не удалось открыть файл:\n") + PathText(path);
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(path, ignored)) {
        ShowError(failure);
        return;
    }
    services_.shellOpen(QUrl::fromLocalFile(PathText(path)),
                        [window = QPointer<FrmMain>(this), failure] {
                            if (window)
                                window->ShowError(failure);
                        });
}

void FrmMain::openAuthorSite() {
    OpenSite(QStringLiteral(TARVEN_SITE_ADDRESS));
}

void FrmMain::OpenSite(QString address) {
    services_.shellOpen(QUrl(address), [window = QPointer<FrmMain>(this), address] {
        if (window)
            window->ShowError(QStringLiteral("Не удалось открыть адрес:\n") + address);
    });
}

void FrmMain::showAbout() {
    QStringList lines{
        QStringLiteral("TARVEN — калькулятор массы металлопроката"),
        QStringLiteral("Версия ") + QStringLiteral(TARVEN_VERSION),
        QStringLiteral("Справочные данные: ") + PathText(DataPath(programDir_, "\\DATA")),
        QStringLiteral("Qt ") + QString::fromLatin1(qVersion()),
    };
    if (const QString site = QStringLiteral(TARVEN_SITE_ADDRESS); !site.isEmpty())
        lines.append(QStringLiteral("Сайт: ") + site);
    if (const QString email = QStringLiteral(TARVEN_CONTACT_EMAIL); !email.isEmpty())
        lines.append(QStringLiteral("Эл. почта: ") + email);
    lines.append(QStringLiteral("Лицензия: ") + QStringLiteral(TARVEN_LICENSE));
    services_.showMessage(lines.join(QLatin1Char('\n')), QStringLiteral("О программе"),
                          DesktopServices::Icon::Information, DesktopServices::Buttons::Ok);
}

void FrmMain::ShowError(const QString& text) {
    services_.showMessage(text, QStringLiteral("Ошибка!"), DesktopServices::Icon::Critical,
                          DesktopServices::Buttons::Ok);
}

} // namespace tarven
