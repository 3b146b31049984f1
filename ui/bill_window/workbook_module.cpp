// The entry of the workbook module: its one exported symbol.
#include "tarven/ui/bill_window/workbook_module.h"

extern "C" Q_DECL_EXPORT const tarven::WorkbookModule* tarven_workbook() {
    static constexpr tarven::WorkbookModule Module{tarven::WorkbookInterface,
                                                   &tarven::WriteBillWorkbook};
    return &Module;
}
