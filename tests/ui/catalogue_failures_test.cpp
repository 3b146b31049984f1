// TARVEN: mass calculator of rolled steel products.
// What the window shows when the catalogue cannot give a list or a unit mass.
#include "tarven/ui/control_text.h"
#include "tests/ui/window_test.h"

#include <filesystem>

namespace tarven::test {
namespace {

class FrmMainCatalogueFailures : public WindowTest {
public:
    QString fullPath(std::string_view relativePath) const {
        return PathText(DataPath(tree_.root(), relativePath));
    }
    QString cannotRead(std::string_view relativePath) const {
        return "Не удалось прочитать файл справочника:\n" + fullPath(relativePath);
    }
};

TEST_F(FrmMainCatalogueFailures, EachFailedFillAtStartUpShowsOnce) {
    remove("\\DATA\\01FASON\\KAT_FAS.TXT");
    remove("\\DATA\\03PL\\PlList.txt");
    open();
    EXPECT_EQ(messageTexts(), QStringList({cannotRead("\\DATA\\01FASON\\KAT_FAS.TXT"),
                                           cannotRead("\\DATA\\03PL\\PlList.txt")}));
    for (const auto& message : services_.messages) {
        EXPECT_EQ(message.title, "Ошибка!");
        EXPECT_EQ(message.icon, DesktopServices::Icon::Critical);
        EXPECT_EQ(message.buttons, DesktopServices::Buttons::Ok);
    }
    EXPECT_EQ(list("cmbfason")->count(), 0);
    EXPECT_EQ(list("CmbList")->count(), 0);
    EXPECT_EQ(list("CmbRifl")->count(), 3);
    // The window stays usable.
    press(Qt::Key_F4);
    pick("CmbRifl", 0);
    EXPECT_EQ(items("CmbRifProfile"), QStringList({"2,5", "3"}));
    EXPECT_EQ(services_.messages.size(), 2u);
}

TEST_F(FrmMainCatalogueFailures, AFileThatCannotBeReadIsNamed) {
    remove("\\DATA\\05RIF\\rifl_names.txt");
    std::filesystem::create_directory(DataPath(tree_.root(), "\\DATA\\05RIF\\rifl_names.txt"));
    open();
    EXPECT_EQ(messageTexts(), QStringList{cannotRead("\\DATA\\05RIF\\rifl_names.txt")});
    EXPECT_EQ(list("CmbRifl")->count(), 0);
}

TEST_F(FrmMainCatalogueFailures, AFileOfTooManyLines) {
    tree_.write("\\DATA\\05RIF\\rifl_names.txt", [] {
        std::string lines;
        for (int i = 0; i <= MaxLines; ++i)
            lines += "x\r\n";
        return lines;
    }());
    open();
    EXPECT_EQ(messageTexts(), QStringList{"Файл справочника содержит больше 32767 строк:\n" +
                                          fullPath("\\DATA\\05RIF\\rifl_names.txt")});
    EXPECT_EQ(list("CmbRifl")->count(), 0);
}

TEST_F(FrmMainCatalogueFailures, AMissingSizeListLeavesTheSizeListEmpty) {
    remove("\\DATA\\01FASON\\KAT1\\prof_N.txt");
    open();
    pick("cmbfason", 0);
    ASSERT_EQ(list("cmbFprofile")->count(), 3);
    pick("cmbfason", 1);
    EXPECT_EQ(messageTexts(), QStringList{cannotRead("\\DATA\\01FASON\\KAT1\\prof_N.txt")});
    EXPECT_EQ(list("cmbFprofile")->count(), 0);
}

// The unit mass of the size picked before must not be used for this one.
TEST_F(FrmMainCatalogueFailures, AMassFileWithoutTheLineEmptiesTheUnitMass) {
    write("\\DATA\\01FASON\\KAT0\\prof_M.txt", {u"3,77", u"12,3"});
    open();
    pick("cmbfason", 0);
    pick("cmbFprofile", 1);
    ASSERT_EQ(text("TxtMassaPM"), "12,3");
    pick("cmbFprofile", 2);
    EXPECT_EQ(messageTexts(), QStringList{"В файле справочника нет строки 3:\n" +
                                          fullPath("\\DATA\\01FASON\\KAT0\\prof_M.txt")});
    EXPECT_EQ(text("TxtMassaPM"), "");
    services_.messages.clear();
    typeInto("TxtDlinaFas", "6");
    click("CmdFasRas");
    EXPECT_EQ(messageTexts(), QStringList{"Введены не все данные!\nВыберите размер профиля"});
    EXPECT_EQ(focusName(), "cmbFprofile");
    EXPECT_EQ(text("TxtMassaEl"), "");
}

TEST_F(FrmMainCatalogueFailures, ClickingTheSizeAgainAfterTheFileIsMendedReadsIt) {
    remove("\\DATA\\01FASON\\KAT0\\prof_M.txt");
    open();
    pick("cmbfason", 0);
    pick("cmbFprofile", 1);
    ASSERT_EQ(messageTexts(), QStringList{cannotRead("\\DATA\\01FASON\\KAT0\\prof_M.txt")});
    ASSERT_EQ(text("TxtMassaPM"), "");
    write("\\DATA\\01FASON\\KAT0\\prof_M.txt", {u"3,77", u"12,3", u"9,02"});
    pick("cmbFprofile", 1);
    EXPECT_EQ(text("TxtMassaPM"), "12,3");
    EXPECT_EQ(services_.messages.size(), 1u);
}

TEST_F(FrmMainCatalogueFailures, AMissingMassFileOfCheckeredSheet) {
    remove("\\DATA\\05RIF\\List_romb_mass.txt");
    open();
    press(Qt::Key_F4);
    pick("CmbRifl", 0);
    pick("CmbRifProfile", 0);
    ASSERT_EQ(text("TxtMassaRif"), "20");
    pick("CmbRifl", 1);
    pick("CmbRifProfile", 0);
    EXPECT_EQ(messageTexts(), QStringList{cannotRead("\\DATA\\05RIF\\List_romb_mass.txt")});
    EXPECT_EQ(text("TxtMassaRif"), "");
    // Checkered sheet tests the thickness, not its unit mass, for presence.
    services_.messages.clear();
    typeInto("Text1", "1000");
    typeInto("Text2", "1000");
    click("CmdFasRas");
    EXPECT_EQ(messageTexts(), QStringList{"В справочнике указана неверная масса: «»"});
}

TEST_F(FrmMainCatalogueFailures, BarsAndProfiledSheets) {
    remove("\\DATA\\06ARM\\ARM_KAT.txt");
    remove("\\DATA\\04PROF\\prof_mass.txt");
    open();
    EXPECT_TRUE(services_.messages.empty());
    press(Qt::Key_F5);
    press(Qt::Key_F5);
    EXPECT_EQ(messageTexts(), QStringList({cannotRead("\\DATA\\06ARM\\ARM_KAT.txt"),
                                           cannotRead("\\DATA\\06ARM\\ARM_KAT.txt")}));
    EXPECT_EQ(list("CmbArm")->count(), 0);
    services_.messages.clear();
    press(Qt::Key_F6);
    pick("cmbProfList", 0);
    EXPECT_EQ(messageTexts(), QStringList{cannotRead("\\DATA\\04PROF\\prof_mass.txt")});
    EXPECT_EQ(text("txtMassaProf"), "");
}

} // namespace
} // namespace tarven::test
