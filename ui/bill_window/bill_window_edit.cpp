// The list's edits: a refused edit in place, Удалить, Вверх, Вниз, Копировать, and one
// price, element or grade for the selected rows.
#include "tarven/bill/bill_file.h"
#include "tarven/calc/mass.h"
#include "tarven/ui/bill_window/bill_window.h"
#include "tarven/ui/common/control_text.h"

#include <QItemSelectionModel>
#include <QTableView>

namespace tarven {

namespace {

// The window's usual answers to a text that cannot be taken.
QString RefusalText(ItemError::Kind kind) {
    switch (kind) {
    case ItemError::Kind::NotAPriceUnit:
        return ToQString(NotAPriceUnitText);
    case ItemError::Kind::TooLarge:
        return QStringLiteral("Слишком большая цена: стоимость не уместится в 15 значащих цифр");
    case ItemError::Kind::BadText:
        return QStringLiteral("Марка стали — не длиннее %1 знаков, без управляющих знаков")
            .arg(ItemTextLimit);
    case ItemError::Kind::TwoNumbers:
        return QStringLiteral("Введите ширину и длину листа, например «1250 × 2500»");
    case ItemError::Kind::NotEditable:
        break;
    }
    return QStringLiteral("Это значение изменить нельзя");
}

QString RefusalText(CalculationFailure failure) {
    // The list shows no catalogue value it could take an edit of.
    if (failure == CalculationFailure::InvalidCatalogueValue)
        return RefusalText(ItemError::Kind::NotEditable);
    return ToQString(FailureText(failure));
}

QString RefusalText(const ItemError& error) {
    return std::visit([](auto fault) { return RefusalText(fault); }, error.fault);
}

// A spreadsheet takes a tab or a line break inside a field as the next cell,
// and a text such as "=1+1" for a formula.
QString CellForCopy(std::u16string_view text) {
    QString cell = ToQString(text);
    if (NeedsFormulaGuard(text))
        cell.prepend(FormulaGuard);
    for (QChar& c : cell) {
        if (c == u'\t' || c == u'\n' || c == u'\r')
            c = u' ';
    }
    return cell;
}

} // namespace

void BillWindow::refuseEdit(const ItemError& error) {
    showError(RefusalText(error));
}

// The table selects whole rows, so each range of the selection is rows; read
// so, the rows of a selection in many ranges come in one pass over them.
std::vector<std::size_t> BillWindow::SelectedRows() const {
    std::vector<std::size_t> rows;
    for (const QItemSelectionRange& range : table_->selectionModel()->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row)
            rows.push_back(static_cast<std::size_t>(row));
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

void BillWindow::SelectRows(const std::vector<std::size_t>& rows) {
    QItemSelection selection;
    for (const std::size_t row : rows) {
        const int at = static_cast<int>(row);
        selection.select(model_.index(at, 0), model_.index(at, BillModel::DimensionsColumn));
    }
    QItemSelectionModel* selected = table_->selectionModel();
    selected->select(selection, QItemSelectionModel::ClearAndSelect);
    if (!rows.empty()) {
        const int current = table_->currentIndex().isValid() ? table_->currentIndex().column() : 0;
        const QModelIndex first = model_.index(static_cast<int>(rows.front()), current);
        selected->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
        table_->scrollTo(first);
    }
}

void BillWindow::removeSelected() {
    const std::vector<std::size_t> rows = SelectedRows();
    if (rows.empty())
        return;
    model_.removeItems(rows);
    // The row that took the place of the first one removed, or the last.
    if (!model_.bill().empty())
        SelectRows({std::min(rows.front(), model_.bill().size() - 1)});
}

void BillWindow::moveSelected(int step) {
    std::vector<std::size_t> rows = SelectedRows();
    if (!model_.moveItems(rows, step))
        return;
    for (std::size_t& row : rows)
        row += static_cast<std::size_t>(step);
    SelectRows(rows);
}

void BillWindow::copySelected() {
    const std::vector<std::size_t> rows = SelectedRows();
    if (rows.empty())
        return;
    QStringList lines;
    QStringList header;
    for (const std::u16string_view title : BillColumnTitles)
        header.append(CellForCopy(title));
    lines.append(header.join(u'\t'));
    for (const std::size_t row : rows) {
        QStringList cells;
        for (std::size_t column = 0; column < BillColumnCount; ++column)
            cells.append(
                CellForCopy(CellText(model_.bill(), row, static_cast<BillColumn>(column))));
        lines.append(cells.join(u'\t'));
    }
    services_.putClipboardText(lines.join(u'\n') + u'\n');
}

void BillWindow::setForSelected(BillColumn column, const QString& title, const QString& prompt) {
    std::vector<std::size_t> rows = SelectedRows();
    if (rows.empty())
        return;
    // The rows' text when they share one.
    QString typed = ToQString(model_.bill()[rows.front()].Text(column));
    for (const std::size_t row : rows) {
        if (ToQString(model_.bill()[row].Text(column)) != typed)
            typed.clear();
    }
    for (;;) {
        const std::optional<QString> text =
            services_.askText(title, prompt.arg(rows.size()), typed);
        if (!text)
            return;
        const auto error = model_.setForRows(rows, column, ToText(*text));
        if (!error)
            break;
        showError(RefusalText(*error));
        typed = *text;
    }
    SelectRows(rows);
}

} // namespace tarven
