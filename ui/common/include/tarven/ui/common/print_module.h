// Printing (Qt Print Support) as a module of its own, loaded on the first print,
// and its one plain entry point.
#pragma once

#include "tarven/ui/common/program_module.h"

#include <functional>

class QPageLayout;
class QPagedPaintDevice;
class QWidget;

namespace tarven {

// Raised whenever the table below or a type it passes changes, so that a module
// of another build is refused rather than called.
inline constexpr int PrintInterface = 1;

// What the module holds.
struct PrintModule {
    int interface = 0; // PrintInterface of the module's build
    // The print dialog with a preview over `parent`, as DesktopServices::print.
    void (*print)(const QPageLayout& layout, const std::function<bool(QPagedPaintDevice&)>& render,
                  QWidget* parent) = nullptr;
};

// The module's entry, `extern "C" const PrintModule* tarven_print()`.
inline constexpr char PrintEntryName[] = "tarven_print";

// Printing from its module in `moduleDirectory`, or the message for the user why not.
inline std::variant<const PrintModule*, QString>
LoadPrintModule(const std::filesystem::path& moduleDirectory) {
    return LoadModule<PrintModule>(moduleDirectory, QStringLiteral("tarven-print"), PrintEntryName,
                                   PrintInterface, QStringLiteral("Печать"));
}

} // namespace tarven
