// The least work of reading a list's file: its bytes split into lines and
// fields as views of them, nothing decoded, checked or calculated. The
// baselines of loading and of showing a list share it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

namespace tarven::bench {

struct BareFields {
    std::vector<std::string_view> fields;
    std::vector<std::size_t> lines; // where each line's fields begin, and the end
};

inline BareFields SplitIntoFields(std::string_view bytes) {
    BareFields split;
    for (std::size_t begin = 0; begin < bytes.size();) {
        std::size_t end = bytes.find('\n', begin);
        if (end == std::string_view::npos)
            end = bytes.size();
        split.lines.push_back(split.fields.size());
        for (std::size_t field = begin; field <= end;) {
            const std::size_t stop = std::min(bytes.find(';', field), end);
            split.fields.push_back(bytes.substr(field, stop - field));
            field = stop + 1;
        }
        begin = end + 1;
    }
    split.lines.push_back(split.fields.size());
    return split;
}

} // namespace tarven::bench
