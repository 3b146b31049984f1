// The data tree is complete and every file is well formed: names as spelled,
// CR LF line ends, no empty entries, no blanks, names and masses in pairs.
#include "shipped_tree.h"
#include "tarven/calc/number_text.h"
#include "tarven/text/utf8.h"
#include "tests/support/row_name.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace tarven::test {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps CR and LF as they are stored; on Windows a text-mode read would fold CR LF
// into LF and hide the very bytes under test. A file that cannot be opened gives an empty string,
// so the caller checks that it exists first.
std::string RawBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The parameter is a path relative to the program directory. The suite is instantiated twice
// below, so each test runs for the catalogue files and for the size data files.
class EveryFile : public testing::TestWithParam<std::string_view> {};

TEST_P(EveryFile, ExistsAsSpelled) {
    EXPECT_TRUE(fs::is_regular_file(SpelledDataPath(ProgramDir(), GetParam())))
        << GetParam() << ": no such file as spelled in " << ProgramDir();
}

// An editor that saves LF-only line ends turns the whole file into one entry
// for the program, so such a file is named as a whole; a stray LF or CR by its
// line, counted as an editor counts lines.
TEST_P(EveryFile, EveryLineEndsWithCrLf) {
    if (!fs::is_regular_file(SpelledDataPath(ProgramDir(), GetParam()))) {
        GTEST_SKIP() << "missing as spelled, reported by ExistsAsSpelled";
    }
    const std::string bytes = RawBytes(SpelledDataPath(ProgramDir(), GetParam()));
    ASSERT_FALSE(bytes.empty()) << GetParam() << ": empty file";
    std::size_t crLf = 0;
    std::size_t bareLf = 0;
    int firstBareLf = 0;
    int line = 1;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r') {
            // Fatal, so the test stops at the first stray CR and the counts after the loop are not
            // judged. The length check covers a CR that is the last byte.
            ASSERT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n')
                << GetParam() << " line " << line << ": CR without LF";
            ++crLf;
            // Steps over the LF of the pair, which the next round would otherwise count as a bare
            // one.
            ++i;
            ++line;
        } else if (bytes[i] == '\n') {
            // Only the first bare LF keeps its line: "a\nb\r\nc\n" ends with bareLf 2, crLf 1 and
            // firstBareLf 1.
            if (bareLf++ == 0) {
                firstBareLf = line;
            }
            ++line;
        }
    }
    // With no CR LF at all there is one cause, so one message is given and the return keeps the
    // two checks below from repeating it.
    if (bareLf > 0 && crLf == 0) {
        ADD_FAILURE() << GetParam() << ": LF-only line ends in all " << bareLf
                      << " lines; save the file with CR LF line ends";
        return;
    }
    EXPECT_EQ(bareLf, 0u) << GetParam() << " line " << firstBareLf << ": LF without CR (" << bareLf
                          << " of " << bareLf + crLf << " line ends)";
    EXPECT_TRUE(bytes.ends_with("\r\n")) << GetParam() << " line " << line << ": no line end";
}

TEST_P(EveryFile, EntriesAreNonEmptyWithoutBlanks) {
    const LineList entries = ReadEntries(GetParam());
    EXPECT_FALSE(entries.empty()) << GetParam() << ": no entries";
    for (std::size_t k = 0; k < entries.size(); ++k) {
        const Text& e = entries[k];
        const std::string where = std::string(GetParam()) + " line " + std::to_string(k + 1);
        EXPECT_FALSE(e.empty()) << where << ": empty entry";
        // The expectation above does not stop the test, and front() and back() must not be called
        // on an empty string.
        if (e.empty()) {
            continue;
        }
        EXPECT_TRUE(e.front() != u' ' && e.front() != u'\t' && e.back() != u' ' &&
                    e.back() != u'\t')
            << where << ": blanks around \"" << EncodeUtf8(e) << "\"";
        EXPECT_EQ(e.find(u'\n'), Text::npos)
            << where << ": a bare LF in \"" << EncodeUtf8(e) << "\"";
    }
}

INSTANTIATE_TEST_SUITE_P(Data, EveryFile, testing::ValuesIn(AllCatalogueFiles()),
                         [](const auto& row) { return TestName(row.param); });
// The list depends on which properties files exist. gtest calls it during InitGoogleTest, so the
// program directory has to be set before that.
INSTANTIATE_TEST_SUITE_P(SizeData, EveryFile, testing::ValuesIn(AllSizeDataFiles()),
                         [](const auto& row) { return TestName(row.param); });

// A list added to or dropped from the catalogue tables fails here until the count is changed with
// it.
TEST(CatalogueFiles, AreAHundredAndTwo) {
    EXPECT_EQ(AllCatalogueFiles().size(), 102u);
}

struct HeadCount {
    const char* name;
    Family family;
    std::size_t rows;
};

class HeadFile : public testing::TestWithParam<HeadCount> {};

// Compares the number of lines only; their text and order are not looked at.
TEST_P(HeadFile, HasOneLinePerTableRow) {
    const auto head = HeadFiles[FamilyIndex(GetParam().family)];
    EXPECT_EQ(ReadEntries(head).size(), GetParam().rows) << head;
}

INSTANTIATE_TEST_SUITE_P(Data, HeadFile,
                         testing::Values(HeadCount{"ShapedSections", Family::Section, 33},
                                         HeadCount{"CheckeredSheet", Family::CheckeredSheet, 3},
                                         HeadCount{"Rebar", Family::Bar, 10}),
                         RowName{});

class Pair : public testing::TestWithParam<SizeFiles> {};

// A mass belongs to the name with the same index, so one line missing from either file would give
// every later size the mass of its neighbour.
TEST_P(Pair, NamesAndMassesHaveEqualLength) {
    const auto names = ReadEntries(GetParam().NamesPath);
    const auto masses = ReadEntries(GetParam().MassPath);
    EXPECT_EQ(names.size(), masses.size())
        << GetParam().NamesPath << " has " << names.size() << " entries, " << GetParam().MassPath
        << " has " << masses.size();
}

// An entry that does not parse fails just as zero or a negative does; `value &&` comes first so
// that an empty result is not dereferenced.
TEST_P(Pair, MassesArePositiveNumbers) {
    const auto masses = ReadEntries(GetParam().MassPath);
    for (std::size_t k = 0; k < masses.size(); ++k) {
        const auto value = TextToNumber(masses[k], DecimalComma);
        EXPECT_TRUE(value && *value > 0) << GetParam().MassPath << " line " << k + 1 << ": \""
                                         << EncodeUtf8(masses[k]) << "\" is not a positive number";
    }
}

INSTANTIATE_TEST_SUITE_P(Data, Pair, testing::ValuesIn(AllPairs()),
                         [](const auto& row) { return TestName(row.param.NamesPath); });
// The materials and their densities are a pair like a size list and its masses.
INSTANTIATE_TEST_SUITE_P(Materials, Pair, testing::Values(MaterialFiles),
                         [](const auto& row) { return TestName(row.param.NamesPath); });

// Flat sheets have no pair in AllPairs, so the Pair tests do not reach their head file, whose
// entries are themselves the thicknesses.
TEST(SheetThicknesses, ArePositiveNumbers) {
    const auto head = HeadFiles[FamilyIndex(Family::FlatSheet)];
    const auto thicknesses = ReadEntries(head);
    for (std::size_t k = 0; k < thicknesses.size(); ++k) {
        const auto value = TextToNumber(thicknesses[k], DecimalComma);
        EXPECT_TRUE(value && *value > 0)
            << head << " line " << k + 1 << ": \"" << EncodeUtf8(thicknesses[k])
            << "\" is not a positive number";
    }
}

} // namespace
} // namespace tarven::test
