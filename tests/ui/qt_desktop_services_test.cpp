// The real desktop services: a message box and the dialogs up on the screen, answered as a
// user would; the opening of documents and sites through xdg-open, which may fail after it was
// started.
#include "tarven/ui/common/control_text.h"
#include "tarven/ui/common/qt_desktop_services.h"
#include "tests/support/row_name.h"
#include "tests/support/temp_tree.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QStandardPaths>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace tarven::test {
namespace {

using Answer = DesktopServices::Answer;
using Buttons = DesktopServices::Buttons;
using Icon = DesktopServices::Icon;

struct MessageCase {
    const char* name;
    Buttons buttons;
    Icon icon;
    const char* title;
    QMessageBox::StandardButton pressed; // NoButton: the Escape key
    Answer expected;
};

// What the user saw while the box was up.
struct SeenBox {
    QMessageBox::Icon icon;
    QString title;
    QStringList buttons;
    QString defaultButton;
    int width;
    int titleWidth;
};

// A window manager shows the title in a bolder font, beside up to three
// buttons about as wide as the title bar is high.
int TitleBarWidth(const QMessageBox& box) {
    QFont bold = box.font();
    bold.setBold(true);
    return QFontMetrics(bold).horizontalAdvance(box.windowTitle()) +
           3 * box.style()->pixelMetric(QStyle::PM_TitleBarHeight);
}

class QtDesktopServicesMessage : public ::testing::TestWithParam<MessageCase> {};

TEST_P(QtDesktopServicesMessage, TheBoxAnswersWithTheButtonPressed) {
    const MessageCase& c = GetParam();
    std::optional<SeenBox> seen;
    QTimer user;
    user.setInterval(10);
    QObject::connect(&user, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        user.stop();
        SeenBox shown{box->icon(), box->windowTitle(), {}, {}, box->width(), TitleBarWidth(*box)};
        for (const QAbstractButton* button : box->buttons())
            shown.buttons.append(button->text());
        if (box->defaultButton())
            shown.defaultButton = box->defaultButton()->text();
        seen = shown;
        // Should the answer not end the box, the test fails instead of hanging.
        QTimer::singleShot(5000, box, [box] {
            ADD_FAILURE() << "the box stayed up";
            box->done(QDialog::Rejected);
        });
        if (c.pressed == QMessageBox::NoButton)
            QTest::keyClick(box, Qt::Key_Escape);
        else
            QTest::mouseClick(box->button(c.pressed), Qt::LeftButton);
    });
    user.start();

    QtDesktopServices services;
    const QString title = QString::fromUtf8(c.title);
    EXPECT_EQ(services.showMessage(QStringLiteral("?"), title, c.icon, c.buttons), c.expected);

    ASSERT_TRUE(seen) << "no message box came up";
    EXPECT_EQ(seen->title, title);
    const QMessageBox::Icon icon = c.icon == Icon::Question   ? QMessageBox::Question
                                   : c.icon == Icon::Critical ? QMessageBox::Critical
                                                              : QMessageBox::Information;
    EXPECT_EQ(seen->icon, icon);
    EXPECT_GE(seen->width, seen->titleWidth) << "the title would be cut short";
    if (c.buttons == Buttons::YesNo) {
        EXPECT_EQ(seen->buttons, QStringList({"Да", "Нет"}));
        EXPECT_EQ(seen->defaultButton, "Да");
    } else if (c.buttons == Buttons::YesNoCancel) {
        QStringList buttons = seen->buttons; // in the order of the platform's layout
        buttons.sort();
        EXPECT_EQ(buttons, QStringList({"Да", "Нет", "Отмена"}));
        EXPECT_EQ(seen->defaultButton, "Да");
    } else {
        EXPECT_EQ(seen->buttons.size(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    , QtDesktopServicesMessage,
    ::testing::Values(
        MessageCase{"Yes", Buttons::YesNo, Icon::Question, "Завершение работы", QMessageBox::Yes,
                    Answer::Yes},
        MessageCase{"No", Buttons::YesNo, Icon::Question, "Завершение работы", QMessageBox::No,
                    Answer::No},
        MessageCase{"EscapeIsNo", Buttons::YesNo, Icon::Question, "Завершение работы",
                    QMessageBox::NoButton, Answer::No},
        MessageCase{"Ok", Buttons::Ok, Icon::Critical, "Ошибка!", QMessageBox::Ok, Answer::Ok},
        MessageCase{"EscapeIsOk", Buttons::Ok, Icon::Critical, "Ошибка!", QMessageBox::NoButton,
                    Answer::Ok},
        MessageCase{"SaveYes", Buttons::YesNoCancel, Icon::Question, "Ведомость металлопроката",
                    QMessageBox::Yes, Answer::Yes},
        MessageCase{"SaveNo", Buttons::YesNoCancel, Icon::Question, "Ведомость металлопроката",
                    QMessageBox::No, Answer::No},
        MessageCase{"SaveCancel", Buttons::YesNoCancel, Icon::Question, "Ведомость металлопроката",
                    QMessageBox::Cancel, Answer::Cancel},
        MessageCase{"EscapeIsCancel", Buttons::YesNoCancel, Icon::Question,
                    "Ведомость металлопроката", QMessageBox::NoButton, Answer::Cancel},
        MessageCase{"Information", Buttons::Ok, Icon::Information, "Ведомость металлопроката",
                    QMessageBox::Ok, Answer::Ok},
        MessageCase{"LongTitle", Buttons::Ok, Icon::Critical,
                    "Сокращенный сортамент металлопроката: ошибка чтения файла", QMessageBox::Ok,
                    Answer::Ok}),
    RowName{});

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)

// xdg-open on the PATH is a script that notes its argument and ends with the
// exit code of the test: 0 when it found a program, 3 or 4 when it did not.
class QtDesktopServicesOpen : public ::testing::Test {
public:
    QtDesktopServicesOpen() : path_(qgetenv("PATH")) {
        qputenv("PATH", QFile::encodeName(QString::fromStdString(tree_.root().string())));
    }
    ~QtDesktopServicesOpen() override { qputenv("PATH", path_); }

    void helperEndsWith(int exitCode) {
        const std::filesystem::path script = tree_.root() / "xdg-open";
        std::ofstream(script) << "#!/bin/sh\nprintf '%s' \"$1\" > '"
                              << (tree_.root() / "opened").string() << "'\nexit " << exitCode
                              << "\n";
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    }

    // Opens the target and waits until the helper has run and its end has been seen.
    bool openFails(const QUrl& target) {
        bool failed = false;
        services_.shellOpen(target, [&failed] { failed = true; });
        const std::filesystem::path opened = tree_.root() / "opened";
        for (int i = 0; i < 500 && !failed && !std::filesystem::exists(opened); ++i)
            QTest::qWait(10);
        QTest::qWait(200); // the end of the helper reaches the services
        return failed;
    }

    std::string opened() const {
        std::ifstream in(tree_.root() / "opened");
        return {std::istreambuf_iterator<char>(in), {}};
    }

    TempTree tree_;
    QtDesktopServices services_;

private:
    QByteArray path_;
};

TEST_F(QtDesktopServicesOpen, AHelperThatFindsAProgramIsNoFailure) {
    helperEndsWith(0);
    const std::filesystem::path document = tree_.root() / "gost1.doc";
    EXPECT_FALSE(openFails(QUrl::fromLocalFile(QString::fromStdString(document.string()))));
    EXPECT_EQ(opened(), document.string());
}

TEST_F(QtDesktopServicesOpen, AHelperThatFindsNoProgramReportsAFailure) {
    for (const int exitCode : {3, 4}) {
        helperEndsWith(exitCode);
        EXPECT_TRUE(openFails(QUrl("https://tarven.invalid/"))) << exitCode;
        EXPECT_EQ(opened(), "https://tarven.invalid/");
        std::filesystem::remove(tree_.root() / "opened");
    }
}

TEST_F(QtDesktopServicesOpen, NoHelperAtAllIsAFailure) {
    EXPECT_TRUE(openFails(QUrl("https://tarven.invalid/")));
}

#endif

// The working list lives in the program's folder of the user's data, which
// the tests' own standard paths keep out of the real home.
TEST(QtDesktopServicesPlaces, TheUserDataFolderIsTheApplicationsDataLocation) {
    ASSERT_TRUE(QStandardPaths::isTestModeEnabled());
    const QtDesktopServices services;
    EXPECT_EQ(services.userDataDirectory(),
              FileSystemPath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)));
    EXPECT_NE(services.userDataDirectory(), services.programDirectory());
}

// Runs `user` on the first modal dialog of type Dialog that comes up, as a
// user would answer it; a dialog that stays up fails the test instead of hanging.
template <class Dialog> class DialogUser {
public:
    explicit DialogUser(std::function<void(Dialog&)> user) : user_(std::move(user)) {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            timer_.stop();
            seen = true;
            QTimer::singleShot(5000, dialog, [dialog] {
                ADD_FAILURE() << "the dialog stayed up";
                dialog->reject();
            });
            user_(*dialog);
        });
        timer_.start();
    }
    bool seen = false;

private:
    std::function<void(Dialog&)> user_;
    QTimer timer_;
};

// A bare file name starts in the documents folder, or the home folder where
// there is none; never in the working directory, which may be the program's own.
TEST(QtDesktopServicesDialogs, SavingStartsInTheDocumentsFolder) {
    const QString working = QDir::currentPath();
    const QTemporaryDir elsewhere;
    QDir::setCurrent(elsewhere.path());
    QString shown;
    DialogUser<QFileDialog> user([&shown](QFileDialog& dialog) {
        shown = dialog.directory().absolutePath();
        dialog.selectFile(dialog.directory().filePath(QStringLiteral("Заказ.csv")));
        QMetaObject::invokeMethod(&dialog, "accept"); // as the Save button does
    });
    QtDesktopServices services;
    const QString chosen =
        services.saveFileName(QStringLiteral("Сохранить ведомость"),
                              QStringLiteral("Ведомость.csv"), QStringLiteral("Ведомость (*.csv)"));
    QDir::setCurrent(working);
    ASSERT_TRUE(user.seen);
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QFileInfo(documents).isDir())
        documents = QDir::homePath();
    EXPECT_EQ(shown, QDir(documents).absolutePath());
    EXPECT_EQ(chosen, QDir(documents).filePath(QStringLiteral("Заказ.csv")));
}

// Qt's own texts, as the user reads them: without the accelerator marks and
// the shortcuts a menu shows beside an item.
QStringList ReadTexts(const QStringList& texts) {
    QStringList read;
    for (QString text : texts)
        read.append(text.section(u'\t', 0, 0).remove(u'&'));
    return read;
}

// The program and these tests load Qt's Russian translation: Qt's dialogs and
// menus speak the window's language, not English.
TEST(QtDesktopServicesDialogs, TheSaveDialogSpeaksRussian) {
    QStringList buttons;
    DialogUser<QFileDialog> user([&buttons](QFileDialog& dialog) {
        for (const QPushButton* button : dialog.findChildren<QPushButton*>())
            buttons.append(button->text());
        dialog.reject();
    });
    QtDesktopServices services;
    services.saveFileName(QStringLiteral("Сохранить ведомость"), QStringLiteral("Ведомость.csv"),
                          QStringLiteral("Ведомость (*.csv)"));
    ASSERT_TRUE(user.seen);
    EXPECT_TRUE(ReadTexts(buttons).contains(QStringLiteral("Сохранить")))
        << buttons.join(u'|').toStdString();
    EXPECT_TRUE(ReadTexts(buttons).contains(QStringLiteral("Отмена")))
        << buttons.join(u'|').toStdString();
}

TEST(QtDesktopServicesDialogs, TheContextMenuOfAFieldSpeaksRussian) {
    QLineEdit field;
    const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    QStringList items;
    for (const QAction* action : menu->actions())
        items.append(action->text());
    EXPECT_TRUE(ReadTexts(items).contains(QStringLiteral("Копировать")))
        << items.join(u'|').toStdString();
    EXPECT_TRUE(ReadTexts(items).contains(QStringLiteral("Вставить")))
        << items.join(u'|').toStdString();
}

TEST(QtDesktopServicesDialogs, ATextDialogGivesTheTextOrNothing) {
    QtDesktopServices services;
    {
        DialogUser<QInputDialog> user([](QInputDialog& dialog) {
            EXPECT_EQ(dialog.textValue(), "85000");
            dialog.setTextValue(QStringLiteral("90000"));
            dialog.accept();
        });
        EXPECT_EQ(services.askText(QStringLiteral("Цена для выделенных"), QStringLiteral("Цена:"),
                                   QStringLiteral("85000")),
                  QStringLiteral("90000"));
    }
    DialogUser<QInputDialog> user([](QInputDialog& dialog) { dialog.reject(); });
    EXPECT_EQ(
        services.askText(QStringLiteral("Цена для выделенных"), QStringLiteral("Цена:"), QString()),
        std::nullopt);
}

// The preview paints the pages on a printer set up as asked.
TEST(QtDesktopServicesDialogs, PrintingShowsAPreviewOfThePages) {
    std::vector<QPageLayout::Orientation> painted;
    DialogUser<QPrintPreviewDialog> user([](QPrintPreviewDialog& dialog) { dialog.reject(); });
    QtDesktopServices services;
    services.print(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF()),
                   [&painted](QPagedPaintDevice& device) {
                       painted.push_back(device.pageLayout().orientation());
                       QPainter(&device).drawText(QPointF(100, 100), QStringLiteral("Лист"));
                       return true;
                   });
    ASSERT_TRUE(user.seen);
    ASSERT_FALSE(painted.empty());
    EXPECT_EQ(painted.front(), QPageLayout::Landscape);
}

} // namespace
} // namespace tarven::test
