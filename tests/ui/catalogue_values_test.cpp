// What the window says of a catalogue value it cannot use: one that is no
// positive number, an empty mass line, a mass that could not be read, and an
// entry that holds a lone LF.
#include "tarven/ui/common/control_text.h"
#include "tests/support/row_name.h"
#include "tests/ui/window_test.h"

#include <functional>
#include <string>
#include <vector>

namespace tarven::test {
namespace {

// Picking the second size of a family, whose catalogue value is line 2 of `file`.
struct FamilyPick {
    const char* name;
    int familyKey;
    const char* head; // none where the head list holds the sizes
    int headRow;
    const char* sizes;
    const char* file;                  // the mass file, or the flat-sheet thicknesses
    std::vector<std::u16string> lines; // the fixture's lines of `file`
    std::function<void(WindowTest&)> dimensions;
};

const std::vector<FamilyPick>& Families() {
    static const std::vector<FamilyPick> families{
        {"Section",
         Qt::Key_F2,
         "cmbfason",
         0,
         "cmbFprofile",
         "\\DATA\\01FASON\\KAT0\\prof_M.txt",
         {u"3,77", u"12,3", u"9,02"},
         [](WindowTest& w) {
             w.typeInto("TxtDlinaFas", "6");
         }},
        {"FlatSheet",
         Qt::Key_F3,
         nullptr,
         0,
         "CmbList",
         "\\DATA\\03PL\\PlList.txt",
         {u"4", u"10", u"0.5", u"2,5"},
         [](WindowTest& w) {
             w.typeInto("TxtShir", "1500");
             w.typeInto("TxtDlina", "6000");
         }},
        {"CheckeredSheet",
         Qt::Key_F4,
         "CmbRifl",
         1,
         "CmbRifProfile",
         "\\DATA\\05RIF\\List_romb_mass.txt",
         {u"33,4", u"45,8"},
         [](WindowTest& w) {
             w.typeInto("Text1", "1500");
             w.typeInto("Text2", "6000");
         }},
        {"Bar",
         Qt::Key_F5,
         "CmbArm",
         0,
         "CmbArmProfile",
         "\\DATA\\06ARM\\AI_mass.txt",
         {u"0,617", u"0,888"},
         [](WindowTest& w) {
             w.typeInto("TxtDlinaFas", "11,7");
         }},
        {"ProfiledSheet",
         Qt::Key_F6,
         nullptr,
         0,
         "cmbProfList",
         "\\DATA\\04PROF\\prof_mass.txt",
         {u"5", u"8,3"},
         [](WindowTest& w) {
             w.typeInto("txtDlinaProf", "2,75");
         }},
    };
    return families;
}

// The families whose second level gives a unit mass from a mass file.
std::vector<FamilyPick> UnitMassFamilies() {
    std::vector<FamilyPick> picks;
    for (const FamilyPick& family : Families()) {
        if (family.familyKey != Qt::Key_F3)
            picks.push_back(family);
    }
    return picks;
}

class CatalogueValues : public WindowTest {
public:
    // The family's file with its line 2 replaced.
    void writeLine2(const FamilyPick& family, std::u16string_view line2) {
        std::string bytes;
        for (std::size_t i = 0; i < family.lines.size(); ++i)
            bytes += Cp1251(i == 1 ? line2 : family.lines[i]) + "\r\n";
        tree_.write(family.file, bytes);
    }
    void pickSize(const FamilyPick& family) {
        press(family.familyKey);
        if (family.head)
            pick(family.head, family.headRow);
        pick(family.sizes, 1);
    }
    void calculate(const FamilyPick& family) {
        family.dimensions(*this);
        click("CmdFasRas");
    }
};

struct InvalidValueRow {
    std::string name;
    FamilyPick family;
    std::u16string value;
};

class FrmMainInvalidCatalogueValue : public CatalogueValues,
                                     public ::testing::WithParamInterface<InvalidValueRow> {};

// A negative, zero or vanishing mass or thickness would give a mass that is no mass.
TEST_P(FrmMainInvalidCatalogueValue, IsNamedAndGivesNoResult) {
    const InvalidValueRow& row = GetParam();
    writeLine2(row.family, row.value);
    open();
    pickSize(row.family);
    calculate(row.family);
    EXPECT_EQ(messageTexts(),
              QStringList{"В справочнике указана неверная масса: «" + ToQString(row.value) + "»"});
    EXPECT_EQ(text("TxtMassaEl"), "");
    EXPECT_EQ(text("TxtTotalM"), "");
}

std::vector<InvalidValueRow> InvalidValueRows() {
    const std::pair<const char*, std::u16string> values[] = {
        {"Negative", u"-5"}, {"Zero", u"0"}, {"UnderflowsToZero", u"1E-400"}};
    std::vector<InvalidValueRow> rows;
    for (const FamilyPick& family : Families()) {
        for (const auto& [name, value] : values)
            rows.push_back({std::string(family.name) + "_" + name, family, value});
    }
    return rows;
}

INSTANTIATE_TEST_SUITE_P(, FrmMainInvalidCatalogueValue, ::testing::ValuesIn(InvalidValueRows()),
                         RowName{});

class FrmMainUnitMassCause : public CatalogueValues,
                             public ::testing::WithParamInterface<FamilyPick> {};

TEST_P(FrmMainUnitMassCause, AnEmptyMassLineIsNotMissingData) {
    writeLine2(GetParam(), u"");
    open();
    pickSize(GetParam());
    calculate(GetParam());
    EXPECT_EQ(messageTexts(), QStringList{"В справочнике не указана масса"});
    EXPECT_EQ(text("TxtMassaEl"), "");
}

// The pick named the file; the calculation says that there is no mass at
// all, until a pick reads the mended file.
TEST_P(FrmMainUnitMassCause, AMassThatCouldNotBeReadIsNotAWrongOne) {
    const FamilyPick& family = GetParam();
    remove(family.file);
    open();
    pickSize(family);
    ASSERT_EQ(messageTexts(), QStringList{"Не удалось прочитать файл справочника:\n" +
                                          PathText(DataPath(tree_.root(), family.file))});
    services_.messages.clear();
    calculate(family);
    EXPECT_EQ(messageTexts(), QStringList{"Не удалось прочитать массу из справочника"});
    EXPECT_EQ(text("TxtMassaEl"), "");

    writeLine2(family, family.lines[1]);
    services_.messages.clear();
    pick(family.sizes, 1);
    click("CmdFasRas");
    EXPECT_TRUE(services_.messages.empty()) << messageTexts().join(" | ").toStdString();
    EXPECT_NE(text("TxtMassaEl"), "");
}

INSTANTIATE_TEST_SUITE_P(, FrmMainUnitMassCause, ::testing::ValuesIn(UnitMassFamilies()),
                         RowName{});

class FrmMainLineFeedInEntry : public CatalogueValues {};

// A lone LF stays inside the entry; lists show it as a mark.
TEST_F(FrmMainLineFeedInEntry, ListsShowAMarkAndKeepTheEntry) {
    tree_.write("\\DATA\\01FASON\\KAT0\\prof_N.txt", "50x5\r\n63\nx6\r\n75x8\r\n");
    tree_.write("\\DATA\\03PL\\PlList.txt", "4\r\n1\n0\r\n");
    open();
    pick("cmbfason", 0);
    EXPECT_EQ(items("cmbFprofile"), QStringList({"50x5", "63↵x6", "75x8"}));
    pick("cmbFprofile", 1);
    EXPECT_EQ(text("TxtMassaPM"), "12,3");
    EXPECT_EQ(ControlText(list("cmbFprofile")), "63\nx6");

    press(Qt::Key_F3);
    EXPECT_EQ(items("CmbList"), QStringList({"4", "1↵0"}));
    pick("CmbList", 1);
    EXPECT_EQ(ControlText(list("CmbList")), "1\n0");
    // Written back by the leave check, the entry selects its own item again.
    SetControlText(list("CmbList"), "1\n0");
    EXPECT_EQ(list("CmbList")->currentRow(), 1);
    EXPECT_EQ(selectedText("CmbList"), "1↵0");
    EXPECT_TRUE(services_.messages.empty());
}

TEST_F(FrmMainLineFeedInEntry, AMessageShowsTheMark) {
    tree_.write("\\DATA\\01FASON\\KAT0\\prof_M.txt", "3,77\r\n12\n3\r\n9,02\r\n");
    open();
    pickSize(Families()[0]);
    calculate(Families()[0]);
    EXPECT_EQ(messageTexts(), QStringList{"В справочнике указана неверная масса: «12↵3»"});
}

// A mass file saved with LF-only line ends is one entry: its message quotes
// the first 60 characters, not the whole file.
TEST_F(FrmMainLineFeedInEntry, AWholeFileAsOneEntryIsQuotedShort) {
    std::string masses;
    for (int i = 0; i < 100; ++i)
        masses += "12,3\n";
    tree_.write("\\DATA\\01FASON\\KAT0\\prof_N.txt", "50x5\r\n");
    tree_.write("\\DATA\\01FASON\\KAT0\\prof_M.txt", masses);
    open();
    pick("cmbfason", 0);
    pick("cmbFprofile", 0);
    typeInto("TxtDlinaFas", "6");
    click("CmdFasRas");
    EXPECT_EQ(messageTexts(), QStringList{"В справочнике указана неверная масса: «" +
                                          QString("12,3↵").repeated(12) + "…»"});
}

} // namespace
} // namespace tarven::test
