// «Найти профиль»: a thin window over the catalogue's index of sizes.
#include "tarven/ui/find_profile/find_profile_dialog.h"

#include "tarven/calc/entry_text.h"
#include "tarven/calc/mass.h"
#include "tarven/calc/number_text.h"
#include "tarven/calc/shape.h"
#include "tarven/calc/size_text.h"
#include "tarven/ui/common/control_text.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

namespace tarven {

namespace {

// The mass the main window will show for the size, in its words: for flat
// sheet that of a square metre of the thickness.
QString UnitMassText(Family family, const SizeEntry& entry) {
    InputTexts inputs;
    inputs[Input::SizePicked] = entry.designation;
    inputs[Input::UnitMass] = entry.unitMass;
    inputs[Input::SheetThickness] = entry.unitMass;
    const std::optional<double> mass = UnitMassInUse(family, inputs, DecimalComma);
    if (!mass)
        return ToQString(FailureText(CalculationFailure::InvalidCatalogueValue));
    return ToQString(NumberToText(*mass, DecimalComma)) +
           (WeighedByMetre(family) ? QStringLiteral(" кг/м") : QStringLiteral(" кг/м²"));
}

// What a match is picked by: its place in the entries of the index, or
// that it is the size by dimensions.
constexpr int EntryRole = Qt::UserRole;
constexpr int ByDimensionsRole = Qt::UserRole + 1;

} // namespace

QString MatchText(const SizeIndex& index, const SizeSearch& found, const SizeMatch& match) {
    if (match.kind == SizeMatchKind::ByDimensions) {
        // The material is chosen in the family, so no unit mass yet.
        const DesignatedSize& size = *found.byDimensions;
        return QStringLiteral("%1 — %2 — %3")
            .arg(ToQString(SizeDesignation(size.size, size.densityKgPerM3)),
                 ToQString(FamilyName(Family::ByDimensions)),
                 ToQString(Describe(size.size.shape).name));
    }
    const SizeEntry& entry = index.entries()[match.entry];
    const SizeCategory& category = index.categoryOf(entry);
    return QStringLiteral("%1 — %2 — %3")
        .arg(ToQString(ShownEntry(entry.designation)), ToQString(category.name),
             UnitMassText(category.family, entry));
}

FindProfileDialog::FindProfileDialog(const std::filesystem::path& programDir, QWidget* parent)
    : QDialog(parent), index_(SizeIndex::Build(programDir)) {
    setObjectName(QStringLiteral("FindProfileDialog"));
    setWindowTitle(QStringLiteral("Найти профиль"));

    auto* prompt = new QLabel(QStringLiteral("&Обозначение размера:"), this);
    edit_ = new QLineEdit(this);
    edit_->setObjectName(QStringLiteral("FindProfileEdit"));
    edit_->setPlaceholderText(QStringLiteral("63x5, 20Ш1, Ø12 А500С, труба 57x3,5, лист 10…"));
    edit_->setClearButtonEnabled(true);
    prompt->setBuddy(edit_);
    matches_ = new QListWidget(this);
    matches_->setObjectName(QStringLiteral("FindProfileList"));
    matches_->setUniformItemSizes(true);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("FindProfileStatus"));
    status_->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(edit_);
    layout->addWidget(matches_, 1);
    layout->addWidget(status_);

    // Wide enough for the longest category with a size and its mass.
    const QString widest = QStringLiteral(
        "35ДБ1 — Двутавр балочный дополнительный (ДБ) ГОСТ Р 57837-2017 — 38,9 кг/м");
    resize(fontMetrics().horizontalAdvance(widest) + 8 * fontMetrics().averageCharWidth(),
           22 * fontMetrics().height());

    connect(edit_, &QLineEdit::textChanged, this, &FindProfileDialog::search);
    connect(edit_, &QLineEdit::returnPressed, this, [this] { choose(matches_->currentItem()); });
    // Enter in the list; a double click, whatever the desktop's activation by
    // a single or a double click.
    connect(matches_, &QListWidget::itemActivated, this, &FindProfileDialog::choose);
    connect(matches_, &QListWidget::itemDoubleClicked, this, &FindProfileDialog::choose);
    // Back to the window the search was opened from, picked or not.
    connect(this, &QDialog::finished, this, [this] {
        if (parentWidget())
            parentWidget()->activateWindow();
    });
    edit_->installEventFilter(this);

    if (!index_.errors().empty()) {
        // The sizes of those lists cannot be found; the rest can.
        status_->setText(QStringLiteral("Не прочитан файл справочника:\n%1")
                             .arg(PathText(index_.errors().front().path)));
    }
}

void FindProfileDialog::showForSearch() {
    edit_->selectAll();
    edit_->setFocus();
    open();
    raise();
    activateWindow();
}

void FindProfileDialog::search(const QString& text) {
    const SizeSearch found = index_.search(ToText(text));
    byDimensions_ = found.byDimensions;
    matches_->clear();
    for (const SizeMatch& match : found.matches) {
        auto* item = new QListWidgetItem(MatchText(index_, found, match), matches_);
        item->setData(EntryRole, static_cast<qulonglong>(match.entry));
        item->setData(ByDimensionsRole, match.kind == SizeMatchKind::ByDimensions);
    }
    if (matches_->count() > 0)
        matches_->setCurrentRow(0);
    if (found.total > found.matches.size())
        status_->setText(QStringLiteral("… и ещё %1").arg(found.total - found.matches.size()));
    else if (found.total == 0 && !text.trimmed().isEmpty())
        status_->setText(NoSuchSizeText(text.trimmed()));
    else
        status_->clear();
}

void FindProfileDialog::choose(const QListWidgetItem* item) {
    if (!item || !isVisible()) // no match, or chosen already by the same double click
        return;
    if (item->data(ByDimensionsRole).toBool()) {
        FoundSize size;
        size.family = Family::ByDimensions;
        size.designation =
            ToQString(SizeDesignation(byDimensions_->size, byDimensions_->densityKgPerM3));
        size.dimensions = byDimensions_;
        accept();
        emit sizeChosen(size);
        return;
    }
    const SizeEntry& entry = index_.entries()[item->data(EntryRole).toULongLong()];
    const SizeCategory& category = index_.categoryOf(entry);
    FoundSize size;
    size.family = category.family;
    if (category.family == Family::Section || category.family == Family::CheckeredSheet ||
        category.family == Family::Bar)
        size.head = category.position;
    size.position = entry.position;
    size.designation = ToQString(entry.designation);
    accept();
    emit sizeChosen(size);
}

// The arrow keys in the text field move through the matches, so that the
// hand need not leave the keys to pick another than the first.
bool FindProfileDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edit_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Down || key == Qt::Key_Up || key == Qt::Key_PageDown ||
            key == Qt::Key_PageUp) {
            QKeyEvent copy(QEvent::KeyPress, key, static_cast<QKeyEvent*>(event)->modifiers());
            QCoreApplication::sendEvent(matches_, &copy);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace tarven
