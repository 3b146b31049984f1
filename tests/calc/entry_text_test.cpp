// Tests of how a catalogue entry is shown in lists and quoted in the catalogue-mass message.
#include "tarven/calc/entry_text.h"
#include "tarven/calc/mass.h"
#include "tests/support/row_name.h"

#include <gtest/gtest.h>
#include <string>

namespace tarven {
namespace {

const std::u16string Digits60(60, u'7');

struct MessageRow {
    const char* name;
    std::u16string entry;
    std::u16string message;
};

class WrongCatalogueMass : public testing::TestWithParam<MessageRow> {};

TEST_P(WrongCatalogueMass, NamesTheCauseAndQuotesTheEntryReadably) {
    EXPECT_EQ(WrongCatalogueMassText(GetParam().entry), GetParam().message);
}

constexpr std::u16string_view Wrong = u"В справочнике указана неверная масса: «";

INSTANTIATE_TEST_SUITE_P(
    Table, WrongCatalogueMass,
    testing::Values(
        MessageRow{"EmptyLine", u"", u"В справочнике не указана масса"},
        MessageRow{"BlankLine", u"   ", u"В справочнике не указана масса"},
        MessageRow{"Negative", u"-5", std::u16string(Wrong) + u"-5»"},
        MessageRow{"UnderflowsToZero", u"1E-400", std::u16string(Wrong) + u"1E-400»"},
        MessageRow{"LoneLineFeedsMarked", u"12\n3\n", std::u16string(Wrong) + u"12↵3↵»"},
        MessageRow{"SixtyCharactersWhole", Digits60, std::u16string(Wrong) + Digits60 + u"»"},
        MessageRow{"SixtyOneCut", Digits60 + u"8", std::u16string(Wrong) + Digits60 + u"…»"},
        MessageRow{"FourHundredDigitsCut", std::u16string(400, u'9'),
                   std::u16string(Wrong) + std::u16string(60, u'9') + u"…»"},
        // A mass file saved with LF-only line ends reads as one entry.
        MessageRow{"WholeFileAsOneEntry",
                   u"3,77\n12,3\n9,02\n3,77\n12,3\n9,02\n3,77\n12,3\n9,02\n3,77\n12,3\n9,02\n",
                   std::u16string(Wrong) +
                       u"3,77↵12,3↵9,02↵3,77↵12,3↵9,02↵3,77↵12,3↵9,02↵3,77↵12,3↵9,02↵»"},
        MessageRow{
            "WholeFileBeyondSixtyCut", std::u16string(40, u'\n') + u"1,5\n2,5\n3,5\n4,5\n5,5\n6,5",
            std::u16string(Wrong) + std::u16string(40, LineFeedMark) + u"1,5↵2,5↵3,5↵4,5↵5,5↵…»"},
        MessageRow{"NoHalfOfASurrogatePair", std::u16string(59, u'1') + u"\U0001F600" + u"2",
                   std::u16string(Wrong) + std::u16string(59, u'1') + u"…»"}),
    RowName{});

TEST(ShownEntry, MarksEveryLoneLineFeedAndCutsNothing) {
    const std::u16string longEntry = std::u16string(100, u'a') + u'\n' + u'b';
    EXPECT_EQ(ShownEntry(longEntry), std::u16string(100, u'a') + u"↵b");
    EXPECT_EQ(ShownEntry(u"\n"), u"↵");
    EXPECT_EQ(ShownEntry(u"50x5"), u"50x5");
}

} // namespace
} // namespace tarven
