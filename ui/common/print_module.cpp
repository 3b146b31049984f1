// The print module: Qt's print preview over the pages the windows paint.
#include "tarven/ui/common/print_module.h"

#include <QPrintPreviewDialog>
#include <QPrinter>

namespace {

void PrintWithPreview(const QPageLayout& layout,
                      const std::function<bool(QPagedPaintDevice&)>& render, QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(layout);
    QPrintPreviewDialog preview(&printer, parent);
    preview.setWindowTitle(QStringLiteral("Печать"));
    QObject::connect(
        &preview, &QPrintPreviewDialog::paintRequested, [&render, &preview](QPrinter* target) {
            // Stopped, the preview closes and nothing is printed. (Aborting
            // the preview's own printer would take its pages from under it.)
            if (!render(*target))
                QMetaObject::invokeMethod(&preview, &QDialog::reject, Qt::QueuedConnection);
        });
    preview.exec();
}

} // namespace

extern "C" Q_DECL_EXPORT const tarven::PrintModule* tarven_print() {
    static constexpr tarven::PrintModule Module{tarven::PrintInterface, &PrintWithPreview};
    return &Module;
}
