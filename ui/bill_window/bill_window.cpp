// BillWindow: the table of items over the totals, the actions in menus and on the toolbar.
#include "tarven/ui/bill_window/bill_window.h"

#include "tarven/bill/price.h"
#include "tarven/ui/bill_window/bill_columns.h"
#include "tarven/ui/bill_window/bill_offering_delegate.h"
#include "tarven/ui/bill_window/bill_totals_view.h"
#include "tarven/ui/common/pictures.h"
#include "tarven/ui/common/window_place.h"

#include <QAction>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QUndoStack>
#include <QVBoxLayout>
#include <chrono>
#include <utility>
#include <variant>

namespace tarven {

namespace {

// Builds the window around one list model and keeps the totals, title and commands in step with
// it. The constructor makes the table and totals, then the actions, then the menus that use them;
// after that it either takes the list at once or shows a progress page and polls the load, and
// items added meanwhile wait in a queue. Commands run handlers that change the model or ask the
// user through the desktop services. listChanged writes the working list and refreshes what is
// derived from it, while a new selection refreshes only the commands and the painting.
const QString WindowTitle = QStringLiteral("Ведомость металлопроката");

// A command's keys: the desktop's for a standard command, or keys of its own.
using Keys = std::variant<QKeySequence, QKeySequence::StandardKey>;

// How often the progress of a long list's load is shown.
constexpr std::chrono::milliseconds LoadProgressPeriod{100};

// «Загрузка…» over a bar of the progress, centred where the table will be.
QWidget* MakeLoadPage(QProgressBar*& bar) {
    // The page is returned without a parent, for the stack of pages to own; the label and the bar
    // become its children when the layout takes them. The bar is also handed out through the
    // reference, so that the window can move it later.
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    auto* label = new QLabel(QStringLiteral("Загрузка…"));
    label->setAlignment(Qt::AlignCenter);
    bar = new QProgressBar;
    bar->setObjectName(QStringLiteral("LoadProgress"));
    // A thousand steps, so the bar can move by a tenth of a percent: a quarter done is 250.
    bar->setRange(0, 1000);
    bar->setTextVisible(false);
    // Forty average characters wide, so the bar grows with the font: 7 pixels a character make
    // 280.
    bar->setFixedWidth(bar->fontMetrics().averageCharWidth() * 40);
    column->addStretch();
    column->addWidget(label);
    column->addWidget(bar, 0, Qt::AlignHCenter);
    column->addStretch();
    return page;
}

// Settings are found again by these names: after a renaming, a user's stored choice would no
// longer be read and the default would take its place.
const QString VatRateKey = QStringLiteral("bill/vatRate");
const QString ThousandthsKey = QStringLiteral("bill/scheduleThousandths");
const QString WeldKey = QStringLiteral("bill/scheduleWeldMetal");
const QString SheetSizesKey = QStringLiteral("bill/scheduleSheetSizes");
// The refusal in askVatRate spells this limit out in its text, so the two must change together.
constexpr int HighestVatRate = 99;

} // namespace

// The null load makes the other constructor create one of its own, not started, and so take the
// list before it returns.
BillWindow::BillWindow(DesktopServices& services, QWidget* parent)
    : BillWindow(services, nullptr, parent) {}

BillWindow::BillWindow(DesktopServices& services, std::unique_ptr<WorkingListLoad> load,
                       QWidget* parent)
    : QMainWindow(parent), services_(services), load_(std::move(load)),
      grades_(ReadSteelGrades(services.programDirectory())) {
    // From here on load_ is never null, which the lines below and loading in general rely on.
    if (!load_)
        load_ = std::make_unique<WorkingListLoad>(services.userDataDirectory(), nullptr, nullptr);
    // A load not started is the window's to wait for: its list is read beside
    // the making of the window and taken once the window is made.
    const bool readHere = !load_->started();
    if (readHere && load_->holdsList())
        load_->readAlongside();
    setObjectName(QStringLiteral("BillWindow"));
    setWindowIcon(ProgramIcon());
    // The main window is the program: closing it ends the program, this
    // window or not, and the working list keeps what was in it.
    setAttribute(Qt::WA_QuitOnClose, false);

    // The model is set before anything asks for selectionModel(): setting a model gives the table
    // a new selection model, and connections made to an earlier one would not follow.
    table_ = new QTableView;
    table_->setObjectName(QStringLiteral("BillTable"));
    table_->setModel(&model_);
    // SelectedRows reads each selected range as whole rows, which holds only with this behaviour.
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    // A view does not own its delegates, so each one gets the table as parent to be deleted with
    // it. This one serves the columns that get no delegate of their own below.
    table_->setItemDelegate(new MeasureOnceDelegate(table_));
    table_->setItemDelegateForColumn(
        static_cast<int>(ColumnIndex(BillColumn::SteelGrade)),
        new OfferingDelegate([this] { return grades_; }, QStringLiteral("GradeCompleter"), table_));
    table_->setItemDelegateForColumn(static_cast<int>(ColumnIndex(BillColumn::Element)),
                                     new OfferingDelegate(
                                         [this] {
                                             // The model is asked at each call, so elements that
                                             // came into the list after the window was made are
                                             // offered too.
                                             std::vector<Offer> offers;
                                             for (QString& element : model_.elements())
                                                 offers.push_back({std::move(element), {}});
                                             return offers;
                                         },
                                         QStringLiteral("ElementCompleter"), table_));
    table_->setItemDelegateForColumn(static_cast<int>(ColumnIndex(BillColumn::PriceUnit)),
                                     new PriceUnitDelegate(table_));
    table_->verticalHeader()->hide();
    // Rows of one height: scrolling through thousands measures nothing.
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The height follows the font: with a font 16 pixels high a row takes 24. leastUsefulSize
    // counts in the same unit.
    table_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    table_->setWordWrap(false);
    // Tab leaves the table for the totals, as between any two controls;
    // the arrow keys move from cell to cell.
    table_->setTabKeyNavigation(false);
    // Widths follow every change of the list, whatever made it.
    auto* columns = new BillColumns(*table_);
    connect(&model_, &BillModel::changed, columns, &BillColumns::fit);

    totals_ = MakeTotalsView(nullptr);
    // Read before the list can be taken, because showTotals passes the rate on with every refresh.
    vatRate_ = QSettings().value(VatRateKey, DefaultVatRate).toInt();

    auto* split = new QSplitter(Qt::Vertical);
    split->addWidget(table_);
    split->addWidget(totals_);
    // Of height the window gains, about two thirds go to the table and one third to the totals.
    // Neither can be dragged shut, as collapsing is switched off.
    split->setStretchFactor(0, 2);
    split->setStretchFactor(1, 1);
    split->setChildrenCollapsible(false);
    pages_ = new QStackedWidget;
    // The order of adding gives the page numbers: 0 is the table with its totals, 1 is the
    // progress page, the one chosen by number below while a load runs.
    pages_->addWidget(split);
    pages_->addWidget(MakeLoadPage(loadProgress_));
    setCentralWidget(pages_);

    // The menus and the toolbar take the action pointers, and enabling commands uses them too, so
    // the actions must exist before any of that.
    buildActions();
    buildMenusAndToolBar();
    // Three cases meet here. A load this window reads itself is taken now, and so is one that was
    // started earlier and has already ended. Only one still running gets the progress page, with
    // the commands switched off and a timer that looks at it every 100 ms.
    if (readHere || load_->finished()) {
        finishLoading();
    } else {
        pages_->setCurrentIndex(1);
        enableCommands(false);
        updateTitle();
        loadPoll_ = new QTimer(this);
        connect(loadPoll_, &QTimer::timeout, this, &BillWindow::showLoadProgress);
        loadPoll_->start(LoadProgressPeriod);
    }

    connect(&model_, &BillModel::editRefused, this, &BillWindow::refuseEdit);
    connect(&model_.history(), &QUndoStack::cleanChanged, this, &BillWindow::updateTitle);
    connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &BillWindow::updateActions);
    connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &BillWindow::refreshPainting);

    // Wide enough for every column at the usual font, never beyond the screen.
    resize(QSize(1320, 720).boundedTo(screen()->availableGeometry().size() * 9 / 10));
}

// The history tells its end as a change of state, when the window's other
// members are gone already.
BillWindow::~BillWindow() {
    // After this body the base class hides a window still on screen, but by then the call no
    // longer reaches the hideEvent of this class. The place is therefore kept here for a visible
    // window; a hidden one had it kept when it was hidden.
    QObject::disconnect(&model_.history(), nullptr, this, nullptr);
    keepAddedWhileLoading();
    if (isVisible())
        KeepWindowPlace(*this, QLatin1StringView(PlaceKey));
}

void BillWindow::hideEvent(QHideEvent* event) {
    QMainWindow::hideEvent(event);
    KeepWindowPlace(*this, QLatin1StringView(PlaceKey));
}

QSize BillWindow::leastUsefulSize() const {
    // The bars and the header, four rows, and the totals' header and «Всего».
    constexpr int Rows = 11;
    // With characters 7 pixels wide on average and rows of 24 pixels, this is 7 times
    // LeastUsefulCharacters by 264. It reads the row height from the table, so the constructor
    // must have set that first.
    return {BillColumns::LeastUsefulCharacters * fontMetrics().averageCharWidth(),
            Rows * table_->verticalHeader()->defaultSectionSize()};
}

void BillWindow::buildActions() {
    using SP = QStyle::StandardPixmap;
    // The keys are the desktop's own for the command where it has one.
    const auto dress = [this](QAction* action, const char* name, const Keys& keys,
                              QStyle::StandardPixmap fallback, const char* theme) {
        action->setObjectName(QLatin1StringView(name));
        // A standard key brings all the combinations the desktop has for it, hence the plural
        // call. Commands made with {} hold an empty QKeySequence, the first alternative of Keys,
        // and so get no shortcut; changing the order of the alternatives would change what {}
        // means.
        if (const auto* standard = std::get_if<QKeySequence::StandardKey>(&keys))
            action->setShortcuts(*standard);
        else
            action->setShortcut(std::get<QKeySequence>(keys));
        // With no theme name the action is left without a picture and the fallback is not looked
        // at.
        if (theme) {
            // As QIcon::fromTheme with a fallback, but the style's own
            // pictures are read only where the desktop has none.
            QIcon icon = QIcon::fromTheme(QLatin1StringView(theme));
            // A theme can return an icon that is not null yet has no picture in any size, so both
            // are checked.
            if (icon.isNull() || icon.availableSizes().isEmpty())
                icon = style()->standardIcon(fallback);
            action->setIcon(icon);
        }
        return action;
    };
    // Adds the connection to what dress does. The handler may be a member of the window or a
    // lambda; with the window as receiver, neither is called after it is gone.
    const auto make = [this, dress](const char* name, const QString& text, const Keys& keys,
                                    QStyle::StandardPixmap fallback, const char* theme,
                                    auto handler) {
        auto* action = dress(new QAction(text, this), name, keys, fallback, theme);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    newAction_ = make("actNew", QStringLiteral("&Новая"), QKeySequence::New, SP::SP_FileIcon,
                      "document-new", &BillWindow::newList);
    openAction_ = make("actOpen", QStringLiteral("&Открыть…"), QKeySequence::Open,
                       SP::SP_DialogOpenButton, "document-open", &BillWindow::openList);
    saveAction_ = make("actSave", QStringLiteral("&Сохранить"), QKeySequence::Save,
                       SP::SP_DialogSaveButton, "document-save", &BillWindow::save);
    saveAsAction_ = make("actSaveAs", QStringLiteral("Сохранить &как…"),
                         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), SP::SP_DialogSaveButton,
                         nullptr, &BillWindow::saveAs);
    exportAction_ =
        make("actExport", QStringLiteral("&Экспорт в Excel…"), {}, SP::SP_FileDialogDetailedView,
             "x-office-spreadsheet", &BillWindow::exportWorkbook);
    printAction_ = make("actPrint", QStringLiteral("&Печать…"), QKeySequence::Print,
                        SP::SP_FileDialogContentsView, "document-print", &BillWindow::printList);
    pdfAction_ = make("actPdf", QStringLiteral("Сохранить &в PDF…"), {}, SP::SP_FileIcon, nullptr,
                      &BillWindow::savePdf);
    // The history's own actions, enabled while there is a step to take, and
    // naming it: «Отменить Вверх».
    undoAction_ = dress(model_.history().createUndoAction(this, QStringLiteral("&Отменить")),
                        "actUndo", QKeySequence::Undo, SP::SP_ArrowBack, "edit-undo");
    redoAction_ = dress(model_.history().createRedoAction(this, QStringLiteral("&Повторить")),
                        "actRedo", QKeySequence::Redo, SP::SP_ArrowForward, "edit-redo");
    copyAction_ = make("actCopy", QStringLiteral("&Копировать"), QKeySequence::Copy,
                       SP::SP_FileIcon, nullptr, &BillWindow::copySelected);
    // Set after make, which was given no theme name and so set no picture.
    copyAction_->setIcon(CopyIcon());
    deleteAction_ = make("actDelete", QStringLiteral("&Удалить"), QKeySequence::Delete,
                         SP::SP_TrashIcon, "edit-delete", &BillWindow::removeSelected);
    // The step is added to the row numbers: -1 takes the selected rows one up, 1 one down. When
    // the model refuses the move, moveSelected leaves the selection as it was.
    upAction_ = make("actUp", QStringLiteral("&Вверх"), QKeySequence(Qt::CTRL | Qt::Key_Up),
                     SP::SP_ArrowUp, "go-up", [this] { moveSelected(-1); });
    downAction_ = make("actDown", QStringLiteral("Вни&з"), QKeySequence(Qt::CTRL | Qt::Key_Down),
                       SP::SP_ArrowDown, "go-down", [this] { moveSelected(1); });
    priceAction_ = make(
        "actPrice", QStringLiteral("&Цена для выделенных…"), {}, SP::SP_FileIcon, nullptr, [this] {
            // The %1 in the prompt becomes the number of selected rows, so three rows ask with
            // «(3)». The same handler serves price, element and grade; only the column and the
            // words differ.
            setForSelected(BillColumn::Price, QStringLiteral("Цена для выделенных"),
                           QStringLiteral("Цена, руб., для выделенных строк (%1), например "
                                          "«85 000» или «85 000,50»; пусто — без цены:"));
        });
    elementAction_ =
        make("actElement", QStringLiteral("&Элемент для выделенных…"), {}, SP::SP_FileIcon, nullptr,
             [this] {
                 setForSelected(BillColumn::Element, QStringLiteral("Элемент для выделенных"),
                                QStringLiteral("Элемент конструкции для выделенных "
                                               "строк (%1), например «Колонны»:"));
             });
    gradeAction_ = make(
        "actGrade", QStringLiteral("&Марка для выделенных…"), {}, SP::SP_FileIcon, nullptr, [this] {
            setForSelected(BillColumn::SteelGrade, QStringLiteral("Марка для выделенных"),
                           QStringLiteral("Марка стали для выделенных строк (%1):"));
        });
    printSpecAction_ =
        make("actPrintSpec", QStringLiteral("Пе&чать спецификации…"), {},
             SP::SP_FileDialogContentsView, nullptr, &BillWindow::printMetalSchedule);
    pdfSpecAction_ = make("actPdfSpec", QStringLiteral("Спе&цификация в PDF…"), {}, SP::SP_FileIcon,
                          nullptr, &BillWindow::saveMetalSchedulePdf);
    // This and the next two are switches: triggering them runs an empty handler, and what counts
    // is their checked state, stored by the loop below.
    thousandthsAction_ =
        make("actSpecThousandths", QStringLiteral("&Масса в спецификации до 0,001 т"), {},
             SP::SP_FileIcon, nullptr, [] {});
    weldAction_ =
        make("actSpecWeld", QStringLiteral("Масса нап&лавленного металла 1 % в спецификации"), {},
             SP::SP_FileIcon, nullptr, [] {});
    sheetSizesAction_ = make("actSpecSheetSizes",
                             QStringLiteral("Лист в спецификации с &размерами (—10x1500x3000)"), {},
                             SP::SP_FileIcon, nullptr, [] {});
    // The schedule's options stay as the user left them, from one run to the next.
    for (const auto& [option, key] :
         {std::pair{thousandthsAction_, ThousandthsKey}, std::pair{weldAction_, WeldKey},
          std::pair{sheetSizesAction_, SheetSizesKey}}) {
        option->setCheckable(true);
        // The stored state is set before the connection is made, so reading it does not write it
        // straight back. The lambda copies the key, because the list of pairs it comes from is
        // gone after the loop.
        option->setChecked(QSettings().value(key, false).toBool());
        connect(option, &QAction::toggled, this, [key](bool on) { QSettings().setValue(key, on); });
    }
    vatAction_ = make("actVat", QStringLiteral("&Ставка НДС…"), {}, SP::SP_FileIcon, nullptr,
                      &BillWindow::askVatRate);
    cuttingAction_ = make("actCutting", QStringLiteral("&Раскрой…"), {}, SP::SP_FileIcon, nullptr,
                          &BillWindow::openCutting);
    paintAction_ = make("actPaint", QStringLiteral("Окр&аска…"), {}, SP::SP_FileIcon, nullptr,
                        &BillWindow::openPainting);
    // Ctrl+Tab goes back and forth between the two windows, as between the
    // documents of an editor; the main window answers it and F9 alike.
    mainWindowAction_ =
        make("actMainWindow", QStringLiteral("&Главное окно"), QKeySequence(Qt::CTRL | Qt::Key_Tab),
             SP::SP_FileIcon, nullptr, &BillWindow::mainWindowWanted);
    // Replaces the single shortcut given to make. With Shift held, Qt reports the Tab key as
    // Key_Backtab, so the way back has to be named by that key.
    mainWindowAction_->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Tab),
                                     QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab)});
}

void BillWindow::buildMenusAndToolBar() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&Файл"));
    file->setObjectName(QStringLiteral("mnuBillFile"));
    // The same action objects go into the menus and onto the toolbar, so enabling, checking or
    // renaming one shows in both places.
    file->addActions({newAction_, openAction_, saveAction_, saveAsAction_});
    file->addSeparator();
    file->addAction(exportAction_);
    file->addSeparator();
    file->addActions({printAction_, pdfAction_});
    file->addSeparator();
    file->addActions(
        {printSpecAction_, pdfSpecAction_, thousandthsAction_, weldAction_, sheetSizesAction_});

    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Правка"));
    edit->setObjectName(QStringLiteral("mnuBillEdit"));
    edit->addActions({undoAction_, redoAction_});
    edit->addSeparator();
    edit->addActions({copyAction_, deleteAction_});
    edit->addSeparator();
    edit->addActions({upAction_, downAction_});
    edit->addSeparator();
    edit->addActions({priceAction_, elementAction_, gradeAction_});
    edit->addSeparator();
    edit->addAction(vatAction_);
    edit->addSeparator();
    edit->addActions({cuttingAction_, paintAction_});

    QMenu* windows = menuBar()->addMenu(QStringLiteral("&Окно"));
    windows->setObjectName(QStringLiteral("mnuBillWindow"));
    windows->addAction(mainWindowAction_);

    QToolBar* tools = addToolBar(QStringLiteral("Ведомость"));
    tools->setObjectName(QStringLiteral("BillToolBar"));
    tools->setMovable(false);
    tools->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Short words on the buttons; the menus say it in full.
    exportAction_->setIconText(QStringLiteral("Excel"));
    printAction_->setIconText(QStringLiteral("Печать"));
    openAction_->setIconText(QStringLiteral("Открыть"));
    priceAction_->setIconText(QStringLiteral("Цена"));
    tools->addActions({newAction_, openAction_, saveAction_});
    tools->addSeparator();
    tools->addActions({exportAction_, printAction_});
    tools->addSeparator();
    tools->addActions({undoAction_, redoAction_});
    tools->addSeparator();
    tools->addActions({deleteAction_, upAction_, downAction_, priceAction_});
    tools->addSeparator();
    tools->addActions({cuttingAction_, paintAction_});
}

void BillWindow::addItem(BillItem item) {
    // While the list is still loading the item only joins a queue, as the model does not hold the
    // earlier rows yet. The window is shown in both cases without taking the focus, so adding can
    // go on from the window in use.
    if (loading()) {
        addedWhileLoading_.push_back(std::move(item));
        showList(false);
        return;
    }
    appendItem(std::move(item));
    // The new item is the last row, and there is at least one after the append, so the subtraction
    // cannot wrap below zero. SelectRows also scrolls to it.
    SelectRows({model_.bill().size() - 1});
    showList(false);
}

// Pieces of one element come one after another: each takes the last one's.
void BillWindow::appendItem(BillItem item) {
    // After a row for «Колонны», an item without an element becomes one for «Колонны», while an
    // item with its own keeps it. Edited returns either an item or an error, and std::get throws
    // on the error, so this counts on an element already in the list being accepted again.
    if (item.element().empty() && !model_.lastElement().empty())
        item = std::get<BillItem>(item.Edited(BillColumn::Element, model_.lastElement()));
    model_.append(std::move(item));
}

void BillWindow::showList(bool activate) {
    if (isMinimized())
        showNormal();
    // Coming into view, it shows the newest rows, once its size is settled.
    if (!isVisible())
        QTimer::singleShot(0, table_, &QTableView::scrollToBottom);
    // The attribute is read by show() and is put back right after, so that a later show() from
    // elsewhere activates the window as usual.
    setAttribute(Qt::WA_ShowWithoutActivating, !activate);
    show();
    setAttribute(Qt::WA_ShowWithoutActivating, false);
    if (activate) {
        raise();
        activateWindow();
    }
}

void BillWindow::listChanged() {
    // The working list is written first, then the views are brought up to date from the same
    // model.
    writeWorkingList();
    showTotals();
    updateActions();
    refreshPainting();
}

void BillWindow::updateTitle() {
    const QString name =
        fileName_.isEmpty() ? QStringLiteral("без имени") : QFileInfo(fileName_).fileName();
    // Qt shows an asterisk in place of [*] while the window counts as modified and nothing
    // otherwise; setWindowModified needs this mark in the title. Only the last part of the path is
    // shown.
    setWindowTitle(WindowTitle + QStringLiteral(" — ") + name + QStringLiteral("[*]"));
    setWindowModified(!model_.history().isClean());
}

void BillWindow::updateActions() {
    // Two conditions: commands on the whole list need a row to work on, commands on rows need a
    // selection. Undo and redo are in neither group, since the history enables its own actions.
    const bool any = !model_.bill().empty();
    for (QAction* action : {exportAction_, printAction_, pdfAction_, printSpecAction_,
                            pdfSpecAction_, cuttingAction_, paintAction_})
        action->setEnabled(any);
    const bool selected = table_->selectionModel()->hasSelection();
    for (QAction* action : {copyAction_, deleteAction_, upAction_, downAction_, priceAction_,
                            elementAction_, gradeAction_})
        action->setEnabled(selected);
}

void BillWindow::showTotals() {
    ShowTotals(*totals_, model_.bill().totals(), vatRate_);
}

void BillWindow::askVatRate() {
    // The first question offers the present rate, and each later one the text just refused, so it
    // can be corrected instead of typed again. Cancelling leaves the rate and the settings as they
    // were.
    QString typed = QString::number(vatRate_);
    for (;;) {
        const std::optional<QString> text = services_.askText(
            QStringLiteral("Ставка НДС"),
            QStringLiteral("Ставка НДС, % (0 — без строки НДС в итогах):"), typed);
        if (!text)
            return;
        bool whole = false;
        // toInt returns 0 for text it cannot read, and 0 is a valid answer here, so the flag has
        // to be checked as well. « 20 » gives 20; «20,5», an empty text and 100 are refused.
        const int rate = text->trimmed().toInt(&whole);
        if (whole && rate >= 0 && rate <= HighestVatRate) {
            vatRate_ = rate;
            QSettings().setValue(VatRateKey, rate);
            // The list itself has not changed, so only the totals are made anew and the working
            // list is not written.
            showTotals();
            return;
        }
        showError(QStringLiteral("Введите целое число процентов от 0 до 99"));
        typed = *text;
    }
}

// The one way this class reports a refusal, whether of a rate, of an edit in a cell or of a value
// for several rows; the last two build their text from the model's error.
void BillWindow::showError(const QString& text) {
    services_.showMessage(text, QStringLiteral("Ошибка!"), DesktopServices::Icon::Critical,
                          DesktopServices::Buttons::Ok);
}

// For news that is not an error: it carries the window's own title and the information icon.
void BillWindow::tell(const QString& text) {
    services_.showMessage(text, WindowTitle, DesktopServices::Icon::Information,
                          DesktopServices::Buttons::Ok);
}

} // namespace tarven
