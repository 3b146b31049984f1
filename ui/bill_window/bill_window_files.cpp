// The list's files: the working list, Новая, Открыть, Сохранить, Excel, print and PDF.
#include "tarven/bill/bill_file.h"
#include "tarven/ui/bill_window/bill_print.h"
#include "tarven/ui/bill_window/bill_window.h"
#include "tarven/ui/bill_window/metal_schedule_print.h"
#include "tarven/ui/bill_window/painting_dialog.h"
#include "tarven/ui/bill_window/workbook_module.h"
#include "tarven/ui/common/control_text.h"
#include "tarven/ui/common/long_work.h"
#include "tarven/ui/common/read_file.h"
#include "tarven/ui/common/save_file.h"
#include "tarven/ui/common/wait_cursor.h"

#include <QBuffer>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPdfWriter>
#include <QProgressBar>
#include <QStackedWidget>
#include <QTableView>
#include <QTimer>
#include <utility>

namespace tarven {

namespace {

const QString ListFilter = QStringLiteral("Ведомость (*.csv)");
const QString WindowTitle = QStringLiteral("Ведомость металлопроката");

std::string_view View(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// A name typed without its extension gets it.
QString WithSuffix(QString path, const QString& suffix) {
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += suffix;
    return path;
}

} // namespace

void BillWindow::finishLoading() {
    if (!load_)
        return;
    takeLoadedList();
    updateTitle();
    showTotals();
    enableCommands(true);
    updateActions();
    connect(&model_, &BillModel::changed, this, &BillWindow::listChanged);
    // Added while the list was read: after its items, each a step of the history.
    for (BillItem& item : std::exchange(addedWhileLoading_, {}))
        addItem(std::move(item));
}

// The list read, in place of the page of its progress.
void BillWindow::takeLoadedList() {
    auto loaded = [this] {
        const WaitCursor wait;
        return load_->take();
    }();
    load_.reset();
    delete loadPoll_;
    loadPoll_ = nullptr;
    working_ = std::move(loaded.file);
    pages_->setCurrentIndex(0);
    // What the working list holds is on disk already: it is not written again.
    restoreWorkingList(std::move(loaded.restored));
}

// The program ends before the list it was reading is shown: the list is
// taken as it would have been shown (a newer copy offered, each item added
// taking the element before it), and written with the items added meanwhile
// after it.
void BillWindow::keepAddedWhileLoading() {
    if (!load_ || addedWhileLoading_.empty())
        return;
    takeLoadedList();
    for (BillItem& item : std::exchange(addedWhileLoading_, {}))
        appendItem(std::move(item));
    // On disk once the file is closed, as every save; no window is left to
    // tell a failure in, and the list read stays as it was then.
    (void)working_->save(model_.bill());
}

void BillWindow::showLoadProgress() {
    if (load_)
        loadProgress_->setValue(load_->permille());
}

// While the list loads, no command may change, save or show it.
void BillWindow::enableCommands(bool enabled) {
    for (QAction* action :
         {newAction_,       openAction_,      saveAction_,    saveAsAction_,      exportAction_,
          printAction_,     pdfAction_,       copyAction_,    deleteAction_,      upAction_,
          downAction_,      priceAction_,     cuttingAction_, elementAction_,     gradeAction_,
          vatAction_,       printSpecAction_, pdfSpecAction_, thousandthsAction_, weldAction_,
          sheetSizesAction_})
        action->setEnabled(enabled);
}

void BillWindow::restoreWorkingList(std::variant<RestoredList, SetAsideList> restored) {
    working_->onCommitted(
        this, [this](const std::optional<QString>& error) { TellWorkingFailure(error); });
    if (working_->sharedWithAnother())
        tell(QStringLiteral("Ведомость уже открыта в другом окне программы. Это окно ведёт свою "
                            "рабочую ведомость:\n%1")
                 .arg(working_->path()));
    if (auto* aside = std::get_if<SetAsideList>(&restored)) {
        const QString where =
            aside->movedTo.isEmpty()
                ? QStringLiteral("Файл оставлен на месте, и изменения ведомости в него не "
                                 "записываются:\n") +
                      working_->path()
                : QStringLiteral("Файл сохранён под именем:\n") + aside->movedTo;
        showError(QStringLiteral("Не удалось прочитать рабочую ведомость: %1\n%2\nВедомость "
                                 "начата заново.")
                      .arg(aside->reason, where));
        workingFailed_ = aside->movedTo.isEmpty();
        restoreNewerCopy(std::move(aside->newer));
        return;
    }
    auto& list = std::get<RestoredList>(restored);
    const bool unsaved = list.fileName.isEmpty() ? !list.bill.empty() : !list.savedAsIs;
    fileName_ = list.fileName;
    model_.replaceBill(std::move(list.bill));
    if (unsaved)
        model_.history().resetClean();
    if (!list.summary.isEmpty()) {
        QString told = list.summary;
        if (!list.keptAs.isEmpty())
            told += QStringLiteral("\nРабочая ведомость в прежнем виде сохранена под именем:\n") +
                    list.keptAs;
        tell(told);
        writeWorkingList();
    }
    restoreNewerCopy(std::move(list.newer));
}

// A save cut short left a complete list newer than the working list.
void BillWindow::restoreNewerCopy(std::optional<NewerCopy> newer) {
    if (!newer)
        return;
    const auto answer = services_.showMessage(
        QStringLiteral("Найдена более новая копия рабочей ведомости (строк: %1, записана %2): "
                       "её запись была прервана. Открыть её?")
            .arg(newer->bill.size())
            .arg(QLocale(QLocale::Russian).toString(newer->written, QLocale::ShortFormat)),
        WindowTitle, DesktopServices::Icon::Question, DesktopServices::Buttons::YesNo);
    if (answer != DesktopServices::Answer::Yes)
        return;
    model_.replaceBill(std::move(newer->bill));
    model_.history().resetClean();
}

void BillWindow::writeWorkingList() {
    if (const auto error = working_->save(model_.bill()))
        TellWorkingFailure(error);
}

// The items added while the list was read are written too before the end.
bool BillWindow::finishSaving() {
    finishLoading();
    return working_->finishSaving() && !workingFailed_;
}

bool BillWindow::confirmEnd() {
    if (finishSaving())
        return true;
    switch (services_.showMessage(
        QStringLiteral("Рабочая копия ведомости не записана. Сохранить ведомость в файл?"),
        WindowTitle, DesktopServices::Icon::Question, DesktopServices::Buttons::YesNoCancel)) {
    case DesktopServices::Answer::Yes:
        return save();
    case DesktopServices::Answer::No:
        return true;
    default:
        return false;
    }
}

// Told once, until the working list is written again.
void BillWindow::TellWorkingFailure(const std::optional<QString>& error) {
    if (!error) {
        workingFailed_ = false;
        return;
    }
    if (!workingFailed_)
        showError(QStringLiteral("Не удалось записать рабочую копию ведомости:\n%1\n%2\n"
                                 "Сохраните ведомость в файл, чтобы не потерять изменения.")
                      .arg(working_->path(), *error));
    workingFailed_ = true;
}

void BillWindow::SetFileName(const QString& path) {
    fileName_ = path;
    TellWorkingFailure(working_->saveFileName(path));
    updateTitle();
}

bool BillWindow::ConfirmDiscard() {
    if (model_.history().isClean())
        return true;
    switch (services_.showMessage(
        QStringLiteral("Сохранить изменения?"), QStringLiteral("Ведомость металлопроката"),
        DesktopServices::Icon::Question, DesktopServices::Buttons::YesNoCancel)) {
    case DesktopServices::Answer::Yes:
        return save();
    case DesktopServices::Answer::No:
        return true;
    default:
        return false;
    }
}

void BillWindow::newList() {
    if (!ConfirmDiscard())
        return;
    model_.replaceBill({});
    SetFileName({});
}

void BillWindow::openList() {
    if (!ConfirmDiscard())
        return;
    const QString path =
        services_.openFileName(QStringLiteral("Открыть ведомость"), fileName_, ListFilter);
    if (path.isEmpty())
        return;
    std::optional<LongWork> work(std::in_place, QStringLiteral("Чтение ведомости…"), this);
    const auto bytes = ReadRegularFile(path, MaxListFileBytes);
    if (const auto* reason = std::get_if<QString>(&bytes)) {
        work.reset();
        showError(QStringLiteral("Не удалось открыть файл:\n%1\n%2").arg(path, *reason));
        return;
    }
    const std::string_view file = View(std::get<QByteArray>(bytes));
    auto read = ReadBillFile(
        file, [&work, &file](std::size_t done) { return work->step(done, file.size()); });
    work.reset();
    // A line that makes no item keeps the file from being opened: saved
    // again, the file would lose it.
    auto* loaded = std::get_if<LoadedBill>(&read);
    // Cancelled: the list stays as it was.
    if (loaded && loaded->stopped)
        return;
    const BillFileError* error = std::get_if<BillFileError>(&read);
    if (loaded && !loaded->skippedLines.empty())
        error = &loaded->skippedLines.front();
    if (error) {
        showError(QStringLiteral("Файл не открыт:\n%1\n%2")
                      .arg(path, ToQString(BillFileErrorText(*error))));
        return;
    }
    const QString summary = ToQString(LoadSummaryText(*loaded));
    model_.replaceBill(std::move(loaded->bill));
    SetFileName(path);
    if (!summary.isEmpty()) {
        // The file holds other masses or fields than the list now shows.
        model_.history().resetClean();
        tell(summary);
    }
}

bool BillWindow::save() {
    if (fileName_.isEmpty())
        return saveAs();
    if (!WriteListFile(fileName_))
        return false;
    model_.history().setClean();
    return true;
}

bool BillWindow::saveAs() {
    const QString path = WithSuffix(services_.saveFileName(QStringLiteral("Сохранить ведомость"),
                                                           SuggestedPath(".csv"), ListFilter),
                                    QStringLiteral(".csv"));
    if (path.isEmpty() || !WriteListFile(path))
        return false;
    SetFileName(path);
    model_.history().setClean();
    return true;
}

bool BillWindow::WriteListFile(const QString& path) {
    std::optional<QString> error;
    {
        const WaitCursor wait;
        const std::string bytes = WriteBillFile(model_.bill());
        error = SaveFile(path, QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    }
    if (error) {
        showError(QStringLiteral("Не удалось сохранить файл:\n%1\n%2").arg(path, *error));
        return false;
    }
    return true;
}

// Beside the list's file and named after it; a bare name, for the documents
// folder, when the list has no file.
QString BillWindow::SuggestedPath(const QString& suffix) const {
    if (fileName_.isEmpty())
        return QStringLiteral("Ведомость") + suffix;
    const QFileInfo file(fileName_);
    return file.dir().filePath(file.completeBaseName() + suffix);
}

void BillWindow::exportWorkbook() {
    // Before the file is asked for, so that none is chosen in vain.
    const auto workbook = LoadWorkbookModule(services_.moduleDirectory());
    if (const auto* failure = std::get_if<QString>(&workbook)) {
        showError(*failure);
        return;
    }
    const QString path =
        WithSuffix(services_.saveFileName(QStringLiteral("Экспорт в Excel"), SuggestedPath(".xlsx"),
                                          QStringLiteral("Книга Excel (*.xlsx)")),
                   QStringLiteral(".xlsx"));
    if (path.isEmpty())
        return;
    std::optional<QString> error;
    {
        LongWork work(QStringLiteral("Экспорт в Excel…"), this);
        WorkbookOptions options;
        options.fileName = fileName_.isEmpty() ? QString() : QFileInfo(fileName_).fileName();
        options.date = QDate::currentDate();
        options.vatRate = vatRate_;
        options.schedule = metalScheduleOptions();
        options.painting = DocumentPainting(model_.bill().totals().all);
        // Summed here, so that the writer on its own thread only reads the list.
        (void)model_.bill().totals();
        work.runAside([&](const WorkProgress& progress) {
            options.progress = progress;
            error = std::get<const WorkbookModule*>(workbook)->write(model_.bill(), path, options,
                                                                     SheetRowLimit);
        });
    }
    // Cancelled, nothing is written, and that needs no message.
    if (error && !error->isEmpty())
        showError(QStringLiteral("Не удалось сохранить файл:\n%1\n%2").arg(path, *error));
}

BillWindow::PagePainter BillWindow::listPages() const {
    // Worked out here, from the settings, before the pages are painted.
    return [this, painting = DocumentPainting(model_.bill().totals().all)](
               QPagedPaintDevice& device, const QString& name, const QDate& today,
               const PrintProgress& progress) {
        return PaintBill(device, model_.bill(), name, today, progress, vatRate_, painting);
    };
}

BillWindow::PagePainter BillWindow::metalSchedulePages() const {
    return [this](QPagedPaintDevice& device, const QString& name, const QDate& today,
                  const PrintProgress& progress) {
        return PaintMetalSchedule(device, metalSchedule(), name, today, progress);
    };
}

void BillWindow::printList() {
    printPages(listPages());
}

void BillWindow::printMetalSchedule() {
    printPages(metalSchedulePages());
}

void BillWindow::printPages(const PagePainter& paint) {
    const QString name = fileName_.isEmpty() ? QString() : QFileInfo(fileName_).fileName();
    const QDate today = QDate::currentDate();
    services_.print(BillPageLayout(), [&](QPagedPaintDevice& device) {
        LongWork work(QStringLiteral("Подготовка страниц…"));
        return paint(device, name, today, work.progress());
    });
}

void BillWindow::savePdf() {
    savePdfOf(QStringLiteral("Ведомость металлопроката"), listPages());
}

void BillWindow::saveMetalSchedulePdf() {
    savePdfOf(QStringLiteral("Спецификация металлопроката"), metalSchedulePages());
}

void BillWindow::savePdfOf(const QString& title, const PagePainter& paint) {
    const QString path =
        WithSuffix(services_.saveFileName(QStringLiteral("Сохранить в PDF"), SuggestedPath(".pdf"),
                                          QStringLiteral("Документ PDF (*.pdf)")),
                   QStringLiteral(".pdf"));
    if (path.isEmpty())
        return;
    std::optional<QString> error;
    {
        LongWork work(QStringLiteral("Сохранение в PDF…"), this);
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        bool whole = false;
        {
            QPdfWriter writer(&pdf);
            writer.setTitle(title);
            writer.setCreator(QStringLiteral("TARVEN"));
            writer.setPageLayout(BillPageLayout());
            whole = paint(writer, fileName_.isEmpty() ? QString() : QFileInfo(fileName_).fileName(),
                          QDate::currentDate(), work.progress());
        }
        // Cancelled, nothing is written: a file of that name stays as it was.
        if (!whole)
            return;
        error = SaveFile(path, pdf.data());
    }
    if (error)
        showError(QStringLiteral("Не удалось сохранить файл:\n%1\n%2").arg(path, *error));
}

MetalSchedule BillWindow::metalSchedule() const {
    return MakeMetalSchedule(model_.bill(), metalScheduleOptions());
}

MetalScheduleOptions BillWindow::metalScheduleOptions() const {
    MetalScheduleOptions options;
    options.tonneDecimals = thousandthsAction_->isChecked() ? 3 : 2;
    options.weldMetal = weldAction_->isChecked();
    options.sheetDimensions = sheetSizesAction_->isChecked();
    for (const Offer& grade : grades_) {
        if (!grade.note.isEmpty())
            options.gradeStandards.emplace(ToText(grade.text), ToText(grade.note));
    }
    return options;
}

} // namespace tarven
