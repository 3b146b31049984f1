// Runs the window tests in one application, offscreen unless the caller chose a
// platform, with Qt's texts in Russian as the program has them.
#include "tarven/ui/common/qt_russian.h"

#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tarven::InstallQtRussian(app);
    // The standard paths of the real desktop services, the user's data folder
    // among them, point into a folder of the tests, never into the real home.
    QStandardPaths::setTestModeEnabled(true);
    // Settings a test writes (the VAT rate, window places, the material) stay in
    // its own process: tests run side by side and must not read each other's.
    const QTemporaryDir settingsDir;
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, settingsDir.path());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
