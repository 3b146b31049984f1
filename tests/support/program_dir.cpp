// The program directory under test: the environment's choice or the running program's own.
#include "tests/support/program_dir.h"

#include <QCoreApplication>
#include <QFile>

namespace tarven::test {

std::filesystem::path ShippedProgramDir() {
    const QByteArray chosen = qgetenv("TARVEN_PROGRAM_DIR");
    return std::filesystem::path(
        (chosen.isEmpty() ? QFile::encodeName(QCoreApplication::applicationDirPath()) : chosen)
            .toStdString());
}

} // namespace tarven::test
