// CuttingWindow: the groups of the list with their settings, and the solve off the window's thread.
#include "tarven/ui/cutting/cutting_window.h"

#include "tarven/calc/number_text.h"
#include "tarven/ui/cutting/cutting_plan_view.h"
#include "tarven/ui/cutting/cutting_run.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <tuple>

namespace tarven {

namespace {

const QString WindowTitle = QStringLiteral("Раскрой");

// Columns is not a column but their number, so a new column goes before it.
enum Column { ProfileColumn, PiecesColumn, StockColumn, KerfColumn, OffcutColumn, Columns };

// Indexes count from 0 and the user's rows from 1: rows 0 and 4 are shown as "1, 5".
QString Rows(const std::vector<std::size_t>& rows) {
    QStringList numbers;
    for (const std::size_t row : rows)
        numbers << QString::number(row + 1);
    return numbers.join(QStringLiteral(", "));
}

// A whole number of mm from the text; nothing for anything else.
std::optional<cut::Length> Millimetres(const QString& text, bool zeroAllowed) {
    const auto value = TextToNumber(text.trimmed().toStdU16String(), DecimalComma);
    // The range is checked before the cast. With zero allowed, "0" passes and "0,5" fails the
    // floor test; without it both fall below 1. "12,5" is refused either way, since its floor is
    // 12.
    if (!value || *value < (zeroAllowed ? 0 : 1) || *value > 1e9 || std::floor(*value) != *value)
        return std::nullopt;
    return static_cast<cut::Length>(*value);
}

// Made without a parent: the table or the layout the field is put into takes it over.
QLineEdit* NumberField(const QString& name, const QString& text) {
    auto* field = new QLineEdit(text);
    field->setObjectName(name);
    field->setAlignment(Qt::AlignRight);
    return field;
}

} // namespace

// Each entry is text in the form readSettings splits, so "6000; 12000" offers two stock lengths at
// once. The box is editable, which makes these suggestions rather than the full choice.
const QStringList CuttingWindow::OfferedStockLengths{
    QStringLiteral("12000"), QStringLiteral("11700"),        QStringLiteral("9000"),
    QStringLiteral("6000"),  QStringLiteral("11700; 12000"), QStringLiteral("6000; 12000")};

// The rows are grouped once, before any widget is built, and the table, the checks and the jobs
// all work from that one grouping_.
CuttingWindow::CuttingWindow(DesktopServices& services, const Bill& bill,
                             std::vector<std::size_t> rows, AddItems addItems, QWidget* parent)
    : QDialog(parent), services_(services), grouping_(cut::GroupForCutting(bill, rows)),
      addItems_(std::move(addItems)) {
    setObjectName(QStringLiteral("CuttingWindow"));
    setWindowTitle(WindowTitle);

    // An empty selection stands for the whole list, not for nothing to cut.
    QString scope = rows.empty() ? QStringLiteral("Раскрой всей ведомости: ")
                                 : QStringLiteral("Раскрой выделенных строк: ");
    scope += grouping_.groups.empty()
                 ? QStringLiteral("в ней нет профилей и стержней, которые режут из прутков.")
                 : QStringLiteral("профили и стержни по размеру и марке стали.");
    // Rows left out of the groups are named by number, so the user can see why they are not in the
    // table.
    if (!grouping_.notLinear.empty())
        scope +=
            QStringLiteral(" Листы не раскраиваются (строки %1).").arg(Rows(grouping_.notLinear));
    if (!grouping_.notWhole.empty())
        scope += QStringLiteral(" Без длины или с дробным количеством: строки %1.")
                     .arg(Rows(grouping_.notWhole));
    auto* note = new QLabel(scope);
    note->setObjectName(QStringLiteral("CuttingNote"));
    note->setWordWrap(true);

    groups_ = new QTableWidget(0, Columns);
    groups_->setObjectName(QStringLiteral("CuttingGroups"));
    groups_->setHorizontalHeaderLabels(
        {QStringLiteral("Профиль"), QStringLiteral("Деталей"), QStringLiteral("Длины прутков, мм"),
         QStringLiteral("Рез, мм"), QStringLiteral("Деловой остаток от, мм")});
    groups_->verticalHeader()->hide();
    // Rows as tall as the fields in them, each title on one line.
    groups_->setWordWrap(false);
    groups_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Fixed rows take no height from their contents, so it is measured on a throwaway combo box.
    groups_->verticalHeader()->setDefaultSectionSize(QComboBox().sizeHint().height() + 2);
    groups_->setSelectionMode(QAbstractItemView::NoSelection);
    groups_->horizontalHeader()->setSectionResizeMode(ProfileColumn, QHeaderView::Stretch);
    fillGroups();

    timeLimit_ = NumberField(QStringLiteral("TimeLimit"), QStringLiteral("2"));
    timeLimit_->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 16);
    auto* timeLabel = new QLabel(QStringLiteral("Время на группу, с:"));
    timeLabel->setBuddy(timeLimit_);
    solveButton_ = new QPushButton(QStringLiteral("Рассчитать"));
    solveButton_->setObjectName(QStringLiteral("btnSolve"));
    solveButton_->setDefault(true);
    // setSolving shows and hides this button but never enables it, so with no groups it stays
    // disabled for the life of the window.
    solveButton_->setEnabled(!grouping_.groups.empty());
    cancelButton_ = new QPushButton(QStringLiteral("Отмена"));
    cancelButton_->setObjectName(QStringLiteral("btnCancel"));
    progress_ = new QProgressBar;
    progress_->setObjectName(QStringLiteral("CuttingProgress"));
    state_ = new QLabel;
    state_->setObjectName(QStringLiteral("CuttingState"));
    auto* run = new QHBoxLayout;
    run->addWidget(timeLabel);
    run->addWidget(timeLimit_);
    run->addWidget(solveButton_);
    run->addWidget(progress_, 1);
    run->addWidget(cancelButton_);
    run->addWidget(state_, 1);

    view_ = new CuttingPlanView;
    // The view points at the member itself. finish() can therefore assign new plans in place, but
    // has to call setPlans again to have them measured and drawn.
    view_->setPlans(&plans_);
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("CuttingPlanScroll"));
    scroll->setWidget(view_);
    scroll->setWidgetResizable(true);

    printButton_ = new QPushButton(QStringLiteral("Печать…"));
    printButton_->setObjectName(QStringLiteral("btnPrint"));
    pdfButton_ = new QPushButton(QStringLiteral("PDF…"));
    pdfButton_->setObjectName(QStringLiteral("btnPdf"));
    addButton_ = new QPushButton(QStringLiteral("Добавить закупку в ведомость"));
    addButton_->setObjectName(QStringLiteral("btnAddPurchase"));
    auto* close = new QPushButton(QStringLiteral("Закрыть"));
    close->setObjectName(QStringLiteral("btnClose"));
    // Push buttons in a QDialog are auto-default and take Enter while focused. Close opts out, so
    // Enter does not shut the window by accident.
    close->setAutoDefault(false);
    auto* output = new QHBoxLayout;
    output->addWidget(printButton_);
    output->addWidget(pdfButton_);
    output->addWidget(addButton_);
    output->addStretch(1);
    output->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(note);
    layout->addWidget(groups_);
    layout->addLayout(run);
    layout->addWidget(scroll, 1);
    layout->addLayout(output);

    connect(solveButton_, &QPushButton::clicked, this, &CuttingWindow::solve);
    connect(cancelButton_, &QPushButton::clicked, this, &CuttingWindow::cancel);
    connect(printButton_, &QPushButton::clicked, this, &CuttingWindow::printPlan);
    connect(pdfButton_, &QPushButton::clicked, this, &CuttingWindow::savePdf);
    connect(addButton_, &QPushButton::clicked, this, &CuttingWindow::addPurchase);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // Comes after all widgets are made, because it touches the buttons, the table and the time
    // field. With plans_ still empty it leaves the print, PDF and purchase buttons disabled.
    setSolving(false);

    // Tall enough for five groups; a list of fewer leaves no empty rows.
    int tableHeight = groups_->horizontalHeader()->sizeHint().height() + 2 * groups_->frameWidth();
    // Three groups add three row heights; eight add only five, and the table scrolls to the rest.
    for (int row = 0; row < std::min(groups_->rowCount(), 5); ++row)
        tableHeight += groups_->rowHeight(row);
    groups_->setFixedHeight(tableHeight + (groups_->rowCount() > 5 ? 0 : 2));
    resize(fontMetrics().horizontalAdvance(QLatin1Char('0')) * 110, fontMetrics().height() * 42);
}

// Defined where CuttingRun is a complete type. If a solve is still going, destroying run_ cancels
// it and waits for its thread.
CuttingWindow::~CuttingWindow() = default;

// Table row N is always group N of grouping_. readSettings relies on this to pair fields with
// groups, so the table must not be sorted or have rows removed on their own.
void CuttingWindow::fillGroups() {
    const auto& groups = grouping_.groups;
    groups_->setRowCount(static_cast<int>(groups.size()));
    for (int row = 0; row < static_cast<int>(groups.size()); ++row) {
        const cut::ListGroup& group = groups[static_cast<std::size_t>(row)];
        auto* profile = new QTableWidgetItem(GroupTitle(group));
        profile->setToolTip(GroupTitle(group));
        // Enabled alone, without the editable flag, makes the cell read-only.
        profile->setFlags(Qt::ItemIsEnabled);
        groups_->setItem(row, ProfileColumn, profile);
        // The number of pieces, not of distinct lengths: two entries with counts 4 and 6 show as
        // 10.
        std::int64_t pieces = 0;
        for (const cut::Piece& piece : group.pieces)
            pieces += piece.count;
        auto* count = new QTableWidgetItem(QString::number(pieces));
        count->setFlags(Qt::ItemIsEnabled);
        count->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        groups_->setItem(row, PiecesColumn, count);
        // The row number goes into the object names of the fields, so each can be found on its
        // own. readSettings casts by column, so the widget type set here and the cast there must
        // change together.
        auto* stock = new QComboBox;
        stock->setObjectName(QStringLiteral("StockLengths%1").arg(row));
        stock->setEditable(true);
        stock->addItems(OfferedStockLengths);
        // Rebar is rolled to 11,7 m most often, sections to 12 m.
        stock->setCurrentText(group.family == Family::Bar ? QStringLiteral("11700")
                                                          : QStringLiteral("12000"));
        groups_->setCellWidget(row, StockColumn, stock);
        groups_->setCellWidget(row, KerfColumn,
                               NumberField(QStringLiteral("Kerf%1").arg(row), QStringLiteral("3")));
        groups_->setCellWidget(
            row, OffcutColumn,
            NumberField(QStringLiteral("Offcut%1").arg(row), QStringLiteral("500")));
    }
    groups_->resizeColumnsToContents();
    groups_->horizontalHeader()->setSectionResizeMode(ProfileColumn, QHeaderView::Stretch);
}

// Only reports the problem and moves the focus; the caller still has to return by itself.
void CuttingWindow::refuse(QWidget* field, const QString& text) {
    services_.showMessage(text, WindowTitle, DesktopServices::Icon::Critical,
                          DesktopServices::Buttons::Ok);
    field->setFocus();
}

// All or nothing: the first bad field is reported through refuse and ends the reading with no
// value, so the caller needs no message of its own. With every field good there is one job per
// table row, in table order.
std::optional<std::vector<CuttingJob>> CuttingWindow::readSettings() {
    std::vector<CuttingJob> jobs;
    for (int row = 0; row < groups_->rowCount(); ++row) {
        // The job holds its own copy of the group, so the worker thread does not read grouping_.
        CuttingJob job{grouping_.groups[static_cast<std::size_t>(row)], {}};
        auto* stock = qobject_cast<QComboBox*>(groups_->cellWidget(row, StockColumn));
        // A run of semicolons and spaces counts as one separator: "11700; 12000" gives two
        // lengths. A space alone separates too, so "12 000" is read as two entries, not as twelve
        // thousand. A comma does not separate; it is the decimal mark, and "11700,5" is refused as
        // not whole.
        for (const QString& text : stock->currentText().split(
                 QRegularExpression(QStringLiteral("[;\\s]+")), Qt::SkipEmptyParts)) {
            const auto length = Millimetres(text, false);
            if (!length) {
                refuse(stock, QStringLiteral("%1: длины прутков — целые миллиметры через точку "
                                             "с запятой, например «11700; 12000»")
                                  .arg(GroupTitle(job.group)));
                return std::nullopt;
            }
            job.settings.stocks.push_back({*length, {}, {}});
        }
        // Text that is empty or holds only separators never enters the loop above, so it is caught
        // here.
        if (job.settings.stocks.empty()) {
            refuse(stock,
                   QStringLiteral("%1: введите длину прутка, мм").arg(GroupTitle(job.group)));
            return std::nullopt;
        }
        // Both fields follow the same rule, with zero allowed, and differ in column, target and
        // wording. The targets point into job, so it may be moved into the list only after this
        // loop.
        for (const auto& [column, target, what] :
             {std::tuple{KerfColumn, &job.settings.kerf, QStringLiteral("ширина реза")},
              std::tuple{OffcutColumn, &job.settings.shortestOffcut,
                         QStringLiteral("деловой остаток")}}) {
            auto* field = qobject_cast<QLineEdit*>(groups_->cellWidget(row, column));
            const auto length = Millimetres(field->text(), true);
            if (!length) {
                refuse(field, QStringLiteral("%1: %2 — целое число миллиметров, не меньше нуля")
                                  .arg(GroupTitle(job.group), what));
                return std::nullopt;
            }
            *target = *length;
        }
        jobs.push_back(std::move(job));
    }
    return jobs;
}

// Everything that can fail comes first: the time, the fields, then the module. Until all have
// passed the window is not changed, so a refusal leaves the earlier plan and its buttons as they
// were.
void CuttingWindow::solve() {
    const auto seconds = TextToNumber(timeLimit_->text().trimmed().toStdU16String(), DecimalComma);
    // Fractions are accepted: "0,5" becomes 500 milliseconds per group. The limit is for one
    // group, so ten groups at 2 seconds may take about 20.
    if (!seconds || *seconds <= 0 || *seconds > 3600) {
        refuse(timeLimit_,
               QStringLiteral("Время на группу — число секунд больше нуля, не больше часа"));
        return;
    }
    auto jobs = readSettings();
    if (!jobs)
        return;
    // The module is asked for only when a solve is started, so the window opens and shows its
    // groups even if the solver cannot be loaded.
    const auto solver = LoadCuttingSolver(services_.moduleDirectory());
    if (const auto* failure = std::get_if<QString>(&solver)) {
        services_.showMessage(*failure, WindowTitle, DesktopServices::Icon::Critical,
                              DesktopServices::Buttons::Ok);
        return;
    }
    // The group count is taken before the jobs are moved into the run below. showProgress later
    // reads it back as the bar's maximum.
    progress_->setRange(0, static_cast<int>(jobs->size()));
    progress_->setValue(0);
    progress_->setFormat(QStringLiteral("Группа 1 из %1").arg(jobs->size()));
    state_->clear();
    run_ = std::make_unique<CuttingRun>(std::get<const cut::SolverModule*>(solver)->solve,
                                        std::move(*jobs),
                                        std::chrono::milliseconds(std::llround(*seconds * 1000)));
    // The worker is already running by now, but no report is missed: reports are queued to this
    // thread and delivered only after control returns to its event loop.
    connect(run_.get(), &CuttingRun::progressed, this, &CuttingWindow::showProgress);
    connect(run_.get(), &CuttingRun::finished, this, &CuttingWindow::finish);
    setSolving(true);
}

// The index of the current group equals the number of groups done before it. In a list of three,
// group 1 sets the bar to 1 and the text to "2 из 3".
void CuttingWindow::showProgress(int group, qint64 best, qint64 bound) {
    progress_->setValue(group);
    progress_->setFormat(
        QStringLiteral("Группа %1 из %2").arg(group + 1).arg(progress_->maximum()));
    // Without a positive best value the text is cleared, so numbers from the group before do not
    // linger.
    state_->setText(best > 0
                        ? QStringLiteral("лучший план %1, нижняя граница %2").arg(best).arg(bound)
                        : QString());
}

void CuttingWindow::cancel() {
    // Destroying the run sets its cancel flag and joins the thread, so the window waits here until
    // the solver returns. Reports still queued are dropped with the object. plans_ is not touched,
    // so the last finished plan stays on view.
    run_.reset();
    setSolving(false);
    state_->setText(QStringLiteral("Раскрой отменён"));
}

void CuttingWindow::finish(const std::vector<GroupPlan>& plans) {
    // Filled in before setPlans, which measures it, and before setSolving, which looks in it for a
    // plan to decide on the output buttons.
    plans_ = plans;
    run_.reset();
    view_->setPlans(&plans_);
    setSolving(false);
    state_->clear();
}

// The one switch between the idle and the solving look. Settings are locked during a solve, so the
// fields keep showing what the running jobs were made from.
void CuttingWindow::setSolving(bool solving) {
    solveButton_->setVisible(!solving);
    progress_->setVisible(solving);
    cancelButton_->setVisible(solving);
    groups_->setEnabled(!solving);
    timeLimit_->setEnabled(!solving);
    // One solved group is enough: with two errors and one plan the output buttons are still
    // enabled. During a solve they are off even if an earlier plan is on view.
    const bool planned =
        !solving && std::any_of(plans_.begin(), plans_.end(), [](const GroupPlan& p) {
            return std::holds_alternative<cut::Plan>(p.outcome);
        });
    for (QPushButton* button : {printButton_, pdfButton_, addButton_})
        button->setEnabled(planned);
}

} // namespace tarven
