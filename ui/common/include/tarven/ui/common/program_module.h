// The parts of the program that need large libraries only on demand (the
// solver, the workbook, printing) are modules beside the executable, loaded the
// first time they are used, so that starting the program maps none of them.
#pragma once

#include <QString>
#include <filesystem>
#include <variant>

namespace tarven {

// The module's file as messages name it: `fileName` in `directory` with the
// platform's suffix.
QString ModulePathText(const std::filesystem::path& directory, const QString& fileName);

// The entry `entryName` of module `fileName` (without the platform's suffix) in
// `directory`, or the message for the user naming `part` («Раскрой») when the
// module is missing, is no library of this platform or lacks its entry. A loaded
// module stays loaded.
std::variant<QFunctionPointer, QString> LoadModuleEntry(const std::filesystem::path& directory,
                                                        const QString& fileName,
                                                        const char* entryName, const QString& part);

// The table of functions that the module's entry gives, checked to be of the
// program's own `interface` (the table's first member).
template <class Table>
std::variant<const Table*, QString> LoadModule(const std::filesystem::path& directory,
                                               const QString& fileName, const char* entryName,
                                               int interface, const QString& part) {
    auto entry = LoadModuleEntry(directory, fileName, entryName, part);
    if (auto* failure = std::get_if<QString>(&entry))
        return std::move(*failure);
    const auto* table = reinterpret_cast<const Table* (*)()>(std::get<QFunctionPointer>(entry))();
    if (table == nullptr || table->interface != interface)
        return QStringLiteral("Модуль «%1» от другой версии программы:\n%2\n"
                              "Переустановите программу.")
            .arg(part, ModulePathText(directory, fileName));
    return table;
}

} // namespace tarven
