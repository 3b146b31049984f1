// Tests of the index tables and of the lookups that read them.
#include "tarven/catalogue/catalogue.h"
#include "tests/support/row_name.h"
#include "tests/support/temp_tree.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace tarven {
namespace {

// Checks the tables of catalogue file paths and the lookups that read those files: HeadList by
// family, SizeList by head position, and UnitMass by head position and size. Most tests write a
// few small files into a temporary tree, call a lookup on its root and compare the text or the
// CatalogueError it gives. SizeList and UnitMass wrap their result in an optional, which is empty
// when the position has no table row, so a test must dereference it before looking at text or
// error. Positions count from 0, and the lines named in errors from 1.
std::vector<std::string_view> AllPaths() {
    std::vector<std::string_view> paths(HeadFiles.begin(), HeadFiles.end());
    auto addRows = [&paths](const auto& rows) {
        for (const SizeFiles& row : rows) {
            paths.push_back(row.NamesPath);
            paths.push_back(row.MassPath);
        }
    };
    addRows(SectionFiles);
    addRows(BarFiles);
    addRows(CheckeredSheetFiles);
    paths.push_back(ProfiledSheetFiles.NamesPath);
    paths.push_back(ProfiledSheetFiles.MassPath);
    return paths;
}

TEST(IndexTables, NameNinetyEightDistinctFiles) {
    // The 46 rows are 33 sections, 10 bars and 3 checkered sheets. With 5 head files and the
    // profiled sheets' pair that makes 5 + 92 + 2 = 99 paths, and the one listed twice leaves 98.
    const auto paths = AllPaths();
    const std::set<std::string_view> distinct(paths.begin(), paths.end());
    // The profiled sheets' names file is their head file, listed twice on purpose.
    EXPECT_EQ(paths.size(), 5u + 2 * 46u + 2u);
    EXPECT_EQ(distinct.size(), 98u);
    EXPECT_EQ(ProfiledSheetFiles.NamesPath, HeadFiles[4]);
}

TEST(IndexTables, EveryRowPairsTwoDistinctFiles) {
    auto check = [](const auto& rows) {
        for (const SizeFiles& row : rows)
            EXPECT_NE(row.NamesPath, row.MassPath);
    };
    check(SectionFiles);
    check(BarFiles);
    check(CheckeredSheetFiles);
    // ProfiledSheetFiles is a single row, so it is wrapped in an array of one for the loop.
    check(std::array{ProfiledSheetFiles});
}

// Unwraps a result that should have succeeded. An error is recorded as a non-fatal failure and a
// default T is returned, since gtest's fatal checks need a function returning void; the test then
// goes on.
template <class T> T Value(const std::variant<T, CatalogueError>& result) {
    if (const auto* error = std::get_if<CatalogueError>(&result)) {
        ADD_FAILURE() << "lookup failed for " << error->path;
        return {};
    }
    return std::get<T>(result);
}

TEST(HeadList, ReadsTheHeadFileOfEachFamily) {
    test::TempTree tree;
    // The lone space after the line end has no line end of its own, yet it must come back
    // untrimmed as a second entry.
    for (std::size_t i = 0; i < HeadFiles.size(); ++i)
        tree.write(HeadFiles[i], "head " + std::to_string(i + 1) + "\r\n ");
    for (const Family f : CatalogueFamilies) {
        // Family index 2 expects "head 3", the text written to HeadFiles[2] above, so a family
        // that read another's head file would fail. The sum is an int and has to be cast back to a
        // character.
        const std::u16string expected =
            u"head " + std::u16string(1, char16_t(u'1' + FamilyIndex(f)));
        // This holds for the profiled sheets too, although their mass file is absent from this
        // tree.
        EXPECT_EQ(Value(HeadList(tree.root(), f)), (LineList{expected, u" "}))
            << "family " << FamilyIndex(f);
    }
}

TEST(HeadList, MissingHeadFileIsReported) {
    test::TempTree tree;
    const auto result = HeadList(tree.root(), Family::Bar);
    // std::get throws when the variant holds the other alternative, so this check has to stop the
    // test first.
    ASSERT_TRUE(std::holds_alternative<CatalogueError>(result));
    EXPECT_EQ(std::get<CatalogueError>(result).kind, CatalogueError::Kind::Missing);
    // The error carries the full path under the root, not the table's spelling with backslashes.
    EXPECT_EQ(std::get<CatalogueError>(result).path,
              tree.root() / "DATA" / "06ARM" / "ARM_KAT.txt");
}

TEST(SizeList, HeadLineOneGoesWithKat0AndLineTwentyWithKat19) {
    test::TempTree tree;
    tree.write(SectionFiles[0].NamesPath, "first\r\n");
    tree.write(SectionFiles[19].NamesPath, "twentieth\r\n");
    EXPECT_EQ(SectionFiles[0].NamesPath, "\\DATA\\01FASON\\KAT0\\prof_N.txt");
    EXPECT_EQ(SectionFiles[19].MassPath, "\\DATA\\01FASON\\KAT19\\prof_M.txt");
    // The star opens the optional, which relies on the position having a row; Value then opens the
    // variant.
    EXPECT_EQ(Value(*SizeList(tree.root(), Family::Section, 0)), LineList{u"first"});
    EXPECT_EQ(Value(*SizeList(tree.root(), Family::Section, 19)), LineList{u"twentieth"});
}

// The rows of the current standards follow the first twenty, so a tree of the
// earlier layout, with twenty head lines and KAT0 to KAT19, reads as before.
TEST(SizeList, ATreeOfTwentyCategoriesReadsAsBefore) {
    test::TempTree tree;
    std::string heads;
    for (int p = 0; p < 20; ++p) {
        heads += "Category " + std::to_string(p) + "\r\n";
        const std::string kat = "\\DATA\\01FASON\\KAT" + std::to_string(p);
        tree.write(kat + "\\prof_N.txt", "size " + std::to_string(p) + "\r\n");
        // Masses run one ahead of the category number, so KAT7 holds "size 7" and "8,5", and a
        // lookup that strays to a neighbouring row shows up.
        tree.write(kat + "\\prof_M.txt", std::to_string(p + 1) + ",5\r\n");
    }
    tree.write("\\DATA\\01FASON\\KAT_FAS.TXT", heads);
    // The list is as long as the file, not as the table of 33 rows, and the final line end adds no
    // empty entry.
    ASSERT_EQ(Value(HeadList(tree.root(), Family::Section)).size(), 20u);
    // Widens character by character, which is correct for ASCII text only.
    const auto ascii = [](const std::string& text) {
        return Text(text.begin(), text.end());
    };
    for (std::size_t p = 0; p < 20; ++p) {
        EXPECT_EQ(Value(*SizeList(tree.root(), Family::Section, p)),
                  LineList{u"size " + ascii(std::to_string(p))});
        EXPECT_EQ(Value(*UnitMass(tree.root(), Family::Section, p, 0)),
                  ascii(std::to_string(p + 1) + ",5"));
    }
}

TEST(SizeList, ReadsTheRowOfEachTable) {
    test::TempTree tree;
    // The last line has no line end and still counts as an entry.
    tree.write("\\DATA\\06ARM\\VrII.txt", "5\r\n6");
    tree.write("\\DATA\\05RIF\\List_chich.txt", "4\r\n");
    EXPECT_EQ(Value(*SizeList(tree.root(), Family::Bar, 8)), (LineList{u"5", u"6"}));
    EXPECT_EQ(Value(*SizeList(tree.root(), Family::CheckeredSheet, 2)), LineList{u"4"});
}

// A head position to look up; p without a value means that no head line is picked.
struct Position {
    const char* name;
    Family family;
    std::optional<std::size_t> p;
};

class OutsideTable : public testing::TestWithParam<Position> {};

// The tree is empty, so any read would give an error instead of no result.
TEST_P(OutsideTable, GivesNoResultAndReadsNothing) {
    test::TempTree tree;
    EXPECT_FALSE(SizeList(tree.root(), GetParam().family, GetParam().p).has_value());
    EXPECT_FALSE(UnitMass(tree.root(), GetParam().family, GetParam().p, 0).has_value());
}

// 33, 10 and 3 are each one past the last row of their table, so a table that gains rows needs its
// number raised here. The flat sheets have no second level at all, and even position 0 gives
// nothing.
INSTANTIATE_TEST_SUITE_P(Lookups, OutsideTable,
                         testing::Values(Position{"FasonPastEnd", Family::Section, 33},
                                         Position{"ArmPastEnd", Family::Bar, 10},
                                         Position{"RifPastEnd", Family::CheckeredSheet, 3},
                                         Position{"FasonNoHead", Family::Section, std::nullopt},
                                         Position{"ArmNoHead", Family::Bar, std::nullopt},
                                         Position{"RifNoHead", Family::CheckeredSheet,
                                                  std::nullopt},
                                         Position{"RifHighest", Family::CheckeredSheet, 32767},
                                         Position{"ListHasNoSecondLevel", Family::FlatSheet, 0}),
                         RowName{});

TEST(SizeList, ProfiledSheetHasNoSizeList) {
    test::TempTree tree;
    // The sizes of profiled sheets are their head list, so they are asked for through HeadList.
    EXPECT_FALSE(SizeList(tree.root(), Family::ProfiledSheet, 0).has_value());
}

// A names file of `count` sizes, for a lookup that checks a mass file against it.
std::filesystem::path WriteNames(const test::TempTree& tree, std::string_view path, int count) {
    std::string bytes;
    // A count of 0 leaves the file empty.
    for (int k = 1; k <= count; ++k)
        bytes += "size " + std::to_string(k) + "\r\n";
    return tree.write(path, bytes);
}

TEST(UnitMass, ArmLastClassFirstSizeIsLineOneOfItsMassFile) {
    test::TempTree tree;
    // UnitMass compares the line counts of the two files before it gives a mass, so the number of
    // names here must equal the number of mass lines below.
    WriteNames(tree, "\\DATA\\06ARM\\ArPlast.txt", 2);
    tree.write("\\DATA\\06ARM\\ArPlast_mass.txt", "0,222\r\n0,395\r\n");
    EXPECT_EQ(Value(*UnitMass(tree.root(), Family::Bar, 9, 0)), u"0,222");
}

TEST(UnitMass, FasonReadsTheMassFileOfItsRow) {
    test::TempTree tree;
    WriteNames(tree, "\\DATA\\01FASON\\KAT3\\prof_N.txt", 6);
    tree.write("\\DATA\\01FASON\\KAT3\\prof_M.txt", "1\r\n2\r\n3\r\n4\r\n5\r\n6,5\r\n");
    // Size 5 is the sixth line, the only one with a decimal part.
    EXPECT_EQ(Value(*UnitMass(tree.root(), Family::Section, 3, 5)), u"6,5");
}

TEST(UnitMass, ProfiledSheetIgnoresHeadPosition) {
    test::TempTree tree;
    WriteNames(tree, "\\DATA\\04PROF\\Nprof.txt", 2);
    tree.write("\\DATA\\04PROF\\prof_mass.txt", "8,3\r\n9,1\r\n");
    // The profiled sheets have one pair of files and no rows to choose from, so a position past
    // any table, or none, still gives the second mass line for size 1.
    for (const std::optional<std::size_t> p :
         {std::optional<std::size_t>{0}, std::optional<std::size_t>{1},
          std::optional<std::size_t>{20}, std::optional<std::size_t>{32767},
          std::optional<std::size_t>{}})
        EXPECT_EQ(Value(*UnitMass(tree.root(), Family::ProfiledSheet, p, 1)), u"9,1")
            << "p " << p.value_or(SIZE_MAX);
}

TEST(UnitMass, ListHasNoUnitMass) {
    test::TempTree tree;
    EXPECT_FALSE(UnitMass(tree.root(), Family::FlatSheet, 0, 0).has_value());
}

// A pair of files with differing line counts. The files must be the row that family and p lead to,
// because the test writes them by path and looks them up by position.
struct StepCase {
    const char* name;
    Family family;
    std::size_t p;
    SizeFiles files;
    int nameLines;
    int massLines;
};

class OutOfStep : public testing::TestWithParam<StepCase> {};

// With a line more or less in one file, a size would get the mass of another:
// neither the list nor a pick from it is given.
TEST_P(OutOfStep, GivesNoListAndNoMass) {
    const StepCase& c = GetParam();
    test::TempTree tree;
    const auto namesPath = WriteNames(tree, c.files.NamesPath, c.nameLines);
    const auto massPath = WriteNames(tree, c.files.MassPath, c.massLines); // any texts will do
    // The fatal check inside leaves only this lambda, so a failing list lookup does not keep the
    // UnitMass check from running. The lookup's name in each message tells the two apart.
    const auto expectOutOfStep = [&](const auto& result, const char* lookup) {
        ASSERT_TRUE(std::holds_alternative<CatalogueError>(result)) << lookup;
        const auto& error = std::get<CatalogueError>(result);
        EXPECT_EQ(error.kind, CatalogueError::Kind::OutOfStep) << lookup;
        EXPECT_EQ(error.path, namesPath) << lookup;
        EXPECT_EQ(error.massPath, massPath) << lookup;
        EXPECT_EQ(error.nameLines, c.nameLines) << lookup;
        EXPECT_EQ(error.massLines, c.massLines) << lookup;
    };
    // For the profiled sheets the names file is the head file, so there HeadList has to compare
    // the counts.
    if (c.family == Family::ProfiledSheet)
        expectOutOfStep(HeadList(tree.root(), c.family), "HeadList");
    else
        expectOutOfStep(*SizeList(tree.root(), c.family, c.p), "SizeList");
    // Size 0 has a line in both files in most of the cases, and the mass is still refused: one
    // missing line may shift any size.
    expectOutOfStep(*UnitMass(tree.root(), c.family, c.p, 0), "UnitMass");
}

// With two names and an empty mass file the answer is OutOfStep, not NoSuchLine, so the counts are
// compared before the line is looked for.
INSTANTIATE_TEST_SUITE_P(
    Lookups, OutOfStep,
    testing::Values(StepCase{"MassLineGone", Family::Section, 3, SectionFiles[3], 4, 3},
                    StepCase{"ExtraMassLine", Family::Section, 0, SectionFiles[0], 2, 3},
                    StepCase{"NameLineGone", Family::Bar, 9, BarFiles[9], 1, 2},
                    StepCase{"EmptyMassFile", Family::CheckeredSheet, 1, CheckeredSheetFiles[1], 2,
                             0},
                    StepCase{"ProfiledSheets", Family::ProfiledSheet, 0, ProfiledSheetFiles, 5, 4}),
    RowName{});

// A lookup whose list file is empty; path must be the file that the lookup by family and p reads.
struct EmptyCase {
    const char* name;
    Family family;
    std::optional<std::size_t> p; // none: the head list
    std::string_view path;
};

class EmptyList : public testing::TestWithParam<EmptyCase> {};

// An empty list to pick from would leave the user without a word of why. A mass
// file of a line beside the empty names does not make it out of step first.
TEST_P(EmptyList, IsReportedWithItsPath) {
    const EmptyCase& c = GetParam();
    test::TempTree tree;
    const auto path = tree.write(c.path, "");
    // These are the rows used by the size cases below. Their single mass line against no names is
    // a mismatch of 1 to 0, and Empty must still win over OutOfStep. A new case on another row
    // needs its mass file written here as well.
    for (const SizeFiles& row :
         {SectionFiles[2], BarFiles[1], CheckeredSheetFiles[0], ProfiledSheetFiles})
        tree.write(row.MassPath, "1\r\n");
    const ListResult result =
        c.p ? *SizeList(tree.root(), c.family, c.p) : HeadList(tree.root(), c.family);
    ASSERT_TRUE(std::holds_alternative<CatalogueError>(result));
    EXPECT_EQ(std::get<CatalogueError>(result).kind, CatalogueError::Kind::Empty);
    EXPECT_EQ(std::get<CatalogueError>(result).path, path);
}

INSTANTIATE_TEST_SUITE_P(
    Lookups, EmptyList,
    testing::Values(
        EmptyCase{"SectionHead", Family::Section, std::nullopt, HeadFiles[0]},
        EmptyCase{"FlatSheetThicknesses", Family::FlatSheet, std::nullopt, HeadFiles[1]},
        EmptyCase{"CheckeredHead", Family::CheckeredSheet, std::nullopt, HeadFiles[2]},
        EmptyCase{"BarHead", Family::Bar, std::nullopt, HeadFiles[3]},
        EmptyCase{"ProfiledSheets", Family::ProfiledSheet, std::nullopt, HeadFiles[4]},
        EmptyCase{"SectionSizes", Family::Section, 2, SectionFiles[2].NamesPath},
        EmptyCase{"BarSizes", Family::Bar, 1, BarFiles[1].NamesPath},
        EmptyCase{"CheckeredSizes", Family::CheckeredSheet, 0, CheckeredSheetFiles[0].NamesPath}),
    RowName{});

// One line end is one entry, an empty one: a list of one line, not an empty list.
TEST(HeadList, AFileOfOneEmptyLineIsNotEmpty) {
    test::TempTree tree;
    tree.write(HeadFiles[1], "\r\n");
    EXPECT_EQ(Value(HeadList(tree.root(), Family::FlatSheet)), LineList{u""});
}

// The pick of a size reports the mass file; until then the sizes can be seen.
TEST(SizeList, AMassFileThatCannotBeReadDoesNotHoldTheListBack) {
    test::TempTree tree;
    WriteNames(tree, "\\DATA\\05RIF\\List_chich.txt", 2);
    WriteNames(tree, "\\DATA\\04PROF\\Nprof.txt", 3);
    // With no mass file there is no count to compare, so the names are given as they are.
    EXPECT_EQ(Value(*SizeList(tree.root(), Family::CheckeredSheet, 2)).size(), 2u);
    EXPECT_EQ(Value(HeadList(tree.root(), Family::ProfiledSheet)).size(), 3u);
    const auto mass = UnitMass(tree.root(), Family::CheckeredSheet, 2, 0);
    ASSERT_TRUE(std::holds_alternative<CatalogueError>(*mass));
    EXPECT_EQ(std::get<CatalogueError>(*mass).kind, CatalogueError::Kind::Missing);
    EXPECT_EQ(std::get<CatalogueError>(*mass).path,
              tree.root() / "DATA" / "05RIF" / "List_chich_mass.txt");
}

// Without its names, a mass line cannot be known to be the picked size's.
TEST(UnitMass, ANamesFileThatCannotBeReadGivesNoMass) {
    test::TempTree tree;
    tree.write("\\DATA\\06ARM\\AV_mass.txt", "2,47\r\n");
    const auto mass = UnitMass(tree.root(), Family::Bar, 4, 0);
    ASSERT_TRUE(std::holds_alternative<CatalogueError>(*mass));
    EXPECT_EQ(std::get<CatalogueError>(*mass).kind, CatalogueError::Kind::Missing);
    // A mass was asked for, but the error points to the names file, as that is the one that could
    // not be read.
    EXPECT_EQ(std::get<CatalogueError>(*mass).path, tree.root() / "DATA" / "06ARM" / "AV.txt");
}

TEST(UnitMass, EntriesAreReturnedUnchanged) {
    test::TempTree tree;
    WriteNames(tree, "\\DATA\\06ARM\\AI.txt", 2);
    // Two entries, the second an empty line, to match the two names. Neither the spaces nor the
    // empty entry may be trimmed away.
    tree.write("\\DATA\\06ARM\\AI_mass.txt", "  0,617 \r\n\r\n");
    EXPECT_EQ(Value(*UnitMass(tree.root(), Family::Bar, 0, 0)), u"  0,617 ");
    EXPECT_EQ(Value(*UnitMass(tree.root(), Family::Bar, 0, 1)), u"");
}

TEST(UnitMass, SeesAnEditBetweenTwoCalls) {
    test::TempTree tree;
    WriteNames(tree, "\\DATA\\06ARM\\AII.txt", 1);
    tree.write("\\DATA\\06ARM\\AII_mass.txt", "0,888\r\n");
    EXPECT_EQ(Value(*UnitMass(tree.root(), Family::Bar, 1, 0)), u"0,888");
    // The new text has as many bytes as the old one, so a change of file size alone could not
    // reveal the edit.
    tree.write("\\DATA\\06ARM\\AII_mass.txt", "0,999\r\n");
    EXPECT_EQ(Value(*UnitMass(tree.root(), Family::Bar, 1, 0)), u"0,999");
}

// What may happen to the files between two picks in a list whose picks keep
// where they found the mass file: each pick still reads the file as it is now.
struct BetweenPicks {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture; they reach the files
    // through the tree.
    void (*change)(const test::TempTree& tree);
    std::size_t secondRow; // head position of the second pick; the first is in row 1
    // The expected mass text, or the kind of error if the second pick should fail.
    std::variant<Text, CatalogueError::Kind> second;
};

class KeptMassFile : public testing::TestWithParam<BetweenPicks> {};

TEST_P(KeptMassFile, EachPickReadsTheFileAsItIsNow) {
    test::TempTree tree;
    WriteNames(tree, "\\DATA\\06ARM\\AII.txt", 2);
    WriteNames(tree, "\\DATA\\06ARM\\AIII.txt", 2);
    // AII is row 1 and AIII row 2 of the bars, and no two of the four masses are alike, so a wrong
    // file or line is seen at once.
    tree.write("\\DATA\\06ARM\\AII_mass.txt", "0,888\r\n0,999\r\n");
    tree.write("\\DATA\\06ARM\\AIII_mass.txt", "1,21\r\n1,58\r\n");
    // Carried from the first pick to the second: the first call fills in the path, and the second
    // receives whatever that call left.
    FoundMassFile found;
    // The 2 is the number of names the mass file has to match; this form of UnitMass takes it from
    // the caller.
    EXPECT_EQ(Value(*UnitMass(tree.root(), Family::Bar, 1, 0, 2, found)), u"0,888");
    EXPECT_EQ(found.path, tree.root() / "DATA" / "06ARM" / "AII_mass.txt");
    GetParam().change(tree);
    // Size 1 this time, so an unchanged row 1 gives the second line, "0,999".
    const auto mass = UnitMass(tree.root(), Family::Bar, GetParam().secondRow, 1, 2, found);
    ASSERT_TRUE(mass.has_value());
    if (const auto* text = std::get_if<Text>(&GetParam().second)) {
        EXPECT_EQ(Value(*mass), *text);
    } else {
        ASSERT_TRUE(std::holds_alternative<CatalogueError>(*mass));
        EXPECT_EQ(std::get<CatalogueError>(*mass).kind,
                  std::get<CatalogueError::Kind>(GetParam().second));
    }
}

std::filesystem::path MassOfRowOne(const test::TempTree& tree) {
    return tree.root() / "DATA" / "06ARM" / "AII_mass.txt";
}

// The same count of 2 is passed after every change, which is why a file cut to one line is
// OutOfStep. When row 2 is picked, the path kept from row 1 must not be used, or the answer would
// be "0,999" instead of "1,58".
INSTANTIATE_TEST_SUITE_P(
    UnitMass, KeptMassFile,
    testing::Values(BetweenPicks{"Unchanged", [](const test::TempTree&) {}, 1, u"0,999"},
                    BetweenPicks{"EditedToTheSameSize",
                                 [](const test::TempTree& tree) {
                                     tree.write("\\DATA\\06ARM\\AII_mass.txt",
                                                "0,111\r\n0,222\r\n");
                                 },
                                 1, u"0,222"},
                    BetweenPicks{"ALineGone",
                                 [](const test::TempTree& tree) {
                                     tree.write("\\DATA\\06ARM\\AII_mass.txt", "0,888\r\n");
                                 },
                                 1, CatalogueError::Kind::OutOfStep},
                    BetweenPicks{"Removed",
                                 [](const test::TempTree& tree) {
                                     std::filesystem::remove(MassOfRowOne(tree));
                                 },
                                 1, CatalogueError::Kind::Missing},
                    BetweenPicks{"PutBackWithOtherLetterCases",
                                 [](const test::TempTree& tree) {
                                     // On a case-sensitive file system the kept path no longer
                                     // exists after this, so the file has to be found again by a
                                     // search that ignores case.
                                     std::filesystem::rename(MassOfRowOne(tree),
                                                             MassOfRowOne(tree).parent_path() /
                                                                 "aii_MASS.TXT");
                                 },
                                 1, u"0,999"},
                    BetweenPicks{"AnotherRowPicked", [](const test::TempTree&) {}, 2, u"1,58"}),
    RowName{});

// A size whose line the mass file does not have; line is s + 1, the number a person would count
// to.
struct MissingLine {
    const char* name;
    std::string bytes;
    int sizes; // lines of bytes, and of the names file beside it
    std::size_t s;
    int line;
};

class NoSuchLine : public testing::TestWithParam<MissingLine> {};

TEST_P(NoSuchLine, NamesTheFileAndTheLine) {
    test::TempTree tree;
    // The names file gets as many lines as the mass file, otherwise OutOfStep would be reported
    // before the line is missed.
    WriteNames(tree, "\\DATA\\05RIF\\List_pros.txt", GetParam().sizes);
    const auto path = tree.write("\\DATA\\05RIF\\List_pros_mass.txt", GetParam().bytes);
    const auto result = UnitMass(tree.root(), Family::CheckeredSheet, 0, GetParam().s);
    ASSERT_TRUE(result.has_value());
    ASSERT_TRUE(std::holds_alternative<CatalogueError>(*result));
    const auto& error = std::get<CatalogueError>(*result);
    EXPECT_EQ(error.kind, CatalogueError::Kind::NoSuchLine);
    EXPECT_EQ(error.path, path);
    EXPECT_EQ(error.line, GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(UnitMass, NoSuchLine,
                         testing::Values(MissingLine{"PastLastLine", "1\r\n2\r\n", 2, 2, 3},
                                         MissingLine{"EmptyFile", "", 0, 0, 1},
                                         MissingLine{"HighestSize", "1\r\n", 1, 32767, 32768}),
                         RowName{});

TEST(UnitMass, MissingMassFileIsReported) {
    test::TempTree tree;
    const auto result = UnitMass(tree.root(), Family::Section, 19, 0);
    ASSERT_TRUE(result.has_value());
    ASSERT_TRUE(std::holds_alternative<CatalogueError>(*result));
    EXPECT_EQ(std::get<CatalogueError>(*result).kind, CatalogueError::Kind::Missing);
    // Both files of the row are absent here, and it is the mass file that is named.
    EXPECT_EQ(std::get<CatalogueError>(*result).path,
              tree.root() / "DATA" / "01FASON" / "KAT19" / "prof_M.txt");
}

// The materials are read as the pair they are: line k of the densities
// belongs to line k of the names, and a pair out of step gives no list.
TEST(Materials, NamesAndDensitiesLineForLine) {
    test::TempTree tree;
    // The files are in Windows-1251, one byte per letter, and the names must come out as the
    // Cyrillic text expected below.
    tree.write(MaterialFiles.NamesPath, "\xD1\xF2\xE0\xEB\xFC\r\n\xD6\xE8\xED\xEA\r\n");
    // In this pair MassPath is the file of the densities.
    tree.write(MaterialFiles.MassPath, "7850\r\n7130\r\n");
    const auto lists = Value(Materials(tree.root()));
    EXPECT_EQ(lists.names, (LineList{u"Сталь", u"Цинк"}));
    EXPECT_EQ(lists.densities, (LineList{u"7850", u"7130"}));

    // Now two names face one density, and even the first pair, which still matches, is not given.
    tree.write(MaterialFiles.MassPath, "7850\r\n");
    const auto outOfStep = Materials(tree.root());
    ASSERT_TRUE(std::holds_alternative<CatalogueError>(outOfStep));
    EXPECT_EQ(std::get<CatalogueError>(outOfStep).kind, CatalogueError::Kind::OutOfStep);
}

} // namespace
} // namespace tarven
