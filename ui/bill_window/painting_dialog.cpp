// PaintingDialog: the paint system typed, kept in the settings, and the paint worked out.
#include "tarven/ui/bill_window/painting_dialog.h"

#include "tarven/ui/common/control_text.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QVBoxLayout>

namespace tarven {

namespace {

// Lets a paint system be typed in a dialog and shows at once the paint it needs for the surface of
// the whole bill or of the selected rows. An edit of a paint field is written to the settings,
// then the result is worked out again from the widgets. The bill's documents take another path:
// DocumentPainting reads the same settings with no dialog open. Texts are stored as typed, right
// or wrong, and it is PaintFor that judges them.
const QString CoatsKey = QStringLiteral("bill/paint/coats");
const QString FilmKey = QStringLiteral("bill/paint/film");
const QString SolidsKey = QStringLiteral("bill/paint/solids");
const QString LossesKey = QStringLiteral("bill/paint/losses");
const QString DensityKey = QStringLiteral("bill/paint/density");
const QString InDocumentsKey = QStringLiteral("bill/paint/inDocuments");

// The spin box's upper bound; the message for Coats in FieldFault spells out 1 to 99 and has to
// change with it.
constexpr int MostCoats = 99;

QString FieldFault(PaintField field) {
    switch (field) {
    case PaintField::Coats:
        return QStringLiteral("Число слоёв — целое число от 1 до 99.");
    case PaintField::Film:
        return QStringLiteral("Толщина сухой плёнки — число больше нуля, мкм.");
    case PaintField::Solids:
        return QStringLiteral("Сухой остаток — число больше нуля и не больше 100 %.");
    case PaintField::Losses:
        return QStringLiteral("Потери — число не меньше нуля, %.");
    case PaintField::Density:
        break;
    }
    return QStringLiteral("Плотность — число больше нуля, кг/л, или пусто.");
}

QString Lines(const Painting& painting) {
    QStringList lines;
    for (const std::u16string& line : painting.lines)
        lines << ToQString(line);
    return lines.join(u'\n');
}

QLineEdit* NumberField(const QString& name, const QString& text) {
    auto* field = new QLineEdit(text);
    field->setObjectName(name);
    field->setAlignment(Qt::AlignRight);
    return field;
}

} // namespace

PaintSystem SavedPaintSystem() {
    const QSettings settings;
    // Filled by position, in the same order as in typed(). The coats pass through an int, so a
    // stored value that is no number comes out as 0, while the other four keep their stored text
    // whatever it holds. With nothing stored the system is 2 coats, 60, 50, 20 and a blank
    // density.
    return {ToText(QString::number(settings.value(CoatsKey, 2).toInt())),
            ToText(settings.value(FilmKey, QStringLiteral("60")).toString()),
            ToText(settings.value(SolidsKey, QStringLiteral("50")).toString()),
            ToText(settings.value(LossesKey, QStringLiteral("20")).toString()),
            ToText(settings.value(DensityKey, QString()).toString())};
}

// Empty where the checkbox is off, no row has a surface, or PaintFor finds fault with a saved
// field; a half-typed number thus leaves the painting out with no message, as there is no dialog
// here to show one.
std::optional<Painting> DocumentPainting(const MassSum& all) {
    if (!QSettings().value(InDocumentsKey, false).toBool() || all.surfacedCount == 0)
        return std::nullopt;
    // Rounded to two places as in refresh(), so documents and dialog paint the same area: 12.344
    // goes in as 12.34 in both.
    auto painting = PaintFor(all.surface.Rounded(2), SavedPaintSystem());
    if (auto* made = std::get_if<Painting>(&painting))
        return std::move(*made);
    return std::nullopt;
}

// surfaces is called already from here, by the refresh() at the end, and again at later refreshes,
// so what it refers to must outlive the dialog.
PaintingDialog::PaintingDialog(Surfaces surfaces, QWidget* parent)
    : QDialog(parent), surfaces_(std::move(surfaces)) {
    setObjectName(QStringLiteral("PaintingDialog"));
    setWindowTitle(QStringLiteral("Окраска"));
    const PaintSystem saved = SavedPaintSystem();

    coats_ = new QSpinBox;
    coats_->setObjectName(QStringLiteral("PaintCoats"));
    coats_->setRange(1, MostCoats);
    // The range is set first, so a stored 0 is raised to 1 and a stored 150 cut to 99.
    coats_->setValue(ToQString(saved.coats).toInt());
    film_ = NumberField(QStringLiteral("PaintFilm"), ToQString(saved.film));
    solids_ = NumberField(QStringLiteral("PaintSolids"), ToQString(saved.solids));
    losses_ = NumberField(QStringLiteral("PaintLosses"), ToQString(saved.losses));
    density_ = NumberField(QStringLiteral("PaintDensity"), ToQString(saved.density));
    density_->setPlaceholderText(QStringLiteral("не обязательно"));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Число слоёв:"), coats_);
    form->addRow(QStringLiteral("Сухая пл&ёнка одного слоя, мкм:"), film_);
    form->addRow(QStringLiteral("Сухой &остаток по объёму, %:"), solids_);
    form->addRow(QStringLiteral("Поте&ри, %:"), losses_);
    form->addRow(QStringLiteral("Пло&тность краски, кг/л:"), density_);

    auto* scope = new QGroupBox(QStringLiteral("Поверхность"));
    wholeList_ = new QRadioButton(QStringLiteral("&Вся ведомость"));
    wholeList_->setObjectName(QStringLiteral("PaintWholeList"));
    selectedRows_ = new QRadioButton(QStringLiteral("В&ыделенные строки"));
    selectedRows_->setObjectName(QStringLiteral("PaintSelectedRows"));
    wholeList_->setChecked(true);
    auto* scopeLayout = new QHBoxLayout(scope);
    scopeLayout->addWidget(wholeList_);
    scopeLayout->addWidget(selectedRows_);
    scopeLayout->addStretch();

    result_ = new QLabel;
    result_->setObjectName(QStringLiteral("PaintResult"));
    result_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    result_->setWordWrap(true);
    // The longest step, the litres with their numbers, on one line.
    result_->setMinimumWidth(result_->fontMetrics().averageCharWidth() * 105);
    result_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    inDocuments_ = new QCheckBox(QStringLiteral("Блок «Окраска» в &печати и в Excel"));
    inDocuments_->setObjectName(QStringLiteral("PaintInDocuments"));
    inDocuments_->setChecked(QSettings().value(InDocumentsKey, false).toBool());

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("Закрыть"));
    buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("btnClose"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(scope);
    layout->addWidget(result_, 1);
    layout->addWidget(inDocuments_);
    layout->addWidget(buttons);

    // Connected after the fields are filled: changed() saves all five at once, and an earlier
    // signal would read widgets that are still being made.
    connect(coats_, &QSpinBox::valueChanged, this, &PaintingDialog::changed);
    for (QLineEdit* field : {film_, solids_, losses_, density_})
        connect(field, &QLineEdit::textChanged, this, &PaintingDialog::changed);
    // One button's signal is enough: the two exclude each other in the group box, so picking
    // either toggles wholeList_.
    connect(wholeList_, &QRadioButton::toggled, this, &PaintingDialog::refresh);
    // The tick alters no figure shown, so it is stored without a refresh().
    connect(inDocuments_, &QCheckBox::toggled, this,
            [](bool on) { QSettings().setValue(InDocumentsKey, on); });
    refresh();
}

PaintSystem PaintingDialog::typed() const {
    return {ToText(QString::number(coats_->value())), ToText(film_->text()),
            ToText(solids_->text()), ToText(losses_->text()), ToText(density_->text())};
}

void PaintingDialog::changed() {
    QSettings settings;
    settings.setValue(CoatsKey, coats_->value());
    settings.setValue(FilmKey, film_->text());
    settings.setValue(SolidsKey, solids_->text());
    settings.setValue(LossesKey, losses_->text());
    settings.setValue(DensityKey, density_->text());
    refresh();
}

void PaintingDialog::refresh() {
    const bool selected = selectedRows_->isChecked();
    const MassSum sum = surfaces_(selected);
    // Asked before PaintFor, so a missing surface is reported even when a field is wrong too.
    if (sum.surfacedCount == 0) {
        result_->setText(selected ? QStringLiteral("У выделенных строк нет площади поверхности.")
                                  : QStringLiteral("У строк ведомости нет площади поверхности."));
        return;
    }
    // The area as the totals show it: the exact sum rounded once.
    const auto painting = PaintFor(sum.surface.Rounded(2), typed());
    if (const auto* field = std::get_if<PaintField>(&painting)) {
        result_->setText(FieldFault(*field));
        return;
    }
    QString text = Lines(std::get<Painting>(painting));
    // Both counts cover the same rows, the surfaced being part of the items: 12 items with 9
    // surfaced give 3 left out.
    if (const std::size_t without = sum.itemCount - sum.surfacedCount; without > 0)
        text += QStringLiteral("\nБез площади поверхности строк: %1, они не учтены.").arg(without);
    result_->setText(text);
}

} // namespace tarven
