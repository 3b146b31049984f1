// FrmMain: builds the window from the form table, its menus, and binds the handlers.
#include "tarven/ui/main_window/frm_main.h"

#include "tarven/bill/bill_column.h"
#include "tarven/config.h"
#include "tarven/ui/bill_window/bill_window.h"
#include "tarven/ui/common/control_text.h"
#include "tarven/ui/common/pictures.h"
#include "tarven/ui/main_window/form_table.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <QWindow>
#include <algorithm>
#include <utility>

namespace tarven {

namespace {

const QString MainPlaceKey = QStringLiteral("places/main");

} // namespace

FrmMain::FrmMain(DesktopServices& services, QWidget* parent)
    : QMainWindow(parent), services_(services), programDir_(services.programDirectory()) {
    if (const QVariant kept = QSettings().value(MainPlaceKey); kept.canConvert<QPoint>())
        place_ = kept.toPoint();
    buildMenus();
    buildWindow();
    setUpControls();
    connectHandlers();
    startUp();
    form_.elementMassEdit->setFocus();
    loadBill();
}

// The controls that go with the window move the focus as they go; the ring
// must not follow it into a window that is no longer there.
FrmMain::~FrmMain() {
    disconnect(focusFollower_);
    if (isVisible())
        keepPlace();
}

void FrmMain::hideEvent(QHideEvent* event) {
    QMainWindow::hideEvent(event);
    keepPlace();
}

// Asked of the window system now: it may have told the frame without a move.
void FrmMain::keepPlace() {
    if (isVisible() || place_)
        QSettings().setValue(MainPlaceKey, frameGeometry().topLeft());
}

void FrmMain::buildWindow() {
    setObjectName(QStringLiteral("FrmMain"));
    const QString email = QStringLiteral(TARVEN_CONTACT_EMAIL);
    setWindowTitle(email.isEmpty() ? QStringLiteral("TARVEN")
                                   : QStringLiteral("TARVEN (%1)").arg(email));
    setWindowIcon(ProgramIcon());
    // A fixed-size window: no maximise button, and the size is set by start-up.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    pixelGrid_ = DevicePixelGrid(devicePixelRatioF());
    fitFontToScreen();
    auto* inner = new QWidget(this);
    inner->setObjectName(QStringLiteral("FrmMainInner"));
    setCentralWidget(inner);
    form_ = BuildForm(inner, twipScale_, pixelGrid_);
    panels_ = MakeFamilyPanels(form_);
}

// The form follows the font; where the screen is too small for the form in the
// window's font, a smaller font makes the whole window fit. The desktop tells
// its frame only once the window is shown: until then, the style's title bar
// and borders of a few pixels stand for it.
void FrmMain::fitFontToScreen() {
    const QRect available = screen()->availableGeometry();
    constexpr int Border = 4;
    const int titleBar = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
    QFont smaller = font();
    for (int attempt = 0;; ++attempt) {
        twipScale_ = MeasureTwipScale(font());
        const QSize form = FormSizeToPixels(twipScale_, pixelGrid_);
        const QSize outer(form.width() + 2 * Border,
                          form.height() + menuBar()->sizeHint().height() + titleBar + 2 * Border);
        const double shrink = std::min(double(available.width()) / outer.width(),
                                       double(available.height()) / outer.height());
        if (shrink >= 1.0 || attempt == 4)
            return;
        if (smaller.pointSizeF() > 0)
            smaller.setPointSizeF(smaller.pointSizeF() * shrink);
        else
            smaller.setPixelSize(static_cast<int>(smaller.pixelSize() * shrink));
        setFont(smaller);
    }
}

void FrmMain::buildMenus() {
    const auto addItem = [this](QMenu* menu, const char* name, const QString& caption,
                                QKeySequence shortcut, auto handler) {
        QAction* item = menu->addAction(caption);
        item->setObjectName(QLatin1StringView(name));
        item->setShortcut(shortcut);
        connect(item, &QAction::triggered, this, handler);
        return item;
    };
    QMenu* mnuTip = menuBar()->addMenu(QStringLiteral("&Тип профиля"));
    mnuTip->setObjectName(QStringLiteral("mnuTip"));
    // The family shown bears a check mark (an exclusive group would show a
    // radio button's dot instead).
    for (const auto& [family, name, key, mnemonic] : FamilyMenuItems) {
        QAction* item = addItem(mnuTip, name, ToQString(FamilyName(family)).insert(mnemonic, u'&'),
                                key, [this, family = family] { switchFamily(family); });
        item->setCheckable(true);
        familyItems_[FamilyIndex(family)] = item;
    }
    addItem(mnuTip, "mnuQuit", QStringLiteral("&Выход"), Qt::Key_F8, &FrmMain::confirmExit);

    buildCalculationMenu();

    QMenu* helpTot = menuBar()->addMenu(QStringLiteral("&Справка"));
    helpTot->setObjectName(QStringLiteral("helpTot"));
    QMenu* mnuNorma = helpTot->addMenu(QStringLiteral("&Нормативы"));
    mnuNorma->setObjectName(QStringLiteral("mnuNorma"));
    addItem(
        mnuNorma, "mnuGost1",
        QStringLiteral("&Механические свойства сталей для строительных конструкций (ГОСТ 27772)"),
        {}, &FrmMain::openSteelStandard);
    addItem(mnuNorma, "mnuGost2", QStringLiteral("&Сортамент металлопроката: размеры и массы"), {},
            &FrmMain::openAssortment);
    addItem(helpTot, "mnuAbout", QStringLiteral("&О программе"), {}, &FrmMain::showAbout);

    if (QStringLiteral(TARVEN_SITE_ADDRESS).isEmpty())
        return;
    QAction* mnuSite = menuBar()->addAction(QStringLiteral("С&айт автора"));
    mnuSite->setObjectName(QStringLiteral("mnuSite"));
    connect(mnuSite, &QAction::triggered, this, &FrmMain::openAuthorSite);
}

// «Расчёт»: a size found by its designation, what the pick gives beyond the
// mass of its pieces, and the list of calculations.
void FrmMain::buildCalculationMenu() {
    QMenu* mnuCalc = menuBar()->addMenu(QStringLiteral("&Расчёт"));
    mnuCalc->setObjectName(QStringLiteral("mnuCalc"));
    QAction* mnuFindProfile = mnuCalc->addAction(QStringLiteral("&Найти профиль…"));
    mnuFindProfile->setObjectName(QStringLiteral("mnuFindProfile"));
    mnuFindProfile->setShortcut(QKeySequence::Find);
    connect(mnuFindProfile, &QAction::triggered, this, &FrmMain::openFindProfile);
    QAction* mnuByMass = mnuCalc->addAction(QStringLiteral("Расчёт по &массе…"));
    mnuByMass->setObjectName(QStringLiteral("mnuByMass"));
    mnuByMass->setShortcut(Qt::Key_F7);
    connect(mnuByMass, &QAction::triggered, this, &FrmMain::openByMass);
    QAction* mnuVedomAdd = mnuCalc->addAction(QStringLiteral("&Добавить в ведомость"));
    mnuVedomAdd->setObjectName(QStringLiteral("mnuVedomAdd"));
    mnuVedomAdd->setShortcut(Qt::Key_Insert);
    connect(mnuVedomAdd, &QAction::triggered, this, &FrmMain::addToBill);
    QAction* mnuVedomShow = mnuCalc->addAction(QStringLiteral("П&оказать ведомость"));
    mnuVedomShow->setObjectName(QStringLiteral("mnuVedomShow"));
    // Ctrl+Tab as between the documents of an editor; the list answers it too.
    mnuVedomShow->setShortcuts({QKeySequence(Qt::Key_F9), QKeySequence(Qt::CTRL | Qt::Key_Tab),
                                QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab)});
    connect(mnuVedomShow, &QAction::triggered, this, &FrmMain::showBill);
    // F12: F2 to F9 and F11 are the families, the calculation by mass, exit,
    // the list and the calculation by dimensions.
    QAction* mnuSection = mnuCalc->addAction(QStringLiteral("&Характеристики сечения…"));
    mnuSection->setObjectName(QStringLiteral("mnuSection"));
    mnuSection->setShortcut(Qt::Key_F12);
    connect(mnuSection, &QAction::triggered, this, &FrmMain::openSection);
}

void FrmMain::setUpControls() {
    for (QPushButton* copy : {form_.copyElementMassButton, form_.copyTotalMassButton}) {
        copy->setIcon(CopyIcon());
        copy->setIconSize(CopySymbolSize);
    }
    for (const auto& [copy, name] :
         {std::pair{form_.copyElementMassButton, QStringLiteral("Копировать массу элемента")},
          std::pair{form_.copyTotalMassButton, QStringLiteral("Копировать общую массу")}}) {
        copy->setAccessibleName(name);
        copy->setToolTip(name);
    }

    // The unit masses come from the catalogue only: no box of them is ever in
    // view or reachable by Tab, where a keystroke would silently change one.
    // Nor is its text ever drawn: shown as nothing, it is laid out as nothing
    // at each pick, and text() is the mass all the same.
    for (const FamilyPanel& panel : panels_) {
        if (panel.unitMass) {
            panel.unitMass->setFocusPolicy(Qt::NoFocus);
            panel.unitMass->setEchoMode(QLineEdit::NoEcho);
            panel.unitMass->hide();
        }
    }

    // The unit mass and surface of a size end under its list, which stands
    // right of the head list.
    for (QLabel* label : {form_.sectionUnitMassLabel, form_.barUnitMassLabel})
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    QWidget* previous = nullptr;
    for (const ControlSlot& member : KeyboardOrder) {
        QWidget* next = ControlAt(form_, member);
        if (previous)
            setTabOrder(previous, next);
        previous = next;
    }

    // Lists and buttons show their focus by a ring in the highlight colour:
    // the default style marks them too faintly to be found at a glance.
    focusFrame_ = new QFocusFrame(this);
    focusFrame_->setObjectName(QStringLiteral("FocusFrame"));
    QPalette ring = focusFrame_->palette();
    ring.setBrush(QPalette::WindowText, ring.highlight());
    focusFrame_->setPalette(ring);
}

void FrmMain::connectHandlers() {
    std::vector<QLineEdit*> typed{form_.lengthEdit, form_.countEdit};
    checkedFields_ = {form_.lengthEdit, form_.countEdit};
    for (FamilyPanel& panel : panels_) {
        // One handler a list: a pick is read, reported and makes the results
        // stale in one go, the selection's signal sent to it once.
        for (QListWidget* list : {panel.head, panel.sizes}) {
            if (!list)
                continue;
            connect(list, &QListWidget::itemSelectionChanged, this,
                    [this, &panel, list] { listPicked(panel, list); });
            list->viewport()->installEventFilter(this); // a click on the entry picked
            list->installEventFilter(this);             // Enter, the first Down, typed designations
        }
        for (QWidget* field : panel.fields) {
            if (auto* box = qobject_cast<QLineEdit*>(field); box && box != panel.unitMass)
                typed.push_back(box);
        }
        checkedFields_.insert(checkedFields_.end(), panel.checkedFields.begin(),
                              panel.checkedFields.end());
    }

    for (QLineEdit* input : typed) {
        connect(input, &QLineEdit::textChanged, this, &FrmMain::ClearResults);
        input->installEventFilter(this); // Enter
    }

    for (QWidget* field : checkedFields_)
        leaveCheck_.watch(field);

    connect(form_.calculateButton, &QPushButton::clicked, this, &FrmMain::calculate);
    connect(form_.copyElementMassButton, &QPushButton::clicked, this, &FrmMain::copyElementMass);
    connect(form_.copyTotalMassButton, &QPushButton::clicked, this, &FrmMain::copyTotalMass);
    connect(form_.exitButton, &QPushButton::clicked, this, &FrmMain::confirmExit);
    focusFollower_ = connect(qApp, &QApplication::focusChanged, this,
                             [this](QWidget*, QWidget* now) { showFocus(now); });
    connect(form_.billButton, &QPushButton::clicked, this, &FrmMain::addToBill);
    setUpByDimensions();
}

bool FrmMain::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress)
        pressInList(watched, static_cast<QMouseEvent*>(event));
    else if (event->type() == QEvent::KeyPress &&
             keyInField(static_cast<QWidget*>(watched), static_cast<QKeyEvent*>(event)))
        return true;
    return QMainWindow::eventFilter(watched, event);
}

// The window is the form and the menu bar; it is centred on the screen with
// the desktop's frame, whose size the window system may tell only once the
// window is shown (moveEvent), or put where the user left it, and kept whole
// on the screen.
void FrmMain::applyWindowSize() {
    frameMargins_ = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    // At a fractional device pixel ratio the form, too, starts on a whole device pixel.
    menuBar()->setFixedHeight((menuBar()->sizeHint().height() + pixelGrid_ - 1) / pixelGrid_ *
                              pixelGrid_);
    const QSize form = FormSizeToPixels(twipScale_, pixelGrid_);
    setFixedSize(form.width(), menuBar()->height() + form.height());
    const QSize outer = size().grownBy(frameMargins_);
    const QRect available = screen()->availableGeometry();
    const QPoint wanted =
        place_.value_or(available.center() - QPoint(outer.width() / 2, outer.height() / 2));
    const QPoint topLeft(
        std::max(available.left(), std::min(wanted.x(), available.right() + 1 - outer.width())),
        std::max(available.top(), std::min(wanted.y(), available.bottom() + 1 - outer.height())));
    if (isVisible() && frameMargins_.isNull()) {
        // Shown, but not yet told its frame: a move would place the inner
        // area there and leave the title bar above the screen.
        const QMargins frame = FrameOrItsLikelySize();
        windowHandle()->setPosition(topLeft + QPoint(frame.left(), frame.top()));
    } else {
        move(topLeft);
    }
}

// The desktop's frame once it has told it; until then the style's title bar
// and borders of a few pixels.
QMargins FrmMain::FrameOrItsLikelySize() const {
    if (windowHandle() && !windowHandle()->frameMargins().isNull())
        return windowHandle()->frameMargins();
    constexpr int Border = 4;
    return {Border, style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this) + Border, Border,
            Border};
}

void FrmMain::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    if (windowHandle() && windowHandle()->frameMargins() != frameMargins_)
        applyWindowSize();
    else if (isVisible() && !frameMargins_.isNull())
        place_ = pos(); // the frame's top left, wherever the user takes it
}

} // namespace tarven
