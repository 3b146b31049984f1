// The selection cascade: head lists, size lists and unit masses from the catalogue.
#include "tarven/ui/common/control_text.h"
#include "tarven/ui/main_window/frm_main.h"

#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QSignalBlocker>

namespace tarven {

// Clearing and filling are not picks: the list's pick handler must not run.
void FrmMain::ClearList(QListWidget* list) {
    const QSignalBlocker noPick(list);
    list->clear();
}

namespace {

void FillList(QListWidget* list, const LineList& lines) {
    const QSignalBlocker noPick(list);
    AddEntries(list, lines);
    // A refilled list starts at its first entries, not where the old ones were scrolled to.
    list->scrollToTop();
}

} // namespace

// The list the family's first pick is made in: its head list, or the sizes
// themselves where it has none.
void FrmMain::LoadHeadList(const FamilyPanel& panel) {
    ListResult lines = HeadList(programDir_, panel.family);
    if (const auto* error = std::get_if<CatalogueError>(&lines)) {
        ReportCatalogueError(*error);
        return;
    }
    FillList(panel.firstList(), std::get<LineList>(lines));
    // Flat sheet and the profiled sheets are picked from their head list itself.
    if (!panel.head)
        typeAhead_.filled(panel.sizes, ShapeOf(panel.family, {}), std::get<LineList>(lines));
}

// A click on the item already picked changes no selection, so the list
// reports nothing; it is a pick all the same and reads the catalogue again,
// as after the user has mended or edited a file. Run before the list sees the
// press, which then changes nothing.
void FrmMain::pressInList(QObject* viewport, const QMouseEvent* press) {
    if (press->button() != Qt::LeftButton || press->modifiers() != Qt::NoModifier)
        return;
    for (FamilyPanel& panel : panels_) {
        const bool inHead = panel.head && viewport == panel.head->viewport();
        const bool inSizes = panel.unitMass && viewport == panel.sizes->viewport();
        if (!inHead && !inSizes)
            continue;
        const auto* list = static_cast<const QListWidget*>(viewport->parent());
        const QListWidgetItem* item = list->itemAt(press->position().toPoint());
        if (!item || !item->isSelected())
            return;
        listPicked(panel, list);
        return;
    }
}

// A pick in one of a panel's lists: the catalogue read for it (a thickness is
// picked without), the calculation by mass told, and the results, which were
// for the inputs before, cleared; in that order, so that the unit mass is read first.
void FrmMain::listPicked(FamilyPanel& panel, const QListWidget* list) {
    if (list == panel.head)
        pickHead(panel);
    else if (panel.unitMass)
        pickSize(panel);
    reportSizePick();
    inputChanged();
}

// The size list is emptied whatever the outcome, so that no size of another
// category stays pickable against it: a head position beyond the index table,
// a head deselected, or a names file that could not be read.
void FrmMain::pickHead(const FamilyPanel& panel) {
    QListWidget* head = panel.head;
    const std::optional<std::size_t> p = SelectedPosition(head);
    std::optional<ListResult> names = SizeList(programDir_, panel.family, p);
    ClearList(panel.sizes);
    SizeData& sizeData = sizeData_[FamilyIndex(panel.family)];
    sizeData = {};
    if (!head->selectedItems().isEmpty())
        head->scrollToItem(head->selectedItems().front());
    if (!names)
        return;
    if (const auto* error = std::get_if<CatalogueError>(&*names)) {
        ReportCatalogueError(*error);
        return;
    }
    const LineList& sizes = std::get<LineList>(*names);
    FillList(panel.sizes, sizes);
    typeAhead_.filled(panel.sizes, ShapeOf(panel.family, ToText(ControlText(head))), sizes);
    sizeData = ReadSizeData(programDir_, panel.family, p, sizes.size());
}

// The picked size's unit mass, read from the catalogue into the panel's box.
void FrmMain::pickSize(FamilyPanel& panel) {
    const std::optional<std::size_t> s = SelectedPosition(panel.sizes);
    if (!s)
        return; // a deselection picks nothing
    const std::optional<std::size_t> p = panel.head ? SelectedPosition(panel.head) : std::nullopt;
    // The list shows the names it was filled with: the mass file is checked against those.
    std::optional<MassResult> mass =
        UnitMass(programDir_, panel.family, p, *s, static_cast<std::size_t>(panel.sizes->count()),
                 massFiles_[FamilyIndex(panel.family)]);
    if (!mass)
        return;
    if (const auto* error = std::get_if<CatalogueError>(&*mass)) {
        // No earlier unit mass may be used for the size now picked.
        panel.unitMass->clear();
        panel.unitMassUnread = true;
        ReportCatalogueError(*error);
        return;
    }
    panel.unitMassUnread = false;
    panel.unitMass->setText(ToQString(std::get<Text>(*mass)));
}

void FrmMain::ReportCatalogueError(const CatalogueError& error) {
    QString text;
    switch (error.kind) {
    case CatalogueError::Kind::Missing:
    case CatalogueError::Kind::Unreadable:
        text = QStringLiteral("Не удалось прочитать файл справочника:");
        break;
    case CatalogueError::Kind::TooLarge:
        text = QStringLiteral("Файл справочника слишком велик:");
        break;
    case CatalogueError::Kind::TooManyLines:
        text = QStringLiteral("Файл справочника содержит больше %1 строк:").arg(MaxLines);
        break;
    case CatalogueError::Kind::NoSuchLine:
        text = QStringLiteral("В файле справочника нет строки %1:").arg(error.line);
        break;
    case CatalogueError::Kind::Empty:
        text = QStringLiteral("Файл справочника пуст:");
        break;
    case CatalogueError::Kind::OutOfStep:
        // One pass, so that a path holding "%2" is not taken for a marker.
        ShowError(
            QStringLiteral("Файлы справочника не согласованы:\n%1 (строк: %2)\n%3 (строк: %4)")
                .arg(PathText(error.path), QString::number(error.nameLines),
                     PathText(error.massPath), QString::number(error.massLines)));
        return;
    }
    ShowError(text + QLatin1Char('\n') + PathText(error.path));
}

} // namespace tarven
