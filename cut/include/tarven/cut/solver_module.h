// TARVEN: mass calculator of rolled steel products.
// The solver as a module of its own: the program loads it when a plan is first
// asked for and finds its functions through one plain entry point.
#pragma once

#include "tarven/cut/cutting.h"

namespace tarven::cut {

// Raised whenever the table below or a type it passes changes, so that a module
// of another build is refused rather than called.
inline constexpr int SolverInterface = 1;

using SolveFunction = CutOutcome (*)(const Problem& problem, const Settings& settings);

// What the module holds.
struct SolverModule {
    int interface = 0; // SolverInterface of the module's build
    SolveFunction solve = nullptr;
};

// The module's entry, `extern "C" const SolverModule* tarven_cut_solver()`.
inline constexpr char SolverEntryName[] = "tarven_cut_solver";
using SolverEntry = const SolverModule* (*)();

} // namespace tarven::cut
