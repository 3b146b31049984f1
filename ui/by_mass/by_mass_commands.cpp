// The commands of «Расчёт по массе»: Вычислить, the copy buttons and «В ведомость».
#include "tarven/calc/number_text.h"
#include "tarven/calc/size_text.h"
#include "tarven/ui/by_mass/by_mass_dialog.h"
#include "tarven/ui/common/control_text.h"
#include "tarven/ui/common/desktop_services.h"
#include "tarven/ui/common/number_field.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace tarven {

namespace {

// By the first of the inputs that give the piece size.
QString PieceWanted(Input piece) {
    switch (piece) {
    case Input::SheetWidth:
    case Input::SheetLength:
        return QStringLiteral("ширину и длину листа");
    case Input::Area:
        return QStringLiteral("площадь листа");
    default:
        break;
    }
    return QStringLiteral("длину штуки");
}

} // namespace

// As the main window's fields, except that a blank field stays blank: a piece
// size is given or not, and a blank mass is asked for by Вычислить.
bool ByMassDialog::checkNumberField(QWidget* field) {
    auto* edit = qobject_cast<QLineEdit*>(field);
    if (!edit)
        edit = static_cast<QComboBox*>(field)->lineEdit();
    if (edit->text().trimmed().isEmpty() || NormaliseNumberField(edit))
        return true;
    reportNotANumber(field);
    return false;
}

void ByMassDialog::reportNotANumber(QWidget* field) {
    leaveCheck_.report([this, field] {
        ShowNotANumber(services_);
        field->setFocus(Qt::OtherFocusReason);
    });
}

ByMassInputs ByMassDialog::Inputs() const {
    ByMassInputs inputs;
    inputs.size = ToText(pick_.size);
    inputs.unitMass = ToText(pick_.unitMass);
    inputs.mass = ToText(massEdit_->text());
    inputs.massUnit = tonneButton_->isChecked() ? MassUnit::Tonne : MassUnit::Kilogram;
    for (const Input input : PieceInputsOfSize(pick_.family, inputs.size))
        inputs.piece[input] = ToText(PieceField(input)->text());
    return inputs;
}

std::optional<ByMassResults> ByMassDialog::calculate() {
    // Enter calculates without leaving the field: every field is checked as
    // leaving it would check it.
    if (!checkNumberField(massEdit_))
        return std::nullopt;
    for (const Input input : PieceInputsOfSize(pick_.family, ToText(pick_.size))) {
        if (!checkNumberField(PieceField(input)))
            return std::nullopt;
    }
    const ByMassInputs inputs = Inputs();
    const ByMassOutcome outcome = CalculateByMass(pick_.family, inputs, DecimalComma);
    if (const auto* error = std::get_if<ByMassError>(&outcome)) {
        QWidget* at = nullptr;
        if (error->field == ByMassField::Mass)
            at = massEdit_;
        else if (error->field == ByMassField::Piece)
            at = PieceField(error->pieceInput);
        ShowError(ToQString(error->text), at);
        return std::nullopt;
    }
    const auto& results = std::get<ByMassResults>(outcome);
    showResults(results);
    return results;
}

void ByMassDialog::showResults(const ByMassResults& results) {
    extentRow_.value->setText(ToQString(results.extentText));
    extentPerTonneRow_.value->setText(ToQString(results.extentPerTonneText));
    const PieceResults none;
    const PieceResults& pieces = results.pieces ? *results.pieces : none;
    countRow_.value->setText(ToQString(pieces.countText));
    piecesMassRow_.value->setText(ToQString(pieces.massText));
    remainderRow_.value->setText(ToQString(pieces.remainderText));
    piecesPerTonneRow_.value->setText(ToQString(pieces.perTonneText));
}

void ByMassDialog::clearResults() {
    for (const ResultRow* result : {&extentRow_, &extentPerTonneRow_, &countRow_, &piecesMassRow_,
                                    &remainderRow_, &piecesPerTonneRow_})
        result->value->clear();
}

void ByMassDialog::copyResult(const QLineEdit* result) {
    services_.clearClipboard();
    services_.putClipboardText(result->text());
}

// The whole pieces, weighed by CalculateMass from the inputs the main window would
// give it for them: the pick, the piece size and their count.
void ByMassDialog::addToList() {
    const std::optional<ByMassResults> results = calculate();
    if (!results)
        return;
    const Input piece = PieceInputsOfSize(pick_.family, ToText(pick_.size)).front();
    if (!results->pieces) {
        ShowError(QStringLiteral("Чтобы добавить в ведомость, введите ") + PieceWanted(piece),
                  PieceField(piece));
        return;
    }
    if (results->pieces->count == 0) {
        ShowError(QStringLiteral("Масса меньше одной штуки: в ведомость добавлять нечего"),
                  massEdit_);
        return;
    }
    InputTexts inputs =
        WholePiecesInputs(pick_.family, Inputs(), results->pieces->countText, DecimalComma);
    // A sheet by its dimensions in another width and length is another product.
    QString product = pick_.product;
    if (inputs[Input::SizePicked] != ToText(pick_.size)) {
        if (const auto named =
                DesignatedProductText(inputs[Input::SizePicked], ToText(pick_.material)))
            product = ToQString(*named);
    }
    emit addToListRequested(CalculateMass(pick_.family, std::move(inputs), DecimalComma), product);
}

void ByMassDialog::ShowError(const QString& text, QWidget* focus) {
    services_.showMessage(text, QStringLiteral("Ошибка!"), DesktopServices::Icon::Critical,
                          DesktopServices::Buttons::Ok);
    if (focus)
        focus->setFocus(Qt::OtherFocusReason);
}

} // namespace tarven
