// The command «Расчёт по массе…»: the size pick the main window reports, and the window of the
// calculation by mass, made on first use.
#include "tarven/bill/bill_item.h"
#include "tarven/ui/by_mass/by_mass_dialog.h"
#include "tarven/ui/common/control_text.h"
#include "tarven/ui/main_window/frm_main.h"

#include <QLineEdit>
#include <QListWidget>

namespace tarven {

// A size whose mass file could not be read is no pick: there is nothing to
// compute with until it is picked again. An empty mass line is the
// catalogue's, which the calculation names as «Вычислить» does.
PickedSize FrmMain::CurrentPick() const {
    PickedSize pick{family_, {}, {}, {}};
    const InputTexts inputs = ReadInputs();
    const bool flat = family_ == Family::FlatSheet;
    const std::u16string& size = inputs[flat ? Input::SheetThickness : Input::SizePicked];
    const std::u16string& unitMass = inputs[flat ? Input::SheetThickness : Input::UnitMass];
    if (size.empty() || (!flat && unreadUnitMasses_.contains(qobject_cast<const QLineEdit*>(
                                      InputControl(Input::UnitMass)))))
        return pick;
    switch (family_) {
    case Family::Section:
        pick.product = ControlText(form_.sectionCategoryList);
        break;
    case Family::FlatSheet:
        pick.product = ToQString(FlatSheetProduct);
        break;
    case Family::CheckeredSheet:
        pick.product = ControlText(form_.checkeredKindList);
        break;
    case Family::Bar:
        pick.product = ControlText(form_.barClassList);
        break;
    case Family::ProfiledSheet:
        pick.product = ToQString(ProfiledSheetProduct);
        break;
    }
    pick.size = ToQString(size);
    pick.unitMass = ToQString(unitMass);
    return pick;
}

void FrmMain::reportSizePick() {
    emit sizePickChanged(CurrentPick());
}

void FrmMain::openByMass() {
    if (!byMassDialog_) {
        byMassDialog_ = new ByMassDialog(services_, this);
        connect(this, &FrmMain::sizePickChanged, byMassDialog_,
                [this](const PickedSize& pick) { byMassDialog_->follow(pick, ReadInputs()); });
        connect(byMassDialog_, &ByMassDialog::addToListRequested, this,
                [this](const Calculation& calculation, const QString& product) {
                    AddCalculationToBill(calculation, ToText(product), byMassDialog_);
                });
    }
    byMassDialog_->showFor(CurrentPick(), ReadInputs());
}

} // namespace tarven
