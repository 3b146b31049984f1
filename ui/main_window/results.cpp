// What the window shows of a calculation: results only for the inputs they came from, and the
// mass of a metre or square metre the next calculation will use.
#include "tarven/bill/decimal.h"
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
    if (family_ == Family::ByDimensions) {
        ShowDimensionsUnitMass();
        return;
    }
    const std::optional<double> mass = UnitMassInUse(family_, ReadInputs(), DecimalComma);
    // Written into one text, allocated once: the label is written at every pick.
    QString text;
    if (mass) {
        const std::u16string number = NumberToText(*mass, DecimalComma);
        const auto surface = PickedSurfaceEntry();
        const QStringView unit = WeighedByMetre(family_) ? QStringView(u" кг/м") : u" кг/м²";
        const QStringView surfaceUnit =
            surface && surface->perSquareMetre ? QStringView(u" м²/м²") : u" м²/м";
        const QStringView between = u" · ";
        text.reserve(static_cast<qsizetype>(number.size()) + unit.size() +
                     (surface ? between.size() + static_cast<qsizetype>(surface->text.size()) +
                                    surfaceUnit.size()
                              : 0));
        text.append(QStringView(number)).append(unit);
        if (surface)
            text.append(between).append(QStringView(surface->text)).append(surfaceUnit);
    }
    Shown().unitMassLabel->setText(text);
}

// The outer surface of the size picked in the panel shown, as the data tree
// writes it: per metre, or a sheet's faces per square metre; nothing where
// the tree has none for it.
std::optional<FrmMain::PickedSurface> FrmMain::PickedSurfaceEntry() const {
    const FamilyPanel& panel = Shown();
    const std::optional<std::size_t> p = panel.head ? SelectedPosition(panel.head) : std::nullopt;
    if (SurfaceIsBothFaces(family_, p))
        return PickedSurface{u"2,0", true};
    const std::optional<std::size_t> s = SelectedPosition(panel.sizes);
    const LineList& surfaces = sizeData_[FamilyIndex(family_)].surfaces;
    if (!s || *s >= surfaces.size())
        return std::nullopt;
    return PickedSurface{surfaces[*s], false};
}

Decimal FrmMain::PickedUnitSurface() const {
    const auto surface = PickedSurfaceEntry();
    return surface ? Decimal::FromText(surface->text, DecimalComma).value_or(Decimal{}) : Decimal{};
}

} // namespace tarven
