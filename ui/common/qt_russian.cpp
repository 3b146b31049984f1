// Qt's Russian translation, installed once for the application.
#include "tarven/ui/common/qt_russian.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace tarven {

bool InstallQtRussian(QCoreApplication& application) {
    // installTranslator takes no ownership, so the application is the parent and keeps the
    // translator for its own lifetime. A failed load deletes it at once.
    auto* translator = new QTranslator(&application);
    if (!translator->load(QStringLiteral("qtbase_ru"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace tarven
