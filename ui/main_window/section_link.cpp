// The command «Характеристики сечения…»: what the tree says of the size picked, from the
// lists read with its size list, and the window that follows the picks, made on first use.
#include "tarven/calc/mass.h"
#include "tarven/calc/number_text.h"
#include "tarven/ui/common/control_text.h"
#include "tarven/ui/main_window/frm_main.h"
#include "tarven/ui/section/section_window.h"

#include <QListWidget>

namespace tarven {

SectionFacts FrmMain::CurrentSectionFacts() const {
    SectionFacts facts;
    facts.family = family_;
    const PickedSize pick = CurrentPick();
    if (pick.size.isEmpty())
        return facts;
    facts.product = pick.product;
    facts.size = pick.size;
    // The mass a metre or square metre weighs, as beside the sizes: for flat
    // sheet the pick is its thickness.
    const std::optional<double> mass = UnitMassInUse(family_, ReadInputs(), DecimalComma);
    facts.unitMass = mass ? ToQString(NumberToText(*mass, DecimalComma)) : pick.unitMass;
    const FamilyPanel& panel = Shown();
    const std::optional<std::size_t> p = panel.head ? SelectedPosition(panel.head) : std::nullopt;
    facts.sheetFaces = SurfaceIsBothFaces(family_, p);
    const std::optional<std::size_t> s = SelectedPosition(panel.sizes);
    const SizeData& sizeData = sizeData_[FamilyIndex(family_)];
    const auto line = [s](const LineList& lines) {
        return s && *s < lines.size() ? lines[*s] : Text{};
    };
    facts.surface = ToQString(line(sizeData.surfaces));
    facts.dimensions = line(sizeData.dimensions);
    facts.properties = line(sizeData.properties);
    return facts;
}

void FrmMain::openSection() {
    if (!sectionWindow_) {
        sectionWindow_ = new SectionWindow(services_, this);
        connect(this, &FrmMain::sizePickChanged, sectionWindow_,
                [this] { sectionWindow_->follow(CurrentSectionFacts()); });
    }
    sectionWindow_->follow(CurrentSectionFacts());
    sectionWindow_->show();
    sectionWindow_->raise();
    sectionWindow_->activateWindow();
}

} // namespace tarven
