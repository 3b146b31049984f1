// CuttingWindow, «Раскрой»: how many stock bars to buy for the list's pieces and how to cut them.
//
//   cutting_window.cpp        the window, its groups and settings, the solve and its progress
//   cutting_window_output.cpp the drawn plan, print, PDF and the purchase added to the list
#pragma once

#include "tarven/bill/bill.h"
#include "tarven/cut/list_groups.h"
#include "tarven/ui/common/desktop_services.h"
#include "tarven/ui/cutting/cutting_result.h"

#include <QDialog>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace tarven {

class CuttingRun;
class CuttingPlanView;

class CuttingWindow final : public QDialog {
    Q_OBJECT

public:
    using AddItems = std::function<void(std::vector<BillItem>)>;

    // The sections and bars of `rows` of the list, or of the whole list when
    // `rows` is empty; `addItems` puts the bars to buy into the list.
    CuttingWindow(DesktopServices& services, const Bill& bill, std::vector<std::size_t> rows,
                  AddItems addItems, QWidget* parent = nullptr);
    ~CuttingWindow() override;

    // The plans of the last solve, one per group.
    const std::vector<GroupPlan>& plans() const { return plans_; }
    bool solving() const { return run_ != nullptr; }

    // The lengths offered for the bars, mm.
    static const QStringList OfferedStockLengths;

private:
    // cutting_window.cpp
    void fillGroups();
    std::optional<std::vector<struct CuttingJob>> readSettings();
    void solve();
    void cancel();
    void showProgress(int group, qint64 best, qint64 bound);
    void finish(const std::vector<GroupPlan>& plans);
    void setSolving(bool solving);
    void refuse(QWidget* field, const QString& text);

    // cutting_window_output.cpp
    void printPlan();
    void savePdf();
    void addPurchase();

    DesktopServices& services_;
    cut::ListGrouping grouping_;
    AddItems addItems_;
    std::vector<GroupPlan> plans_;
    std::unique_ptr<CuttingRun> run_;

    QTableWidget* groups_ = nullptr;
    QLineEdit* timeLimit_ = nullptr;
    QPushButton* solveButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* state_ = nullptr;
    CuttingPlanView* view_ = nullptr;
    QPushButton* printButton_ = nullptr;
    QPushButton* pdfButton_ = nullptr;
    QPushButton* addButton_ = nullptr;
};

} // namespace tarven
