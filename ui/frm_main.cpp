// TARVEN: mass calculator of rolled steel products.
// FrmMain: builds the window from the form table, its menus, and binds the handlers.
#include "tarven/ui/frm_main.h"

#include "tarven/config.h"
#include "tarven/ui/bill_window.h"
#include "tarven/ui/form_table.h"
#include "tarven/ui/pictures.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

namespace tarven {

// Assembles the main window and routes its menus, buttons and list picks to the handlers. The
// build order matters: buildWindow creates the controls and the scale that the later steps use,
// and the handlers are connected before startUp fills the lists. The bill is restored last, on a
// form that is ready. List picks arrive both as selection changes and as mouse presses caught by
// the event filter. The window size is computed from twips and computed again when the window
// system reports different frame margins.
FrmMain::FrmMain(DesktopServices& services, QWidget* parent)
    : QMainWindow(parent), services_(services), programDir_(services.programDirectory()) {
    buildWindow();
    buildMenus();
    setUpControls();
    connectHandlers();
    startUp();
    // With the section family shown, this is also the first control that FirstInKeyboardOrder
    // would return.
    form_.elementMassEdit->setFocus();
    restoreBill();
}

void FrmMain::buildWindow() {
    setObjectName(QStringLiteral("FrmMain"));
    setWindowTitle(QStringLiteral("TARVEN (" TARVEN_CONTACT_EMAIL ")"));
    setWindowIcon(ProgramIcon());
    // A fixed-size window: no maximise button, and the size is set by start-up.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    // Kept in a member because applyWindowSize needs the same scale; a different one would leave
    // the window too small or too large for its controls.
    twipScale_ = MeasureTwipScale(font());
    // The table's coordinates start at this widget's corner, so the menu bar above it does not
    // shift them. The main window takes ownership of it.
    auto* inner = new QWidget(this);
    inner->setObjectName(QStringLiteral("FrmMainInner"));
    setCentralWidget(inner);
    form_ = BuildForm(inner, twipScale_);
}

void FrmMain::buildMenus() {
    // The handler may be a lambda or a member function, as connect accepts both with `this` as the
    // receiver. An empty shortcut, passed as {}, leaves the item without a key.
    const auto addItem = [this](QMenu* menu, const char* name, const QString& caption,
                                QKeySequence shortcut, auto handler) {
        QAction* item = menu->addAction(caption);
        item->setObjectName(QLatin1StringView(name));
        item->setShortcut(shortcut);
        connect(item, &QAction::triggered, this, handler);
    };
    QMenu* mnuTip = menuBar()->addMenu(QStringLiteral("Тип профиля"));
    mnuTip->setObjectName(QStringLiteral("mnuTip"));
    addItem(mnuTip, "mnuFason", QStringLiteral("Фасонный прокат"), Qt::Key_F2,
            [this] { switchFamily(Family::Section); });
    addItem(mnuTip, "mnuPlist", QStringLiteral("Плоский лист"), Qt::Key_F3,
            [this] { switchFamily(Family::FlatSheet); });
    addItem(mnuTip, "mnuRlist", QStringLiteral("Рифленый лист"), Qt::Key_F4,
            [this] { switchFamily(Family::CheckeredSheet); });
    addItem(mnuTip, "mnuArm", QStringLiteral("Арматура"), Qt::Key_F5,
            [this] { switchFamily(Family::Bar); });
    addItem(mnuTip, "mnuPrlist", QStringLiteral("Профилированный лист"), Qt::Key_F6,
            [this] { switchFamily(Family::ProfiledSheet); });
    addItem(mnuTip, "mnuQuit", QStringLiteral("Выход"), Qt::Key_F8, &FrmMain::confirmExit);

    // Menus appear in the order they are added, so this call places «Расчёт» between the profile
    // types and the help.
    buildCalculationMenu();

    QMenu* helpTot = menuBar()->addMenu(QStringLiteral("Справка"));
    helpTot->setObjectName(QStringLiteral("helpTot"));
    QMenu* mnuNorma = helpTot->addMenu(QStringLiteral("Нормативы"));
    mnuNorma->setObjectName(QStringLiteral("mnuNorma"));
    addItem(mnuNorma, "mnuGost1",
            QStringLiteral("Прокат для строительных стальных конструкций (ГОСТ 27772-88*)"), {},
            &FrmMain::openSteelStandard);
    addItem(
        mnuNorma, "mnuGost2",
        QStringLiteral("Сокращенный сортамент металлопроката (Постановление №110 от 18.12.1990г)"),
        {}, &FrmMain::openAssortment);

    // An action placed straight on the menu bar acts on the click itself, without opening a menu.
    QAction* mnuSite = menuBar()->addAction(QStringLiteral("Сайт автора"));
    mnuSite->setObjectName(QStringLiteral("mnuSite"));
    connect(mnuSite, &QAction::triggered, this, &FrmMain::openAuthorSite);
}

// «Расчёт»: what the pick gives beyond the mass of its pieces, and the list
// of calculations.
void FrmMain::buildCalculationMenu() {
    QMenu* mnuCalc = menuBar()->addMenu(QStringLiteral("Расчёт"));
    mnuCalc->setObjectName(QStringLiteral("mnuCalc"));
    QAction* mnuByMass = mnuCalc->addAction(QStringLiteral("Расчёт по массе…"));
    mnuByMass->setObjectName(QStringLiteral("mnuByMass"));
    mnuByMass->setShortcut(Qt::Key_F7);
    connect(mnuByMass, &QAction::triggered, this, &FrmMain::openByMass);
    QAction* mnuVedomAdd = mnuCalc->addAction(QStringLiteral("Добавить в ведомость"));
    mnuVedomAdd->setObjectName(QStringLiteral("mnuVedomAdd"));
    mnuVedomAdd->setShortcut(Qt::Key_Insert);
    connect(mnuVedomAdd, &QAction::triggered, this, &FrmMain::addToBill);
    QAction* mnuVedomShow = mnuCalc->addAction(QStringLiteral("Показать ведомость"));
    mnuVedomShow->setObjectName(QStringLiteral("mnuVedomShow"));
    mnuVedomShow->setShortcut(Qt::Key_F9);
    connect(mnuVedomShow, &QAction::triggered, this, &FrmMain::showBill);
}

void FrmMain::setUpControls() {
    for (QPushButton* copy : {form_.copyElementMassButton, form_.copyTotalMassButton}) {
        copy->setIcon(CopyIcon());
        copy->setIconSize(CopySymbolSize);
    }
    // The copy buttons show an icon and have an empty caption in the form table, so a screen
    // reader needs these names.
    form_.copyElementMassButton->setAccessibleName(QStringLiteral("Копировать массу элемента"));
    form_.copyTotalMassButton->setAccessibleName(QStringLiteral("Копировать общую массу"));

    // The unit masses come from the catalogue only: no box of them is ever in
    // view or reachable by Tab, where a keystroke would silently change one.
    for (QLineEdit* unitMass : {form_.sectionUnitMassEdit, form_.barUnitMassEdit,
                                form_.checkeredUnitMassEdit, form_.profiledUnitMassEdit})
        unitMass->setFocusPolicy(Qt::NoFocus);
    form_.sectionUnitMassEdit->hide();
    form_.barUnitMassEdit->hide();
    form_.profiledUnitMassEdit->hide();

    // Each call links one pair, so the 25 controls are chained by 24 calls. One chain serves all
    // families, because Tab skips hidden controls and those that refuse the focus.
    QWidget* previous = nullptr;
    for (const ControlSlot& member : KeyboardOrder) {
        QWidget* next = ControlAt(form_, member);
        if (previous)
            setTabOrder(previous, next);
        previous = next;
    }
}

void FrmMain::connectHandlers() {
    // Qt runs slots in the order of connection, so a list's own handler finishes before
    // reportSizePick is called. Mouse presses reach the viewport and not the list itself, which is
    // why the filter is installed there and the viewport is the key under which the handler is
    // stored.
    const auto onPick = [this](QListWidget* list, void (FrmMain::*handler)()) {
        connect(list, &QListWidget::itemSelectionChanged, this, handler);
        connect(list, &QListWidget::itemSelectionChanged, this, &FrmMain::reportSizePick);
        pickHandlers_.insert(list->viewport(), handler);
        list->viewport()->installEventFilter(this);
    };
    onPick(form_.sectionCategoryList, &FrmMain::pickSectionCategory);
    onPick(form_.sectionSizeList, &FrmMain::pickSectionSize);
    onPick(form_.checkeredKindList, &FrmMain::pickCheckeredKind);
    onPick(form_.checkeredThicknessList, &FrmMain::pickCheckeredThickness);
    onPick(form_.barClassList, &FrmMain::pickBarClass);
    onPick(form_.barSizeList, &FrmMain::pickBarSize);
    onPick(form_.profiledSheetList, &FrmMain::pickProfiledSheet);
    // A thickness is picked without reading the catalogue.
    connect(form_.sheetThicknessList, &QListWidget::itemSelectionChanged, this,
            &FrmMain::reportSizePick);

    // The seven numeric fields are checked when the focus leaves them.
    for (QWidget* field : std::initializer_list<QWidget*>{
             form_.lengthEdit, form_.countEdit, form_.sheetThicknessList, form_.sheetWidthEdit,
             form_.sheetLengthEdit, form_.checkeredWidthEdit, form_.checkeredLengthEdit})
        leaveCheck_.watch(field);

    connect(form_.calculateButton, &QPushButton::clicked, this, &FrmMain::calculate);
    connect(form_.copyElementMassButton, &QPushButton::clicked, this, &FrmMain::copyElementMass);
    connect(form_.copyTotalMassButton, &QPushButton::clicked, this, &FrmMain::copyTotalMass);
    connect(form_.exitButton, &QPushButton::clicked, this, &FrmMain::confirmExit);
    connect(form_.billButton, &QPushButton::clicked, this, &FrmMain::addToBill);
}

bool FrmMain::eventFilter(QObject* watched, QEvent* event) {
    // The filter sees the press before the list does, so the selection is still the old one at
    // this point. The event is then passed on and the list handles it as usual.
    if (event->type() == QEvent::MouseButtonPress)
        pressInList(watched, static_cast<QMouseEvent*>(event));
    return QMainWindow::eventFilter(watched, event);
}
// The outer size is given with title bar and borders, but only the inner size
// can be set. Where the window system tells the frame only once the window is
// shown, the size is corrected then (moveEvent).
void FrmMain::applyWindowSize() {
    // Before a native window exists the margins count as zero, and the inner area gets the full
    // outer size until moveEvent corrects it.
    frameMargins_ = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    const QSize outer(TwipsToPixels(WindowWidthTwips, twipScale_),
                      TwipsToPixels(WindowHeightTwips, twipScale_));
    // For example, an outer size of 500 by 300 with side and bottom borders of 8 and a title bar
    // of 31 leaves 484 by 261 inside.
    setFixedSize(outer.width() - frameMargins_.left() - frameMargins_.right(),
                 outer.height() - frameMargins_.top() - frameMargins_.bottom());
    const QRect available = screen()->availableGeometry();
    // For a top-level window move() places the corner of the frame, so centring uses half of the
    // outer size.
    move(available.center() - QPoint(outer.width() / 2, outer.height() / 2));
}

void FrmMain::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    // The comparison also ends the recursion: applyWindowSize moves the window, but it has stored
    // the new margins first, so the move event it causes finds them equal.
    if (windowHandle() && windowHandle()->frameMargins() != frameMargins_)
        applyWindowSize();
}

} // namespace tarven
