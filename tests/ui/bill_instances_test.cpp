// Two windows of the program on one data folder, each a process of its own:
// neither ever writes over the other's list, and the list of one that was
// killed goes to the next window that starts.
#include "tarven/bill/bill_file.h"
#include "tarven/ui/common/control_text.h"
#include "tests/support/temp_tree.h"
#include "tests/ui/bill_window_test.h"

#include <QProcess>
#include <gtest/gtest.h>
#include <memory>

namespace tarven::test {
namespace {

// A window that has added the item of `grade`; its list's path.
struct Instance {
    std::unique_ptr<QProcess> process = std::make_unique<QProcess>();
    QString list;
};

Instance Start(const TempTree& folder, const QString& grade) {
    Instance instance;
    instance.process->start(QStringLiteral(TARVEN_BILL_INSTANCE), {PathText(folder.root()), grade});
    EXPECT_TRUE(instance.process->waitForStarted(10000));
    EXPECT_TRUE(instance.process->waitForReadyRead(30000))
        << instance.process->readAllStandardError().toStdString();
    instance.list = QString::fromLocal8Bit(instance.process->readLine()).trimmed();
    return instance;
}

// The grades of the list's items, in order.
QStringList Grades(const QString& path) {
    const auto read = ReadBillFile(ReadBytes(FileSystemPath(path)));
    QStringList grades;
    for (const BillItem& item : std::get<LoadedBill>(read).bill.items())
        grades.append(ToQString(item.steelGrade()));
    return grades;
}

TEST(BillInstances, NeverWriteOverEachOthersList) {
    const TempTree folder;
    Instance a = Start(folder, QStringLiteral("A"));
    Instance b = Start(folder, QStringLiteral("B"));
    EXPECT_TRUE(a.list.endsWith("/bill.csv")) << a.list.toStdString();
    EXPECT_TRUE(b.list.endsWith("/bill-2.csv")) << b.list.toStdString();
    EXPECT_EQ(Grades(a.list), QStringList{"A"});
    EXPECT_EQ(Grades(b.list), QStringList{"B"});

    // The first ends: the next window takes its list and adds to it.
    a.process->closeWriteChannel();
    ASSERT_TRUE(a.process->waitForFinished(10000));
    Instance c = Start(folder, QStringLiteral("C"));
    EXPECT_EQ(c.list, a.list);
    EXPECT_EQ(Grades(c.list), QStringList({"A", "C"}));

    // The second is killed with its lock held: the lock is taken over.
    b.process->kill();
    ASSERT_TRUE(b.process->waitForFinished(10000));
    Instance d = Start(folder, QStringLiteral("D"));
    EXPECT_EQ(d.list, b.list);
    EXPECT_EQ(Grades(d.list), QStringList({"B", "D"}));
    EXPECT_EQ(Grades(c.list), QStringList({"A", "C"}));

    for (Instance* running : {&c, &d}) {
        running->process->closeWriteChannel();
        EXPECT_TRUE(running->process->waitForFinished(10000));
        EXPECT_EQ(running->process->exitCode(), 0);
    }
}

} // namespace
} // namespace tarven::test
