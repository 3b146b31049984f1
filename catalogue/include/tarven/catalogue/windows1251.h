// Windows-1251 decoding into a buffer the caller has already sized.
#pragma once

#include <string_view>

namespace tarven {

// Writes bytes.size() characters to out.
void DecodeWindows1251Into(std::string_view bytes, char16_t* out);

} // namespace tarven
