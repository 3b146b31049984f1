// TARVEN: mass calculator of rolled steel products.
// FrmMain: builds the window from the form table, its menus, and binds the handlers.
#include "tarven/ui/frm_main.h"

#include "tarven/config.h"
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

FrmMain::FrmMain(DesktopServices& services, QWidget* parent)
    : QMainWindow(parent), services_(services), programDir_(services.programDirectory()) {
    buildWindow();
    buildMenus();
    bindControls();
    connectHandlers();
    FrmMainLoad();
    ui_.TxtMassaEl->setFocus();
}

template <class Widget> Widget* FrmMain::control(const char* name) const {
    auto* widget = findChild<Widget*>(QLatin1StringView(name));
    Q_ASSERT(widget);
    return widget;
}

void FrmMain::buildWindow() {
    setObjectName(QStringLiteral("FrmMain"));
    setWindowTitle(QStringLiteral("TARVEN (" TARVEN_CONTACT_EMAIL ")"));
    setWindowIcon(ProgramIcon());
    // A fixed-size window: no maximise button, and the size is set by start-up.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    twipScale_ = MeasureTwipScale(font());
    auto* inner = new QWidget(this);
    inner->setObjectName(QStringLiteral("FrmMainInner"));
    setCentralWidget(inner);
    BuildForm(inner, twipScale_);
}

void FrmMain::buildMenus() {
    const auto addItem = [this](QMenu* menu, const char* name, const QString& caption,
                                QKeySequence shortcut, void (FrmMain::*handler)()) {
        QAction* item = menu->addAction(caption);
        item->setObjectName(QLatin1StringView(name));
        item->setShortcut(shortcut);
        connect(item, &QAction::triggered, this, handler);
    };
    QMenu* mnuTip = menuBar()->addMenu(QStringLiteral("Тип профиля"));
    mnuTip->setObjectName(QStringLiteral("mnuTip"));
    addItem(mnuTip, "mnuFason", QStringLiteral("Фасонный прокат"), Qt::Key_F2,
            &FrmMain::mnuFasonClick);
    addItem(mnuTip, "mnuPlist", QStringLiteral("Плоский лист"), Qt::Key_F3,
            &FrmMain::mnuPlistClick);
    addItem(mnuTip, "mnuRlist", QStringLiteral("Рифленый лист"), Qt::Key_F4,
            &FrmMain::mnuRlistClick);
    addItem(mnuTip, "mnuArm", QStringLiteral("Арматура"), Qt::Key_F5, &FrmMain::mnuArmClick);
    addItem(mnuTip, "mnuPrlist", QStringLiteral("Профилированный лист"), Qt::Key_F6,
            &FrmMain::mnuPrlistClick);
    addItem(mnuTip, "mnuQuit", QStringLiteral("Выход"), Qt::Key_F8, &FrmMain::ConfirmExit);

    QMenu* helpTot = menuBar()->addMenu(QStringLiteral("Справка"));
    helpTot->setObjectName(QStringLiteral("helpTot"));
    QMenu* mnuNorma = helpTot->addMenu(QStringLiteral("Нормативы"));
    mnuNorma->setObjectName(QStringLiteral("mnuNorma"));
    addItem(mnuNorma, "mnuGost1",
            QStringLiteral("Прокат для строительных стальных конструкций (ГОСТ 27772-88*)"), {},
            &FrmMain::mnuGost1Click);
    addItem(
        mnuNorma, "mnuGost2",
        QStringLiteral("Сокращенный сортамент металлопроката (Постановление №110 от 18.12.1990г)"),
        {}, &FrmMain::mnuGost2Click);

    QAction* mnuSite = menuBar()->addAction(QStringLiteral("Сайт автора"));
    mnuSite->setObjectName(QStringLiteral("mnuSite"));
    connect(mnuSite, &QAction::triggered, this, &FrmMain::mnuSiteClick);
}

void FrmMain::bindControls() {
    ui_.FraFason = control<QGroupBox>("FraFason");
    ui_.FraList = control<QGroupBox>("FraList");
    ui_.FraRif = control<QGroupBox>("FraRif");
    ui_.FraArm = control<QGroupBox>("FraArm");
    ui_.FraProfList = control<QGroupBox>("FraProfList");
    ui_.CmdFasRas = control<QPushButton>("CmdFasRas");
    ui_.Command1 = control<QPushButton>("Command1");
    ui_.Command2 = control<QPushButton>("Command2");
    ui_.Command3 = control<QPushButton>("Command3");
    ui_.cmbfason = control<QListWidget>("cmbfason");
    ui_.cmbFprofile = control<QListWidget>("cmbFprofile");
    ui_.CmbList = control<QListWidget>("CmbList");
    ui_.CmbRifl = control<QListWidget>("CmbRifl");
    ui_.CmbRifProfile = control<QListWidget>("CmbRifProfile");
    ui_.CmbArm = control<QListWidget>("CmbArm");
    ui_.CmbArmProfile = control<QListWidget>("CmbArmProfile");
    ui_.cmbProfList = control<QListWidget>("cmbProfList");
    ui_.TxtMassaPM = control<QLineEdit>("TxtMassaPM");
    ui_.TxtMassaArm = control<QLineEdit>("TxtMassaArm");
    ui_.TxtMassaRif = control<QLineEdit>("TxtMassaRif");
    ui_.txtMassaProf = control<QLineEdit>("txtMassaProf");
    ui_.TxtDlinaFas = control<QLineEdit>("TxtDlinaFas");
    ui_.TxtKolvo = control<QLineEdit>("TxtKolvo");
    ui_.TxtShir = control<QLineEdit>("TxtShir");
    ui_.TxtDlina = control<QLineEdit>("TxtDlina");
    ui_.Text1 = control<QLineEdit>("Text1");
    ui_.Text2 = control<QLineEdit>("Text2");
    ui_.txtDlinaProf = control<QLineEdit>("txtDlinaProf");
    ui_.TxtMassaEl = control<QLineEdit>("TxtMassaEl");
    ui_.TxtTotalM = control<QLineEdit>("TxtTotalM");
    ui_.Label6 = control<QLabel>("Label6");
    ui_.Label7 = control<QLabel>("Label7");

    for (QPushButton* copy : {ui_.Command1, ui_.Command2}) {
        copy->setIcon(CopyIcon());
        copy->setIconSize(CopySymbolSize);
    }
    ui_.Command1->setAccessibleName(QStringLiteral("Копировать массу элемента"));
    ui_.Command2->setAccessibleName(QStringLiteral("Копировать общую массу"));

    // The unit masses come from the catalogue only: no box of them is ever in
    // view or reachable by Tab, where a keystroke would silently change one.
    for (QLineEdit* unitMass : {ui_.TxtMassaPM, ui_.TxtMassaArm, ui_.TxtMassaRif, ui_.txtMassaProf})
        unitMass->setFocusPolicy(Qt::NoFocus);
    ui_.TxtMassaPM->hide();
    ui_.TxtMassaArm->hide();
    ui_.txtMassaProf->hide();

    QWidget* previous = nullptr;
    for (const std::string_view name : KeyboardOrder) {
        QWidget* next = control<QWidget>(std::string(name).c_str());
        if (previous)
            setTabOrder(previous, next);
        previous = next;
    }
}

void FrmMain::connectHandlers() {
    const auto onPick = [this](QListWidget* list, void (FrmMain::*handler)()) {
        connect(list, &QListWidget::itemSelectionChanged, this, handler);
        pickHandlers_.insert(list->viewport(), handler);
        list->viewport()->installEventFilter(this);
    };
    onPick(ui_.cmbfason, &FrmMain::cmbfasonClick);
    onPick(ui_.cmbFprofile, &FrmMain::cmbFprofileClick);
    onPick(ui_.CmbRifl, &FrmMain::CmbRiflClick);
    onPick(ui_.CmbRifProfile, &FrmMain::CmbRifProfileClick);
    onPick(ui_.CmbArm, &FrmMain::CmbArmClick);
    onPick(ui_.CmbArmProfile, &FrmMain::CmbArmProfileClick);
    onPick(ui_.cmbProfList, &FrmMain::cmbProfListClick);

    for (QWidget* field : checkedFields())
        field->installEventFilter(this);

    connect(ui_.CmdFasRas, &QPushButton::clicked, this, &FrmMain::CmdFasRasClick);
    connect(ui_.Command1, &QPushButton::clicked, this, &FrmMain::Command1Click);
    connect(ui_.Command2, &QPushButton::clicked, this, &FrmMain::Command2Click);
    connect(ui_.Command3, &QPushButton::clicked, this, &FrmMain::ConfirmExit);
}

bool FrmMain::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::FocusOut:
        return LeaveField(watched, static_cast<QFocusEvent*>(event));
    case QEvent::MouseButtonPress:
        PressInList(watched, static_cast<QMouseEvent*>(event));
        return false;
    default:
        return QMainWindow::eventFilter(watched, event);
    }
}

// The outer size is given with title bar and borders, but only the inner size
// can be set. Where the window system tells the frame only once the window is
// shown, the size is corrected then (moveEvent).
void FrmMain::applyWindowSize() {
    frameMargins_ = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    const QSize outer(TwipsToPixels(WindowWidthTwips, twipScale_),
                      TwipsToPixels(WindowHeightTwips, twipScale_));
    setFixedSize(outer.width() - frameMargins_.left() - frameMargins_.right(),
                 outer.height() - frameMargins_.top() - frameMargins_.bottom());
    const QRect available = screen()->availableGeometry();
    move(available.center() - QPoint(outer.width() / 2, outer.height() / 2));
}

void FrmMain::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    if (windowHandle() && windowHandle()->frameMargins() != frameMargins_)
        applyWindowSize();
}

} // namespace tarven
