// В ведомость: the calculation added to the list of calculations, and that list's window.
#include "tarven/bill/bill_item.h"
#include "tarven/ui/bill_window/bill_window.h"
#include "tarven/ui/bill_window/bill_working_file.h"
#include "tarven/ui/common/control_text.h"
#include "tarven/ui/common/window_place.h"
#include "tarven/ui/main_window/frm_main.h"

#include <QApplication>
#include <QListWidget>
#include <QScreen>
#include <QTimer>

namespace tarven {

BillWindow& FrmMain::billWindow() {
    if (!billWindow_) {
        // The lock taken tells which list is this window's: a further window
        // of the program has one of its own (bill-2.csv…), left from its last run.
        if (!billLoad_)
            billLoad_ = std::make_unique<WorkingListLoad>(services_.userDataDirectory(), this,
                                                          [this] { restoreBill(); });
        // A list is read off this thread, the window saying «Загрузка…»
        // meanwhile; without one, the window takes what there is at once.
        if (billLoad_->holdsList())
            billLoad_->start();
        billWindow_ = std::make_unique<BillWindow>(services_, std::move(billLoad_));
        connect(billWindow_.get(), &BillWindow::mainWindowWanted, this, [this] {
            raise();
            activateWindow();
        });
        if (!RestoreWindowPlace(*billWindow_, QLatin1StringView(BillWindow::PlaceKey)))
            placeBillWindow();
    }
    return *billWindow_;
}

// The first time, beside this window, so that neither hides the other: the
// row just added stays in view while the next piece is typed here. The list
// is placed by this window's frame, or one like it until the window system
// tells it; its own, which may differ, puts it right once it is known.
void FrmMain::placeBillWindow() {
    const QMargins frame = FrameOrItsLikelySize();
    const WindowsPlace place =
        PlaceBeside(geometry().marginsAdded(frame), billWindow_->size().grownBy(frame),
                    billWindow_->leastUsefulSize().grownBy(frame), screen()->availableGeometry());
    if (place.first) {
        place_ = place.first;
        applyWindowSize();
    }
    SetFrameGeometry(*billWindow_, place.second, frame);
}

bool FrmMain::event(QEvent* event) {
    if (event->type() == QEvent::Paint && billLoad_ && !billLoad_->started())
        QTimer::singleShot(0, this, [this] {
            if (billLoad_)
                billLoad_->start();
        });
    return QMainWindow::event(event);
}

bool FrmMain::billLoading() const {
    return billLoad_ || (billWindow_ && billWindow_->loading());
}

// A list left from the last run is read while this window is shown and used,
// from its first frame on (on a busy machine the reading would take the
// processor from that frame); without one, the list window is not made, and
// start-up does not pay for it.
void FrmMain::loadBill() {
    if (WorkingFile::Exists(services_.userDataDirectory()))
        billLoad_ = std::make_unique<WorkingListLoad>(services_.userDataDirectory(), this,
                                                      [this] { restoreBill(); });
}

// The list read comes back in view, after the items added while it was read.
void FrmMain::restoreBill() {
    BillWindow& list = billWindow();
    list.finishLoading();
    if (list.bill().empty())
        return;
    // The user goes on where they are, here or about to be: the list comes
    // into view behind, as a window shown by itself is given the focus on some desktops.
    const QWidget* const active = QApplication::activeWindow();
    list.showList(false);
    if (isVisible() && (active == nullptr || active == this))
        activateWindow();
}

// The product and standard: the picked head entry where the family has one.
std::u16string FrmMain::BillProduct() const {
    if (family_ == Family::ByDimensions)
        return ByDimensionsProduct();
    const FamilyPanel& panel = Shown();
    return panel.head ? ToText(ControlText(panel.head)) : std::u16string(panel.product);
}

// Вычислить first, with its checks and messages; only its results are added.
void FrmMain::addToBill() {
    AddCalculationToBill(calculate(), BillProduct(), this);
}

// The user goes on with the next piece in the window that added this one.
void FrmMain::AddCalculationToBill(const Calculation& calculation, std::u16string product,
                                   QWidget* from) {
    // The by-mass window adds the size the main window has picked, or a piece
    // by its dimensions, which has no surface.
    const bool picked = calculation.family == family_ && family_ != Family::ByDimensions &&
                        calculation.inputs[Input::SizePicked] == ReadInputs()[Input::SizePicked];
    auto item = BillItem::FromCalculation(calculation, std::move(product),
                                          picked ? PickedUnitSurface() : Decimal{});
    if (!std::holds_alternative<BillItem>(item))
        return; // the calculation ended in a message, which it has shown
    // A row of nothing is a slip, a cleared length or count, not a piece.
    if (const auto zero = std::get<BillItem>(item).ZeroMassInput()) {
        ShowError(QStringLiteral("Масса равна нулю — в ведомость не добавлено"));
        if (from == this)
            InputControl(*zero)->setFocus(Qt::OtherFocusReason);
        return;
    }
    billWindow().addItem(std::get<BillItem>(std::move(item)));
    from->activateWindow();
}

void FrmMain::showBill() {
    billWindow().showList(true);
}

} // namespace tarven
