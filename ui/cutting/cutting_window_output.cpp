// CuttingWindow: the plan printed, saved as a PDF, and its bars to buy put into the list.
#include "tarven/ui/common/save_file.h"
#include "tarven/ui/cutting/cutting_drawing.h"
#include "tarven/ui/cutting/cutting_window.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPdfWriter>
#include <QPushButton>

namespace tarven {

// Uses the same page layout and painting function as savePdf, so a change to the drawing reaches
// both.
void CuttingWindow::printPlan() {
    services_.print(CuttingPageLayout(), [this](QPagedPaintDevice& device) {
        PaintCuttingPlans(device, plans_);
        return true;
    });
}

void CuttingWindow::savePdf() {
    QString path = services_.saveFileName(QStringLiteral("Сохранить раскрой в PDF"),
                                          QStringLiteral("Раскрой.pdf"),
                                          QStringLiteral("Документ PDF (*.pdf)"));
    if (path.isEmpty())
        return;
    // Only a name without any suffix gets one: "plan" becomes "plan.pdf", while "plan.v2" is kept
    // as typed.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".pdf");
    // The document is built in memory first, so the chosen path is not touched until the drawing
    // is done. The inner scope destroys the writer before the buffer is read and saved.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setTitle(QStringLiteral("Раскрой"));
        writer.setCreator(QStringLiteral("TARVEN"));
        writer.setPageLayout(CuttingPageLayout());
        PaintCuttingPlans(writer, plans_);
    }
    if (const auto error = SaveFile(path, pdf.data()))
        services_.showMessage(
            QStringLiteral("Не удалось сохранить файл:\n%1\n%2").arg(path, *error),
            QStringLiteral("Ошибка!"), DesktopServices::Icon::Critical,
            DesktopServices::Buttons::Ok);
}

void CuttingWindow::addPurchase() {
    std::vector<BillItem> items;
    // Groups without a plan have an empty purchase and add nothing; the others follow in table
    // order.
    for (const GroupPlan& plan : plans_)
        items.insert(items.end(), plan.purchase.begin(), plan.purchase.end());
    // Taken before the move, after which the size of items can no longer be relied on for the
    // message.
    const auto count = items.size();
    addItems_(std::move(items));
    // Once is what was bought; a second press would buy it again.
    addButton_->setEnabled(false);
    services_.showMessage(QStringLiteral("В ведомость добавлено строк элемента «%1»: %2")
                              .arg(QString::fromStdU16String(std::u16string(cut::PurchaseElement)))
                              .arg(count),
                          windowTitle(), DesktopServices::Icon::Information,
                          DesktopServices::Buttons::Ok);
}

} // namespace tarven
