// What the window shows of a calculation: results only for the inputs they came from, and the
// mass of a metre or square metre the next calculation will use.
#include "tarven/calc/mass.h"
#include "tarven/calc/number_text.h"
#include "tarven/ui/common/control_text.h"
#include "tarven/ui/main_window/frm_main.h"

#include <QLabel>
#include <QLineEdit>

namespace tarven {

// A pick or a family switch: the results no longer belong to the inputs, and
// the unit mass in use may have changed.
void FrmMain::inputChanged() {
    ClearResults();
    ShowUnitMass();
}

// A result typed by hand stays until an input changes; then it goes too.
void FrmMain::ClearResults() {
    form_.elementMassEdit->clear();
    form_.totalMassEdit->clear();
}

void FrmMain::ShowUnitMass() {
    const std::optional<double> mass = UnitMassInUse(family_, ReadInputs(), DecimalComma);
    const QString unit =
        WeighedByMetre(family_) ? QStringLiteral(" кг/м") : QStringLiteral(" кг/м²");
    Shown().unitMassLabel->setText(mass ? ToQString(NumberToText(*mass, DecimalComma)) + unit
                                        : QString());
}

} // namespace tarven
