// Many rows deleted, undone and redone: the model's changes as its views read
// them, and the work cancelled part way through its dialog.
#include "tarven/bill/bill_file.h"
#include "tarven/ui/bill_window/bill_model.h"
#include "tarven/ui/common/long_work.h"
#include "tests/support/bill_of_many.h"
#include "tests/ui/bill_window_test.h"

#include <QAction>
#include <QProgressDialog>
#include <QTimer>

namespace tarven::test {
namespace {

// Rows of a list of `count`, every `step`-th from `first`.
std::vector<std::size_t> EveryNth(std::size_t count, std::size_t first, std::size_t step) {
    std::vector<std::size_t> rows;
    for (std::size_t row = first; row < count; row += step)
        rows.push_back(row);
    return rows;
}

std::string Bytes(const Bill& bill) {
    return WriteBillFile(bill);
}

// The same items without those of the rows.
Bill Without(const Bill& bill, const std::vector<std::size_t>& rows) {
    Bill rest;
    for (std::size_t row = 0, next = 0; row < bill.size(); ++row) {
        if (next < rows.size() && rows[next] == row)
            ++next;
        else
            rest.Append(bill[row]);
    }
    return rest;
}

// A view's copy of the rows' texts, kept by the model's signals alone; after
// each signal it must read as the model does. (The «№» column renumbers
// itself, so it is left out.)
class RowMirror {
public:
    explicit RowMirror(const QAbstractItemModel& model) : model_(model), rows_(all()) {
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved, &guard_,
                         [this](const QModelIndex&, int first, int last) {
                             rows_.erase(rows_.begin() + first, rows_.begin() + last + 1);
                             check();
                         });
        QObject::connect(&model, &QAbstractItemModel::rowsInserted, &guard_,
                         [this](const QModelIndex&, int first, int last) {
                             for (int row = first; row <= last; ++row)
                                 rows_.insert(row, text(row));
                             check();
                         });
        QObject::connect(&model, &QAbstractItemModel::modelReset, &guard_,
                         [this] { rows_ = all(); });
    }
    int faults() const { return faults_; }

private:
    QString text(int row) const {
        QString line;
        for (int column = 1; column < model_.columnCount(); ++column)
            line += model_.index(row, column).data().toString() + u'|';
        return line;
    }
    QStringList all() const {
        QStringList rows;
        for (int row = 0; row < model_.rowCount(); ++row)
            rows.append(text(row));
        return rows;
    }
    void check() {
        if (rows_ != all())
            ++faults_;
    }

    const QAbstractItemModel& model_;
    QStringList rows_;
    QObject guard_;
    int faults_ = 0;
};

// Each selection in one piece, in pieces the view follows, and in so many
// pieces that the view is reset: the model's signals agree with its rows,
// and undo and redo give the lists back.
TEST(BillModelRows, ComeAndGoAsTheirViewsReadThem) {
    struct Case {
        const char* name;
        std::size_t count;
        std::vector<std::size_t> rows;
    };
    const std::vector<Case> cases{
        {"one row", 10, {4}},
        {"two apart", 10, {0, 9}},
        {"all, longer than a piece", 9000, EveryNth(9000, 0, 1)},
        {"a run over two pieces and one more row", 6000,
         [] {
             std::vector<std::size_t> rows = EveryNth(5000, 100, 1);
             rows.push_back(5999);
             return rows;
         }()},
        {"every other: many pieces", 300, EveryNth(300, 0, 2)},
        {"every third from the second", 500, EveryNth(500, 1, 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Bill list = BillOfMany(c.count);
        BillModel model;
        model.replaceBill(list);
        const RowMirror view(model);
        std::vector<std::size_t> unordered = c.rows;
        std::reverse(unordered.begin(), unordered.end());
        model.removeItems(unordered);
        const std::string removed = Bytes(Without(list, c.rows));
        EXPECT_EQ(Bytes(model.bill()), removed);
        EXPECT_EQ(model.rowCount(), static_cast<int>(c.count - c.rows.size()));
        model.history().undo();
        EXPECT_EQ(Bytes(model.bill()), Bytes(list));
        EXPECT_EQ(model.bill().totals(), list.totals());
        model.history().redo();
        EXPECT_EQ(Bytes(model.bill()), removed);
        EXPECT_EQ(model.bill().totals(), Without(list, c.rows).totals());
        EXPECT_EQ(view.faults(), 0);
    }
}

class BillRowsCancelled : public BillWindowTest {
protected:
    void SetUp() override {
        BillWindowTest::SetUp();
        LongWork::setShowAfter(std::chrono::milliseconds(0));
    }
    void TearDown() override {
        LongWork::setShowAfter(std::chrono::milliseconds(1000));
        BillWindowTest::TearDown();
    }

    // «Отмена» pressed in the work's dialog once the first piece of rows has
    // gone, or come back, so that the work stops half way.
    void cancelAfterTheFirstPiece() {
        const auto cancel = [this] {
            QTimer::singleShot(0, &list(), [this] {
                for (QWidget* window : QApplication::topLevelWidgets()) {
                    auto* dialog = qobject_cast<QProgressDialog*>(window);
                    if (dialog && dialog->isVisible()) {
                        shown_ = dialog->labelText();
                        dialog->cancel();
                    }
                }
            });
        };
        cancelling_ = {QObject::connect(table()->model(), &QAbstractItemModel::rowsRemoved, &list(),
                                        cancel, Qt::SingleShotConnection),
                       QObject::connect(table()->model(), &QAbstractItemModel::rowsInserted,
                                        &list(), cancel, Qt::SingleShotConnection)};
    }
    void stopCancelling() {
        for (const QMetaObject::Connection& connection : cancelling_)
            QObject::disconnect(connection);
    }
    QString actionText(const char* name) {
        return list().findChild<QAction*>(QString::fromLatin1(name))->text();
    }
    bool enabled(const char* name) {
        return list().findChild<QAction*>(QString::fromLatin1(name))->isEnabled();
    }

    QString shown_;
    std::vector<QMetaObject::Connection> cancelling_;
};

TEST_F(BillRowsCancelled, ADeletionPutsBackTheRowsItHasTaken) {
    openWith(ThreeItems());
    const std::string before = workingFile();
    const QStringList sizes = column(BillColumn::Size);
    const QString undoText = actionText("actUndo");
    activateList();
    selectRows({0, 2});
    cancelAfterTheFirstPiece();
    pressInList(Qt::Key_Delete);
    stopCancelling();
    Settle();
    EXPECT_EQ(shown_, QStringLiteral("Удаление строк…"));
    EXPECT_EQ(column(BillColumn::Size), sizes);
    EXPECT_EQ(workingFile(), before);
    EXPECT_EQ(actionText("actUndo"), undoText) << "no step left to undo";
}

// The history has moved on to the step before the window knows it was
// cancelled: it is moved back, so that the same undo or redo is offered again
// and still works.
TEST_F(BillRowsCancelled, AnUndoOrRedoLeavesTheListAndItsHistoryAsTheyWere) {
    openWith(ThreeItems());
    const QStringList sizes = column(BillColumn::Size);
    activateList();
    selectRows({0, 2});
    pressInList(Qt::Key_Delete);
    const QStringList deleted = column(BillColumn::Size);
    ASSERT_EQ(deleted.size(), 1);
    const std::string afterDelete = workingFile();
    const QString undoText = actionText("actUndo");

    cancelAfterTheFirstPiece();
    triggerInList("actUndo");
    stopCancelling();
    Settle();
    EXPECT_EQ(shown_, QStringLiteral("Возврат строк…"));
    EXPECT_EQ(column(BillColumn::Size), deleted);
    EXPECT_EQ(workingFile(), afterDelete);
    EXPECT_EQ(actionText("actUndo"), undoText);
    EXPECT_FALSE(enabled("actRedo"));
    triggerInList("actUndo");
    EXPECT_EQ(column(BillColumn::Size), sizes);

    shown_.clear();
    const std::string afterUndo = workingFile();
    const QString redoText = actionText("actRedo");
    cancelAfterTheFirstPiece();
    triggerInList("actRedo");
    stopCancelling();
    Settle();
    EXPECT_EQ(shown_, QStringLiteral("Удаление строк…"));
    EXPECT_EQ(column(BillColumn::Size), sizes);
    EXPECT_EQ(workingFile(), afterUndo);
    EXPECT_EQ(actionText("actRedo"), redoText);
    triggerInList("actRedo");
    EXPECT_EQ(column(BillColumn::Size), deleted);
}

} // namespace
} // namespace tarven::test
