// BillWindow, «Ведомость металлопроката»: the list of calculations, its totals and its files.
//
//   bill_window.cpp         the window, its table, totals, actions, menus and toolbar
//   bill_window_files.cpp   Новая, Открыть, Сохранить, the working list, Excel, print and PDF
//   bill_window_edit.cpp    edits in place, Удалить, Вверх, Вниз, Копировать, Цена
//   bill_window_cutting.cpp Раскрой and the purchase it adds
//   bill_window_painting.cpp Окраска
#pragma once

#include "tarven/bill/bill_item.h"
#include "tarven/bill/metal_schedule.h"
#include "tarven/ui/bill_window/bill_model.h"
#include "tarven/ui/bill_window/bill_offering_delegate.h"
#include "tarven/ui/bill_window/bill_working_file.h"
#include "tarven/ui/bill_window/table_print.h"
#include "tarven/ui/bill_window/working_list_load.h"
#include "tarven/ui/common/desktop_services.h"

#include <QDate>
#include <QMainWindow>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QProgressBar;
class QStackedWidget;
class QTableView;
class QTimer;
class QTreeWidget;

class QPagedPaintDevice;

namespace tarven {

class PaintingDialog;

// A top-level window of its own. Every change of the list is written at once
// to the working list in the user's data folder, which the window restores
// when it is made.
class BillWindow final : public QMainWindow {
    Q_OBJECT

public:
    // The working list restored before the constructor returns.
    explicit BillWindow(DesktopServices& services, QWidget* parent = nullptr);
    // The working list from a load that may still be reading (one not
    // started is read before the constructor returns): until it ends,
    // the window shows «Загрузка…» with its progress, takes no command and
    // keeps the items added meanwhile for after the loaded ones.
    BillWindow(DesktopServices& services, std::unique_ptr<WorkingListLoad> load,
               QWidget* parent = nullptr);
    ~BillWindow() override;

    // Adds the item at the end of the list and shows the window with the item
    // selected and in view, leaving the focus where it is.
    void addItem(BillItem item);
    // Whether the working list is still being read.
    bool loading() const { return load_ != nullptr; }
    // Waits for the working list's load, if any, and shows what it read.
    void finishLoading();
    // Shows the window in front; `activate` gives it the focus as well.
    void showList(bool activate);

    const Bill& bill() const { return model_.bill(); }

    // The settings' key of the window's place and size as the user left them.
    static constexpr const char* PlaceKey = "places/list";
    // The least size at which the window is of use: every column whole with
    // the product's name cut short; its bars, a few rows, and the totals down
    // to «Всего».
    QSize leastUsefulSize() const;

    // Waits for the working list's saves in flight; whether it holds the list.
    bool finishSaving();
    // Before the program ends: when the working list could not be written,
    // asks whether to save the list to a file first. False to go on working.
    bool confirmEnd();

protected:
    void hideEvent(QHideEvent* event) override;

signals:
    // Ctrl+Tab in this window: the main window is wanted in front.
    void mainWindowWanted();

private:
    // bill_window.cpp
    void buildActions();
    void buildMenusAndToolBar();
    void appendItem(BillItem item);
    void listChanged();
    void updateTitle();
    void updateActions();
    void showTotals();
    void showError(const QString& text);
    void tell(const QString& text);

    // bill_window_files.cpp
    void restoreWorkingList(std::variant<RestoredList, SetAsideList> restored);
    void takeLoadedList();
    void showLoadProgress();
    void keepAddedWhileLoading();
    void enableCommands(bool enabled);
    void writeWorkingList();
    void TellWorkingFailure(const std::optional<QString>& error);
    void newList();
    void openList();
    bool save();
    bool saveAs();
    void exportWorkbook();
    void printList();
    void savePdf();
    // «Спецификация металлопроката» in place of the list.
    void printMetalSchedule();
    void saveMetalSchedulePdf();
    MetalSchedule metalSchedule() const;
    MetalScheduleOptions metalScheduleOptions() const; // as the menu's choices are
    // Paints the pages; false where the progress stopped it.
    using PagePainter = std::function<bool(QPagedPaintDevice& device, const QString& fileName,
                                           const QDate& date, const PrintProgress& progress)>;
    PagePainter listPages() const;
    PagePainter metalSchedulePages() const;
    void printPages(const PagePainter& paint);
    void savePdfOf(const QString& title, const PagePainter& paint);
    bool WriteListFile(const QString& path);
    void SetFileName(const QString& path);
    bool ConfirmDiscard();
    void restoreNewerCopy(std::optional<NewerCopy> newer);
    QString SuggestedPath(const QString& suffix) const;

    // bill_window_edit.cpp
    void refuseEdit(const ItemError& error);
    void removeSelected();
    void moveSelected(int step);
    void copySelected();
    // One text for the selected rows' column, asked for again with the
    // message while it cannot be taken.
    void setForSelected(BillColumn column, const QString& title, const QString& prompt);
    // «Ставка НДС…»: a whole percent, kept in the settings; 0 hides the VAT line.
    void askVatRate();
    void openCutting();
    // bill_window_painting.cpp
    void openPainting();
    void refreshPainting();
    std::vector<std::size_t> SelectedRows() const;
    void SelectRows(const std::vector<std::size_t>& rows);

    DesktopServices& services_;
    BillModel model_;
    std::unique_ptr<WorkingListLoad> load_; // while the working list is read
    std::vector<BillItem> addedWhileLoading_;
    std::unique_ptr<WorkingFile> working_; // once it is read
    std::vector<Offer> grades_;            // the shipped grades with their standards
    QString fileName_;           // the file the list was opened from or saved to; empty if none
    bool workingFailed_ = false; // the user has been told that the working list is not kept
    QTableView* table_ = nullptr;
    QTreeWidget* totals_ = nullptr;
    QStackedWidget* pages_ = nullptr; // the table and totals, or the load's progress
    QProgressBar* loadProgress_ = nullptr;
    QTimer* loadPoll_ = nullptr;

    QAction* newAction_ = nullptr;
    QAction* openAction_ = nullptr;
    QAction* saveAction_ = nullptr;
    QAction* saveAsAction_ = nullptr;
    QAction* exportAction_ = nullptr;
    QAction* printAction_ = nullptr;
    QAction* pdfAction_ = nullptr;
    QAction* undoAction_ = nullptr;
    QAction* redoAction_ = nullptr;
    QAction* copyAction_ = nullptr;
    QAction* deleteAction_ = nullptr;
    QAction* upAction_ = nullptr;
    QAction* downAction_ = nullptr;
    QAction* priceAction_ = nullptr;
    QAction* cuttingAction_ = nullptr;
    QAction* paintAction_ = nullptr;
    PaintingDialog* painting_ = nullptr; // once «Окраска…» has opened it
    QAction* elementAction_ = nullptr;
    QAction* gradeAction_ = nullptr;
    QAction* vatAction_ = nullptr;
    QAction* printSpecAction_ = nullptr;
    QAction* pdfSpecAction_ = nullptr;
    QAction* thousandthsAction_ = nullptr; // the metal schedule's masses to 0,001 t
    QAction* weldAction_ = nullptr;        // its line of weld metal
    QAction* sheetSizesAction_ = nullptr;  // its sheets as «—10x1500x3000», not «—10»
    QAction* mainWindowAction_ = nullptr;
    int vatRate_ = 0;
};

} // namespace tarven
