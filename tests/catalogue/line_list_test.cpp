// Tests of the line-list format: line ends, entries, size limits and failures.
#include "tarven/catalogue/line_list.h"
#include "tarven/catalogue/line_list_file.h"
#include "tests/support/row_name.h"
#include "tests/support/temp_tree.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tarven {
namespace {

// Writes small files into a temporary tree and checks how their bytes become decoded entries, or
// which kind of CatalogueError comes back. ReadLineList takes a root and a catalogue path with
// backslashes, which must resolve to DATA/list.txt below that root, while ReadFileLine takes a
// full path and returns one line with the count of lines. ReadOk and ReadError unwrap the result
// for the tests and record a failure when the other alternative is held. The parameterised suites
// feed tables of cases through one test body each, and every test has a tree of its own.
constexpr std::string_view File = "\\DATA\\list.txt";

// Returns an empty list after recording the failure, because a fatal ASSERT cannot be used in a
// function that returns a value. The calling test therefore goes on and compares against that
// empty list.
LineList ReadOk(const test::TempTree& tree) {
    auto result = ReadLineList(tree.root(), File);
    if (const auto* error = std::get_if<CatalogueError>(&result)) {
        ADD_FAILURE() << "read failed for " << error->path;
        return {};
    }
    return std::get<LineList>(std::move(result));
}

// On an unexpected success the caller gets a default error, so its own checks of kind and path
// still run after the recorded failure.
CatalogueError ReadError(const std::filesystem::path& root, std::string_view relative) {
    auto result = ReadLineList(root, relative);
    if (!std::holds_alternative<CatalogueError>(result)) {
        ADD_FAILURE() << "read unexpectedly succeeded";
        return {};
    }
    return std::get<CatalogueError>(result);
}

struct LineEndCase {
    const char* name;
    std::string bytes;
    LineList entries;
};

class LineEnds : public testing::TestWithParam<LineEndCase> {};

TEST_P(LineEnds, SplitIntoEntries) {
    test::TempTree tree;
    tree.write(File, GetParam().bytes);
    EXPECT_EQ(ReadOk(tree), GetParam().entries);
}

// A CR ends a line and takes one directly following LF with it, while an LF elsewhere is ordinary
// text. A line end closes an entry without opening another, so zero bytes give no entries but a
// single CR LF gives one empty entry. In "a\r\r\nb" the first CR ends "a", the CR LF ends an empty
// line, and "b" is left as the last entry.
INSTANTIATE_TEST_SUITE_P(
    Format, LineEnds,
    testing::Values(LineEndCase{"ZeroBytes", "", {}},
                    LineEndCase{"CrLfAfterEachLine", "a\r\nb\r\n", {u"a", u"b"}},
                    LineEndCase{"NoFinalLineEnd", "a\r\nb", {u"a", u"b"}},
                    LineEndCase{"EmptyLineInside", "a\r\n\r\nb", {u"a", u"", u"b"}},
                    LineEndCase{"TwoFinalLineEnds", "a\r\n\r\n", {u"a", u""}},
                    LineEndCase{"OnlyALineEnd", "\r\n", {u""}},
                    LineEndCase{"CrAlone", "a\rb", {u"a", u"b"}},
                    LineEndCase{"FinalCrAlone", "a\r", {u"a"}},
                    LineEndCase{"LfAloneStaysInEntry", "a\nb", {u"a\nb"}},
                    LineEndCase{"LfBeforeCr", "a\n\r\nb", {u"a\n", u"b"}},
                    LineEndCase{"CrCrLf", "a\r\r\nb", {u"a", u"", u"b"}},
                    LineEndCase{"SecondLfAfterCrLf", "a\r\n\nb", {u"a", u"\nb"}},
                    LineEndCase{"BlanksKept", "  12,3 \r\n\t\r\n ", {u"  12,3 ", u"\t", u" "}}),
    RowName{});

TEST(LineListFile, DecodesEntries) {
    test::TempTree tree;
    // The bytes are Windows-1251, where \xB9 is № and \xA8 is Ё, two characters outside the
    // contiguous range of the Russian alphabet.
    tree.write(File, "\xD3\xE3\xEE\xEB\xEE\xEA \xB9 5\r\n\xA8\xEB\xEA\xE0");
    EXPECT_EQ(ReadOk(tree), (LineList{u"Уголок № 5", u"Ёлка"}));
}

// Gives numbered lines, each of them ended: Lines(3, "\r") is "1\r2\r3\r". As the last line is
// ended too, the file has exactly count entries.
std::string Lines(int count, std::string_view lineEnd) {
    std::string bytes;
    for (int i = 1; i <= count; ++i) {
        bytes += std::to_string(i);
        bytes += lineEnd;
    }
    return bytes;
}

TEST(LineListFile, ReadsTheLargestFileWhole) {
    test::TempTree tree;
    tree.write(File, Lines(MaxLines, "\r\n"));
    const LineList entries = ReadOk(tree);
    // Must be fatal, since front() and back() on an empty list are undefined.
    ASSERT_EQ(entries.size(), static_cast<std::size_t>(MaxLines));
    EXPECT_EQ(entries.front(), u"1");
    EXPECT_EQ(entries.back(), u"32767");
}

// Files are scanned for line ends many bytes at a time: each line end, and
// each character that only looks like one, at every place within a block.
TEST(LineListFile, LineEndsAtEveryPlaceOfALongFile) {
    // Each added lead byte moves the whole pattern on by one, so every part of it falls across
    // each block boundary within the range in turn.
    for (std::size_t lead = 0; lead < 140; ++lead) {
        test::TempTree tree;
        const std::string first(lead, '\xC0');
        // After the lead come CR LF, a lone CR and another CR LF, which give the first entry and
        // two empty ones. The byte \x98 has no character in Windows-1251 and decodes to U+FFFD,
        // with the LF after it kept as text. \x0C is one below CR and \x8D is CR with the top bit
        // set, so a loose comparison would split the line at them.
        tree.write(File, first + "\r\n\r\r\n\x98\n\r\x0C\x8D\rc");
        const Text decodedFirst(lead, u'\u0410');
        EXPECT_EQ(ReadOk(tree),
                  (LineList{decodedFirst, u"", u"", u"\uFFFD\n", u"\u000C\u040C", u"c"}))
            << "line end after " << lead << " bytes";
    }
}

struct FileLineCase {
    // An empty text means that no line stands at that position.
    const char* name;
    std::size_t line;
    std::optional<Text> text;
};

class OneLine : public testing::TestWithParam<FileLineCase> {};

TEST_P(OneLine, IsReadByItsPositionWithTheOthersCounted) {
    test::TempTree tree;
    std::string bytes;
    for (int i = 1; i <= 100; ++i)
        bytes += (i == 70 ? "\xD3\xE3\xEE\xEB" : std::to_string(i)) + (i % 3 == 0 ? "\r" : "\r\n");
    // The appended text has no line end and still counts, which makes 101 lines.
    const auto path = tree.write(File, bytes + "last");
    const FileLineResult result = ReadFileLine(path, GetParam().line);
    ASSERT_TRUE(std::holds_alternative<FileLine>(result));
    // The count covers the whole file whichever line is asked for, even when the wanted line comes
    // first.
    EXPECT_EQ(std::get<FileLine>(result).lineCount, 101u);
    EXPECT_EQ(std::get<FileLine>(result).text, GetParam().text);
}

// Positions start at 1. Asking for 0 or for 102 is no error: the text is empty and the count is
// still given.
INSTANTIATE_TEST_SUITE_P(LineListFile, OneLine,
                         testing::Values(FileLineCase{"NoneAskedFor", 0, std::nullopt},
                                         FileLineCase{"First", 1, u"1"},
                                         FileLineCase{"AfterALoneCr", 4, u"4"},
                                         FileLineCase{"Decoded", 70, u"Угол"},
                                         FileLineCase{"LastWithoutLineEnd", 101, u"last"},
                                         FileLineCase{"PastTheEnd", 102, std::nullopt}),
                         RowName{});

TEST(LineListFile, OneLineOfAMissingFileIsItsError) {
    test::TempTree tree;
    const auto path = tree.root() / "none.txt";
    const FileLineResult result = ReadFileLine(path, 1);
    ASSERT_TRUE(std::holds_alternative<CatalogueError>(result));
    EXPECT_EQ(std::get<CatalogueError>(result).kind, CatalogueError::Kind::Missing);
}

struct TooLongCase {
    const char* name;
    std::string bytes;
};

class TooManyLines : public testing::TestWithParam<TooLongCase> {};

TEST_P(TooManyLines, AreRejectedNamingTheFile) {
    test::TempTree tree;
    const auto path = tree.write(File, GetParam().bytes);
    const CatalogueError error = ReadError(tree.root(), File);
    EXPECT_EQ(error.kind, CatalogueError::Kind::TooManyLines);
    EXPECT_EQ(error.path, path);
}

// Three ways to go one line over the limit: 32768 ended lines, 32767 ended lines with an unended
// one after them, and 32767 ended lines followed by a bare CR that ends one more empty line.
INSTANTIATE_TEST_SUITE_P(
    LineListFile, TooManyLines,
    testing::Values(TooLongCase{"EndedLines", Lines(MaxLines + 1, "\r\n")},
                    TooLongCase{"LastLineUnended", Lines(MaxLines, "\r") + "x"},
                    TooLongCase{"EmptyLastLine", Lines(MaxLines, "\r") + "\r"}),
    RowName{});

// Both reads use the same path, so a list remembered from the first read would fail the second
// comparison.
TEST(LineListFile, SeesAnEditBetweenTwoReads) {
    test::TempTree tree;
    tree.write(File, "old\r\n");
    EXPECT_EQ(ReadOk(tree), LineList{u"old"});
    tree.write(File, "new\r\nlines");
    EXPECT_EQ(ReadOk(tree), (LineList{u"new", u"lines"}));
}

TEST(LineListFile, MissingFileNamesItsFullPath) {
    test::TempTree tree;
    // Writing a neighbour creates the DATA directory, so that only the file itself is missing.
    tree.write("\\DATA\\other.txt", "x");
    const CatalogueError error = ReadError(tree.root(), File);
    EXPECT_EQ(error.kind, CatalogueError::Kind::Missing);
    EXPECT_EQ(error.path, tree.root() / "DATA" / "list.txt");
}

TEST(LineListFile, MissingDirectoryIsAMissingFile) {
    test::TempTree tree;
    const CatalogueError error = ReadError(tree.root(), "\\DATA\\06ARM\\AI.txt");
    EXPECT_EQ(error.kind, CatalogueError::Kind::Missing);
    EXPECT_EQ(error.path, tree.root() / "DATA" / "06ARM" / "AI.txt");
}

TEST(LineListFile, DirectoryIsUnreadable) {
    test::TempTree tree;
    // Something does exist at the path, hence Unreadable and not Missing.
    std::filesystem::create_directories(tree.root() / "DATA" / "list.txt");
    const CatalogueError error = ReadError(tree.root(), File);
    EXPECT_EQ(error.kind, CatalogueError::Kind::Unreadable);
    EXPECT_EQ(error.path, tree.root() / "DATA" / "list.txt");
}

TEST(LineListFile, FileWithoutReadPermissionIsUnreadable) {
    test::TempTree tree;
    const auto path = tree.write(File, "a\r\n");
    std::filesystem::permissions(path, std::filesystem::perms::none);
    // A privileged user can open the file in spite of its permissions, so the test first tries it
    // and skips when the open succeeds.
    if (std::ifstream(path, std::ios::binary).is_open())
        GTEST_SKIP() << "permissions are not enforced for this user";
    const CatalogueError error = ReadError(tree.root(), File);
    EXPECT_EQ(error.kind, CatalogueError::Kind::Unreadable);
    EXPECT_EQ(error.path, path);
}

TEST(LineListFile, TheLargestFileInBytesIsRead) {
    test::TempTree tree;
    const auto path = tree.write(File, "");
    // Growing the empty file fills it with zero bytes. None of them is a CR, so the result is one
    // entry with a character for each byte, and a zero does not cut it short.
    std::filesystem::resize_file(path, MaxFileBytes);
    const LineList entries = ReadOk(tree);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].size(), MaxFileBytes);
}

struct SizeCase {
    const char* name;
    // Wide enough for four gibibytes even where size_t has 32 bits.
    std::uintmax_t bytes;
};

class TooLarge : public testing::TestWithParam<SizeCase> {};

// Refused by its size, before a byte is read: the file is sparse, and a read
// of its zeros would take that much memory.
TEST_P(TooLarge, IsRefusedUnread) {
    test::TempTree tree;
    const auto path = tree.write(File, "");
    std::filesystem::resize_file(path, GetParam().bytes);
    const CatalogueError error = ReadError(tree.root(), File);
    EXPECT_EQ(error.kind, CatalogueError::Kind::TooLarge);
    EXPECT_EQ(error.path, path);
}

// Four gibibytes is 2 to the power 32, which would become 0 if the size were cut to 32 bits and
// would then pass the limit. The operand is widened before the shift because the value does not
// fit a 32-bit int.
INSTANTIATE_TEST_SUITE_P(LineListFile, TooLarge,
                         testing::Values(SizeCase{"OneByteBeyond", MaxFileBytes + 1},
                                         SizeCase{"FourGibibytes", std::uintmax_t{4} << 30}),
                         RowName{});

TEST(LineListFile, ALinkIsFollowed) {
    test::TempTree tree;
    const auto target = tree.write("\\elsewhere.txt", "a\r\nb");
    // Creating a link does not create its parent directory.
    std::filesystem::create_directories(tree.root() / "DATA");
    std::filesystem::create_symlink(target, tree.root() / "DATA" / "list.txt");
    EXPECT_EQ(ReadOk(tree), (LineList{u"a", u"b"}));
}

TEST(LineListFile, ALinkToNothingIsAMissingFile) {
    test::TempTree tree;
    std::filesystem::create_directories(tree.root() / "DATA");
    // A link can be created although its target does not exist. The error must name the link's own
    // path, not the path it leads to.
    std::filesystem::create_symlink(tree.root() / "gone.txt", tree.root() / "DATA" / "list.txt");
    const CatalogueError error = ReadError(tree.root(), File);
    EXPECT_EQ(error.kind, CatalogueError::Kind::Missing);
    EXPECT_EQ(error.path, tree.root() / "DATA" / "list.txt");
}

#ifndef _WIN32
// A plain function pointer holds the maker, so the lambdas in the table cannot capture anything
// and get both paths as arguments.
struct SpecialCase {
    const char* name;
    // Makes the file that the reader is given; `other` is a spare path for a link's target.
    void (*make)(const std::filesystem::path& file, const std::filesystem::path& other);
};

class NotARegularFile : public testing::TestWithParam<SpecialCase> {};

// The read runs on a thread, so that one blocked in opening a FIFO fails the
// test instead of hanging it: a writer that opens the FIFO and closes it again
// lets the reader go on.
TEST_P(NotARegularFile, IsUnreadableAndNeverBlocks) {
    test::TempTree tree;
    const auto file = tree.root() / "DATA" / "list.txt";
    std::filesystem::create_directories(file.parent_path());
    GetParam().make(file, tree.root() / "target");
    // The async policy is needed: a deferred call would not start until get(), and wait_for would
    // not report a timeout. The lambda refers to the tree, which outlives the read because get()
    // is called before the test body ends.
    auto read = std::async(std::launch::async, [&tree] { return ReadLineList(tree.root(), File); });
    if (read.wait_for(std::chrono::seconds(10)) == std::future_status::timeout) {
        ADD_FAILURE() << "the read blocked";
        // With O_NONBLOCK, opening a FIFO for writing fails at once when no reader has it open, so
        // this rescue cannot block in its turn.
        const int writer = ::open(file.c_str(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0)
            ::close(writer);
    }
    // Waits for the thread to finish, also after the timeout branch has released it.
    const ListResult result = read.get();
    ASSERT_TRUE(std::holds_alternative<CatalogueError>(result));
    EXPECT_EQ(std::get<CatalogueError>(result).kind, CatalogueError::Kind::Unreadable);
    EXPECT_EQ(std::get<CatalogueError>(result).path, file);
}

// The fatal check leaves only this helper, not the test that called it, so the test body still
// runs after a failed mkfifo.
void MakeFifo(const std::filesystem::path& path) {
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0) << path;
}

// Each kind would go wrong differently if it were opened as a file: a FIFO blocks until a writer
// comes, /dev/zero never ends, and /dev/null would pass for an empty list. Links to regular files
// are accepted elsewhere, so the type that counts is that of the link's target.
INSTANTIATE_TEST_SUITE_P(
    LineListFile, NotARegularFile,
    testing::Values(SpecialCase{"Fifo",
                                [](const auto& file, const auto&) {
                                    MakeFifo(file);
                                }},
                    SpecialCase{"LinkToAFifo",
                                [](const auto& file, const auto& other) {
                                    MakeFifo(other);
                                    std::filesystem::create_symlink(other, file);
                                }},
                    SpecialCase{"LinkToDevZero",
                                [](const auto& file, const auto&) {
                                    std::filesystem::create_symlink("/dev/zero", file);
                                }},
                    SpecialCase{"LinkToDevNull",
                                [](const auto& file, const auto&) {
                                    std::filesystem::create_symlink("/dev/null", file);
                                }},
                    SpecialCase{"LinkToADirectory",
                                [](const auto& file, const auto& other) {
                                    std::filesystem::create_directory(other);
                                    std::filesystem::create_symlink(other, file);
                                }}),
    RowName{});
#endif

} // namespace
} // namespace tarven
