// «Окраска»: the paint that the surface of the list, or of its selected rows, takes.
#pragma once

#include "tarven/bill/bill_totals.h"
#include "tarven/bill/painting.h"

#include <QDialog>
#include <functional>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;

namespace tarven {

// The paint as last typed, kept in the settings.
PaintSystem SavedPaintSystem();

// The paint of the whole list for the print and the workbook, where the user
// has asked for it there and it can be worked out; nothing otherwise.
std::optional<Painting> DocumentPainting(const MassSum& all);

// Not modal: it follows the list and its selection while it is open. The
// values are kept in the settings as they are typed.
class PaintingDialog final : public QDialog {
    Q_OBJECT
public:
    // The sums of the whole list (false) or of its selected rows (true).
    using Surfaces = std::function<MassSum(bool selected)>;
    PaintingDialog(Surfaces surfaces, QWidget* parent);

    // Works the paint out again, for the list or the selection as they are now.
    void refresh();

private:
    PaintSystem typed() const;
    void changed();

    Surfaces surfaces_;
    QSpinBox* coats_ = nullptr;
    QLineEdit* film_ = nullptr;
    QLineEdit* solids_ = nullptr;
    QLineEdit* losses_ = nullptr;
    QLineEdit* density_ = nullptr;
    QRadioButton* wholeList_ = nullptr;
    QRadioButton* selectedRows_ = nullptr;
    QLabel* result_ = nullptr;
    QCheckBox* inDocuments_ = nullptr;
};

} // namespace tarven
