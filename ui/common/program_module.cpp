// The program's modules loaded through QLibrary.
#include "tarven/ui/common/program_module.h"

#include "tarven/ui/common/control_text.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace tarven {

namespace {

// The suffix is added here, so callers pass the bare name: "abc" becomes "abc.so" inside the
// directory, or "abc.dll" on Windows.
QString ModuleFile(const std::filesystem::path& directory, const QString& fileName) {
#if defined(Q_OS_WIN)
    const QString suffix = QStringLiteral(".dll");
#else
    const QString suffix = QStringLiteral(".so");
#endif
    return QDir(PathText(directory)).filePath(fileName + suffix);
}

// All three values go in through one arg call, so a "%1" inside a path or a system message is not
// taken for a place to fill.
QString Failed(const std::filesystem::path& directory, const QString& fileName, const QString& part,
               const QString& reason) {
    return QStringLiteral("Не удалось загрузить модуль «%1»:\n%2\n%3\nПереустановите программу.")
        .arg(part, ModulePathText(directory, fileName), reason);
}

} // namespace

QString ModulePathText(const std::filesystem::path& directory, const QString& fileName) {
    return QDir::toNativeSeparators(ModuleFile(directory, fileName));
}

// Gives the entry point or a message ready to show. The pointer is untyped: the caller must cast
// it to the signature the module really exports.
std::variant<QFunctionPointer, QString> LoadModuleEntry(const std::filesystem::path& directory,
                                                        const QString& fileName,
                                                        const char* entryName,
                                                        const QString& part) {
    const QString file = ModuleFile(directory, fileName);
    // Tested first, so that a missing file gets a plain reason of its own instead of the loader's
    // text.
    if (!QFileInfo::exists(file))
        return Failed(directory, fileName, part, QStringLiteral("Файл не найден."));
    // The destructor of QLibrary does not unload the module, so the entry returned below stays
    // valid after this local object is gone.
    QLibrary library(file);
    // Every symbol bound now: a module that lacks one fails here, with a
    // message, and never in the middle of its work.
    library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    if (!library.load())
        return Failed(directory, fileName, part, library.errorString());
    if (const QFunctionPointer entry = library.resolve(entryName))
        return entry;
    return Failed(directory, fileName, part,
                  QStringLiteral("В нём нет входа %1.").arg(QLatin1String(entryName)));
}

} // namespace tarven
