// The entry of the solver module: its one exported symbol.
#include "tarven/cut/solver_module.h"

#if defined(_WIN32)
#define TARVEN_MODULE_ENTRY extern "C" __declspec(dllexport)
#else
#define TARVEN_MODULE_ENTRY extern "C" __attribute__((visibility("default")))
#endif

TARVEN_MODULE_ENTRY const tarven::cut::SolverModule* tarven_cut_solver() {
    static constexpr tarven::cut::SolverModule Module{tarven::cut::SolverInterface,
                                                      &tarven::cut::Solve};
    return &Module;
}
