// BillWindow: «Раскрой…», the bars to buy for the list, and the purchase added back to it.
#include "tarven/ui/bill_window/bill_window.h"
#include "tarven/ui/cutting/cutting_window.h"

namespace tarven {

void BillWindow::openCutting() {
    // One selected row is where the cursor happens to be, not a choice of rows.
    std::vector<std::size_t> rows = SelectedRows();
    if (rows.size() < 2)
        rows.clear();
    auto* window = new CuttingWindow(
        services_, model_.bill(), std::move(rows),
        [this](std::vector<BillItem> items) {
            for (BillItem& item : items)
                addItem(std::move(item));
        },
        this);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
}

} // namespace tarven
