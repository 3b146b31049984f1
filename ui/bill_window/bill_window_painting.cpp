// BillWindow: «Окраска…», the paint of the list or of its selected rows.
#include "tarven/ui/bill_window/bill_window.h"
#include "tarven/ui/bill_window/painting_dialog.h"

namespace tarven {

// Shows the one painting dialog, made on first use and kept, which takes its sum through a
// callback and so reads the list or selection as it then stands.
void BillWindow::openPainting() {
    if (!painting_) {
        painting_ = new PaintingDialog(
            [this](bool selected) {
                MassSum sum;
                if (!selected)
                    return model_.bill().totals().all;
                for (const std::size_t row : SelectedRows())
                    sum.Add(model_.bill()[row]);
                return sum;
            },
            this);
    }
    // refreshPainting passes over a hidden dialog, so one shown again may hold old figures until
    // this call.
    painting_->refresh();
    painting_->show();
    painting_->raise();
    painting_->activateWindow();
}

void BillWindow::refreshPainting() {
    if (painting_ && painting_->isVisible())
        painting_->refresh();
}

} // namespace tarven
