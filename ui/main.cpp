// The program: the application, the desktop services and the window.
#include "tarven/ui/common/qt_desktop_services.h"
#include "tarven/ui/common/qt_russian.h"
#include "tarven/ui/main_window/frm_main.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    tarven::InstallQtRussian(app);
    // They name the user's data folder, where the working list is kept:
    // ~/.local/share/tarven/tarven, %APPDATA%\tarven\tarven.
    QCoreApplication::setOrganizationName(QStringLiteral("tarven"));
    QCoreApplication::setApplicationName(QStringLiteral("tarven"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.tarven"));
    tarven::QtDesktopServices services;
    tarven::FrmMain window(services);
    window.show();
    return app.exec();
}
