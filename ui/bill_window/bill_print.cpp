// The printed list: the list's rows grouped by product in a table model, drawn page by
// page by the table printer.
#include "tarven/ui/bill_window/bill_print.h"

#include "tarven/bill/price.h"
#include "tarven/calc/number_text.h"
#include "tarven/ui/bill_window/bill_totals_view.h"
#include "tarven/ui/bill_window/table_print.h"
#include "tarven/ui/common/control_text.h"

#include <QAbstractTableModel>
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace tarven {

namespace {

// The printed table's columns.
namespace col {
// Plain int values, as they index both a row's cells and Columns. A new column needs an entry at
// the same place in Columns: an array with too few entries still compiles and leaves its last
// title null. Total must stay last to remain the count.
enum : int {
    Number,
    Name, // the group's product and standard, the item's size
    Grade,
    Dimensions,
    UnitMass,
    Count,
    ElementMass,
    TotalMass,
    Surface,
    Price,
    Cost,
    Total // their number
};
} // namespace col

struct ColumnSpec {
    // UTF-8 text, turned into a QString in headerData.
    const char* title;
    bool number;
};

constexpr std::array<ColumnSpec, col::Total> Columns{{
    {"№", true},
    {"Наименование профиля, размер", false},
    {"Марка стали", false},
    {"Длина, размеры листа, площадь", true},
    {"Масса 1 м (1 м²), кг", true},
    {"Кол-во, шт", true},
    {"Масса элемента, кг", true},
    {"Общая масса, кг", true},
    {"Площадь поверхности, м²", true},
    {"Цена, руб.", true},
    {"Стоимость, руб.", true},
}};

// One row of the printed list, as it is printed.
struct GroupedRow {
    // Cells that are not filled stay empty strings and print as blanks.
    std::array<QString, col::Total> cells;
    bool bold = false;
    // The text has to be in the Name cell, as the model reports the span for that cell alone.
    bool across = false; // one text from the name to the end: a group or part line
    bool atTheRight = false;
};

QString ItemText(const BillItem& item, BillColumn column) {
    return ToQString(item.Text(column));
}

// What gives an item's extent, by family in the order of Families.
enum class Extent : std::uint8_t { Length, SheetSides, Area };

struct FamilyExtent {
    Family family;
    Extent extent;
};

// DimensionsText looks entries up by FamilyIndex, so the order matters as much as the content. The
// assertion below compares each entry's family with Families, and a family moved there stops the
// build until this table follows.
constexpr std::array<FamilyExtent, Families.size()> ExtentOfFamily{{
    {Family::Section, Extent::Length},
    {Family::FlatSheet, Extent::SheetSides},
    {Family::CheckeredSheet, Extent::SheetSides},
    {Family::Bar, Extent::Length},
    {Family::ProfiledSheet, Extent::Area},
    {Family::ByDimensions, Extent::Length},
}};
static_assert(std::ranges::equal(ExtentOfFamily, Families, {}, &FamilyExtent::family),
              "one entry for each family, in its place");

// The length, the sheet's sides or the area, with the unit.
QString DimensionsText(const BillItem& item) {
    // A family measured by length leaves the switch for the check below, since its length may be
    // missing; the other two return at once.
    switch (ExtentOfFamily[FamilyIndex(item.family())].extent) {
    case Extent::SheetSides:
        return ItemText(item, BillColumn::SheetWidth) + QStringLiteral(" × ") +
               ItemText(item, BillColumn::SheetLength) + QStringLiteral(" мм");
    case Extent::Area:
        return ItemText(item, BillColumn::Area) + QStringLiteral(" м²");
    case Extent::Length:
        break;
    }
    // A sheet by its dimensions has them all in its size, and no length.
    if (item.Text(BillColumn::Length).empty())
        return {};
    return ItemText(item, BillColumn::Length) + QStringLiteral(" м");
}

// A flat sheet's size is its thickness.
QString SizeText(const BillItem& item) {
    const QString size = ItemText(item, BillColumn::Size);
    return item.family() == Family::FlatSheet ? size + QStringLiteral(" мм") : size;
}

// «85 000,00/т»: the amount as money is shown, and what it is for.
QString PriceText(const BillItem& item) {
    // The parsed price is taken without a check, so the item must have one; GroupedRows asks
    // hasPrice() first.
    const auto price = Decimal::FromText(item.price(), DecimalComma);
    return ToQString(GroupedMoneyText(price.value())) + u'/' +
           ToQString(PriceUnitName(item.priceUnit()));
}

// Starts out bold and aligned as usual; GroupedRows changes these flags afterwards for notes such
// as the tax line.
GroupedRow LineRow(const QString& text) {
    GroupedRow row{{}, true, true, false};
    row.cells[col::Name] = text;
    return row;
}

// The total mass appears twice: in tonnes beside the label and in kilograms in its own column. The
// row does not run across, which would leave no room for the sums in the later columns.
GroupedRow SumRow(const QString& label, const MassSum& sum) {
    GroupedRow row{{}, true, false, false};
    row.cells[col::Name] =
        label + QStringLiteral(": ") + ToQString(sum.TonnesText()) + QStringLiteral(" т");
    row.cells[col::TotalMass] = ToQString(sum.KilogramsText());
    row.cells[col::Surface] = ToQString(sum.SurfaceText());
    row.cells[col::Cost] = ToQString(sum.CostText());
    return row;
}

// Follows the groups of the bill's totals, not the order of its items. Each product gives a title
// line, its items and their subtotal; the grand total, the optional lines under it, the sums by
// steel grade and the painting come after.
std::vector<GroupedRow> GroupedRows(const Bill& bill, int vatRate,
                                    const std::optional<Painting>& painting) {
    const BillTotals& totals = bill.totals();
    std::vector<GroupedRow> rows;
    for (const TotalGroup& group : totals.byProduct) {
        rows.push_back(LineRow(ToQString(group.name)));
        for (const std::size_t at : group.rows) {
            const BillItem& item = bill[at];
            GroupedRow row;
            // The number is the item's place in the whole bill, counted from 1, so numbers may
            // jump within a group: items at 0 and 4 print as 1 and 5.
            row.cells[col::Number] = QString::number(at + 1);
            row.cells[col::Name] = SizeText(item);
            row.cells[col::Grade] = ItemText(item, BillColumn::SteelGrade);
            row.cells[col::Dimensions] = DimensionsText(item);
            row.cells[col::UnitMass] = ItemText(item, BillColumn::UnitMass);
            row.cells[col::Count] = ItemText(item, BillColumn::Count);
            row.cells[col::ElementMass] = ItemText(item, BillColumn::ElementMass);
            row.cells[col::TotalMass] = ItemText(item, BillColumn::TotalMass);
            row.cells[col::Surface] = ItemText(item, BillColumn::Surface);
            // An item without a price leaves both cells blank instead of showing a zero.
            if (item.hasPrice()) {
                row.cells[col::Price] = PriceText(item);
                row.cells[col::Cost] = ToQString(GroupedMoneyText(item.cost()));
            }
            rows.push_back(std::move(row));
        }
        rows.push_back(SumRow(QStringLiteral("Итого"), group.sum));
    }
    rows.push_back(SumRow(QStringLiteral("Всего"), totals.all));
    // An empty text means there is no rate to show, and the line is left out.
    if (const QString perTonne = ToQString(totals.all.SurfacePerTonneText()); !perTonne.isEmpty()) {
        GroupedRow rate = LineRow(QStringLiteral("Площадь поверхности на тонну: ") + perTonne +
                                  QStringLiteral(" м²/т"));
        rate.bold = false;
        rate.atTheRight = true; // under the surface total
        rows.push_back(std::move(rate));
    }
    // A rate of zero or a bill with no priced item gives no tax line.
    if (vatRate > 0 && totals.all.pricedCount > 0) {
        GroupedRow vat = LineRow(ToQString(VatLine(totals.all.cost, vatRate)));
        vat.bold = false;
        vat.atTheRight = true; // under the cost total
        rows.push_back(std::move(vat));
    }
    rows.push_back(LineRow(QStringLiteral("В том числе по маркам стали")));
    // The grade's name takes the place of the label, so its mass, surface and cost stand in the
    // same columns as in the totals above.
    for (const TotalGroup& grade : totals.bySteelGrade)
        rows.push_back(SumRow(ToQString(grade.name), grade.sum));
    // Without a painting the whole part is missing, title included; its lines are printed as they
    // come, in plain type.
    if (painting) {
        rows.push_back(LineRow(QStringLiteral("Окраска")));
        for (const std::u16string& line : painting->lines) {
            GroupedRow step = LineRow(ToQString(line));
            step.bold = false;
            rows.push_back(std::move(step));
        }
    }
    return rows;
}

// The rows as the table printer reads them.
class GroupedListModel : public QAbstractTableModel {
public:
    // The model owns its rows and never changes them, so it has no change signals to send.
    explicit GroupedListModel(std::vector<GroupedRow> rows) : rows_(std::move(rows)) {}

    int rowCount(const QModelIndex& parent = {}) const override {
        // A cell has no children: Qt expects a table model to report zero rows and columns under a
        // valid parent.
        return parent.isValid() ? 0 : static_cast<int>(rows_.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : col::Total;
    }
    QVariant data(const QModelIndex& index, int role) const override {
        // The row is looked up before the role is considered, so the index must be a valid cell of
        // this model whatever is asked.
        const GroupedRow& row = rows_[static_cast<std::size_t>(index.row())];
        switch (role) {
        case Qt::DisplayRole:
            return row.cells[static_cast<std::size_t>(index.column())];
        case print_role::Bold:
            return row.bold;
        case print_role::ToTheEnd:
            // Only the Name cell answers true, so the span starts there and the number column
            // before it stays apart.
            return row.across && index.column() == col::Name;
        case print_role::AtTheRight:
            // Unlike the span, this holds for every cell of the row.
            return row.atTheRight;
        default:
            return {};
        }
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal)
            return {};
        // The section indexes Columns directly and must be below col::Total.
        const ColumnSpec& column = Columns[static_cast<std::size_t>(section)];
        if (role == Qt::DisplayRole)
            return QString::fromUtf8(column.title);
        // Alignment is given for the column as a whole through its header; data() has no answer
        // for this role.
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(
                Qt::Alignment(column.number ? Qt::AlignRight : Qt::AlignLeft));
        return {};
    }

private:
    std::vector<GroupedRow> rows_;
};

} // namespace

// QMarginsF takes left, top, right, bottom, so the wide margin of 20 mm is on the left. A
// landscape A4 sheet of 297 × 210 mm keeps 267 × 190 mm for the table.
QPageLayout BillPageLayout() {
    return {QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(20, 10, 10, 10),
            QPageLayout::Millimeter};
}

// The model lives on this function's stack and is passed by address, so PaintTable must be done
// with it when it returns. Its result is handed back unchanged.
bool PaintBill(QPagedPaintDevice& device, const Bill& bill, const QString& fileName,
               const QDate& date, const PrintProgress& progress, int vatRate,
               const std::optional<Painting>& painting) {
    const GroupedListModel model(GroupedRows(bill, vatRate, painting));
    QString heading = QStringLiteral("Дата: ") + date.toString(QStringLiteral("dd.MM.yyyy"));
    // A bill without a file name is headed by the date alone; otherwise the name goes before it.
    if (!fileName.isEmpty())
        heading = QStringLiteral("Файл: ") + fileName + QStringLiteral("        ") + heading;
    return PaintTable(device, {&model, QStringLiteral("Ведомость металлопроката"), heading},
                      progress);
}

} // namespace tarven
