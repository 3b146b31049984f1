// The window «Расчёт по массе» and its controls: the pick, the inputs and the results in one
// grid, so that their captions and fields line up.
#include "tarven/ui/by_mass/by_mass_dialog.h"

#include "tarven/ui/common/pictures.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tarven {

namespace {

// The columns of the grid.
constexpr int CaptionColumn = 0;
constexpr int FieldColumn = 1;
constexpr int UnitColumn = 2;
constexpr int CopyColumn = 3;
// Used for spans as well as for counting: a separator spans all 4 columns, and a pick value spans
// Columns - FieldColumn = 3, up to and including the copy column. A column added to the grid must
// be counted here.
constexpr int Columns = 4;

// The stock lengths of sections and bars, m.
const QStringList StockLengths{QStringLiteral("6"), QStringLiteral("9"), QStringLiteral("11,7"),
                               QStringLiteral("12")};

// The widest result text: 15 significant digits in the exponent form.
constexpr QStringView WidestResult = u"8,88888888888888E+15";

// The parent given here owns the label, as it does in Edit and Button below, so the callers keep
// plain pointers and delete nothing.
QLabel* Label(const QString& text, const char* name, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1StringView(name));
    return label;
}

QLineEdit* Edit(const char* name, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1StringView(name));
    return edit;
}

QPushButton* Button(const QString& caption, const char* name, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1StringView(name));
    // A click takes the focus on every platform, so that the field being
    // left is checked before the button acts.
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

// `row` is the caller's running counter: the line takes that row and moves the counter on, so the
// next group starts beneath it.
void AddSeparator(QGridLayout* grid, int& row, QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    grid->addWidget(line, row++, CaptionColumn, 1, Columns);
}

// A text box wide enough for every result: its size hint is drawn for 17 "x"
// and its margins.
int ResultFieldWidth() {
    // A field without a parent, never shown, made only to be measured. It has the application's
    // font for text boxes, so a font set on the result fields alone would not be counted here.
    const QLineEdit probe;
    const QFontMetrics metrics = probe.fontMetrics();
    // Taking the 17 "x" off the hint leaves the frame and margins; the widest text and 2 spare
    // pixels go on top. With a hint of 140, an "x" of 7 and a text of 130 pixels: 140 - 119 = 21,
    // and 21 + 130 + 2 = 153.
    return probe.sizeHint().width() - 17 * metrics.horizontalAdvance(u'x') +
           metrics.horizontalAdvance(WidestResult.toString()) + 2;
}

} // namespace

// It is const because only the pointers belong to the row; the widgets they point to do change.
void ByMassDialog::InputRow::setVisible(bool visible) const {
    // The casts give all three elements the type QWidget*, without which the list in braces has no
    // common type.
    for (QWidget* widget : {static_cast<QWidget*>(caption), field, static_cast<QWidget*>(unit)})
        widget->setVisible(visible);
}

ByMassDialog::ByMassDialog(DesktopServices& services, QWidget* parent)
    : QDialog(parent), services_(services) {
    setObjectName(QStringLiteral("FrmByMass"));
    setWindowTitle(QStringLiteral("Расчёт по массе"));
    // Its size is that of its contents: nothing to maximise.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // The order of these three calls matters: connectHandlers and showPick both use the widget
    // pointers that buildControls sets, and those are null until then.
    buildControls();
    connectHandlers();
    showPick();
}

// One row counter runs through the three add functions, so the order of the calls is the order on
// the screen. It is also the order of the Tab key, which in Qt follows the creation of the widgets
// unless it is set otherwise.
void ByMassDialog::buildControls() {
    // The grid has no parent until it joins the window's layout below. The widgets put into it
    // before that are already children of the window.
    auto* grid = new QGridLayout;
    int row = 0;
    addPickRows(grid, row);
    AddSeparator(grid, row, this);
    addInputRows(grid, row);
    AddSeparator(grid, row, this);
    addResultRows(grid, row);
    // The pick labels ignore their own width, so this minimum keeps the column wide enough for a
    // result whatever is picked.
    grid->setColumnMinimumWidth(FieldColumn, ResultFieldWidth());
    // Spare width goes to the right of the copy buttons, not into the fields.
    grid->setColumnStretch(CopyColumn, 1);

    calculateButton_ = Button(QStringLiteral("Вычислить"), "ByMassCalculate", this);
    // Enter in a field presses this button. The copy buttons give up autoDefault so as not to take
    // that role when they have the focus.
    calculateButton_->setDefault(true);
    addButton_ = Button(QStringLiteral("В ведомость"), "ByMassAddToList", this);
    closeButton_ = Button(QStringLiteral("Закрыть"), "ByMassClose", this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(calculateButton_);
    buttons->addWidget(addButton_);
    buttons->addStretch(1);
    buttons->addWidget(closeButton_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(fontMetrics().height() / 2);
    layout->addLayout(buttons);
    // The window is as large as the family shown needs.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// The product, size and unit mass; with nothing picked the hint stands in
// their place, which keeps its height.
void ByMassDialog::addPickRows(QGridLayout* grid, int& row) {
    // Kept because `row` moves on below: the product's row height and the hint's span are both
    // counted from here.
    const int first = row;
    const auto addRow = [&](const QString& caption, const char* captionName, const char* name) {
        QLabel* captionLabel = Label(caption, captionName, this);
        QLabel* value = Label(QString(), name, this);
        captionLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        value->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        grid->addWidget(captionLabel, row, CaptionColumn);
        grid->addWidget(value, row, FieldColumn, 1, Columns - FieldColumn);
        // A minimum height set on the grid holds even while the labels of the row are hidden, so
        // the rows do not collapse when only the hint is shown.
        grid->setRowMinimumHeight(row, value->sizeHint().height());
        ++row;
        return std::pair{captionLabel, value};
    };
    std::tie(productCaption_, productLabel_) =
        addRow(QStringLiteral("Прокат"), "ByMassProductCaption", "ByMassProduct");
    // Two lines for the longest names, no wider than the fields: the window
    // keeps its size from one pick to the next.
    productLabel_->setWordWrap(true);
    productLabel_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    productLabel_->setFixedHeight(2 * productLabel_->fontMetrics().lineSpacing());
    // Replaces the minimum that addRow took from a label not yet wrapped. With a line spacing of
    // 16 pixels the row now keeps 32.
    grid->setRowMinimumHeight(first, productLabel_->height());
    // The captions are empty here because they depend on the family; showPick fills them.
    std::tie(sizeCaption_, sizeLabel_) = addRow({}, "ByMassSizeCaption", "ByMassSize");
    std::tie(unitMassCaption_, unitMassLabel_) =
        addRow({}, "ByMassUnitMassCaption", "ByMassUnitMass");
    // An entry of the catalogue may be of any length: no wider than the fields either.
    for (QLabel* value : {sizeLabel_, unitMassLabel_})
        value->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

    // The hint lies over the same cells as the three rows above: with first = 0 and row = 3 it
    // spans 3 rows and all 4 columns. This works because showPick shows either the hint or the
    // labels, never both.
    hintLabel_ = Label(QStringLiteral("Выберите размер в главном окне"), "ByMassHint", this);
    hintLabel_->setAlignment(Qt::AlignCenter);
    grid->addWidget(hintLabel_, first, CaptionColumn, row - first, Columns);
}

void ByMassDialog::addInputRows(QGridLayout* grid, int& row) {
    massEdit_ = Edit("ByMassMass", this);
    auto* massCaption = Label(QStringLiteral("Масса"), "ByMassMassCaption", this);
    massCaption->setBuddy(massEdit_);
    massEdit_->setAccessibleName(massCaption->text());
    auto* kilogramButton = new QRadioButton(QStringLiteral("кг"), this);
    kilogramButton->setObjectName(QStringLiteral("ByMassKilograms"));
    tonneButton_ = new QRadioButton(QStringLiteral("т"), this);
    tonneButton_->setObjectName(QStringLiteral("ByMassTonnes"));
    // Steel is bought and sold by the tonne.
    tonneButton_->setChecked(true);
    // The group makes the two buttons exclusive, so the state of tonneButton_ alone tells the unit
    // and the kilogram button needs no member.
    auto* units = new QButtonGroup(this);
    units->addButton(kilogramButton);
    units->addButton(tonneButton_);
    auto* unitBox = new QHBoxLayout;
    unitBox->addWidget(kilogramButton);
    unitBox->addWidget(tonneButton_);
    unitBox->addStretch(1);
    grid->addWidget(massCaption, row, CaptionColumn);
    grid->addWidget(massEdit_, row, FieldColumn);
    // The buttons stand in place of a unit label and run on into the copy column, which an input
    // row leaves empty: 4 - 2 = 2 columns.
    grid->addLayout(unitBox, row, UnitColumn, 1, Columns - UnitColumn);
    ++row;

    // Returns the three widgets together so that showPick can hide a whole row. No minimum height
    // is set for these rows, so a hidden one takes no room and the window shrinks.
    const auto addRow = [&](QWidget* field, const char* captionName, const QString& caption,
                            const char* unitName, const QString& unit) {
        InputRow r{Label(caption, captionName, this), field, Label(unit, unitName, this)};
        r.caption->setBuddy(field);
        field->setAccessibleName(caption);
        grid->addWidget(r.caption, row, CaptionColumn);
        grid->addWidget(r.field, row, FieldColumn);
        grid->addWidget(r.unit, row, UnitColumn);
        ++row;
        return r;
    };
    pieceLengthBox_ = new QComboBox(this);
    pieceLengthBox_->setObjectName(QStringLiteral("ByMassPieceLength"));
    pieceLengthBox_->setEditable(true);
    // Without this, Enter would add the typed length to the list of stock lengths.
    pieceLengthBox_->setInsertPolicy(QComboBox::NoInsert);
    pieceLengthBox_->addItems(StockLengths);
    // Filling an empty box selects its first item, which would leave "6" as if the user had chosen
    // it; -1 starts the field empty.
    pieceLengthBox_->setCurrentIndex(-1);
    // The inner line edit exists only once setEditable(true) has run. PieceField and
    // connectHandlers rely on it too.
    pieceLengthBox_->lineEdit()->setObjectName(QStringLiteral("ByMassPieceLengthEdit"));
    pieceLengthBox_->setToolTip(QStringLiteral("Длина одной штуки; стандартные длины — в списке"));
    pieceLengthRow_ =
        addRow(pieceLengthBox_, "ByMassPieceLengthCaption", QStringLiteral("Длина штуки"),
               "ByMassPieceLengthUnit", QStringLiteral("м"));
    sheetWidthEdit_ = Edit("ByMassSheetWidth", this);
    // The sides of a sheet are in millimetres, while the piece length is in metres and the area in
    // square metres. The label only names the unit; nothing is converted here.
    sheetWidthRow_ =
        addRow(sheetWidthEdit_, "ByMassSheetWidthCaption", QStringLiteral("Ширина листа"),
               "ByMassSheetWidthUnit", QStringLiteral("мм"));
    sheetLengthEdit_ = Edit("ByMassSheetLength", this);
    sheetLengthRow_ =
        addRow(sheetLengthEdit_, "ByMassSheetLengthCaption", QStringLiteral("Длина листа"),
               "ByMassSheetLengthUnit", QStringLiteral("мм"));
    areaEdit_ = Edit("ByMassArea", this);
    areaRow_ = addRow(areaEdit_, "ByMassAreaCaption", QStringLiteral("Площадь листа"),
                      "ByMassAreaUnit", QStringLiteral("м²"));
}

ByMassDialog::ResultRow ByMassDialog::addResultRow(QGridLayout* grid, int& row, const char* name,
                                                   const QString& caption, const QString& unit) {
    // The name is the root of four object names: "ByMassExtent" gives the field that name, and its
    // neighbours ByMassExtentCaption, ByMassExtentUnit and ByMassExtentCopy.
    const QString base = QLatin1StringView(name);
    // The values follow the order of the members of ResultRow: caption, value, unit, copy. The two
    // labels have the same type, so swapping them would still compile.
    ResultRow r{new QLabel(caption, this), new QLineEdit(this), new QLabel(unit, this),
                new QPushButton(this)};
    r.value->setObjectName(base);
    r.caption->setObjectName(base + QStringLiteral("Caption"));
    r.unit->setObjectName(base + QStringLiteral("Unit"));
    r.copy->setObjectName(base + QStringLiteral("Copy"));
    r.caption->setBuddy(r.value);
    r.value->setAccessibleName(caption);
    r.value->setReadOnly(true);
    r.copy->setIcon(CopyIcon());
    r.copy->setIconSize(CopySymbolSize);
    r.copy->setFocusPolicy(Qt::StrongFocus);
    // A push button in a dialog is autoDefault from the start and would become the default one on
    // getting the focus, taking Enter away from «Вычислить».
    r.copy->setAutoDefault(false);
    const QString copyName = QStringLiteral("Копировать: ") + caption;
    r.copy->setAccessibleName(copyName);
    r.copy->setToolTip(copyName);
    grid->addWidget(r.caption, row, CaptionColumn);
    grid->addWidget(r.value, row, FieldColumn);
    grid->addWidget(r.unit, row, UnitColumn);
    grid->addWidget(r.copy, row, CopyColumn, Qt::AlignLeft);
    ++row;
    return r;
}

void ByMassDialog::addResultRows(QGridLayout* grid, int& row) {
    // The captions and units of the length or area are the family's.
    extentRow_ = addResultRow(grid, row, "ByMassExtent", QStringLiteral("Длина"), {});
    extentPerTonneRow_ =
        addResultRow(grid, row, "ByMassExtentPerTonne", QStringLiteral("В тонне"), {});
    countRow_ =
        addResultRow(grid, row, "ByMassPieces", QStringLiteral("Целых штук"), QStringLiteral("шт"));
    piecesMassRow_ = addResultRow(grid, row, "ByMassPiecesMass", QStringLiteral("Масса штук"),
                                  QStringLiteral("кг"));
    remainderRow_ =
        addResultRow(grid, row, "ByMassRemainder", QStringLiteral("Остаток"), QStringLiteral("кг"));
    piecesPerTonneRow_ = addResultRow(grid, row, "ByMassPiecesPerTonne",
                                      QStringLiteral("Штук в тонне"), QStringLiteral("шт"));
}

// Runs once, after the widgets exist. textChanged is also emitted when the program sets a new
// text, so a piece size brought in by takePiece clears the results just as typing does.
void ByMassDialog::connectHandlers() {
    // The mass or the size, in the kilograms or the tonnes, is what the
    // shown results were computed from: changed, they are no result of it.
    for (QLineEdit* field :
         {massEdit_, pieceLengthBox_->lineEdit(), sheetWidthEdit_, sheetLengthEdit_, areaEdit_})
        connect(field, &QLineEdit::textChanged, this, &ByMassDialog::clearResults);
    // One button is enough: the two exclude each other, so this one toggles on a change in either
    // direction.
    connect(tonneButton_, &QRadioButton::toggled, this, &ByMassDialog::clearResults);

    // Here the combo box itself is watched, not its line edit as above, and leaveCheck_ passes the
    // field to checkNumberField. The list type is spelled out because the pointers differ in type.
    for (QWidget* field : std::initializer_list<QWidget*>{
             massEdit_, pieceLengthBox_, sheetWidthEdit_, sheetLengthEdit_, areaEdit_})
        leaveCheck_.watch(field);

    connect(calculateButton_, &QPushButton::clicked, this, [this] { calculate(); });
    connect(addButton_, &QPushButton::clicked, this, &ByMassDialog::addToList);
    // Closing only hides the window unless WA_DeleteOnClose is set, so the typed texts, pick_ and
    // placed_ are still there for the next showFor.
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::close);
    // The lambda copies the field's pointer, since the loop variable is gone by the time of a
    // click. The rows must therefore be filled before this runs, and a row replaced later would
    // not be noticed.
    for (const ResultRow* result : {&extentRow_, &extentPerTonneRow_, &countRow_, &piecesMassRow_,
                                    &remainderRow_, &piecesPerTonneRow_})
        connect(result->copy, &QPushButton::clicked, this,
                [this, value = result->value] { copyResult(value); });
}

// Lets takePiece write to a field by its Input alone, whether it is a plain edit or the edit
// inside the combo box.
QLineEdit* ByMassDialog::PieceField(Input input) const {
    switch (input) {
    case Input::SheetWidth:
        return sheetWidthEdit_;
    case Input::SheetLength:
        return sheetLengthEdit_;
    case Input::Area:
        return areaEdit_;
    // Input::Length and any input not named above end here, so a new piece input needs its own
    // case or its text would land in the length field.
    default:
        return pieceLengthBox_->lineEdit();
    }
}

} // namespace tarven
