// Tests of locating data files: separators and letter case of the data tree.
#include "tarven/catalogue/line_list.h"
#include "tests/support/row_name.h"
#include "tests/support/temp_tree.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tarven {
namespace {

namespace fs = std::filesystem;

// Checks how a catalogue path, written with backslashes, is turned into a real path under the
// root. DataPath takes the components from left to right and looks for each among the entries on
// disk, without regard to letter case, so the outcome depends on what a test has put in its tree.
// The table covers single matches, ties and near misses, and the last test follows the same search
// through ReadLineList.
TEST(DataPath, BackslashesBecomeSeparators) {
    test::TempTree tree;
    tree.write("\\DATA\\06ARM\\AI.txt", "");
    EXPECT_EQ(DataPath(tree.root(), "\\DATA\\06ARM\\AI.txt"),
              tree.root() / "DATA" / "06ARM" / "AI.txt");
}

TEST(DataPath, NothingMatchingGivesThePathAsSpelled) {
    test::TempTree tree;
    tree.write("\\data\\other.txt", "");
    // The part that was found keeps its spelling on disk, "data", and the rest stays as asked from
    // the first component without a match. A path is returned even though nothing exists there.
    EXPECT_EQ(DataPath(tree.root(), "\\DATA\\06ARM\\AI.txt"),
              tree.root() / "data" / "06ARM" / "AI.txt");
    EXPECT_EQ(DataPath(tree.root(), "\\NONE\\06ARM\\AI.txt"),
              tree.root() / "NONE" / "06ARM" / "AI.txt");
}

// A tree, the path asked for and the path expected. Rows with names that differ in case alone need
// a case-sensitive file system to hold them side by side.
struct CaseMatch {
    const char* name;
    std::vector<std::string> onDisk; // relative paths with '/' that exist
    std::string asked;               // the catalogue's spelling
    std::string found;               // the path DataPath gives, relative, with '/'
};

class CaseInsensitive : public testing::TestWithParam<CaseMatch> {};

TEST_P(CaseInsensitive, PicksTheMatchingEntry) {
    test::TempTree tree;
    for (const auto& file : GetParam().onDisk) {
        std::string relative = file;
        // TempTree is given paths in the catalogue's form, so the slashes are turned round. Going
        // byte by byte cannot split a Cyrillic name, because in UTF-8 no part of a multi-byte
        // letter equals a slash.
        for (char& c : relative)
            c = c == '/' ? '\\' : c;
        tree.write(relative, file);
    }
    // Paths compare by spelling here, so the result must show the case found on disk and not
    // merely lead to the same file.
    EXPECT_EQ(DataPath(tree.root(), GetParam().asked), tree.root() / GetParam().found);
}

// An exact spelling wins even when another entry sorts before it. Otherwise the first in sorted
// order is taken, capitals first: for aI.txt the order is AI, Ai, ai. Each component is settled
// before the next, so Data is chosen over data, and X.TXT inside it is the result although
// data/x.txt has the exact file name. Only letters are folded, never a hyphen to an underscore.
// The whole alphabet is tried because ё lies outside the continuous Unicode range of the other
// letters.
INSTANTIATE_TEST_SUITE_P(DataPath, CaseInsensitive,
                         testing::Values(CaseMatch{"AsciiEveryComponent",
                                                   {"data/01fason/kat_fas.txt"},
                                                   "\\DATA\\01FASON\\KAT_FAS.TXT",
                                                   "data/01fason/kat_fas.txt"},
                                         CaseMatch{"AsciiOneComponent",
                                                   {"DATA/01FASON/KAT0/PROF_N.TXT"},
                                                   "\\DATA\\01FASON\\KAT0\\prof_N.txt",
                                                   "DATA/01FASON/KAT0/PROF_N.TXT"},
                                         CaseMatch{"CyrillicComponent",
                                                   {"DATA/Справочник/ёлка.txt"},
                                                   "\\DATA\\СПРАВОЧНИК\\ЁЛКА.txt",
                                                   "DATA/Справочник/ёлка.txt"},
                                         CaseMatch{"CyrillicWholeAlphabet",
                                                   {"DATA/абвгдеёжзийклмнопрстуфхцчшщъыьэюя"},
                                                   "\\DATA\\АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ",
                                                   "DATA/абвгдеёжзийклмнопрстуфхцчшщъыьэюя"},
                                         CaseMatch{"ExactSpellingWins",
                                                   {"DATA/ai.txt", "DATA/AI.txt", "DATA/Ai.txt"},
                                                   "\\DATA\\Ai.txt",
                                                   "DATA/Ai.txt"},
                                         CaseMatch{"TieGoesToFirstInSortedOrder",
                                                   {"DATA/ai.txt", "DATA/Ai.txt", "DATA/AI.txt"},
                                                   "\\DATA\\aI.txt",
                                                   "DATA/AI.txt"},
                                         CaseMatch{"DirectoryTieThenFileInside",
                                                   {"data/x.txt", "Data/X.TXT"},
                                                   "\\DATA\\x.txt",
                                                   "Data/X.TXT"},
                                         CaseMatch{"OtherLettersStayDistinct",
                                                   {"DATA/AI_mass.txt"},
                                                   "\\DATA\\AI-MASS.txt",
                                                   "DATA/AI-MASS.txt"}),
                         RowName{});

TEST(DataPath, CaseMatchedFileIsRead) {
    test::TempTree tree;
    // Both the directories and the file differ in case from the path asked for below. The first
    // byte is the Windows-1251 capital А, so the test also shows that the text is decoded after
    // the file is found.
    tree.write("\\data\\06arm\\ai.TXT", "\xC0-I\r\n");
    const auto result = ReadLineList(tree.root(), "\\DATA\\06ARM\\AI.txt");
    // Stops here if the file was not found, since std::get would throw on the error.
    ASSERT_TRUE(std::holds_alternative<LineList>(result));
    EXPECT_EQ(std::get<LineList>(result), LineList{u"А-I"});
}

} // namespace
} // namespace tarven
