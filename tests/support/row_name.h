// Names the rows of a table-driven test after their own name field.
#pragma once

#include <gtest/gtest.h>
#include <string>

namespace tarven {

struct RowName {
    template <class Row> std::string operator()(const testing::TestParamInfo<Row>& info) const {
        return std::string(info.param.name);
    }
};

} // namespace tarven
