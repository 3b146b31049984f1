// Runs the data checks over a program directory:
//
//   tarven_data_check [program dir]
//
// Without an argument it checks the tree that ships with the sources.
#include "shipped_tree.h"

#include <gtest/gtest.h>
#include <iostream>

int main(int argc, char** argv) {
    // The tree is known before the tests are made: the properties files it
    // has decide which of them are checked.
    if (argc > 1 && argv[argc - 1][0] != '-') {
        tarven::test::SetProgramDir(argv[argc - 1]);
    }
    testing::InitGoogleTest(&argc, argv);
    if (argc > 2) {
        std::cerr << "usage: tarven_data_check [gtest options] [program dir holding DATA]\n";
        return 2;
    }
    if (argc == 2) {
        tarven::test::SetProgramDir(argv[1]);
    }
    std::cout << "Checking the data tree in " << tarven::test::ProgramDir().string() << '\n';
    return RUN_ALL_TESTS();
}
