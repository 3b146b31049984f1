// The window «Характеристики сечения» and the rows of its table.
#include "tarven/ui/section/section_window.h"

#include "tarven/calc/number_text.h"
#include "tarven/calc/surface.h"
#include "tarven/ui/common/control_text.h"
#include "tarven/ui/common/desktop_services.h"
#include "tarven/ui/section/section_drawing.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tarven {

namespace {

// Follows the order of the header labels. Columns, being last, is the count, and sizes the table,
// addRow's array and the loops over cells.
enum Column { NameColumn, ValueColumn, UnitColumn, NoteColumn, Columns };

// The unit a property is printed in, by its name: A, I…, W… and S…, i…, z0, x0, y0, tg α.
QString UnitOf(const std::string& name) {
    // The name must not be empty, since its first character is read below. tan_a is a ratio and
    // has to be caught before the switch, whose default would give it centimetres.
    if (name == "A")
        return QStringLiteral("см²");
    if (name == "tan_a")
        return {};
    // Case matters: Ix is printed in см⁴, while ix falls to the default, см.
    switch (name.front()) {
    case 'I':
        return QStringLiteral("см⁴");
    case 'W':
    case 'S':
        return QStringLiteral("см³");
    default:
        return QStringLiteral("см");
    }
}

QString NameOf(const std::string& name) {
    return name == "tan_a" ? QStringLiteral("tg α") : QString::fromStdString(name);
}

// An entry that does not parse counts as having no values, so follow() adds no rows for it.
std::vector<NamedValue> ValuesOf(const Text& entry) {
    return ParseNamedValues(entry).value_or(std::vector<NamedValue>{});
}

} // namespace

// Qt::Window makes this a window of its own even with a parent. The services are held by reference
// and must outlive it. The contents come from follow(); the constructor only builds the controls.
SectionWindow::SectionWindow(DesktopServices& services, QWidget* parent)
    : QWidget(parent, Qt::Window), services_(services) {
    setObjectName(QStringLiteral("FrmSection"));
    setWindowTitle(QStringLiteral("Характеристики сечения"));

    designation_ = new QLabel(this);
    designation_->setObjectName(QStringLiteral("SectionDesignation"));
    designation_->setWordWrap(true);
    QFont bold = designation_->font();
    bold.setBold(true);
    designation_->setFont(bold);

    drawing_ = new SectionDrawing(this);

    table_ = new QTableWidget(0, Columns, this);
    table_->setObjectName(QStringLiteral("SectionTable"));
    table_->setHorizontalHeaderLabels({QStringLiteral("Величина"), QStringLiteral("Значение"),
                                       QStringLiteral("Ед. изм."), QStringLiteral("Примечание")});
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The note column takes whatever width the others leave.
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setFocusPolicy(Qt::NoFocus);
    table_->setWordWrap(false);
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Fixed rows of one and a half line heights, so the height follows the font and not the
    // contents.
    table_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() * 3 / 2);

    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("SectionNote"));
    note_->setWordWrap(true);

    copyButton_ = new QPushButton(QStringLiteral("Копировать"), this);
    copyButton_->setObjectName(QStringLiteral("SectionCopy"));
    connect(copyButton_, &QPushButton::clicked, this, [this] { copyTable(); });

    auto* sides = new QHBoxLayout;
    sides->addWidget(drawing_, 2);
    auto* right = new QVBoxLayout;
    right->addWidget(table_, 1);
    right->addWidget(note_);
    sides->addLayout(right, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(copyButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(designation_);
    layout->addLayout(sides, 1);
    layout->addLayout(buttons);

    const int unit = fontMetrics().height();
    resize(unit * 52, unit * 34);
}

void SectionWindow::addRow(const QString& name, const QString& value, const QString& unit,
                           const QString& note) {
    // Every cell gets an item, even for an empty text, because copyTable() reads each one through
    // item(), which is null for a cell never set. The table takes ownership of the items.
    const int row = table_->rowCount();
    table_->insertRow(row);
    const QString texts[Columns] = {name, value, unit, note};
    for (int column = 0; column < Columns; ++column) {
        auto* item = new QTableWidgetItem(texts[column]);
        if (column == ValueColumn)
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        table_->setItem(row, column, item);
    }
}

// Rebuilds the table from nothing on each call, so no row of the former pick remains. Without a
// size the drawing is emptied too and copying is disabled until a later call brings one.
void SectionWindow::follow(const SectionFacts& facts) {
    table_->setRowCount(0);
    if (facts.size.isEmpty()) {
        designation_->setText(QStringLiteral("Размер не выбран"));
        drawing_->setSection({}, false, false);
        note_->setText(QStringLiteral("Выберите размер в главном окне."));
        copyButton_->setEnabled(false);
        return;
    }
    copyButton_->setEnabled(true);
    designation_->setText(facts.size + QStringLiteral(" — ") + facts.product);

    std::vector<NamedValue> dimensions = ValuesOf(facts.dimensions);
    // The rows show the text of a value, while the drawing uses its number. The rows must be added
    // before the vector is moved into the drawing at the end.
    for (const NamedValue& d : dimensions)
        addRow(NameOf(d.name), ToQString(d.text), QStringLiteral("мм"));
    const bool perMetre = facts.family == Family::Section || facts.family == Family::Bar;
    addRow(perMetre ? QStringLiteral("Масса 1 м") : QStringLiteral("Масса 1 м²"), facts.unitMass,
           perMetre ? QStringLiteral("кг/м") : QStringLiteral("кг/м²"));
    // Tested first, so a sheet shows the fixed figure for its two faces, 2 × 1 m² per m², whatever
    // `surface` holds.
    if (facts.sheetFaces) {
        addRow(QStringLiteral("Поверхность 1 м² (обе стороны)"), QStringLiteral("2,0"),
               QStringLiteral("м²/м²"), QStringLiteral("и кромки листа"));
    } else if (facts.surface.isEmpty()) {
        addRow(QStringLiteral("Поверхность 1 м"), QStringLiteral("нет данных"), {});
    } else {
        addRow(QStringLiteral("Поверхность 1 м"), facts.surface, QStringLiteral("м²/м"));
        // The texts are read back as numbers with a decimal comma. If either does not parse, or
        // the mass is not above zero, the row per tonne is left out.
        const auto m2 = TextToNumber(ToText(facts.surface), DecimalComma);
        const auto kg = TextToNumber(ToText(facts.unitMass), DecimalComma);
        if (m2 && kg && *kg > 0)
            addRow(QStringLiteral("Поверхность 1 т"),
                   ToQString(NumberToText(SurfacePerTonne(*m2, *kg), DecimalComma)),
                   QStringLiteral("м²/т"));
    }

    const std::vector<NamedValue> properties = ValuesOf(facts.properties);
    // Remembers whether some property carries the single-source mark, so that the note below
    // explains the mark only when the table shows it.
    bool single = false;
    for (const NamedValue& p : properties) {
        single = single || p.singleCopy;
        addRow(NameOf(p.name), ToQString(p.text), UnitOf(p.name),
               p.singleCopy ? QStringLiteral("по одному источнику") : QString());
    }
    // Each branch sets or clears the note, since the label still holds the text of the previous
    // pick.
    if (properties.empty())
        note_->setText(
            QStringLiteral("Характеристики сечения для этого профиля в справочнике не приведены."));
    else if (single)
        note_->setText(QStringLiteral("«по одному источнику»: значение дала одна копия "
                                      "стандарта; с геометрией сечения оно согласуется."));
    else
        note_->clear();

    // A channel and an I-beam share the letters h, b, s, t, so the wording of the product decides
    // between them and tells sloped flanges. Renaming products in the data changes what is drawn.
    const bool channel = facts.product.startsWith(QStringLiteral("Швеллер"));
    const bool sloped = facts.product.contains(QStringLiteral("уклоном"));
    drawing_->setSection(std::move(dimensions), channel, sloped);
}

// One line for the size, then one a row: name, value, unit and note, tab-separated.
void SectionWindow::copyTable() {
    QStringList lines{designation_->text()};
    for (int row = 0; row < table_->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < Columns; ++column)
            cells.append(table_->item(row, column)->text());
        // Trailing empty cells are dropped, so a dimension without a note ends at its unit. An
        // empty cell before a filled one stays: tg α with a note keeps its blank unit, and the
        // note stays in the fourth column.
        while (!cells.isEmpty() && cells.back().isEmpty())
            cells.removeLast();
        lines.append(cells.join(QLatin1Char('\t')));
    }
    services_.clearClipboard();
    // The last line ends in a line break like the others.
    services_.putClipboardText(lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
}

} // namespace tarven
