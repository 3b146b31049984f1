// The workbook as a module of its own, loaded by the list window on the first
// export, and its one plain entry point.
#pragma once

#include "tarven/ui/bill_window/bill_workbook.h"
#include "tarven/ui/common/program_module.h"

namespace tarven {

// Raised whenever the table below or a type it passes changes, so that a module
// of another build is refused rather than called.
inline constexpr int WorkbookInterface = 1;

// What the module holds.
struct WorkbookModule {
    int interface = 0; // WorkbookInterface of the module's build
    std::optional<QString> (*write)(const Bill& bill, const QString& path,
                                    const WorkbookOptions& options,
                                    std::size_t sheetRows) = nullptr;
};

// The module's entry, `extern "C" const WorkbookModule* tarven_workbook()`.
inline constexpr char WorkbookEntryName[] = "tarven_workbook";

// The workbook from its module in `moduleDirectory`, or the message for the user why not.
inline std::variant<const WorkbookModule*, QString>
LoadWorkbookModule(const std::filesystem::path& moduleDirectory) {
    return LoadModule<WorkbookModule>(moduleDirectory, QStringLiteral("tarven-workbook"),
                                      WorkbookEntryName, WorkbookInterface,
                                      QStringLiteral("Экспорт в Excel"));
}

} // namespace tarven
