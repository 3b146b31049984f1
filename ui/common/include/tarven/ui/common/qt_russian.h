// Qt's own texts in Russian, as the rest of the windows.
#pragma once

class QCoreApplication;

namespace tarven {

// Loads Qt's Russian translation (qtbase_ru from Qt's translations folder) for
// the file dialogs, the context menus of the fields and the print preview,
// whatever the desktop's language: the program speaks nothing else. False
// when the translation is not installed; Qt's texts then stay English.
bool InstallQtRussian(QCoreApplication& application);

} // namespace tarven
