// A program killed in the middle of saving the working list, many times:
// the file is complete every time, the list before the save or after it.
#include "tarven/bill/bill_file.h"
#include "tarven/ui/common/control_text.h"
#include "tests/support/temp_tree.h"
#include "tests/ui/bill_kill_lists.h"
#include "tests/ui/bill_window_test.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>
#include <random>

namespace tarven::test {
namespace {

TEST(BillWorkingFileKilled, IsAlwaysTheOldListOrTheNew) {
    const TempTree folder;
    const std::string lists[] = {WriteBillFile(KillTestList(false)),
                                 WriteBillFile(KillTestList(true))};
    std::mt19937 random(20240517);
    constexpr int Kills = 120;
    int seen[2] = {0, 0};
    for (int kill = 0; kill < Kills && !testing::Test::HasFailure(); ++kill) {
        QProcess saver;
        saver.start(QStringLiteral(TARVEN_BILL_SAVE_LOOP), {PathText(folder.root())});
        ASSERT_TRUE(saver.waitForStarted(10000));
        ASSERT_TRUE(saver.waitForReadyRead(30000)) << saver.readAllStandardError().toStdString();
        // A moment anywhere within a few saves of the long list.
        QThread::usleep(std::uniform_int_distribution<unsigned long>(0, 20000)(random));
        saver.kill(); // SIGKILL: no clean-up of any kind
        ASSERT_TRUE(saver.waitForFinished(10000));
        ASSERT_EQ(saver.exitStatus(), QProcess::CrashExit) << "the saver ended by itself";

        const std::string bytes = ReadBytes(folder.root() / "bill.csv");
        const bool isShort = bytes == lists[0];
        ASSERT_TRUE(isShort || bytes == lists[1])
            << "kill " << kill << ": a torn file of " << bytes.size() << " bytes";
        ASSERT_TRUE(std::holds_alternative<LoadedBill>(ReadBillFile(bytes)));
        ++seen[isShort ? 0 : 1];
    }
    // Both lists were caught on disk: the kills fell at different points of the loop.
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[1], 0);
    std::printf("%d kills: the short list %d times, the long one %d times\n", Kills, seen[0],
                seen[1]);
}

} // namespace
} // namespace tarven::test
