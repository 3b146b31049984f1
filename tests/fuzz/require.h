// A property a fuzz target asserts: a broken one is a finding, like a crash.
#pragma once

#include <cstdio>
#include <cstdlib>

namespace tarven::fuzz {

// Aborts with the property named, so that libFuzzer keeps the input that broke it.
inline void Require(bool holds, const char* property) {
    if (!holds) {
        std::fprintf(stderr, "property broken: %s\n", property);
        std::abort();
    }
}

} // namespace tarven::fuzz
