// Tests of splitting a bill's file into records: each field's text, line and
// asWritten, the bytes after the first field, and where a fault stops it.
#include "bill/csv_records.h"
#include "tarven/text/utf8.h"
#include "tests/support/row_name.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tarven {
namespace {

// Line breaks shown, so that a record takes one line of the rendering.
std::string Shown(std::string_view bytes) {
    std::string shown;
    for (const char c : bytes) {
        // The view takes an explicit length because a single char has no terminating zero. It
        // points at the loop variable and is appended before that goes away.
        shown += c == '\n' ? std::string_view("\\n") : c == '\r' ? "\\r" : std::string_view(&c, 1);
    }
    return shown;
}

// A record a line: each field as its line, '+' when asWritten or '-', and its
// text in brackets; then the bytes after its first field and the position.
// A fault last, with its line and column.
std::string Records(std::string_view bytes) {
    CsvRecordReader reader(bytes);
    // One vector serves all records, so fields left over from a longer record would show up in the
    // next one.
    std::vector<CsvField> fields;
    std::string rendered;
    // Next returns false both at the end of the bytes and at a fault; error() below tells the two
    // apart.
    while (reader.Next(fields)) {
        for (const CsvField& field : fields) {
            rendered += std::to_string(field.line);
            // The mark depends on how the bytes are written, not on the text alone: "6,5" in
            // quotes gets '+', while "x" quoted without need and a bare a,b get '-'.
            rendered += field.asWritten ? '+' : '-';
            rendered += '[';
            // The text comes after unquoting: "a""b" reads as a"b. A leading apostrophe is dropped
            // before a sign such as = or -, so '-5 reads as -5, but 'abc keeps it.
            rendered += Shown(EncodeUtf8(field.text));
            rendered += "] ";
        }
        rendered += '{';
        // These are the raw bytes, with quotes, doubled quotes and apostrophes as they stand. They
        // start at the separator after the first field and stop before the line end, CR LF
        // included; a record of one field leaves them empty.
        rendered += Shown(reader.afterFirstField());
        rendered += "} @";
        // The position counts bytes from the start of the input and lies past the line end: 8
        // after 1;ab;;c and its line feed.
        rendered += std::to_string(reader.position());
        rendered += '\n';
    }
    // Records read before the fault stay in the rendering, while the faulty record adds none of
    // its fields.
    if (const auto& error = reader.error()) {
        // std::get throws if the fault holds another alternative, so a fault of a different type
        // fails the test.
        const auto kind = std::get<BillFileError::Kind>(error->fault);
        rendered += kind == BillFileError::Kind::Encoding  ? "Encoding "
                    : kind == BillFileError::Kind::Quoting ? "Quoting "
                                                           : "other ";
        // For bad bytes and for a quote never closed this is the line where the field begins, even
        // if the bad bytes stand on a later one. For text after a closing quote it is the line of
        // that text: 3 for x;"a\n\nb"c.
        rendered += std::to_string(error->line);
        rendered += ':';
        rendered += std::to_string(error->column);
        rendered += '\n';
    }
    return rendered;
}

struct RecordsCase {
    const char* name;
    // Some cases are deliberately not valid UTF-8, such as a lone \xFF, so these are to be taken
    // as bytes rather than as text.
    std::string bytes;
    std::string records; // as Records renders them
};

// The fixture holds no state; it only ties the table below to the one test body, which runs once
// for each case.
class CsvRecordsTest : public testing::TestWithParam<RecordsCase> {};

TEST_P(CsvRecordsTest, ReadAsTheWriterMeantThem) {
    // The input is printed with its line breaks shown, so a failing case can be read on one line.
    EXPECT_EQ(Records(GetParam().bytes), GetParam().records) << Shown(GetParam().bytes);
}

// Words long and short against the eight bytes the reader may take at once,
// so that letters of two bytes fall across them at every offset.
const std::string Words = "Уголок равнополочный ГОСТ 8509-93 аб в где ёжзийклмнопрстуфхцчшщъыьэюя";
// Its length goes into the positions expected below: 2 + 300 + 1 + 300 + 1 = 604 for the long
// record that follows a short one.
const std::string LongField(300, 'x');
// Built in a loop because the repeating constructor of std::string takes one char, and this letter
// is two bytes in UTF-8. 150 letters make 300 bytes, as many as LongField has.
const std::string LongLetters = [] {
    std::string letters;
    for (int i = 0; i < 150; ++i) {
        letters += "ж";
    }
    return letters;
}();

// Expected positions count bytes, not letters: № takes three and 😀 four, so that case ends at 27.
// Numbers added to Words.size() are the bytes around it; 16 covers "1;", ";Ст3сп;т" and the line
// feed. Where one field has both faults, quoting is reported rather than encoding, as in 1;"\xFF
// left open. Between fields the earlier one wins, so \xFF;"abc is an encoding fault in column 1. A
// carriage return ends a line only together with a line feed: alone it is text, and after a
// closing quote it is a quoting fault.
INSTANTIATE_TEST_SUITE_P(
    Lines, CsvRecordsTest,
    testing::Values(
        RecordsCase{"PlainAscii", "1;ab;;c\n2;x y\n",
                    "1+[1] 1+[ab] 1+[] 1+[c] {;ab;;c} @8\n2+[2] 2+[x y] {;x y} @14\n"},
        RecordsCase{"Cyrillic", "1;" + Words + ";Ст3сп;т\n",
                    "1+[1] 1+[" + Words + "] 1+[Ст3сп] 1+[т] {;" + Words + ";Ст3сп;т} @" +
                        std::to_string(Words.size() + 16) + "\n"},
        RecordsCase{"LettersOfThreeAndFourBytes", "№ 5;м²;😀;a№b😀c\n",
                    "1+[№ 5] 1+[м²] 1+[😀] 1+[a№b😀c] {;м²;😀;a№b😀c} @27\n"},
        RecordsCase{"Quoted", "\"6,5\";\"a\"\"b\";\"\"\"\";\"\";\"x\"\n",
                    "1+[6,5] 1+[a\"b] 1+[\"] 1-[] 1-[x] {;\"a\"\"b\";\"\"\"\";\"\";\"x\"} @25\n"},
        RecordsCase{"QuotedLetters", "\"Кровля, навес\";\"" + Words + "\";\"ж\"\"ж\"\n",
                    "1+[Кровля, навес] 1-[" + Words + "] 1+[ж\"ж] {;\"" + Words +
                        "\";\"ж\"\"ж\"} @" + std::to_string(Words.size() + 39) + "\n"},
        RecordsCase{"QuotedSeparatorAndLineFeeds", "1;\"a;b\nc\n\";d\n2;\"e\nf\"\n",
                    "1+[1] 1+[a;b\\nc\\n] 3+[d] {;\"a;b\\nc\\n\";d} @13\n"
                    "4+[2] 4+[e\\nf] {;\"e\\nf\"} @21\n"},
        RecordsCase{"CrLf", "1;a\r\n\"b\"\r\n\"c\r\nd\";e\r\n;\r\n",
                    "1+[1] 1+[a] {;a} @5\n2-[b] {} @10\n3+[c\\r\\nd] 4+[e] {;e} @20\n"
                    "5+[] 5+[] {;} @23\n"},
        RecordsCase{"LoneCarriageReturns", "a\rb;\"c\rd\";e\r\r\nf\r",
                    "1-[a\\rb] 1+[c\\rd] 1-[e\\r] {;\"c\\rd\";e\\r} @14\n2-[f\\r] {} @16\n"},
        RecordsCase{"BlankAndEmptyFields", "\n;\n;;\n\n",
                    "1+[] {} @1\n2+[] 2+[] {;} @3\n"
                    "3+[] 3+[] 3+[] {;;} @6\n4+[] {} @7\n"},
        RecordsCase{"LastLineWithoutLineEnd", "1;a\n2;b",
                    "1+[1] 1+[a] {;a} @4\n2+[2] 2+[b] {;b} @7\n"},
        RecordsCase{"LastQuotedWithoutLineEnd", "\"a\";\"b\"", "1-[a] 1-[b] {;\"b\"} @7\n"},
        RecordsCase{"OtherQuotableText", "a,b;c\td;e\"f;\"g\th\"",
                    "1-[a,b] 1-[c\td] 1-[e\"f] 1+[g\th] {;c\td;e\"f;\"g\th\"} @17\n"},
        RecordsCase{"LongLinesAfterShort", "1\n" + LongField + ";" + LongLetters + "\n2\n",
                    "1+[1] {} @2\n2+[" + LongField + "] 2+[" + LongLetters + "] {;" + LongLetters +
                        "} @604\n3+[2] {} @606\n"},
        RecordsCase{"LongQuotedOverManyLines",
                    "1;\"" + LongField + "\n" + LongLetters + "\n" + LongField + "\";2\n3\n",
                    "1+[1] 1+[" + LongField + "\\n" + LongLetters + "\\n" + LongField +
                        "] 3+[2] {;\"" + LongField + "\\n" + LongLetters + "\\n" + LongField +
                        "\";2} @909\n4+[3] {} @911\n"},
        RecordsCase{"Guards", "'=1+2;'-5;-5;'@x;=a;'abc;\"'=1\";\"=1\";'';'''=x;'+;\"'-x\"\n",
                    "1-[=1+2] 1-[-5] 1+[-5] 1-[@x] 1-[=a] 1+['abc] 1+[=1] 1-[=1] 1+[''] 1-[''=x] "
                    "1-[+] 1+[-x] {;'-5;-5;'@x;=a;'abc;\"'=1\";\"=1\";'';'''=x;'+;\"'-x\"} @54\n"},
        RecordsCase{"GuardedLetters", "\"'=Ж\";'-ж;'ж\n", "1+[=Ж] 1-[-ж] 1+['ж] {;'-ж;'ж} @16\n"},
        RecordsCase{"NotUtf8First", "\xFF;a\n", "Encoding 1:1\n"},
        RecordsCase{"NotUtf8AfterGoodLines", "1;а\n2;бв;г\xC0\x80д\n",
                    "1+[1] 1+[а] {;а} @5\nEncoding 2:3\n"},
        RecordsCase{"NotUtf8AmongLetters", "1;" + Words + "\xD0 " + Words + "\n", "Encoding 1:2\n"},
        RecordsCase{"NotUtf8Quoted", "1;\"a\nb\xED\xA0\x80\"\n", "Encoding 1:2\n"},
        RecordsCase{"OverlongAmongLetters", "1;жж\xC1\xBFжжжж\n", "Encoding 1:2\n"},
        RecordsCase{"LetterOfThreeBytesAmongTwo", "жжж№жжжжж;x\n",
                    "1+[жжж№жжжжж] 1+[x] {;x} @22\n"},
        RecordsCase{"CutSequenceBeforeSeparator", "a;\xD0;b\n", "Encoding 1:2\n"},
        RecordsCase{"CutSequenceAtTheEnd", "a;b\xE2\x84", "Encoding 1:2\n"},
        RecordsCase{"OverlongAndBeyondTheLast", "\xE0\x80\x80\n\xF4\x90\x80\x80\n",
                    "Encoding 1:1\n"},
        RecordsCase{"LoneContinuationQuoted", "\"\x80\"", "Encoding 1:1\n"},
        RecordsCase{"QuoteNotClosed", "1;2\n3;\"abc\n\n", "1+[1] 1+[2] {;2} @4\nQuoting 2:2\n"},
        RecordsCase{"TextAfterClosingQuote", "\"a\"b;c\n", "Quoting 1:1\n"},
        RecordsCase{"TextAfterClosingQuoteOnLaterLine", "x;\"a\n\nb\"c\n", "Quoting 3:2\n"},
        RecordsCase{"QuoteNotClosedOverBadBytes", "1;\"\xFF\n", "Quoting 1:2\n"},
        RecordsCase{"TextAfterQuoteOverBadBytes", "\"\xFF\"x", "Quoting 1:1\n"},
        RecordsCase{"BadBytesBeforeBadQuote", "\xFF;\"abc", "Encoding 1:1\n"},
        RecordsCase{"QuoteAfterCr", "\"a\"\rb\n", "Quoting 1:1\n"}),
    RowName{});

} // namespace
} // namespace tarven
