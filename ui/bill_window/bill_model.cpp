// BillModel: the bill's cells for the view, and its changes as steps of its history.
#include "tarven/ui/bill_window/bill_model.h"

#include "tarven/bill/item_dimensions.h"
#include "tarven/bill/price.h"
#include "tarven/calc/number_text.h"
#include "tarven/ui/bill_window/bill_offering_delegate.h"
#include "tarven/ui/common/control_text.h"
#include "tarven/ui/common/long_work.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <span>
#include <utility>

namespace tarven {

namespace {

std::vector<std::size_t> Sorted(std::vector<std::size_t> rows) {
    std::sort(rows.begin(), rows.end());
    return rows;
}

} // namespace

// Rows that come or go: taking puts the items aside, putting brings them back
// to the same rows. A step that adds puts on redo; one that removes takes.
// Many rows take a while: the work shows its progress and may be cancelled,
// the list then as it was. The undo stack's own actions run these steps, with
// no window code around them.
class BillModel::RowsStep final : public QUndoCommand {
public:
    RowsStep(BillModel& model, std::vector<std::size_t> rows, std::vector<BillItem> items,
             bool adds, const QString& text)
        : QUndoCommand(text), model_(model), rows_(Sorted(std::move(rows))),
          items_(std::move(items)), adds_(adds) {}

    void redo() override { change(adds_, false); }
    void undo() override { change(!adds_, true); }

private:
    void change(bool put, bool undoing) {
        // The history stepping back over a cancelled undo or redo: the list is so already.
        if (std::exchange(steppingBack_, false))
            return;
        const bool first = std::exchange(first_, false);
        LongWork work(
            put ? (adds_ ? QStringLiteral("Добавление строк…") : QStringLiteral("Возврат строк…"))
                : QStringLiteral("Удаление строк…"));
        if (put ? model_.putRows(rows_, items_, &work) : model_.takeRows(rows_, items_, &work)) {
            if (put)
                items_.clear();
            emit model_.changed();
            return;
        }
        // Cancelled. The step itself leaves no trace in the history; an undo
        // or a redo has moved the history already, and it is moved back.
        if (first) {
            setObsolete(true);
            return;
        }
        steppingBack_ = true;
        QUndoStack* history = &model_.history_;
        const int at = undoing ? history->index() - 1 : history->index() + 1;
        QMetaObject::invokeMethod(
            &model_,
            [history, at, undoing, self = static_cast<const QUndoCommand*>(this)] {
                const int mine = undoing ? at : at - 1;
                if (history->index() != at || history->command(mine) != self)
                    return;
                if (undoing)
                    history->redo();
                else
                    history->undo();
            },
            Qt::QueuedConnection);
    }

    BillModel& model_;
    std::vector<std::size_t> rows_;
    std::vector<BillItem> items_; // the items while they are out of the list
    bool adds_;
    bool first_ = true;         // the change not yet done
    bool steppingBack_ = false; // a cancelled undo or redo to be stepped back over
};

// Items that take the place of others; doing and undoing both swap them.
class BillModel::ReplaceStep final : public QUndoCommand {
public:
    ReplaceStep(BillModel& model, std::vector<std::size_t> rows, std::vector<BillItem> items,
                const QString& text)
        : QUndoCommand(text), model_(model), rows_(std::move(rows)), items_(std::move(items)) {}

    void redo() override { swap(); }
    void undo() override { swap(); }

private:
    void swap() {
        for (std::size_t i = 0; i < rows_.size(); ++i)
            items_[i] = model_.replaceAt(rows_[i], std::move(items_[i]));
        emit model_.changed();
    }

    BillModel& model_;
    std::vector<std::size_t> rows_;
    std::vector<BillItem> items_;
};

// Rows moved one place: up, the topmost first; down, the lowest first.
class BillModel::MoveStep final : public QUndoCommand {
public:
    MoveStep(BillModel& model, std::vector<std::size_t> rows, int step)
        : QUndoCommand(step < 0 ? QStringLiteral("Вверх") : QStringLiteral("Вниз")), model_(model),
          rows_(Sorted(std::move(rows))), step_(step) {}

    void redo() override { move(rows_, step_); }
    void undo() override {
        std::vector<std::size_t> moved;
        for (const std::size_t row : rows_)
            moved.push_back(row + static_cast<std::size_t>(step_));
        move(moved, -step_);
    }

private:
    void move(const std::vector<std::size_t>& rows, int step) {
        if (step < 0) {
            for (const std::size_t row : rows)
                model_.moveTo(row, row - 1);
        } else {
            for (auto row = rows.rbegin(); row != rows.rend(); ++row)
                model_.moveTo(*row, *row + 1);
        }
        emit model_.changed();
    }

    BillModel& model_;
    std::vector<std::size_t> rows_;
    int step_;
};

BillModel::BillModel(QObject* parent) : QAbstractTableModel(parent) {}

BillModel::~BillModel() = default;

int BillModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(bill_.size());
}

int BillModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : DimensionsColumn + 1;
}

QVariant BillModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const auto row = static_cast<std::size_t>(index.row());
    if (index.column() == DimensionsColumn) {
        switch (role) {
        case Qt::DisplayRole:
            return ToQString(DimensionsText(bill_[row]));
        case Qt::EditRole:
            return ToQString(DimensionsEditText(bill_[row]));
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::AlignVCenter | Qt::AlignRight);
        default:
            return {};
        }
    }
    const auto column = static_cast<BillColumn>(index.column());
    switch (role) {
    case Qt::DisplayRole:
        if (column == BillColumn::Price && bill_[row].hasPrice())
            return ToQString(
                GroupedMoneyText(Decimal::FromText(bill_[row].price(), DecimalComma).value()));
        if (column == BillColumn::Cost && bill_[row].hasPrice())
            return ToQString(GroupedMoneyText(bill_[row].cost()));
        return ToQString(CellText(bill_, row, column));
    case Qt::EditRole:
        // An item without a price still has its unit, shown once it has one.
        if (column == BillColumn::PriceUnit)
            return ToQString(PriceUnitName(bill_[row].priceUnit()));
        return ToQString(CellText(bill_, row, column));
    case PriceUnitsRole: {
        QStringList units;
        for (const PriceUnit unit : PriceUnits(bill_[row].family()))
            units.append(ToQString(PriceUnitName(unit)));
        return units;
    }
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignVCenter |
                                   (HoldsNumber(column) ? Qt::AlignRight : Qt::AlignLeft));
    case Qt::ToolTipRole:
        // The whole text where a narrow window cuts it short.
        if (!HoldsNumber(column))
            return ToQString(CellText(bill_, row, column));
        return {};
    default:
        return {};
    }
}

// A long title takes two lines, broken at the space nearest its middle, so
// that the columns of numbers stay narrow and the masses and the cost come
// into view.
QVariant BillModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section > DimensionsColumn)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (section == DimensionsColumn)
        return QStringLiteral("Размеры");
    QString title = ToQString(BillColumnTitles[static_cast<std::size_t>(section)]);
    constexpr qsizetype OneLine = 8;
    if (title.size() <= OneLine)
        return title;
    qsizetype breakAt = -1;
    for (qsizetype i = 0; i < title.size(); ++i) {
        if (title[i] == u' ' &&
            (breakAt < 0 || std::abs(i - title.size() / 2) < std::abs(breakAt - title.size() / 2)))
            breakAt = i;
    }
    if (breakAt > 0)
        title[breakAt] = u'\n';
    return title;
}

Qt::ItemFlags BillModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const BillItem& item = bill_[static_cast<std::size_t>(index.row())];
    if (index.column() == DimensionsColumn
            ? HasDimensions(item)
            : item.IsEditable(static_cast<BillColumn>(index.column())))
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool BillModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    const auto row = static_cast<std::size_t>(index.row());
    const std::u16string text = ToText(value.toString());
    const bool dimensions = index.column() == DimensionsColumn;
    const auto column = dimensions ? BillColumn::Length : static_cast<BillColumn>(index.column());
    if (text == (dimensions ? DimensionsEditText(bill_[row]) : bill_[row].Text(column)))
        return true;
    auto edited = dimensions ? EditedDimensions(bill_[row], text) : bill_[row].Edited(column, text);
    if (const auto* error = std::get_if<ItemError>(&edited)) {
        // The editor commits as it closes; a message box shown before then
        // would take its focus and have it commit again.
        QMetaObject::invokeMethod(
            this, [this, error = *error] { emit editRefused(error); }, Qt::QueuedConnection);
        return false;
    }
    std::vector<BillItem> items;
    items.push_back(std::get<BillItem>(std::move(edited)));
    if (!dimensions && column == BillColumn::Element)
        lastElement_ = items.back().element();
    history_.push(new ReplaceStep(*this, {row}, std::move(items), QStringLiteral("Правка")));
    return true;
}

std::vector<QString> BillModel::elements() const {
    std::vector<QString> names;
    for (const BillItem& item : bill_.items()) {
        const QString name = ToQString(item.element());
        if (!name.isEmpty() && std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
    }
    return names;
}

void BillModel::append(BillItem item) {
    std::vector<BillItem> items;
    items.push_back(std::move(item));
    history_.push(
        new RowsStep(*this, {bill_.size()}, std::move(items), true, QStringLiteral("Добавление")));
}

void BillModel::removeItems(std::vector<std::size_t> rows) {
    if (rows.empty())
        return;
    history_.push(new RowsStep(*this, std::move(rows), {}, false, QStringLiteral("Удаление")));
}

bool BillModel::moveItems(std::vector<std::size_t> rows, int step) {
    if (rows.empty())
        return false;
    const auto [lowest, highest] = std::minmax_element(rows.begin(), rows.end());
    if ((step < 0 && *lowest == 0) || (step > 0 && *highest + 1 >= bill_.size()))
        return false;
    history_.push(new MoveStep(*this, std::move(rows), step));
    return true;
}

std::optional<ItemError> BillModel::setForRows(std::vector<std::size_t> rows, BillColumn column,
                                               std::u16string_view text) {
    std::vector<BillItem> items;
    for (const std::size_t row : rows) {
        auto edited = bill_[row].Edited(column, text);
        if (const auto* error = std::get_if<ItemError>(&edited))
            return *error;
        items.push_back(std::get<BillItem>(std::move(edited)));
    }
    if (items.empty())
        return std::nullopt;
    if (column == BillColumn::Element)
        lastElement_ = items.back().element();
    history_.push(new ReplaceStep(*this, std::move(rows), std::move(items),
                                  ToQString(BillColumnTitles[ColumnIndex(column)])));
    return std::nullopt;
}

void BillModel::replaceBill(Bill bill) {
    beginResetModel();
    history_.clear();
    // clear() leaves an empty history's state as it was, unsaved too.
    history_.setClean();
    bill_ = std::move(bill);
    lastElement_ = bill_.empty() ? std::u16string() : bill_.items().back().element();
    endResetModel();
    emit changed();
}

namespace {

// Rows next to each other, at most this many, are one change the view follows.
constexpr std::size_t PieceRows = 4096;
// Rows in more pieces than this are one reset of the view, which costs the
// same whatever rows they are.
constexpr std::size_t ManyPieces = 64;

struct Piece {
    std::size_t first; // places in the rows
    std::size_t end;
};

// The ascending rows in pieces; none when there would be ManyPieces or more.
std::vector<Piece> Pieces(const std::vector<std::size_t>& rows) {
    std::vector<Piece> pieces;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (pieces.empty() || rows[i] != rows[i - 1] + 1 || i - pieces.back().first == PieceRows) {
            if (pieces.size() == ManyPieces)
                return {};
            pieces.push_back({i, i});
        }
        pieces.back().end = i + 1;
    }
    return pieces;
}

} // namespace

bool BillModel::takeRows(const std::vector<std::size_t>& rows, std::vector<BillItem>& items,
                         LongWork* work) {
    const std::vector<Piece> pieces = Pieces(rows);
    if (pieces.empty()) {
        if (work && !work->step(0, rows.size()))
            return false;
        beginResetModel();
        items = bill_.RemoveRows(rows);
        endResetModel();
        return true;
    }
    // From the last, so that the rows still to take keep their places.
    std::vector<std::vector<BillItem>> taken;
    std::size_t done = 0;
    for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece) {
        if (work && !work->step(done, rows.size())) {
            items.clear();
            for (auto back = taken.rbegin(); back != taken.rend(); ++back)
                std::move(back->begin(), back->end(), std::back_inserter(items));
            putRows({rows.end() - static_cast<std::ptrdiff_t>(items.size()), rows.end()}, items,
                    nullptr);
            items.clear();
            return false;
        }
        beginRemoveRows({}, static_cast<int>(rows[piece->first]),
                        static_cast<int>(rows[piece->end - 1]));
        taken.push_back(
            bill_.RemoveRows(std::span(rows).subspan(piece->first, piece->end - piece->first)));
        endRemoveRows();
        done += piece->end - piece->first;
    }
    items.clear();
    items.reserve(rows.size());
    for (auto back = taken.rbegin(); back != taken.rend(); ++back)
        std::move(back->begin(), back->end(), std::back_inserter(items));
    return true;
}

bool BillModel::putRows(const std::vector<std::size_t>& rows, std::vector<BillItem>& items,
                        LongWork* work) {
    const std::vector<Piece> pieces = Pieces(rows);
    if (pieces.empty()) {
        if (work && !work->step(0, rows.size()))
            return false;
        beginResetModel();
        bill_.InsertRows(rows, items);
        endResetModel();
        return true;
    }
    // From the first, so that each piece lands in its own rows.
    for (const Piece& piece : pieces) {
        if (work && !work->step(piece.first, rows.size())) {
            std::vector<BillItem> back;
            takeRows({rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(piece.first)}, back,
                     nullptr);
            std::move(back.begin(), back.end(), items.begin());
            return false;
        }
        beginInsertRows({}, static_cast<int>(rows[piece.first]),
                        static_cast<int>(rows[piece.end - 1]));
        bill_.InsertRows(std::span(rows).subspan(piece.first, piece.end - piece.first),
                         std::span(items).subspan(piece.first, piece.end - piece.first));
        endInsertRows();
    }
    return true;
}

BillItem BillModel::replaceAt(std::size_t row, BillItem item) {
    BillItem old = bill_.Replace(row, std::move(item));
    emit dataChanged(index(static_cast<int>(row), 0),
                     index(static_cast<int>(row), DimensionsColumn));
    return old;
}

void BillModel::moveTo(std::size_t from, std::size_t to) {
    const int source = static_cast<int>(from);
    const int destination = static_cast<int>(to > from ? to + 1 : to);
    beginMoveRows({}, source, source, {}, destination);
    bill_.Move(from, to);
    endMoveRows();
}

} // namespace tarven
