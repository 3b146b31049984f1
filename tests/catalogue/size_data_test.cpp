// Reading the surfaces, dimensions and properties beside a size list, and the
// entries of the last two.
#include "tarven/catalogue/size_data.h"
#include "tarven/catalogue/size_data_files.h"
#include "tests/support/row_name.h"
#include "tests/support/temp_tree.h"

#include <gtest/gtest.h>
#include <set>

namespace tarven {
namespace {

// Covers the data files that accompany a size list, from their path tables to single entries.
// ReadSizeData picks a row by family and index and returns each file as a list, which stays empty
// unless it has one entry for each size name. ParseNamedValues then splits one dimensions or
// properties entry into named numbers, and FindValue looks one up by name. Reading and parsing are
// tested apart, so the reading tests compare raw text. An empty path in the tables means that the
// row has no such file.
TEST(SizeDataFiles, AreDistinctFromEachOtherAndBesideTheirRow) {
    std::set<std::string_view> paths;
    for (const auto& rows : {std::span<const SizeDataFiles>(SectionDataFiles),
                             std::span<const SizeDataFiles>(BarDataFiles)}) {
        for (const SizeDataFiles& row : rows) {
            for (const std::string_view path :
                 {row.SurfacePath, row.DimensionsPath, row.PropertiesPath}) {
                if (!path.empty()) {
                    EXPECT_TRUE(paths.insert(path).second) << path << " twice";
                }
            }
        }
    }
    // The 33 section rows have three files each and the 10 bar rows two, so 99 + 20 = 119 distinct
    // paths are expected.
    EXPECT_EQ(paths.size(), 33u * 3 + 10u * 2);
    EXPECT_EQ(SectionDataFiles[7].SurfacePath, "\\DATA\\01FASON\\KAT7\\prof_S.txt");
    EXPECT_EQ(BarDataFiles[2].DimensionsPath, "\\DATA\\06ARM\\AIII_dim.txt");
}

// Row 0 of the shaped sections with three sizes, written into a fresh tree.
class SizeDataTree : public testing::Test {
protected:
    test::TempTree tree;
    void write(std::string_view path, std::string_view bytes) { tree.write(path, bytes); }
    // The argument is how many sizes the list has, and so how many entries each file must hold to
    // be kept.
    SizeData read(std::size_t names = 3) const {
        return ReadSizeData(tree.root(), Family::Section, 0, names);
    }
};

TEST_F(SizeDataTree, GivesEachFileInStepWithTheNames) {
    write(SectionDataFiles[0].SurfacePath, "0,0775\r\n0,125\r\n0,247\r\n");
    write(SectionDataFiles[0].DimensionsPath, "b=20\r\nb=32\r\nb=63\r\n");
    // The dash fills the place of a size without properties, so that the third entry still belongs
    // to the third size.
    write(SectionDataFiles[0].PropertiesPath, "A=1,13\r\n-\r\nA=6,13\r\n");
    const SizeData data = read();
    EXPECT_EQ(data.surfaces, (LineList{u"0,0775", u"0,125", u"0,247"}));
    EXPECT_EQ(data.dimensions.at(2), u"b=63");
    EXPECT_EQ(data.properties.at(1), u"-");
}

// Nothing is better than the surface of the size beside it.
TEST_F(SizeDataTree, LeavesOutAFileMissingOrOutOfStep) {
    // Two surfaces for three sizes: the whole file is left out, as it cannot be told which size
    // lacks its entry. The dimensions are judged separately and kept, and the properties file was
    // not written at all.
    write(SectionDataFiles[0].SurfacePath, "0,0775\r\n0,125\r\n");
    write(SectionDataFiles[0].DimensionsPath, "b=20\r\nb=32\r\nb=63\r\n");
    const SizeData data = read();
    EXPECT_TRUE(data.surfaces.empty());
    EXPECT_EQ(data.dimensions.size(), 3u);
    EXPECT_TRUE(data.properties.empty());
}

TEST_F(SizeDataTree, GivesNothingForFamiliesAndRowsWithout) {
    // This file would match the single name asked for below, so a reader that fell back to section
    // row 0 would be caught.
    write(SectionDataFiles[0].SurfacePath, "0,247\r\n");
    // Section rows run from 0 to 32 and bar rows from 0 to 9, so 33 and 10 are the first indexes
    // past each table.
    for (const auto& [family, row] : {std::pair{Family::FlatSheet, 0},
                                      {Family::CheckeredSheet, 0},
                                      {Family::ProfiledSheet, 0},
                                      {Family::Section, -1},
                                      {Family::Section, 33},
                                      {Family::Bar, 10}}) {
        const SizeData data = ReadSizeData(tree.root(), family, static_cast<std::int16_t>(row), 1);
        EXPECT_TRUE(data.surfaces.empty() && data.dimensions.empty() && data.properties.empty())
            << FamilyIndex(family) << " " << row;
    }
}

struct EntryCase {
    const char* name;
    Text entry;
    bool wellFormed;
    std::size_t values = 0;
};

class NamedValues : public testing::TestWithParam<EntryCase> {};

TEST_P(NamedValues, ParseOrAreRefused) {
    const auto values = ParseNamedValues(GetParam().entry);
    ASSERT_EQ(values.has_value(), GetParam().wellFormed);
    if (values) {
        EXPECT_EQ(values->size(), GetParam().values);
    }
}

// A lone dash is well formed with no values, whereas an empty entry is refused. One bad part
// refuses the whole entry, as the trailing semicolon shows.
INSTANTIATE_TEST_SUITE_P(
    Entries, NamedValues,
    testing::Values(EntryCase{"Dimensions", u"b=63;t=5;R=7;r=2,3", true, 4},
                    EntryCase{"MarkedProperty", u"A=6,13;Ix0=36,6*", true, 2},
                    EntryCase{"NoneGiven", u"-", true, 0}, EntryCase{"Empty", u"", false},
                    EntryCase{"TrailingSemicolon", u"b=63;", false},
                    EntryCase{"NoEquals", u"b63", false}, EntryCase{"NoName", u"=63", false},
                    EntryCase{"DecimalPoint", u"r=2.3", false},
                    EntryCase{"Negative", u"r=-2", false}, EntryCase{"NoValue", u"b=", false},
                    EntryCase{"OnlyTheMark", u"b=*", false},
                    EntryCase{"CyrillicName", u"б=63", false}),
    RowName{});

TEST(NamedValues, KeepTheTextTheNumberAndTheMark) {
    const auto values = ParseNamedValues(u"A=6,13;Ix0=36,6*;tan_a=0,387");
    ASSERT_TRUE(values);
    const NamedValue* ix0 = FindValue(*values, "Ix0");
    ASSERT_NE(ix0, nullptr);
    // The asterisk is taken off the text and kept as the singleCopy flag.
    EXPECT_EQ(ix0->text, u"36,6");
    EXPECT_DOUBLE_EQ(ix0->value, 36.6);
    EXPECT_TRUE(ix0->singleCopy);
    EXPECT_FALSE(FindValue(*values, "A")->singleCopy);
    EXPECT_DOUBLE_EQ(FindValue(*values, "tan_a")->value, 0.387);
    // A name that the entry does not contain gives a null pointer.
    EXPECT_EQ(FindValue(*values, "Iy0"), nullptr);
}

} // namespace
} // namespace tarven
