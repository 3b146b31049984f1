// Tests of the bill's file: its exact bytes, the round trip, recalculation on reading, bad files.
#include "tarven/bill/bill_file.h"
#include "tarven/calc/number_text.h"
#include "tests/bill/file_header.h"
#include "tests/bill/items.h"
#include "tests/support/row_name.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tarven {
namespace {

// One line of each family, each as the program writes it, prices in each unit.
// Surfaces: the angle 0,196 m²/m × 6 m × 2; the flat sheet's faces and edges,
// (2 × 1000 × 1003 + 2 × 4 × 2003) mm² × 5; the checkered sheet's,
// (2 × 1500 × 6000 + 2 × 5 × 7500) mm² × 2; the rebar 0,0377 m²/m × 11,7 m × 10;
// the profiled sheet has none.
const std::vector<std::string> GoodLines{
    std::string(Header),
    "1;Колонны;Фасонный прокат;Уголок равнополочный ГОСТ 8509-93;50x50x5;Ст3сп;6;;;;\"3,77\";2;"
    "\"22,62\";\"45,24\";\"2,352\";80000;т;\"3619,20\"",
    "2;;Плоский лист;Лист горячекатаный ГОСТ 19903-2015;4;;;1000;1003;;;5;\"31,494\";\"157,47\";"
    "\"10,11012\";;;",
    "3;Настил;Рифленый лист;Лист рифленый ромбический ГОСТ 8568-77;5;;;1500;6000;;\"45,8\";2;"
    "\"412,2\";\"824,4\";\"36,15\";\"1200,5\";м²;\"21609,00\"",
    "4;Фундаменты;Арматура;А-III (А400) ГОСТ 5781-82;12;А400;\"11,7\";;;;\"0,888\";10;\"10,39\";"
    "\"103,9\";\"4,4109\";\"74500,5\";т;\"7740,60\"",
    "5;\"Кровля, навес\";Профилированный лист;Профилированный лист;\"С8-1150-0,5\";;;;;\"2,75\";"
    "\"4,72\";2;\"12,98\";\"25,96\";;350;шт;\"700,00\"",
};

// The layout before the surface, as lists were saved until then.
const std::vector<std::string> UnsurfacedLines{
    "№;Элемент;Вид проката;\"Наименование профиля, ГОСТ\";Размер;Марка стали;\"Длина, м\";"
    "\"Ширина, мм\";\"Длина листа, мм\";\"Площадь, м²\";\"Масса 1 м (1 м²), кг\";"
    "\"Количество, шт\";\"Масса элемента, кг\";\"Общая масса, кг\";\"Цена, руб.\";Цена за;"
    "\"Стоимость, руб.\"",
    "1;Колонны;Фасонный прокат;Уголок равнополочный ГОСТ 8509-93;50x50x5;Ст3сп;6;;;;\"3,77\";2;"
    "\"22,62\";\"45,24\";80000;т;\"3619,20\"",
    "2;;Плоский лист;Лист горячекатаный ГОСТ 19903-2015;4;;;1000;1003;;;5;\"31,494\";\"157,47\";;;",
    "3;Настил;Рифленый лист;Лист рифленый ромбический ГОСТ 8568-77;5;;;1500;6000;;\"45,8\";2;"
    "\"412,2\";\"824,4\";\"1200,5\";м²;\"21609,00\"",
    "4;Фундаменты;Арматура;А-III (А400) ГОСТ 5781-82;12;А400;\"11,7\";;;;\"0,888\";10;\"10,39\";"
    "\"103,9\";\"74500,5\";т;\"7740,60\"",
    "5;\"Кровля, навес\";Профилированный лист;Профилированный лист;\"С8-1150-0,5\";;;;;\"2,75\";"
    "\"4,72\";2;\"12,98\";\"25,96\";350;шт;\"700,00\"",
};

// The layout before the element and the price's unit, every price per tonne.
constexpr std::string_view EarlierHeader =
    "№;Вид проката;Наименование профиля, ГОСТ;Размер;Марка стали;Длина, м;Ширина, мм;"
    "Длина листа, мм;Площадь, м²;Масса 1 м (1 м²), кг;Количество, шт;Масса элемента, кг;"
    "Общая масса, кг;Цена, руб./т;Стоимость, руб.";

// These rows leave out the quotes that the program puts round a field with a comma, such as 3,77,
// so reading them also shows that a comma does not separate fields. The rows that GoodLines prices
// by the square metre and by the piece have no price here, because this layout can state a price
// per tonne and nothing else. BadRow replaces one of these lines by its number, so adding or
// reordering lines shifts the positions that its table expects.
const std::vector<std::string> EarlierLines{
    std::string(EarlierHeader),
    "1;Фасонный прокат;Уголок равнополочный ГОСТ 8509-93;50x50x5;Ст3сп;6;;;;3,77;2;22,62;45,24;"
    "80000;3619,20",
    "2;Плоский лист;Лист горячекатаный ГОСТ 19903-2015;4;;;1000;1003;;;5;31,494;157,47;;",
    "3;Рифленый лист;Лист рифленый ромбический ГОСТ 8568-77;5;;;1500;6000;;45,8;2;412,2;824,4;;",
    "4;Арматура;А-III (А400) ГОСТ 5781-82;12;А400;11,7;;;;0,888;10;10,39;103,9;74500,5;7740,60",
    "5;Профилированный лист;Профилированный лист;С8-1150-0,5;;;;;2,75;4,72;2;12,98;25,96;;",
};

// The byte order mark comes first and the last line is ended like the others, as in a file the
// program writes. Another line end turns the same lines into a file with bare LF or bare CR.
std::string FileOf(const std::vector<std::string>& lines, std::string_view lineEnd = "\r\n") {
    std::string bytes(Bom);
    for (const std::string& line : lines) {
        bytes += line;
        bytes += lineEnd;
    }
    return bytes;
}

// Reads bytes that a test expects to load. The failure is recorded with ADD_FAILURE because the
// ASSERT macros return without a value and so do not compile in a function that returns one. The
// empty bill returned after it makes the caller's check of the size fail, where std::get would
// throw.
LoadedBill Loaded(std::string_view bytes) {
    auto read = ReadBillFile(bytes);
    if (const auto* error = std::get_if<BillFileError>(&read)) {
        // The fault is a variant over several enumerations, so its index is printed beside its
        // number: values of different enumerations can share a number, and the number alone would
        // not tell which fault it was.
        ADD_FAILURE() << "refused: fault " << error->fault.index() << '/'
                      << std::visit([](auto fault) { return static_cast<int>(fault); },
                                    error->fault)
                      << " at line " << error->line << ", column " << error->column;
        return {};
    }
    // std::get gives a reference into the local variant, so without the move the whole bill would
    // be copied on return.
    return std::move(std::get<LoadedBill>(read));
}

// Every column of every row, as the list shows them.
std::vector<std::u16string> Cells(const Bill& bill) {
    // One flat list, row after row, so comparing two of them also compares the number of rows. The
    // columns are walked by number and cast, which needs the values of BillColumn to run from 0 to
    // BillColumnCount - 1 without gaps.
    std::vector<std::u16string> cells;
    for (std::size_t row = 0; row < bill.size(); ++row) {
        for (std::size_t c = 0; c < BillColumnCount; ++c) {
            cells.push_back(CellText(bill, row, static_cast<BillColumn>(c)));
        }
    }
    return cells;
}

// The bytes read told after each line, up to the whole file; a stop leaves
// the lines before, and says that it stopped.
TEST(BillFileProgress, TellsTheBytesReadAndStopsWhereTold) {
    const std::string file = FileOf(GoodLines);
    std::vector<std::size_t> told;
    // Read without a callback, as the measure for the reading that is stopped further down.
    const LoadedBill whole = Loaded(file);
    // Returning true asks for the next line. The callback gets the count of bytes done so far, not
    // the size of the last line.
    auto read = ReadBillFile(file, [&told](std::size_t done) {
        told.push_back(done);
        return true;
    });
    ASSERT_TRUE(std::holds_alternative<LoadedBill>(read));
    EXPECT_FALSE(std::get<LoadedBill>(read).stopped);
    // GoodLines has six lines and five calls are expected: the header is read without a call of
    // its own.
    ASSERT_EQ(told.size(), GoodLines.size() - 1);
    EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));
    // The last count takes in the final line end, so a progress bar driven by these numbers
    // reaches its full length.
    EXPECT_EQ(told.back(), file.size());

    std::size_t lines = 0;
    // The callback returns true for the first and second row and false for the third. The row
    // whose call returned false is not kept, which is why two rows are expected below and not
    // three.
    read = ReadBillFile(file, [&lines](std::size_t) { return ++lines < 3; });
    ASSERT_TRUE(std::holds_alternative<LoadedBill>(read));
    const LoadedBill& stopped = std::get<LoadedBill>(read);
    EXPECT_TRUE(stopped.stopped);
    EXPECT_EQ(stopped.bill.size(), 2u);
    // The last row kept before the stop is complete and equal to the same row of the full reading.
    // A stop is thus no error: the result is still a LoadedBill, told apart by its flag.
    EXPECT_EQ(stopped.bill[1].Text(BillColumn::Size), whole.bill[1].Text(BillColumn::Size));
}

// An empty recalculatedRows means that the masses and costs in GoodLines agree with what the
// program calculates. The rebar shows the rounding: 0,888 × 11,7 = 10,3896 is kept as 10,39, and
// ten of them weigh 103,9 and not 103,896. Comparing the whole file at the end then covers the
// header, the quoting, the order of columns and the line ends at once.
TEST(BillFile, ReadsAndWritesEachFamilyByteForByte) {
    const std::string file = FileOf(GoodLines);
    const LoadedBill loaded = Loaded(file);
    ASSERT_EQ(loaded.bill.size(), 5u);
    EXPECT_TRUE(loaded.recalculatedRows.empty());
    // Rows count from 0 without the header, so row 1 is GoodLines[2].
    EXPECT_EQ(loaded.bill[1].family(), Family::FlatSheet);
    EXPECT_EQ(loaded.bill[4].inputs()[Input::Area], u"2,75");
    EXPECT_EQ(WriteBillFile(loaded.bill), file);
}

// The masses must pass unchanged through the older layout, and what it lacks must come out as
// empty fields, not as invented values.
TEST(BillFileReading, TakesTheEarlierLayoutAndSavesItInTheNewOne) {
    const LoadedBill loaded = Loaded(FileOf(EarlierLines));
    ASSERT_EQ(loaded.bill.size(), 5u);
    EXPECT_TRUE(loaded.recalculatedRows.empty());
    // The older price column has no unit beside it; its title says roubles per tonne, and that is
    // the unit the row gets.
    EXPECT_EQ(loaded.bill[0].priceUnit(), PriceUnit::Tonne);
    // 0,1039 t × 74500,5 = 7740,60195, rounded to kopecks. The plain text of the number drops the
    // trailing zero, while the cost column of the file writes 7740,60.
    EXPECT_EQ(loaded.bill[3].cost().Text(DecimalComma), u"7740,6");
    // The flat sheet can be compared with GoodLines[2] itself: it has neither an element nor a
    // price there, and its surface follows from its dimensions. The other rows keep an empty
    // surface. Where there is no price, the unit of the price stays empty too, so the unit is not
    // written by itself.
    EXPECT_EQ(WriteBillFile(loaded.bill),
              FileOf({std::string(Header),
                      "1;;Фасонный прокат;Уголок равнополочный ГОСТ 8509-93;50x50x5;Ст3сп;6;;;;"
                      "\"3,77\";2;\"22,62\";\"45,24\";;80000;т;\"3619,20\"",
                      GoodLines[2],
                      "3;;Рифленый лист;Лист рифленый ромбический ГОСТ 8568-77;5;;;1500;6000;;"
                      "\"45,8\";2;\"412,2\";\"824,4\";;;;",
                      "4;;Арматура;А-III (А400) ГОСТ 5781-82;12;А400;\"11,7\";;;;\"0,888\";10;"
                      "\"10,39\";\"103,9\";;\"74500,5\";т;\"7740,60\"",
                      "5;;Профилированный лист;Профилированный лист;\"С8-1150-0,5\";;;;;\"2,75\";"
                      "\"4,72\";2;\"12,98\";\"25,96\";;;;"}));
}

// A list saved before the surface opens unchanged and is saved with it: a
// flat sheet's surface follows from its own dimensions, a section's from the
// data it was added with, which such a file does not hold.
TEST(BillFileReading, TakesTheLayoutBeforeTheSurfaceAndSavesItWithTheSurface) {
    // ignoredFieldRows must be empty as well: with one column fewer, a field taken by the wrong
    // title would land in a column that the family does not use.
    const LoadedBill loaded = Loaded(FileOf(UnsurfacedLines));
    ASSERT_EQ(loaded.bill.size(), 5u);
    EXPECT_TRUE(loaded.recalculatedRows.empty());
    EXPECT_TRUE(loaded.ignoredFieldRows.empty());
    std::vector<std::string> saved = GoodLines;
    // The expected file is GoodLines without three surfaces. The quotes belong to the search text,
    // so that a shorter number inside a longer one cannot match, and erasing the text leaves the
    // field empty between its semicolons, which keeps the count of fields. The flat sheet's
    // 10,11012 is not in this list because it is calculated again on reading.
    for (const std::string_view surface : {"\"2,352\"", "\"36,15\"", "\"4,4109\""}) {
        for (std::string& line : saved) {
            if (const auto at = line.find(surface); at != std::string::npos) {
                line.erase(at, surface.size());
            }
        }
    }
    // The profiled sheet's line needs no change: it has no surface in GoodLines either.
    EXPECT_EQ(WriteBillFile(loaded.bill), FileOf(saved));
    EXPECT_FALSE(loaded.bill[0].hasSurface());
    EXPECT_EQ(loaded.bill[1].Text(BillColumn::Surface), u"10,11012");
}

// A piece weighed by its dimensions keeps them and its density in its size,
// and is weighed again from it: its unit mass follows from them, and masses
// typed over by hand are recalculated.
TEST(BillFileReading, WeighsAPieceByItsDimensionsAgain) {
    // The unit mass is shown rounded but used unrounded: 29,98 × 6 would be 179,88, while the
    // element mass here is 179,885. Ten pieces are then ten times the rounded element mass,
    // 1798,85.
    const std::string tube =
        "1;;По размерам;\"Труба 159 × 8, 12Х18Н10Т, ρ 7900 кг/м³\";\"труба 159x8, ρ 7900\";;6;;;;"
        "\"29,98\";10;\"179,885\";\"1798,85\";;;;";
    const std::string file = FileOf({std::string(Header), tube});
    const LoadedBill loaded = Loaded(file);
    ASSERT_EQ(loaded.bill.size(), 1u);
    // This fails if the element mass is calculated from the unit mass as it is written, since
    // 179,88 would differ from the file.
    EXPECT_TRUE(loaded.recalculatedRows.empty());
    EXPECT_EQ(loaded.bill[0].family(), Family::ByDimensions);
    EXPECT_EQ(WriteBillFile(loaded.bill), file);

    // The unit mass and the element mass are changed, the size is not. The lengths given to
    // replace count bytes, which equal characters here because the numbers are digits and a comma.
    // The total is left as it was, so the row disagrees with itself as well as with its size.
    std::string typedOver = tube;
    typedOver.replace(typedOver.find("29,98"), 5, "30,5");
    typedOver.replace(typedOver.find("179,885"), 7, "180");
    const LoadedBill again = Loaded(FileOf({std::string(Header), typedOver}));
    // The row is named by its index from 0, although it stands on the second line of the file.
    EXPECT_EQ(again.recalculatedRows, std::vector<std::size_t>{0});
    // Writing gives the untouched file back, so neither of the typed numbers survives as an input.
    EXPECT_EQ(WriteBillFile(again.bill), file);
}

// The header alone is a valid file and loads as a bill without rows. A file without even a header
// is refused as empty, which the table of bad files checks.
TEST(BillFile, OfAnEmptyBillIsItsHeader) {
    EXPECT_EQ(WriteBillFile(Bill{}), std::string(Bom) + std::string(Header) + "\r\n");
    EXPECT_TRUE(Loaded(WriteBillFile(Bill{})).bill.empty());
}

// The texts hold what can break a field: the separator inside and at the end, the quote inside and
// alone, and a line feed. Spaces at the ends and a character of four UTF-8 bytes are there to come
// through unharmed.
TEST(BillFile, QuotesWhatWouldBreakAFieldAndReadsItBack) {
    Bill bill;
    for (const std::u16string_view text :
         {u"Уголок; гнутый", u"Швеллер \"П\"", u"\"", u"две\nстроки", u"кончается;", u" пробелы ",
          u"\U0001F529 вне BMP"}) {
        // A grade is one line.
        const bool oneLine = text.find(u'\n') == std::u16string_view::npos;
        // The text is tried as the product and, where it has one line, as the grade too. An empty
        // grade stands in the row with the line feed, because an item with such a grade would be
        // refused before any file is written.
        bill.Append(SectionOf(u"1", text, oneLine ? text : u""));
    }
    const std::string file = WriteBillFile(bill);
    EXPECT_NE(file.find("\"Уголок; гнутый\""), std::string::npos);
    // A quote inside a quoted field is written twice.
    EXPECT_NE(file.find("\"Швеллер \"\"П\"\"\""), std::string::npos);
    // A field that is a single quote becomes four: two that enclose it and two for the quote
    // itself.
    EXPECT_NE(file.find(";\"\"\"\";"), std::string::npos);
    EXPECT_NE(file.find("\"две\nстроки\""), std::string::npos);
    // Spaces at the ends call for no quotes and are not trimmed. The semicolons in the search text
    // prove both.
    EXPECT_NE(file.find("; пробелы ;"), std::string::npos);
    const LoadedBill loaded = Loaded(file);
    // The cells show that nothing was lost between writing and reading. The bytes compared after
    // them show that a second save does not change the file again.
    EXPECT_EQ(Cells(loaded.bill), Cells(bill));
    EXPECT_EQ(WriteBillFile(loaded.bill), file);
}

// One text and the exact bytes of its field. The field is written out with its enclosing quotes,
// so a row tells by itself whether the text is quoted, guarded or left alone.
struct GuardRow {
    const char* name;
    std::u16string_view text;
    std::string_view field; // as the file has it
};

class BillFileFormulaGuard : public testing::TestWithParam<GuardRow> {};

// A spreadsheet opening the file sees these as text, never as a formula, and
// the program reads them back as they were.
TEST_P(BillFileFormulaGuard, WritesTheTextGuardedAndReadsItBackUnchanged) {
    const GuardRow& row = GetParam();
    Bill bill;
    bill.Append(SectionOf(u"1", row.text, row.text));
    const std::string file = WriteBillFile(bill);
    // Product, size and grade stand next to each other in the file, so one search checks the text
    // in two columns. The semicolons on both sides hold the match to whole fields: an extra
    // apostrophe or quote would make it fail.
    const std::string fields = std::string(row.field) + ";50x50x5;" + std::string(row.field) + ";";
    EXPECT_NE(file.find(";" + fields), std::string::npos) << file;
    const LoadedBill loaded = Loaded(file);
    ASSERT_EQ(loaded.bill.size(), 1u);
    EXPECT_EQ(loaded.bill[0].product(), row.text);
    EXPECT_EQ(loaded.bill[0].steelGrade(), row.text);
    // The guard comes off on reading and is put on once on writing, so repeated saves do not pile
    // up apostrophes.
    EXPECT_EQ(WriteBillFile(loaded.bill), file);
}

// A guarded text gets an apostrophe in front and is enclosed in quotes even if it has no separator
// in it. The first character decides, so С255=1 stays bare, and a text that is a signed number is
// exempt, such as -0 or +7. An apostrophe that was typed gets a second one only before a character
// that needs the guard: '=1 becomes ''=1, while 'С255 stays, and reading must leave that
// apostrophe in place.
INSTANTIATE_TEST_SUITE_P(
    Table, BillFileFormulaGuard,
    testing::Values(GuardRow{"Sum", u"=1+1", "\"'=1+1\""},
                    GuardRow{"Link", u"=HYPERLINK(\"http://x.example\";\"click\")",
                             "\"'=HYPERLINK(\"\"http://x.example\"\";\"\"click\"\")\""},
                    GuardRow{"Command", u"=cmd|' /C calc'!A0", "\"'=cmd|' /C calc'!A0\""},
                    GuardRow{"Plus", u"+ст", "\"'+ст\""}, GuardRow{"MinusText", u"-ст", "\"'-ст\""},
                    GuardRow{"At", u"@SUM(A1)", "\"'@SUM(A1)\""},
                    // Guarded once more, so that the guard that comes off is the added one.
                    GuardRow{"GuardedAlready", u"'=1", "\"''=1\""},
                    GuardRow{"ApostropheOfPlainText", u"'С255", "'С255"},
                    // Numbers are no formulas: a spreadsheet shows them as numbers.
                    GuardRow{"NegativeNumber", u"-0", "-0"}, GuardRow{"SignedNumber", u"+7", "+7"},
                    GuardRow{"FormulaLater", u"С255=1", "С255=1"}),
    RowName{});

// The file is loaded and written again, so the bytes checked are those of the writer and not those
// that FileOf put together.
TEST(BillFile, EndsEveryLineWithCrLfAndStartsWithTheByteOrderMark) {
    const std::string file = WriteBillFile(Loaded(FileOf(GoodLines)).bill);
    ASSERT_TRUE(file.starts_with(Bom));
    std::size_t lines = 0;
    // Looking at the byte before a line feed needs no check for the start of the file: the
    // assertion above has already stopped the test unless the file begins with the byte order
    // mark, so the first byte is no line feed.
    for (std::size_t i = 0; i < file.size(); ++i) {
        if (file[i] == '\n') {
            ++lines;
            EXPECT_EQ(file[i - 1], '\r') << "at byte " << i;
        }
    }
    // This count works because no field of GoodLines holds a line feed; one inside quotes would be
    // counted as a line and would fail the check for CR too.
    EXPECT_EQ(lines, GoodLines.size());
    EXPECT_TRUE(file.ends_with("\r\n"));
}

TEST(BillFileReading, TakesAFileSavedByAnotherProgram) {
    // No byte order mark, LF line ends, a blank line, a line of empty fields,
    // fields quoted needlessly and no line end after the last line.
    std::string file = FileOf(EarlierLines, "\n").substr(Bom.size());
    // FileOf has ended its last line, so the first line feed here makes a blank line. The 14
    // semicolons after it make the 15 empty fields of this layout. The last row weighs 1 × 1 × 1 =
    // 1 kg, so its written masses agree and it is not reported.
    file += "\n;;;;;;;;;;;;;;\n\"6\";\"Фасонный прокат\";Уголок;\"50x50x5\";;\"1\";;;;1;1;1;1;;";
    const LoadedBill loaded = Loaded(file);
    // Five rows and the added one: the blank line and the line of empty fields neither become rows
    // nor count as faults.
    ASSERT_EQ(loaded.bill.size(), 6u);
    EXPECT_EQ(loaded.bill[5].product(), u"Уголок");
    EXPECT_TRUE(loaded.recalculatedRows.empty());
}

// A mass or a cost in the file is compared and then replaced by the calculated one. The written
// text is thus no input, and a row that differed loads like the others with its index noted.
TEST(BillFileReading, CalculatesFromTheInputsAndNamesTheRowsThatDiffered) {
    std::vector<std::string> lines = EarlierLines;
    // Row 0: the length changed by hand, the masses not.
    lines[1] =
        "1;Фасонный прокат;Уголок равнополочный ГОСТ 8509-93;50x50x5;Ст3сп;12;;;;3,77;2;22,62;"
        "45,24;80000;3619,20";
    // Row 1: the same masses written with trailing zeros: equal, not reported.
    lines[2] =
        "2;Плоский лист;Лист горячекатаный ГОСТ 19903-2015;4;;;1000;1003;;;5;31,4940;157,470;;";
    // Row 2: masses left empty. Row 3: a cost that does not follow from the price.
    lines[3] = "3;Рифленый лист;Лист рифленый ромбический ГОСТ 8568-77;5;;;1500;6000;;45,8;2;;;;";
    lines[4] =
        "4;Арматура;А-III (А400) ГОСТ 5781-82;12;А400;11,7;;;;0,888;10;10,39;103,9;74500,5;8";
    // Row 4: a cost without a price.
    lines[5] =
        "5;Профилированный лист;Профилированный лист;С8-1150-0,5;;;;;2,75;4,72;2;12,98;25,96;;1";
    const LoadedBill loaded = Loaded(FileOf(lines));
    // Row 1 is absent because 31,4940 and 31,494 are compared as numbers, not as texts. Row 2 is
    // present although its masses were merely left empty.
    EXPECT_EQ(loaded.recalculatedRows, (std::vector<std::size_t>{0, 2, 3, 4}));
    // 3,77 × 12 = 45,24 kg a piece and 90,48 kg for two; at 80000 a tonne that costs 0,09048 ×
    // 80000 = 7238,40.
    EXPECT_EQ(loaded.bill[0].totalMass(), u"90,48");
    EXPECT_EQ(loaded.bill[0].Text(BillColumn::Cost), u"7238,40");
    EXPECT_EQ(loaded.bill[2].totalMass(), u"824,4");
    EXPECT_EQ(loaded.bill[3].Text(BillColumn::Cost), u"7740,60");
    // Without a price there is no cost, so the written 1 is dropped and the cell is empty, not
    // zero.
    EXPECT_EQ(loaded.bill[4].Text(BillColumn::Cost), u"");
    // The corrected bill is written and read once more, and its totals must come out the same.
    EXPECT_EQ(loaded.bill.totals(), Loaded(WriteBillFile(loaded.bill)).bill.totals());
}

using Kind = BillFileError::Kind;
using F = CalculationFailure;
using I = ItemError::Kind;

// One bad file and the error expected of it. The errors in the table carry no column title; what
// they pin down is the fault, the line and the column.
struct BadRow {
    const char* name;
    // Of EarlierLines, from 1, replaced by `text`; 0: the whole file is `text`. The
    // faults of a file in the earlier layout are told by its own columns.
    std::size_t line;
    // Without its line end when it replaces a line, since FileOf adds one; with its own line ends
    // when it is the whole file.
    std::string text;
    BillFileError error;
};

class BadBillFile : public testing::TestWithParam<BadRow> {};

// A fault of the file's form loads nothing; a fault of one line leaves that
// line out and loads the others.
TEST_P(BadBillFile, NamesTheLineAndTheColumn) {
    const BadRow& row = GetParam();
    std::string file = row.text;
    if (row.line > 0) {
        // A copy for this case, so that one row of the table cannot spoil the lines for the next.
        std::vector<std::string> lines = EarlierLines;
        lines[row.line - 1] = row.text;
        file = FileOf(lines);
    }
    const auto read = ReadBillFile(file);
    const auto* form = std::get_if<Kind>(&row.error.fault);
    const bool ofTheForm =
        row.error.line == 1 ||
        (form && (*form == Kind::Encoding || *form == Kind::Quoting || *form == Kind::Empty));
    if (ofTheForm) {
        ASSERT_TRUE(std::holds_alternative<BillFileError>(read));
        EXPECT_EQ(std::get<BillFileError>(read), row.error);
        return;
    }
    ASSERT_TRUE(std::holds_alternative<LoadedBill>(read));
    const LoadedBill& loaded = std::get<LoadedBill>(read);
    // A single entry is expected, so a line with several faults is reported once.
    EXPECT_EQ(loaded.skippedLines, std::vector<BillFileError>{row.error});
    // Every line of the file but the header and the bad one: a line feed
    // within a quoted field is no line end of the file here.
    std::size_t lines = 0;
    // The step of 2 passes over the CR LF just found; without it the search would find the same
    // one for ever.
    for (std::size_t at = 0; (at = file.find("\r\n", at)) != std::string::npos; at += 2) {
        ++lines;
    }
    EXPECT_EQ(loaded.bill.size(), lines - 2);
}

// The first five fields of a row in the older layout with the semicolon after them. What a table
// row adds to it starts at column 6, the length, and has to bring ten fields to make 15.
const std::string Section = "1;Фасонный прокат;Уголок;50x50x5;Ст3сп;";

// Columns count from 1. A header that is too long is faulted just past its own layout: at 16, 18
// or 19 for layouts of 15, 17 and 18 columns. With several faults the leftmost is told: x, y and z
// in columns 6, 10 and 11 give 6, and a zero thickness in column 4 goes before a bad count in 11.
// MassBeyondDoubles has readable inputs, but 22,62 × 1E+307 = 2,262E+308 exceeds the largest
// double, about 1,798E+308, so the fault is told at the total mass, column 13.
INSTANTIATE_TEST_SUITE_P(
    Table, BadBillFile,
    testing::Values(
        BadRow{"Empty", 0, "", {Kind::Empty, 1, 1}},
        BadRow{"OnlyAByteOrderMark", 0, std::string(Bom), {Kind::Empty, 1, 1}},
        BadRow{"LinesEndedByCr", 0, FileOf(GoodLines, "\r"), {Kind::LineEnds, 1, 1}},
        BadRow{"AnotherTable", 0, std::string(Bom) + "Name;Value\r\nx;1\r\n", {Kind::Header, 1, 1}},
        BadRow{"HeaderInWindows1251", 0, "\xB9;\xC2\xE8\xE4\r\n", {Kind::Encoding, 1, 1}},
        BadRow{"HeaderOneColumnRenamed",
               1,
               std::string(EarlierHeader).replace(EarlierHeader.find("Длина, м"), 8, "Длина, мм"),
               {Kind::Header, 1, 6}},
        BadRow{"HeaderShort",
               1,
               std::string(EarlierHeader.substr(0, EarlierHeader.rfind(';'))),
               {Kind::Header, 1, 15}},
        BadRow{
            "HeaderLong", 1, std::string(EarlierHeader) + ";Примечание", {Kind::ExtraField, 1, 16}},
        BadRow{"NewHeaderLong", 1, std::string(Header) + ";Примечание", {Kind::ExtraField, 1, 19}},
        BadRow{"UnsurfacedHeaderLong",
               1,
               UnsurfacedLines[0] + ";Примечание",
               {Kind::ExtraField, 1, 18}},
        BadRow{"UnknownPriceUnit",
               0,
               FileOf({std::string(Header),
                       "1;;Фасонный прокат;Уголок;50x50x5;;6;;;;3,77;2;;;;100;кг;"}),
               {I::NotAPriceUnit, 2, 17}},
        BadRow{"PriceUnitNotOfTheFamily",
               0,
               FileOf({std::string(Header),
                       "1;;Фасонный прокат;Уголок;50x50x5;;6;;;;3,77;2;;;;100;м²;"}),
               {I::NotAPriceUnit, 2, 17}},
        BadRow{"NewLayoutFieldMissing",
               0,
               FileOf({std::string(Header),
                       "1;;Фасонный прокат;Уголок;50x50x5;;6;;;;3,77;2;;;;100;т"}),
               {Kind::MissingField, 2, 18}},
        BadRow{"SurfaceNotANumber",
               0,
               FileOf({std::string(Header),
                       "1;;Фасонный прокат;Уголок;50x50x5;;6;;;;3,77;2;;;много;;;"}),
               {F::NotANumber, 2, 15}},
        BadRow{"FieldMissing",
               3,
               "2;Плоский лист;Лист;4;;;1000;1003;;;5;31,494;157,47;",
               {Kind::MissingField, 3, 15}},
        BadRow{"FieldExtra", 2, Section + "6;;;;3,77;2;22,62;45,24;;;", {Kind::ExtraField, 2, 16}},
        BadRow{"NotUtf8",
               4,
               "3;Рифленый лист;\xCB\xE8\xF1\xF2;5;;;1500;6000;;45,8;2;;;;",
               {Kind::Encoding, 4, 3}},
        BadRow{
            "QuoteNotClosed", 6, "5;\"Профилированный лист;;;;;;;;;;;;;;", {Kind::Quoting, 6, 2}},
        BadRow{"TextAfterClosingQuote",
               2,
               "1;\"Фасонный\" прокат;Уголок;;;;;;;;;;;;",
               {Kind::Quoting, 2, 2}},
        BadRow{"LinesOfAQuotedFieldCount",
               2,
               "1;Фасонный прокат;\"Уголок\nв две строки\";50x50x5;;6;;;;3,77;2;;;;\r\n"
               "2;Плоский лист;Лист;4;;;ширина;1003;;;5;;;;",
               {F::NotANumber, 4, 7}},
        BadRow{"UnknownFamily",
               5,
               "4;Проволока;Проволока;5;;11,7;;;;0,888;10;;;;",
               {Kind::UnknownFamily, 5, 2}},
        BadRow{"LengthWithAPoint", 2, Section + "6.5;;;;3,77;2;;;;", {F::NotANumber, 2, 6}},
        BadRow{
            "LengthWithAGroupSeparator", 2, Section + "1 000;;;;3,77;2;;;;", {F::NotANumber, 2, 6}},
        BadRow{"UnitMassNotANumber", 2, Section + "6;;;;три;2;;;;", {F::NotANumber, 2, 10}},
        BadRow{"CountNotANumber", 2, Section + "6;;;;3,77;два;;;;", {F::NotANumber, 2, 11}},
        BadRow{"FirstFaultOfTheLine", 2, Section + "x;;;;y;z;;;;", {F::NotANumber, 2, 6}},
        BadRow{"WrittenMassNotANumber",
               2,
               Section + "6;;;;3,77;2;22,62;много;;",
               {F::NotANumber, 2, 13}},
        BadRow{"PriceNotANumber", 2, Section + "6;;;;3,77;2;;;дёшево;", {F::NotANumber, 2, 14}},
        BadRow{"CostNotANumber", 2, Section + "6;;;;3,77;2;;;;?", {F::NotANumber, 2, 15}},
        BadRow{"AreaNotANumber",
               6,
               "5;Профилированный лист;Лист;С8;;;;;2.75;4,72;2;;;;",
               {F::NotANumber, 6, 9}},
        BadRow{"NegativeLength", 2, Section + "-6;;;;3,77;2;;;;", {F::Negative, 2, 6}},
        BadRow{"UnitMassZero", 2, Section + "6;;;;0;2;;;;", {F::InvalidCatalogueValue, 2, 10}},
        BadRow{"ThicknessZeroBeforeABadCount",
               3,
               "2;Плоский лист;Лист;0;;;1000;1003;;;x;;;;",
               {F::InvalidCatalogueValue, 3, 4}},
        BadRow{"NegativePrice", 2, Section + "6;;;;3,77;2;;;-80000;", {F::Negative, 2, 14}},
        BadRow{
            "SizeEmpty", 2, "1;Фасонный прокат;Уголок;;;6;;;;3,77;2;;;;", {F::MissingInput, 2, 4}},
        BadRow{"CountEmpty", 2, Section + "6;;;;3,77;;;;;", {F::MissingInput, 2, 11}},
        BadRow{
            "SheetWidthEmpty", 3, "2;Плоский лист;Лист;4;;;;1003;;;5;;;;", {F::MissingInput, 3, 7}},
        BadRow{"MassBeyondDoubles", 2, Section + "6;;;;3,77;1E+307;;;;", {F::OutOfRange, 2, 13}},
        BadRow{"GradeWithAControlCharacter",
               2,
               "1;Фасонный прокат;Уголок;50x50x5;Ст\x01;6;;;;3,77;2;;;;",
               {I::BadText, 2, 5}},
        BadRow{"GradeOf101Characters",
               2,
               "1;Фасонный прокат;Уголок;50x50x5;" + std::string(101, 'x') + ";6;;;;3,77;2;;;;",
               {I::BadText, 2, 5}},
        BadRow{"ProductWithANoncharacter",
               2,
               "1;Фасонный прокат;Уголок\xEF\xBF\xBE;50x50x5;;6;;;;3,77;2;;;;",
               {I::BadText, 2, 3}},
        BadRow{"FaultAfterGoodLines",
               6,
               "5;Профилированный лист;Лист;С8;;;;;2,75;4,72;;;;;",
               {F::MissingInput, 6, 11}}),
    RowName{});

// 3391,2 kg at 1e308 roubles a tonne: a cost of 300 digits, which no table
// keeps. The row loads without its price; the other rows as they are.
TEST(BillFileReading, LoadsARowWhosePriceGivesTooManyDigitsWithoutIt) {
    // The row keeps its masses here, whereas editing a price to the same 1e308 is refused by
    // BillItem::Edited. In a file, a refusal would cost the user the whole line for the sake of
    // its price.
    std::vector<std::string> lines = GoodLines;
    lines[2] = "2;;Плоский лист;Лист горячекатаный ГОСТ 19903-2015;4;;;1000;1003;;;5;\"31,494\";"
               "\"157,47\";;1e308;т;1";
    const LoadedBill loaded = Loaded(FileOf(lines));
    ASSERT_EQ(loaded.bill.size(), 5u);
    EXPECT_TRUE(loaded.skippedLines.empty());
    // The row is named here and not in skippedLines, so the message to the user can tell a lost
    // price from a lost line.
    EXPECT_EQ(loaded.pricelessRows, std::vector<std::size_t>{1});
    EXPECT_FALSE(loaded.bill[1].hasPrice());
    EXPECT_EQ(loaded.bill[1].Text(BillColumn::Cost), u"");
    EXPECT_EQ(loaded.bill[0].Text(BillColumn::Cost), u"3619,20");
}

TEST(BillFileReading, NamesTheRowsWithFieldsTheFamilyDoesNotRead) {
    std::vector<std::string> lines = GoodLines;
    // A length for flat sheet, an area for a section.
    lines[2] = "2;;Плоский лист;Лист горячекатаный ГОСТ 19903-2015;4;;6;1000;1003;;;5;\"31,494\";"
               "\"157,47\";;;;";
    // The area stands in the field before the unit mass. The mass of this row is still 3,77 × 6 ×
    // 2 = 45,24, so the stray value has no part in the calculation.
    lines[1] = "1;Колонны;Фасонный прокат;Уголок равнополочный ГОСТ 8509-93;50x50x5;Ст3сп;6;;;2;"
               "\"3,77\";2;\"22,62\";\"45,24\";;80000;т;\"3619,20\"";
    const LoadedBill loaded = Loaded(FileOf(lines));
    // The indices come in the order of the rows.
    EXPECT_EQ(loaded.ignoredFieldRows, (std::vector<std::size_t>{0, 1}));
    // The value that was not read is dropped from the row, so the next save does not bring it
    // back.
    EXPECT_EQ(loaded.bill[1].Text(BillColumn::Length), u"");
    EXPECT_TRUE(loaded.recalculatedRows.empty());
}

// The number in the first column is not kept: replacing 1 by 7 leaves no trace after a save. The
// first byte can be overwritten because the line begins with that one digit.
TEST(BillFileReading, NumbersTheRowsByTheirPlace) {
    std::vector<std::string> lines = GoodLines;
    lines[1][0] = '7';
    const std::string file = WriteBillFile(Loaded(FileOf(lines)).bill);
    EXPECT_EQ(file, FileOf(GoodLines));
}

// An empty summary means that there is nothing to tell the user.
TEST(LoadSummaryText, NamesEveryChangeOfTheRowsAndNothingForAFileLoadedAsWritten) {
    EXPECT_EQ(LoadSummaryText(LoadedBill{}), u"");
    LoadedBill loaded;
    // Row indices count from 0 and are shown from 1, so 0 and 2 appear as 1 and 3. The line
    // numbers of skippedLines count from 1 already and are shown as they are.
    loaded.recalculatedRows = {0, 2};
    loaded.skippedLines = {{F::NotANumber, 4, 7, u"Длина, м"}, {I::BadText, 9, 6, u"Марка стали"}};
    loaded.pricelessRows = {1};
    loaded.ignoredFieldRows = {3};
    // The parts come in a set order whatever order the fields were filled in, with a line feed
    // between them and none after the last.
    EXPECT_EQ(LoadSummaryText(loaded),
              u"Массы не совпадали с рассчитанными по размерам и пересчитаны в строках: 1, 3.\n"
              u"Не загружены строки файла:\n"
              u"строка 4, столбец 7 («Длина, м»): не число.\n"
              u"строка 9, столбец 6 («Марка стали»): текст длиннее 100 знаков или с управляющими "
              u"знаками.\n"
              u"Цена не принята, стоимость была бы больше 15 значащих цифр, в строках: 2.\n"
              u"Не прочитаны поля, которые вид проката не использует, в строках: 4.");
}

TEST(BillFileErrorText, NamesTheLineTheColumnAndWhatIsWrong) {
    EXPECT_EQ(BillFileErrorText({F::NotANumber, 3, 6, u"Длина, м"}),
              u"Файл не является ведомостью: строка 3, столбец 6 («Длина, м»): не число.");
    // Without a title the brackets are left out too, which suits a surplus field: no column of the
    // layout belongs to it.
    EXPECT_EQ(BillFileErrorText({Kind::ExtraField, 2, 16}),
              u"Файл не является ведомостью: строка 2, столбец 16: в строке лишнее поле.");
    // A file of the earlier layout is told by its own titles.
    std::vector<std::string> lines = EarlierLines;
    // The fields up to the count are valid, so the price in column 14 is the fault that is told.
    lines[1] = std::string(Section) + "6;;;;3,77;2;;;дёшево;";
    const LoadedBill loaded = Loaded(FileOf(lines));
    ASSERT_EQ(loaded.skippedLines.size(), 1u);
    EXPECT_EQ(BillFileErrorText(loaded.skippedLines[0]),
              u"Файл не является ведомостью: строка 2, столбец 14 («Цена, руб./т»): не число.");
    // An empty file and wrong line ends concern the file as a whole, so their messages leave out
    // the line and the column that the error still carries.
    EXPECT_EQ(BillFileErrorText({Kind::Empty, 1, 1}), u"Файл пуст.");
    EXPECT_EQ(BillFileErrorText({Kind::LineEnds, 1, 1}),
              u"Файл не является ведомостью: строки разделены знаком CR, а не CR LF или LF.");
}

// The rows are real ones of the five families in turn, 20000 of each, so every kind of row is
// written and read in bulk.
TEST(BillFileReading, LoadsAHundredThousandRows) {
    const Bill five = Loaded(FileOf(GoodLines)).bill;
    Bill bill;
    for (std::size_t i = 0; i < 100'000; ++i) {
        // The rows come from a separate bill, so the one that grows is not read from while it
        // grows.
        bill.Append(five[i % five.size()]);
    }
    const LoadedBill loaded = Loaded(WriteBillFile(bill));
    ASSERT_EQ(loaded.bill.size(), 100'000u);
    EXPECT_TRUE(loaded.recalculatedRows.empty());
    EXPECT_EQ(loaded.bill.totals(), bill.totals());
    // One round of the five weighs 45,24 + 157,47 + 824,4 + 103,9 + 25,96 = 1156,97 kg, and 20000
    // rounds weigh 23139400 kg. The text must match to the last digit, so errors of rounding that
    // add up over the rows would show.
    EXPECT_EQ(loaded.bill.totals().all.kilograms.Text(DecimalComma), u"23139400");
}

} // namespace
} // namespace tarven
