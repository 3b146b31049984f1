// The command «Расчёт по массе…»: the size pick the main window reports, and the window of the
// calculation by mass, made on first use.
#include "tarven/ui/by_mass/by_mass_dialog.h"
#include "tarven/ui/common/control_text.h"
#include "tarven/ui/main_window/frm_main.h"

#include <QLineEdit>
#include <QListWidget>
#include <QMetaMethod>
#include <QSet>

namespace tarven {

// A size whose mass file could not be read is no pick: there is nothing to
// compute with until it is picked again. An empty mass line is the
// catalogue's, which the calculation names as «Вычислить» does.
PickedSize FrmMain::CurrentPick() const {
    if (family_ == Family::ByDimensions)
        return ByDimensionsPick();
    PickedSize pick{family_, {}, {}, {}, {}};
    const FamilyPanel& panel = Shown();
    const InputTexts inputs = ReadInputs();
    const std::u16string& size = inputs[panel.pickedSize];
    const std::u16string& unitMass = inputs[panel.pickedUnitMass];
    if (size.empty() || panel.unitMassUnread)
        return pick;
    pick.product = ToQString(BillProduct());
    pick.size = ToQString(size);
    pick.unitMass = ToQString(unitMass);
    return pick;
}

// Read only for a window that follows the picks: most picks have none.
void FrmMain::reportSizePick() {
    if (isSignalConnected(QMetaMethod::fromSignal(&FrmMain::sizePickChanged)))
        emit sizePickChanged(CurrentPick());
}

void FrmMain::openByMass() {
    if (!byMassDialog_) {
        byMassDialog_ = new ByMassDialog(services_, this);
        connect(this, &FrmMain::sizePickChanged, byMassDialog_,
                [this](const PickedSize& pick) { byMassDialog_->follow(pick, PieceTexts()); });
        // The piece size follows the main window's as it is typed there, as
        // well as with each pick.
        QSet<QLineEdit*> pieceFields;
        for (const Family family : Families) {
            for (const Input input : PieceInputs(family)) {
                QWidget* field = panels_[FamilyIndex(family)].field(input);
                if (auto* edit = qobject_cast<QLineEdit*>(field ? field : form_.lengthEdit))
                    pieceFields.insert(edit);
            }
        }
        for (QLineEdit* edit : pieceFields)
            connect(edit, &QLineEdit::textChanged, byMassDialog_,
                    [this] { byMassDialog_->followPiece(PieceTexts()); });
        connect(byMassDialog_, &ByMassDialog::addToListRequested, this,
                [this](const Calculation& calculation, const QString& product) {
                    AddCalculationToBill(calculation, ToText(product), byMassDialog_);
                });
    }
    byMassDialog_->showFor(CurrentPick(), PieceTexts());
}

} // namespace tarven
