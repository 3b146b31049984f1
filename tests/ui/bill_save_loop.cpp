// The program that the kill test kills: it saves the working list in the
// folder it is given, the two lists of bill_kill_lists.h by turns, until it
// is killed; "ready" on its output once the first save is done.
#include "tarven/ui/bill_window/bill_working_file.h"
#include "tests/ui/bill_kill_lists.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    tarven::WorkingFile working(argv[1]);
    const tarven::Bill lists[] = {tarven::test::KillTestList(false),
                                  tarven::test::KillTestList(true)};
    for (unsigned long n = 0;; ++n) {
        if (const auto error = working.save(lists[n % 2])) {
            std::fprintf(stderr, "%s\n", error->toLocal8Bit().constData());
            return 1;
        }
        if (n == 0) {
            working.finishSaving();
            std::puts("ready");
            std::fflush(stdout);
        }
    }
}
