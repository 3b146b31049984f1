// Lines that read as items but are not as the program writes them are saved
// as it writes them: what is read is never kept in place of what is written.
#include "tarven/bill/bill_file.h"
#include "tests/bill/file_header.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>

namespace tarven {
namespace {

// The angle's line as the program writes it, from its element on.
constexpr std::string_view Element = "Колонны";
// The figures agree with one another: 3,77 kg/m over 6 m is 22,62 kg, two pieces make 45,24 kg,
// and 0,04524 t at 80000 a tonne costs 3619,20.
constexpr std::string_view Rest =
    ";Фасонный прокат;Уголок равнополочный ГОСТ 8509-93;50x50x5;Ст3сп;6;;;;\"3,77\";2;"
    "\"22,62\";\"45,24\";\"2,352\";80000;т;\"3619,20\"";

// The header line ends in CRLF whatever `end` is; only the end of the item's line varies.
std::string FileOf(std::string_view line, std::string_view end = "\r\n") {
    std::string bytes(Bom);
    bytes += Header;
    bytes += "\r\n";
    bytes += line;
    bytes += end;
    return bytes;
}

// The element goes in as given, with no quoting or escaping, so a case spells the field exactly as
// it stands in the file. The line's number is fixed at 1, the one a bill of a single item is
// written with.
std::string Line(std::string_view element, std::string_view rest = Rest) {
    std::string line = "1;";
    line += element;
    line += rest;
    return line;
}

// `read` and `written` are item lines without their line end; FileOf wraps both alike. `name`
// becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
struct Rewrite {
    const char* name;
    std::string read;
    std::string written;
};

// GoogleTest finds this by argument-dependent lookup and shows the case's name in its messages
// instead of the struct's raw bytes.
void PrintTo(const Rewrite& rewrite, std::ostream* out) {
    *out << rewrite.name;
}

class BillFileRewrite : public testing::TestWithParam<Rewrite> {};

TEST_P(BillFileRewrite, SavesTheLineAsTheProgramWritesIt) {
    const Rewrite& c = GetParam();
    const auto read = ReadBillFile(FileOf(c.read));
    ASSERT_TRUE(std::holds_alternative<LoadedBill>(read));
    // This refers into `read`, which therefore has to stay alive until the bill is written.
    const Bill& bill = std::get<LoadedBill>(read).bill;
    ASSERT_EQ(bill.size(), 1U);
    // The whole file is compared, so the byte order mark, the header and the closing CRLF are
    // checked along with the line.
    EXPECT_EQ(WriteBillFile(bill), FileOf(c.written));
}

// The expected result of most cases, and the input of the last-line test.
const std::string Written = Line(Element);

// The first case is the fixed point: a line already in the program's form comes back unchanged.
// The others each depart from it in one field. A leading '=' comes out behind an apostrophe and in
// quotes, while an apostrophe before an ordinary letter is part of the text and stays. Figures
// return to their own form, 45,240 to 45,24 but 3619,2 to 3619,20. A unit without a price is
// dropped, and so is the 1500 in a column that sections do not read.
INSTANTIATE_TEST_SUITE_P(
    , BillFileRewrite,
    testing::Values(
        Rewrite{"AsWritten", Written, Written},
        Rewrite{"ANumberOfAnotherPlace", "7;Колонны" + std::string(Rest), Written},
        Rewrite{"QuotedWithoutNeed", Line("\"Колонны\""), Written},
        Rewrite{"AFormulaUnguarded", Line("\"=A1\""), Line("\"'=A1\"")},
        Rewrite{"AFormulaGuardedButUnquoted", Line("'=A1"), Line("\"'=A1\"")},
        Rewrite{"AnApostropheThatGuardsNothing", Line("\"'Колонны\""), Line("'Колонны")},
        Rewrite{"AQuoteInAFieldWithoutQuotes", Line("Колонны \"А\""),
                Line("\"Колонны \"\"А\"\"\"")},
        Rewrite{"AQuoteDoubled", Line("\"Колонны \"\"А\"\"\""), Line("\"Колонны \"\"А\"\"\"")},
        Rewrite{"APriceAsTyped",
                Line(Element,
                     ";Фасонный прокат;Уголок равнополочный ГОСТ 8509-93;50x50x5;Ст3сп;6;;;;"
                     "\"3,77\";2;\"22,62\";\"45,24\";\"2,352\";\"80 000\";т;\"3619,20\""),
                Written},
        Rewrite{"AMassWithATrailingZero",
                Line(Element,
                     ";Фасонный прокат;Уголок равнополочный ГОСТ 8509-93;50x50x5;Ст3сп;6;;;;"
                     "\"3,77\";2;\"22,62\";\"45,240\";\"2,352\";80000;т;\"3619,20\""),
                Written},
        Rewrite{
            "AUnitWithoutAPrice",
            Line(Element, ";Фасонный прокат;Уголок равнополочный ГОСТ 8509-93;50x50x5;Ст3сп;6;;;;"
                          "\"3,77\";2;\"22,62\";\"45,24\";\"2,352\";;т;"),
            Line(Element, ";Фасонный прокат;Уголок равнополочный ГОСТ 8509-93;50x50x5;Ст3сп;6;;;;"
                          "\"3,77\";2;\"22,62\";\"45,24\";\"2,352\";;;")},
        Rewrite{"ASurfaceWithATrailingZero",
                Line(Element,
                     ";Фасонный прокат;Уголок равнополочный ГОСТ 8509-93;50x50x5;Ст3сп;6;;;;"
                     "\"3,77\";2;\"22,62\";\"45,24\";\"2,3520\";80000;т;\"3619,20\""),
                Written},
        Rewrite{"ACostWithoutItsLastZero",
                Line(Element,
                     ";Фасонный прокат;Уголок равнополочный ГОСТ 8509-93;50x50x5;Ст3сп;6;;;;"
                     "\"3,77\";2;\"22,62\";\"45,24\";\"2,352\";80000;т;\"3619,2\""),
                Written},
        Rewrite{"AFieldTheFamilyDoesNotRead",
                Line(Element,
                     ";Фасонный прокат;Уголок равнополочный ГОСТ 8509-93;50x50x5;Ст3сп;6;1500;;;"
                     "\"3,77\";2;\"22,62\";\"45,24\";\"2,352\";80000;т;\"3619,20\""),
                Written}),
    [](const testing::TestParamInfo<Rewrite>& p) { return std::string(p.param.name); });

// The last line of a file without its line end is taken whole, up to its last byte.
TEST(BillFileLastLine, IsTakenWholeWithoutItsLineEnd) {
    // With no line end, the closing quote of the cost is the file's last byte, so losing a byte
    // there would damage that field. A bare LF must not be taken into it either. Both come back
    // with CRLF, FileOf's default.
    for (const std::string_view end : {"", "\n"}) {
        const auto read = ReadBillFile(FileOf(Written, end));
        ASSERT_TRUE(std::holds_alternative<LoadedBill>(read));
        EXPECT_EQ(WriteBillFile(std::get<LoadedBill>(read).bill), FileOf(Written));
    }
}

} // namespace
} // namespace tarven
