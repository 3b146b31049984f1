// «Расчёт по массе» following the main window: the pick it shows, the piece size it takes from
// there, and its place beside it.
#include "tarven/calc/by_dimensions.h"
#include "tarven/calc/entry_text.h"
#include "tarven/calc/number_text.h"
#include "tarven/ui/by_mass/by_mass_dialog.h"
#include "tarven/ui/common/control_text.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <array>
#include <string_view>

namespace tarven {

namespace {

// How the window names each family's pick, in the order of Families.
struct PickWords {
    Family family;
    std::u16string_view sizeCaption;
    bool inMillimetres; // a thickness or a diameter
};

constexpr std::array<PickWords, Families.size()> PickWordsOfFamily{{
    {Family::Section, u"Размер", false},
    {Family::FlatSheet, u"Толщина", true},
    {Family::CheckeredSheet, u"Толщина", true},
    {Family::Bar, u"Диаметр", true},
    {Family::ProfiledSheet, u"Марка", false},
    {Family::ByDimensions, u"Размер", false},
}};
static_assert(std::ranges::equal(PickWordsOfFamily, Families, {}, &PickWords::family),
              "one entry for each family, in its place");

const PickWords& WordsFor(Family family) {
    return PickWordsOfFamily[FamilyIndex(family)];
}

// The picked size with its unit: the thicknesses and diameters are in mm.
QString SizeText(const PickedSize& pick) {
    if (pick.size.isEmpty() || !WordsFor(pick.family).inMillimetres)
        return pick.size;
    return pick.size + QStringLiteral(" мм");
}

// The mass of a metre or square metre as the calculation takes it, with its
// unit: for flat sheet that of the picked thickness. An entry that is no
// number is shown as a message quotes it: the calculation names it.
QString UnitMassText(const PickedSize& pick) {
    const std::optional<double> value = TextToNumber(ToText(pick.unitMass), DecimalComma);
    if (pick.family == Family::FlatSheet) {
        const std::optional<double> perSquareMetre =
            value ? FlatSheetMassPerSquareMetre(*value) : std::nullopt;
        if (!perSquareMetre)
            return {};
        return ToQString(NumberToText(*perSquareMetre, DecimalComma)) + QStringLiteral(" кг/м²");
    }
    if (!value)
        return ToQString(QuotedEntry(ToText(pick.unitMass)));
    // A size by its dimensions weighs its 15 digits, and shows them as the
    // main window does.
    const QString shown = pick.family == Family::ByDimensions
                              ? ToQString(tarven::UnitMassText(*value, DecimalComma))
                              : pick.unitMass;
    return shown + (SizeWeighedByMetre(pick.family, ToText(pick.size)) ? QStringLiteral(" кг/м")
                                                                       : QStringLiteral(" кг/м²"));
}

} // namespace

void ByMassDialog::showFor(const PickedSize& pick, const InputTexts& mainInputs) {
    if (pick != pick_) {
        pick_ = pick;
        showPick();
    }
    takePiece(mainInputs);
    if (!placed_)
        placeBesideMainWindow();
    show();
    raise();
    activateWindow();
    massEdit_->setFocus(Qt::OtherFocusReason);
    massEdit_->selectAll();
}

void ByMassDialog::follow(const PickedSize& pick, const InputTexts& mainInputs) {
    if (pick == pick_)
        return;
    pick_ = pick;
    showPick();
    takePiece(mainInputs);
}

void ByMassDialog::followPiece(const InputTexts& mainInputs) {
    takePiece(mainInputs);
}

void ByMassDialog::showPick() {
    const Family family = pick_.family;
    const bool picked = !pick_.size.isEmpty();
    hintLabel_->setVisible(!picked);
    for (QLabel* label : {productCaption_, productLabel_, sizeCaption_, sizeLabel_,
                          unitMassCaption_, unitMassLabel_})
        label->setVisible(picked);
    productLabel_->setText(pick_.product);
    sizeCaption_->setText(ToQString(WordsFor(family).sizeCaption));
    sizeLabel_->setText(SizeText(pick_));
    const bool byMetre = SizeWeighedByMetre(family, ToText(pick_.size));
    unitMassCaption_->setText(byMetre ? QStringLiteral("Масса 1 м") : QStringLiteral("Масса 1 м²"));
    unitMassLabel_->setText(UnitMassText(pick_));
    calculateButton_->setEnabled(picked);
    addButton_->setEnabled(picked);

    const std::span<const Input> piece = PieceInputsOfSize(family, ToText(pick_.size));
    const auto shows = [&piece](Input input) {
        return std::find(piece.begin(), piece.end(), input) != piece.end();
    };
    pieceLengthRow_.setVisible(shows(Input::Length));
    sheetWidthRow_.setVisible(shows(Input::SheetWidth));
    sheetLengthRow_.setVisible(shows(Input::SheetLength));
    areaRow_.setVisible(shows(Input::Area));

    const QString extentUnit = byMetre ? QStringLiteral("м") : QStringLiteral("м²");
    extentRow_.caption->setText(byMetre ? QStringLiteral("Длина") : QStringLiteral("Площадь"));
    extentRow_.value->setAccessibleName(extentRow_.caption->text());
    extentRow_.unit->setText(extentUnit);
    extentPerTonneRow_.unit->setText(extentUnit);
    clearResults();
}

// A piece size the main window holds, as leaving the field there makes it,
// when that is a size above zero and not the one taken last: what the user
// typed here stays until the main window's piece size changes.
void ByMassDialog::takePiece(const InputTexts& mainInputs) {
    for (const Input input : PieceInputsOfSize(pick_.family, ToText(pick_.size))) {
        std::u16string text = NormalisedNumberText(mainInputs[input]);
        const std::optional<double> value = TextToNumber(text, DecimalComma);
        if (!value || !(*value > 0.0) || text == takenPiece_[input])
            continue;
        PieceField(input)->setText(ToQString(text));
        takenPiece_[input] = std::move(text);
    }
}

// Beside the main window, where the user goes on picking sizes: to its right
// or its left where the screen has room. Where it has not, the main window
// moves towards the left edge as far as needed, and this window takes its
// right; only on a screen too narrow for both does it cover the main window's
// right edge, the least it can.
void ByMassDialog::placeBesideMainWindow() {
    placed_ = true;
    QWidget* main = parentWidget();
    adjustSize();
    // This window's frame is not known before it is shown; the main window's
    // is drawn by the same window manager.
    const QRect mainFrame = main->frameGeometry();
    const QRect mainInner = main->geometry();
    const QSize outer = size().grownBy(
        QMargins(mainInner.left() - mainFrame.left(), mainInner.top() - mainFrame.top(),
                 mainFrame.right() - mainInner.right(), mainFrame.bottom() - mainInner.bottom()));
    const QRect screen = main->screen()->availableGeometry();
    const int rightmost = screen.right() + 1 - outer.width();
    int left = mainFrame.right() + 1;
    if (left > rightmost) {
        if (mainFrame.left() - outer.width() >= screen.left()) {
            left = mainFrame.left() - outer.width();
        } else {
            const int mainLeft = std::max(screen.left(), rightmost - mainFrame.width());
            main->move(mainLeft, mainFrame.top());
            left = std::min(mainLeft + mainFrame.width(), rightmost);
        }
    }
    const int top = std::clamp(mainFrame.top(), screen.top(),
                               std::max(screen.top(), screen.bottom() + 1 - outer.height()));
    move(std::max(left, screen.left()), top);
}

} // namespace tarven
