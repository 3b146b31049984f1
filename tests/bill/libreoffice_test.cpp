// LibreOffice opens the bill's file as a table with numbers in their columns,
// and saves it back as a file the program reads. Skipped where it is not installed.
#include "tarven/bill/bill_file.h"
#include "tarven/calc/number_text.h"
#include "tarven/text/utf8.h"
#include "tests/bill/items.h"
#include "tests/support/temp_tree.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace tarven {
namespace {

// Takes a bill through LibreOffice and back: the bill is written as CSV, converted to a flat
// OpenDocument spreadsheet, and that is converted to CSV again. The spreadsheet's cells are picked
// out of its XML by text search and compared with the bill's own cell texts, and the final CSV
// must read back as the same bill. The steps hand over through files in one temporary tree, so
// their order matters: the second conversion reads what the first left in the out folder. The
// program is the first soffice or libreoffice found along PATH; without one the fixture skips the
// test.
std::optional<std::filesystem::path> FindOffice() {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        for (const char* name : {"soffice", "libreoffice"}) {
            const auto candidate = std::filesystem::path(folder) / name;
            if (!folder.empty() && std::filesystem::exists(candidate)) {
                return candidate;
            }
        }
    }
    return std::nullopt;
}

// A file that cannot be opened reads as an empty string, so a missing output shows up as too few
// rows.
std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// One cell of a flat OpenDocument spreadsheet.
struct Cell {
    std::string type;  // "float", "string", or empty
    std::string value; // of a float, with a point
    std::string text;  // of a string, its paragraphs joined by line breaks
    std::string formula;
};

// The key includes the equals sign and the opening quote, so asking for office:value does not stop
// at office:value-type. A missing attribute and an empty one both give an empty string, and a
// value is returned with its entities still in place.
std::string Attribute(std::string_view tag, std::string_view name) {
    const std::string key = std::string(name) + "=\"";
    const auto at = tag.find(key);
    if (at == std::string_view::npos) {
        return {};
    }
    const auto first = at + key.size();
    return std::string(tag.substr(first, tag.find('"', first) - first));
}

std::string Unescaped(std::string text) {
    // The ampersand comes last: replaced first, an escaped ampersand followed by lt; would form a
    // new entity and wrongly end up as <.
    for (const auto& [entity, c] :
         {std::pair{"&quot;", "\""}, std::pair{"&apos;", "'"}, std::pair{"&lt;", "<"},
          std::pair{"&gt;", ">"}, std::pair{"&amp;", "&"}}) {
        for (std::size_t at; (at = text.find(entity)) != std::string::npos;) {
            text.replace(at, std::string_view(entity).size(), c);
        }
    }
    return text;
}

// The cells of the first rows of the first sheet, repeated cells expanded.
std::vector<std::vector<Cell>> Rows(const std::string& document) {
    std::vector<std::vector<Cell>> rows;
    std::size_t at = 0;
    while ((at = document.find("<table:table-row", at)) != std::string::npos) {
        const auto rowEnd = document.find("</table:table-row>", at);
        std::vector<Cell>& row = rows.emplace_back();
        std::size_t cellAt = at;
        // When no cell is left, find returns npos, the largest size, which ends the loop just as a
        // cell of a later row does.
        while ((cellAt = document.find("<table:table-cell", cellAt)) < rowEnd) {
            const auto tagEnd = document.find('>', cellAt);
            const std::string_view tag(document.data() + cellAt, tagEnd - cellAt);
            Cell cell{Attribute(tag, "office:value-type"),
                      Attribute(tag, "office:value"),
                      {},
                      Attribute(tag, "table:formula")};
            // The tag is cut before its closing bracket, so a slash at the end means an element
            // without content, and there are no paragraphs to look for.
            if (!tag.ends_with('/')) {
                const auto cellEnd = document.find("</table:table-cell>", tagEnd);
                for (std::size_t p = tagEnd; (p = document.find("<text:p>", p)) < cellEnd;) {
                    const auto textEnd = document.find("</text:p>", p);
                    if (!cell.text.empty()) {
                        // A line break inside a field comes back as separate paragraphs; joining
                        // them again makes the text comparable with the bill's.
                        cell.text.push_back('\n');
                    }
                    // 8 is the length of the opening paragraph tag, so the text starts right
                    // behind it.
                    cell.text += Unescaped(document.substr(p + 8, textEnd - p - 8));
                    p = textEnd;
                }
            }
            const std::string repeated = Attribute(tag, "table:number-columns-repeated");
            // A spreadsheet can write the empty rest of a row as one cell repeated thousands of
            // times. The cap of 64 keeps that short and still lies well above the 18 titles of the
            // bill's header.
            const int count = repeated.empty() ? 1 : std::min(std::stoi(repeated), 64);
            row.insert(row.end(), static_cast<std::size_t>(count), cell);
            cellAt = tagEnd;
        }
        at = rowEnd;
    }
    return rows;
}

class LibreOffice : public testing::Test {
protected:
    // A skip in SetUp keeps the test body from running, so Convert can dereference office without
    // a check.
    void SetUp() override {
        office = FindOffice();
        if (!office) {
            GTEST_SKIP() << "LibreOffice (soffice) is not installed";
        }
    }

    // Converts the file with Russian regional settings, as a user there opens
    // it; false when LibreOffice fails.
    bool Convert(const std::filesystem::path& file, std::string_view to,
                 std::string_view options) const {
        // A profile inside the temporary tree keeps the user's own LibreOffice settings out of the
        // result, and lets the conversion run while another LibreOffice is open.
        const auto profile = tree.root() / "profile";
        // A conversion that hangs is ended after 300 seconds and then counts as failed. Both
        // output streams go to office.log, which the test prints when a conversion fails.
        const std::string command =
            "LC_ALL=ru_RU.UTF-8 LANG=ru_RU.UTF-8 timeout 300 '" + office->string() +
            "' -env:UserInstallation=file://" + profile.string() + " --headless --norestore " +
            std::string(options) + " --convert-to '" + std::string(to) + "' --outdir '" +
            (tree.root() / "out").string() + "' '" + file.string() + "' >'" +
            (tree.root() / "office.log").string() + "' 2>&1";
        return std::system(command.c_str()) == 0;
    }

    std::optional<std::filesystem::path> office;
    test::TempTree tree;
};

// Every family, a priced item, and texts that need quotes.
Bill BillOfEveryKind() {
    // One row for each of five kinds of product, with masses and costs left blank. The third name
    // holds quotes and a semicolon and the fifth a line break, so fields have to be quoted to stay
    // whole. The header has fewer columns than the one the program writes, and the reader takes
    // it.
    const std::string file =
        "\xEF\xBB\xBF"
        "№;Вид проката;Наименование профиля, ГОСТ;Размер;Марка стали;Длина, м;Ширина, мм;"
        "Длина листа, мм;Площадь, м²;Масса 1 м (1 м²), кг;Количество, шт;Масса элемента, кг;"
        "Общая масса, кг;Цена, руб./т;Стоимость, руб.\r\n"
        "1;Фасонный прокат;Уголок равнополочный ГОСТ 8509-93;50x50x5;Ст3сп;6;;;;3,77;2;;;"
        "80000;\r\n"
        "2;Плоский лист;Лист горячекатаный ГОСТ 19903-2015;4;;;1000;1003;;;5;;;;\r\n"
        "3;Рифленый лист;\"Лист \"\"ромб\"\"; ГОСТ 8568-77\";5;;;1500;6000;;45,8;2;;;;\r\n"
        "4;Арматура;А-III (А400) ГОСТ 5781-82;12;А400;11,7;;;;0,888;10;;;74500,5;\r\n"
        "5;Профилированный лист;\"Профилированный\nлист\";С8-1150-0,5;;;;;2,75;4,72;2;;;;\r\n";
    Bill bill = std::get<LoadedBill>(ReadBillFile(file)).bill;
    // Texts a spreadsheet would take for formulas.
    for (const std::u16string_view text : {u"=1+1", u"=HYPERLINK(\"http://x.example\";\"click\")",
                                           u"=cmd|' /C calc'!A0", u"@SUM(A1)", u"-ст", u"+ст"}) {
        // Each text is used both as the product and as the grade, so two columns of the row need
        // the guard.
        bill.Append(SectionOf(u"1", text, text));
    }
    return bill;
}

// A text the file guards against a spreadsheet's formulas shows with its guard.
std::string Shown(std::u16string_view text) {
    // The guard is an apostrophe before the text, and the cell shows it as an ordinary character.
    // The test calls this for texts that are not numbers, so a leading minus here belongs to a
    // word such as -ст.
    const std::string utf8 = EncodeUtf8(text);
    return text.starts_with(u'=') || text.starts_with(u'@') || text.starts_with(u'-') ||
                   text.starts_with(u'+')
               ? "'" + utf8
               : utf8;
}

TEST_F(LibreOffice, OpensTheFileWithNumbersInTheirColumnsAndSavesOneThatReadsBack) {
    const Bill bill = BillOfEveryKind();
    const auto csv = tree.root() / "bill.csv";
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before LibreOffice opens it.
    std::ofstream(csv, std::ios::binary) << WriteBillFile(bill);
    // The CSV import a fresh profile offers: Tab, comma and ';' all split,
    // '"', UTF-8, Russian; the quotes keep «4,2» whole.
    ASSERT_TRUE(Convert(csv, "fods", "--infilter=CSV:9/44/59,34,76,1,,1049"))
        << Read(tree.root() / "office.log");

    const auto rows = Rows(Read(tree.root() / "out" / "bill.fods"));
    // The header takes one row more than the items; the indexing below relies on this check.
    ASSERT_GE(rows.size(), bill.size() + 1);
    for (std::size_t c = 0; c < BillColumnCount; ++c) {
        EXPECT_EQ(rows[0][c].text, EncodeUtf8(BillColumnTitles[c])) << "header column " << c + 1;
    }
    for (std::size_t row = 0; row < bill.size(); ++row) {
        for (std::size_t c = 0; c < BillColumnCount; ++c) {
            const std::u16string text = CellText(bill, row, static_cast<BillColumn>(c));
            const Cell& cell = rows[row + 1][c];
            SCOPED_TRACE("row " + std::to_string(row + 1) + ", column " + std::to_string(c + 1));
            // No cell may have become a formula, which is what =1+1 would turn into without its
            // guard.
            EXPECT_EQ(cell.formula, "");
            if (text.empty()) {
                // An empty text must leave a cell without a type, neither a zero nor an empty
                // string.
                EXPECT_EQ(cell.type, "");
            } else if (const auto number = TextToNumber(text, DecimalComma)) {
                // A text with a comma such as 3,77 must arrive as a number and not as text. This
                // has to stop the test, since std::stod throws on the empty value of a string
                // cell.
                ASSERT_EQ(cell.type, "float") << cell.text;
                EXPECT_EQ(std::stod(cell.value), *number);
            } else {
                EXPECT_EQ(cell.type, "string");
                EXPECT_EQ(cell.text, Shown(text));
            }
        }
    }

    // Saved back as CSV with the same options, as a user edits and saves it.
    ASSERT_TRUE(Convert(tree.root() / "out" / "bill.fods",
                        "csv:Text - txt - csv (StarCalc):59,34,76,1,,1049", ""))
        << Read(tree.root() / "office.log");
    // Reads what the second conversion wrote, so quotes, line breaks and guards have been through
    // LibreOffice's own writer by now.
    const auto read = ReadBillFile(Read(tree.root() / "out" / "bill.csv"));
    ASSERT_TRUE(std::holds_alternative<LoadedBill>(read));
    const LoadedBill& loaded = std::get<LoadedBill>(read);
    EXPECT_TRUE(loaded.recalculatedRows.empty());
    // Comparing the two written files covers the fields of all rows at once, down to the byte.
    EXPECT_EQ(WriteBillFile(loaded.bill), WriteBillFile(bill));
}

} // namespace
} // namespace tarven
