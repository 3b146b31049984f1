// The program directory whose shipped data the window tests and benchmarks run on.
#pragma once

#include <filesystem>

namespace tarven::test {

// TARVEN_PROGRAM_DIR points at an installed program; by default the build's
// own program directory, which holds DATA and the documents beside the
// running test or benchmark. Needs the application object.
std::filesystem::path ShippedProgramDir();

} // namespace tarven::test
