// Tests of the conversions between the cores' texts and Qt's.
#include "tarven/ui/common/control_text.h"

#include <gtest/gtest.h>
#include <string_view>

namespace tarven {
namespace {

TEST(ToQString, KeepsEveryUnitAsItIs) {
    for (const std::u16string_view text :
         {std::u16string_view(u""), std::u16string_view(u"\uFEFFX"),
          std::u16string_view(u"\uFFFE\uFFFFX"), std::u16string_view(u"\uFFFEX"),
          std::u16string_view(u"A\0B", 3), std::u16string_view(u"\U0001F529")}) {
        const QString converted = ToQString(text);
        ASSERT_EQ(converted.size(), static_cast<qsizetype>(text.size()));
        EXPECT_EQ(ToText(converted), text);
    }
}

} // namespace
} // namespace tarven
