// «По размерам»: the shape and its dimension fields, the material and its
// density, kept between runs, and the calculation that names the field at fault.
#include "tarven/calc/by_dimensions.h"
#include "tarven/calc/number_text.h"
#include "tarven/calc/size_text.h"
#include "tarven/ui/common/control_text.h"
#include "tarven/ui/main_window/frm_main.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSettings>
#include <QSignalBlocker>

namespace tarven {

namespace {

constexpr auto OtherDensity = "Другая плотность…";
// The keys name what earlier runs have stored, so renaming one loses the saved choice. The
// material is saved as the whole text of its entry, the density as typed and the shape as a
// number.
constexpr auto MaterialKey = "ByDimensions/material";
constexpr auto DensityKey = "ByDimensions/density";
constexpr auto ShapeKey = "ByDimensions/shape";
constexpr int NameRole = Qt::UserRole;
// An entry of the material list shows name and density in one text; the two roles keep them apart,
// so that neither has to be cut out of the text again.
constexpr int DensityRole = Qt::UserRole + 1;

} // namespace

std::array<QLineEdit*, 3> FrmMain::DimensionEdits() const {
    return {form_.dimension1Edit, form_.dimension2Edit, form_.dimension3Edit};
}

// The saved values are put back before the signals are connected. Otherwise adding the first
// material entry would make it current, run pickMaterial and overwrite the saved material with
// «Другая плотность…».
void FrmMain::setUpByDimensions() {
    // Rows are added in the order of Shapes, and PickedShape and typeDimensions turn a row into a
    // shape and back by position alone. The list must therefore not be sorted or given other
    // entries.
    for (const Shape shape : Shapes)
        form_.shapeList->addItem(ToQString(Describe(shape).name));
    form_.materialList->addItem(QString::fromUtf8(OtherDensity));
    const QSettings settings;
    form_.densityEdit->setText(settings.value(DensityKey).toString());
    const int shape = settings.value(ShapeKey, 0).toInt();
    // A stored number outside the list falls back to the first shape. With 5 rows, for example, 4
    // is kept while 5 and -1 both become 0.
    form_.shapeList->setCurrentRow(shape >= 0 && shape < form_.shapeList->count() ? shape : 0);

    connect(form_.shapeList, &QListWidget::itemSelectionChanged, this, &FrmMain::pickShape);
    connect(form_.materialList, &QComboBox::currentIndexChanged, this, &FrmMain::pickMaterial);
    // The size, its corners and its density are the pick the calculation by
    // mass follows.
    connect(form_.sharpCornersBox, &QCheckBox::toggled, this, [this] {
        inputChanged();
        reportSizePick();
    });
    for (QLineEdit* edit : DimensionEdits()) {
        connect(edit, &QLineEdit::textChanged, this, [this] {
            inputChanged();
            reportSizePick();
        });
        edit->installEventFilter(this); // Enter
    }
    connect(form_.densityEdit, &QLineEdit::textChanged, this, [this](const QString& density) {
        // Stored at every change, whether or not the text reads as a number, so the next start
        // shows exactly what was typed.
        QSettings().setValue(DensityKey, density);
        inputChanged();
        reportSizePick();
    });
    for (QWidget* control :
         {static_cast<QWidget*>(form_.densityEdit), static_cast<QWidget*>(form_.materialList),
          static_cast<QWidget*>(form_.sharpCornersBox)})
        control->installEventFilter(this); // Enter
    ShowShapeFields();
    ShowDensityField();
}

std::optional<Shape> FrmMain::PickedShape() const {
    const int row = form_.shapeList->currentRow();
    // A list can keep its current row after its selection is cleared, so both are asked; a row
    // that is current but not selected counts as no shape.
    if (row < 0 || form_.shapeList->selectedItems().isEmpty())
        return std::nullopt;
    return Shapes[static_cast<std::size_t>(row)];
}

bool FrmMain::ReadsLength() const {
    if (family_ != Family::ByDimensions)
        return WeighedByMetre(family_);
    const std::optional<Shape> shape = PickedShape();
    // With no shape picked the length counts as read, so its field stays visible until a shape
    // that is not weighed by length is chosen.
    return !shape || Describe(*shape).weighedByLength;
}

// Each shape shows its own fields, captioned, in the order of its dimensions.
void FrmMain::ShowShapeFields() {
    const std::optional<Shape> shape = PickedShape();
    // Without a shape the span is empty and all three rows are hidden. With two fields, rows 0 and
    // 1 are captioned and shown and row 2 is hidden; a hidden edit keeps its text.
    const auto fields = shape ? Describe(*shape).fields : std::span<const DimensionField>();
    const std::array<std::array<QWidget*, 3>, 3> rows{{
        {form_.dimension1Label, form_.dimension1Edit, form_.dimension1UnitLabel},
        {form_.dimension2Label, form_.dimension2Edit, form_.dimension2UnitLabel},
        {form_.dimension3Label, form_.dimension3Edit, form_.dimension3UnitLabel},
    }};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const bool shown = i < fields.size();
        if (shown) {
            auto* label = static_cast<QLabel*>(rows[i][0]);
            label->setText(ToQString(fields[i].caption));
            rows[i][1]->setAccessibleName(label->text());
        }
        for (QWidget* control : rows[i])
            control->setVisible(shown);
    }
    form_.sharpCornersBox->setVisible(shape == Shape::HollowSection);
    // The length field is used by other families too, so its visibility is touched only while this
    // family is the one shown.
    if (family_ == Family::ByDimensions) {
        const bool byLength = ReadsLength();
        form_.lengthEdit->setVisible(byLength);
        form_.lengthLabel->setVisible(byLength);
        form_.lengthUnitLabel->setVisible(byLength);
    }
}

// Read afresh each time the family is shown, as the head lists are; the
// material chosen last, in this run or an earlier one, stays chosen.
void FrmMain::LoadMaterials() {
    const QSettings settings;
    const QString chosen = settings.value(MaterialKey).toString();
    {
        // Clearing and refilling the list changes its current entry. Unblocked, each change would
        // run pickMaterial, which stores the passing entry as the chosen material and may move the
        // focus.
        const QSignalBlocker noPick(form_.materialList);
        form_.materialList->clear();
        const auto materials = Materials(programDir_);
        if (const auto* error = std::get_if<CatalogueError>(&materials)) {
            // After an error the list still gets its last entry below, so a density can be typed
            // even when the materials could not be read.
            ReportCatalogueError(*error);
        } else {
            const auto& lists = std::get<MaterialLists>(materials);
            for (std::size_t i = 0; i < lists.names.size(); ++i) {
                const QString name = ToQString(lists.names[i]);
                const QString density = ToQString(lists.densities[i]);
                form_.materialList->addItem(name + QStringLiteral(" — ") + density +
                                            QStringLiteral(" кг/м³"));
                const int at = form_.materialList->count() - 1;
                form_.materialList->setItemData(at, name, NameRole);
                form_.materialList->setItemData(at, density, DensityRole);
            }
        }
        form_.materialList->addItem(QString::fromUtf8(OtherDensity));
        // findText gives -1 for a text that is not in the list, and max turns that into the first
        // entry. As the text includes the density, a material whose density has changed in the
        // catalogue is no longer found either.
        form_.materialList->setCurrentIndex(std::max(form_.materialList->findText(chosen), 0));
    }
    // The signals were blocked during the refill, so the density field has to be matched to the
    // new current entry here.
    ShowDensityField();
}

void FrmMain::pickShape() {
    // Hiding a field that has the focus makes Qt move the focus on, so the fields are switched
    // inside the hold.
    leaveCheck_.hold([this] { ShowShapeFields(); });
    // A cleared selection stores nothing, and the last shape picked stays saved.
    if (const std::optional<Shape> shape = PickedShape())
        QSettings().setValue(ShapeKey, static_cast<int>(ShapeIndex(*shape)));
}

bool FrmMain::OtherDensityPicked() const {
    // The entry for a typed density is known by having no density data, not by its text or
    // position. A list with no current entry also answers true.
    return !form_.materialList->currentData(DensityRole).isValid();
}

void FrmMain::ShowDensityField() {
    const bool typed = OtherDensityPicked();
    leaveCheck_.hold([&] {
        for (QWidget* control :
             {static_cast<QWidget*>(form_.densityLabel), static_cast<QWidget*>(form_.densityEdit),
              static_cast<QWidget*>(form_.densityUnitLabel)})
            control->setVisible(typed);
    });
}

void FrmMain::pickMaterial() {
    // Comes first because the density field must be visible before it can be given the focus
    // below.
    ShowDensityField();
    inputChanged();
    reportSizePick();
    QSettings().setValue(MaterialKey, form_.materialList->currentText());
    // isVisibleTo asks whether the list would show once the window does, so the focus is not sent
    // into the panel while it is hidden.
    if (OtherDensityPicked() && form_.materialList->isVisibleTo(this))
        form_.densityEdit->setFocus(Qt::OtherFocusReason);
}

DimensionInputs FrmMain::ReadDimensions() const {
    DimensionInputs inputs;
    // Round stands in when no shape is picked, because the inputs have no way to say "none".
    inputs.shape = PickedShape().value_or(Shape::Round);
    const auto edits = DimensionEdits();
    for (std::size_t i = 0; i < edits.size(); ++i)
        inputs.dimensions[i] = ToText(edits[i]->text());
    inputs.sharpCorners = form_.sharpCornersBox->isChecked();
    inputs.density = OtherDensityPicked()
                         ? ToText(form_.densityEdit->text())
                         : ToText(form_.materialList->currentData(DensityRole).toString());
    // For a shape not weighed by length the text stays empty, so what is left in the hidden length
    // field does not reach the calculation.
    if (ReadsLength())
        inputs.length = ToText(form_.lengthEdit->text());
    inputs.count = ToText(form_.countEdit->text());
    return inputs;
}

QWidget* FrmMain::DimensionControl(DimensionInput input) const {
    switch (input) {
    case DimensionInput::First:
    case DimensionInput::Second:
    case DimensionInput::Third:
        // The cast uses the enumerator as an index, so First, Second and Third must keep the
        // values 0, 1 and 2.
        return DimensionEdits()[static_cast<std::size_t>(input)];
    case DimensionInput::Density:
        return OtherDensityPicked() ? static_cast<QWidget*>(form_.densityEdit)
                                    : static_cast<QWidget*>(form_.materialList);
    case DimensionInput::Length:
        return form_.lengthEdit;
    case DimensionInput::Count:
        break;
    }
    return form_.countEdit;
}

// The unit mass of the size typed so far, and the density in use, whenever
// both can be worked out.
void FrmMain::ShowDimensionsUnitMass() {
    const DimensionInputs inputs = ReadDimensions();
    // A density that does not read as a number, or is zero or negative, leaves the label blank.
    const std::optional<double> density = TextToNumber(inputs.density, DecimalComma);
    form_.densityInUseLabel->setText(density && *density > 0
                                         ? QStringLiteral("ρ = ") +
                                               ToQString(NumberToText(*density, DecimalComma)) +
                                               QStringLiteral(" кг/м³")
                                         : QString());
    const auto unit = UnitMassByDimensions(inputs, DecimalComma);
    const auto* mass = std::get_if<UnitMassOfSize>(&unit);
    const QString perUnit =
        inputs.shape == Shape::Sheet ? QStringLiteral(" кг/м²") : QStringLiteral(" кг/м");
    form_.dimensionsUnitMassLabel->setText(
        mass ? ToQString(UnitMassText(mass->unitMass, DecimalComma)) + perUnit : QString());
}

// The calculation by the fields, whose messages name the field at fault; its
// masses are those the list of calculations gets again from the size's
// designation and density.
Calculation FrmMain::calculateByDimensions() {
    const DimensionInputs inputs = ReadDimensions();
    const DimensionOutcome outcome = CalculateByDimensions(inputs, DecimalComma);
    if (const auto* error = std::get_if<DimensionError>(&outcome)) {
        QWidget* focus = DimensionControl(error->input);
        if (error->kind == DimensionError::Kind::Missing) {
            services_.showMessage(ToQString(error->text), QStringLiteral("Ошибка!"),
                                  DesktopServices::Icon::Question, DesktopServices::Buttons::Ok);
        } else {
            ShowError(ToQString(error->text));
        }
        // Done after the message is closed, so the user returns to the field that the message
        // names.
        focus->setFocus(Qt::OtherFocusReason);
        // Whichever field failed, the outcome handed back is a missing size, so the caller finds
        // no masses in it.
        return {Family::ByDimensions, {}, MissingInput{Input::SizePicked, error->text}};
    }
    const auto& results = std::get<DimensionResults>(outcome);
    InputTexts designated;
    designated[Input::SizePicked] = SizeDesignation(results.unit.size, results.unit.density);
    designated[Input::Length] = inputs.length;
    designated[Input::Count] = inputs.count;
    Calculation calculation = CalculateMass(Family::ByDimensions, designated, DecimalComma);
    if (const auto* mass = std::get_if<MassResults>(&calculation.outcome)) {
        form_.elementMassEdit->setText(ToQString(mass->elementText));
        form_.totalMassEdit->setText(ToQString(mass->totalText));
    }
    return calculation;
}

// «Круг Ø47, 12Х18Н10Т, ρ 7900 кг/м³»; a density typed in has no material's name.
std::u16string FrmMain::ByDimensionsProduct() const {
    const DimensionInputs inputs = ReadDimensions();
    const auto unit = UnitMassByDimensions(inputs, DecimalComma);
    const auto* mass = std::get_if<UnitMassOfSize>(&unit);
    if (!mass)
        return {};
    const std::u16string material =
        OtherDensityPicked() ? std::u16string()
                             : ToText(form_.materialList->currentData(NameRole).toString());
    return ProductText(mass->size, material, mass->density);
}

// The piece size of the calculation by mass as this window holds it: a sheet
// by its dimensions has its width and length among them.
InputTexts FrmMain::PieceTexts() const {
    InputTexts inputs = ReadInputs();
    if (family_ == Family::ByDimensions && PickedShape() == Shape::Sheet) {
        inputs[Input::SheetWidth] = ToText(form_.dimension2Edit->text());
        inputs[Input::SheetLength] = ToText(form_.dimension3Edit->text());
    }
    return inputs;
}

// A size found by its dimensions, typed in as by hand: the shape picked, its
// fields filled; a density it names is used unless the material chosen has it.
void FrmMain::typeDimensions(const DesignatedSize& found) {
    // The shape goes first: its change shows the right fields, and ReadsLength below depends on
    // it. Each setText that changes a field also reports a pick, so followers may see half-filled
    // sizes before the complete one.
    form_.shapeList->setCurrentRow(static_cast<int>(ShapeIndex(found.size.shape)));
    form_.sharpCornersBox->setChecked(found.size.sharpCorners);
    const auto edits = DimensionEdits();
    for (std::size_t i = 0; i < Describe(found.size.shape).fields.size(); ++i)
        edits[i]->setText(ToQString(NumberToText(found.size.mm[i], DecimalComma)));
    if (const std::optional<double> density = found.densityKgPerM3) {
        const std::optional<double> chosen = TextToNumber(
            ToText(form_.materialList->currentData(DensityRole).toString()), DecimalComma);
        // If 7850 is chosen and the size names 7900, the list moves to its last entry and 7900 is
        // typed; if both are 7850, the material stays. A chosen entry without a readable density
        // also counts as different.
        if (chosen != density) {
            form_.materialList->setCurrentIndex(form_.materialList->count() - 1);
            form_.densityEdit->setText(ToQString(NumberToText(*density, DecimalComma)));
        }
    }
    QWidget* next = ReadsLength() ? static_cast<QWidget*>(form_.lengthEdit)
                                  : static_cast<QWidget*>(form_.countEdit);
    // Has to come last, since picking the typed-density entry moves the focus to the density
    // field.
    next->setFocus(Qt::OtherFocusReason);
}

// The calculation by mass weighs pieces of the size by the metre, and the
// sheet by the square metre, with its 15 digits.
PickedSize FrmMain::ByDimensionsPick() const {
    // A pick that carries only the family means that no size can be worked out yet.
    PickedSize pick{Family::ByDimensions, {}, {}, {}, {}};
    const auto unit = UnitMassByDimensions(ReadDimensions(), DecimalComma);
    const auto* mass = std::get_if<UnitMassOfSize>(&unit);
    if (!mass)
        return pick;
    pick.product = ToQString(ByDimensionsProduct());
    if (!OtherDensityPicked())
        pick.material = form_.materialList->currentData(NameRole).toString();
    pick.size = ToQString(SizeDesignation(mass->size, mass->density));
    pick.unitMass = ToQString(NumberToText(mass->unitMass, DecimalComma));
    return pick;
}

} // namespace tarven
