// Вычислить, the copy buttons, the exit question, the documents and the web site.
#include "tarven/config.h"
#include "tests/support/row_name.h"
#include "tests/ui/window_test.h"

#include <QTest>
#include <QToolTip>
#include <functional>

namespace tarven::test {
namespace {

// Drives the calculator window through its named controls, as a user would, and compares what the
// fields and the recording desktop services hold afterwards. The table tests keep the picks and
// typing of a row in a callback that receives the running test itself, so a row can use the same
// helpers as a test body. Messages, clipboard writes and opened addresses pile up in services_
// during a test; checks compare whole lists, and a test that acts repeatedly has to clear them or
// count on. Catalogue files, and usually the behaviour of the services, are arranged before
// open(), while answers to questions are queued before the action that asks.
struct CalculationCase {
    const char* name;
    std::function<void(WindowTest&)> enter; // the user's picks and typing
    const char* element;
    const char* total;
};

class FrmMainCalculate : public WindowTest,
                         public ::testing::WithParamInterface<CalculationCase> {};

// The callback runs first, so the check for no messages also covers what the picks and the typing
// caused, not just the button. On failure the collected texts are printed, since an unexpected
// message usually explains the missing result.
TEST_P(FrmMainCalculate, ResultsThroughTheWindow) {
    GetParam().enter(*this);
    click("CmdFasRas");
    EXPECT_TRUE(services_.messages.empty()) << messageTexts().join(" | ").toStdString();
    EXPECT_EQ(text("TxtMassaEl"), QString::fromUtf8(GetParam().element));
    EXPECT_EQ(text("TxtTotalM"), QString::fromUtf8(GetParam().total));
}

INSTANTIATE_TEST_SUITE_P(
    , FrmMainCalculate,
    ::testing::Values(CalculationCase{"ShapedSection",
                                      [](WindowTest& w) {
                                          // These rows open the window themselves; in the tables
                                          // for missing and negative input the test body does it.
                                          // No family key is pressed here, so the row also relies
                                          // on the section lists being usable straight after
                                          // opening.
                                          w.open();
                                          w.pick("cmbfason", 0);
                                          w.pick("cmbFprofile", 1); // 12,3 kg/m
                                          w.typeInto("TxtKolvo", "2");
                                          // 12,3 kg/m × 6 m = 73,8 for one element, and × 2 pieces
                                          // = 147,6.
                                          w.typeInto("TxtDlinaFas", "6");
                                      },
                                      "73,8", "147,6"},
                      CalculationCase{"FlatSheet",
                                      [](WindowTest& w) {
                                          w.open();
                                          w.press(Qt::Key_F3);
                                          // Here the list entry is a thickness, not a unit mass,
                                          // so the density of steel comes in: 0,010 m × 1,5 m × 6
                                          // m = 0,09 m3, and at 7850 kg/m3 that is 706,5. No count
                                          // is typed, and the total is expected to equal one
                                          // element.
                                          w.pick("CmbList", 1); // 10 mm
                                          w.typeInto("TxtShir", "1500");
                                          w.typeInto("TxtDlina", "6000");
                                      },
                                      "706,5", "706,5"},
                      CalculationCase{"CheckeredSheet",
                                      [](WindowTest& w) {
                                          w.open();
                                          w.press(Qt::Key_F4);
                                          w.pick("CmbRifl", 1);
                                          // The mass is per square metre while the sides are typed
                                          // in millimetres: 1,5 m × 6 m = 9 m2, 45,8 × 9 = 412,2,
                                          // and two sheets give 824,4.
                                          w.pick("CmbRifProfile", 1); // 45,8 kg/m2
                                          w.typeInto("Text1", "1500");
                                          w.typeInto("Text2", "6000");
                                          w.typeInto("TxtKolvo", "2");
                                      },
                                      "412,2", "824,4"},
                      CalculationCase{"ReinforcingBar",
                                      [](WindowTest& w) {
                                          w.open();
                                          w.press(Qt::Key_F5);
                                          w.pick("CmbArm", 0);
                                          w.pick("CmbArmProfile", 1); // 0,888 kg/m
                                          // The length has a point and must still be read as 11,7.
                                          // The product 0,888 × 11,7 = 10,3896 is shown as 10,39,
                                          // and the expected total is ten times that shown value,
                                          // 103,9, not the unrounded 103,896. A change to rounding
                                          // or to the order of rounding and multiplying shows up
                                          // in this row.
                                          w.typeInto("TxtDlinaFas", "11.7");
                                          w.typeInto("TxtKolvo", "10");
                                      },
                                      "10,39", "103,9"},
                      CalculationCase{"ProfiledSheet",
                                      [](WindowTest& w) {
                                          w.open();
                                          w.press(Qt::Key_F6);
                                          w.pick("cmbProfList", 1); // 8,3 kg/m2
                                          // This family takes an area directly instead of two
                                          // sides: 8,3 × 2,75 = 22,825, then × 2 = 45,65. The
                                          // element mass keeps three decimals here, so rounding to
                                          // two would break the row.
                                          w.typeInto("txtDlinaProf", "2,75");
                                          w.typeInto("TxtKolvo", "2");
                                      },
                                      "22,825", "45,65"},
                      CalculationCase{"ProfiledSheetAreaWithAPoint",
                                      [](WindowTest& w) {
                                          w.open();
                                          w.press(Qt::Key_F6);
                                          w.pick("cmbProfList", 1);
                                          w.typeInto("TxtKolvo", "2");
                                          // Unlike the row above, the area has a point and is
                                          // typed last, so the click on the button follows it with
                                          // no other field filled in between. The results must be
                                          // the same.
                                          w.typeInto("txtDlinaProf", "2.75");
                                      },
                                      "22,825", "45,65"}),
    RowName{});

class FrmMainCalculation : public WindowTest {};

TEST_F(FrmMainCalculation, AnAreaWithAPointIsWrittenBackWithAComma) {
    open();
    press(Qt::Key_F6);
    pick("cmbProfList", 0);
    // The first sheet has 5 kg/m2, so 5 × 2,75 = 13,75. Checking the mass together with the
    // rewritten field shows that the point was taken as a decimal separator and not dropped, which
    // would have given 275.
    typeInto("txtDlinaProf", "2.75");
    click("CmdFasRas");
    EXPECT_EQ(text("txtDlinaProf"), "2,75");
    EXPECT_EQ(text("TxtMassaEl"), "13,75");
}

// The message alone does not identify a row: several rows share one text and differ just in the
// control that must get the focus. Keep both fields exact when adding a row.
struct MissingCase {
    const char* name;
    int familyKey;
    std::function<void(WindowTest&)> enter;
    const char* message;
    const char* focus; // where the user supplies what is missing
};

class FrmMainMissingInput : public WindowTest, public ::testing::WithParamInterface<MissingCase> {};

// Results typed by hand do not outlive a calculation that gave none.
TEST_P(FrmMainMissingInput, TheMessageNamesWhatIsMissingAndTheFocusGoesThere) {
    open();
    press(GetParam().familyKey);
    GetParam().enter(*this);
    // The old results are needed for the last two checks: with fields that were empty from the
    // start, those would pass even if the calculation cleared nothing. setText puts them in
    // without typing, so the focus is not involved.
    edit("TxtMassaEl")->setText("1");
    edit("TxtTotalM")->setText("2");
    click("CmdFasRas");
    // An assertion that stops the test, because the next lines index messages[0]. Comparing the
    // whole list also demands that one calculation reports one problem, even where a row leaves
    // several inputs out.
    ASSERT_EQ(messageTexts(), QStringList{QString::fromUtf8(GetParam().message)});
    EXPECT_EQ(services_.messages[0].title, "Ошибка!");
    EXPECT_EQ(services_.messages[0].icon, DesktopServices::Icon::Question);
    EXPECT_EQ(services_.messages[0].buttons, DesktopServices::Buttons::Ok);
    EXPECT_EQ(focusName(), GetParam().focus);
    EXPECT_EQ(text("TxtMassaEl"), "");
    EXPECT_EQ(text("TxtTotalM"), "");
}

// Rows that leave out more than one input also fix the order of the checks. With nothing entered
// for a section, the size is asked for and the focus goes to the category list, since no size can
// be picked before it; once a category is picked, the same text leads to the size list.
INSTANTIATE_TEST_SUITE_P(
    , FrmMainMissingInput,
    ::testing::Values(MissingCase{"ShapedSectionWithoutCategory", Qt::Key_F2, [](WindowTest&) {},
                                  "Введены не все данные!\nВыберите размер профиля", "cmbfason"},
                      MissingCase{"ShapedSectionWithoutSize", Qt::Key_F2,
                                  [](WindowTest& w) { w.pick("cmbfason", 0); },
                                  "Введены не все данные!\nВыберите размер профиля", "cmbFprofile"},
                      MissingCase{"ShapedSectionWithoutLength", Qt::Key_F2,
                                  [](WindowTest& w) {
                                      w.pick("cmbfason", 0);
                                      w.pick("cmbFprofile", 0);
                                  },
                                  "Введены не все данные!\nВведите длину", "TxtDlinaFas"},
                      MissingCase{"FlatSheetWithoutThickness", Qt::Key_F3,
                                  [](WindowTest& w) {
                                      // Both sides are filled in, so the unpicked thickness is the
                                      // sole reason for the message.
                                      w.typeInto("TxtShir", "1500");
                                      w.typeInto("TxtDlina", "6000");
                                  },
                                  "Введите размеры листа\nВыберите толщину листа", "CmbList"},
                      MissingCase{"FlatSheetWithoutWidth", Qt::Key_F3,
                                  [](WindowTest& w) {
                                      w.pick("CmbList", 0);
                                      w.typeInto("TxtDlina", "6000");
                                      // The width is emptied explicitly, so the row does not
                                      // depend on what the field holds after opening. The length
                                      // is already valid at this point, which leaves the width as
                                      // the one thing missing.
                                      w.edit("TxtShir")->clear();
                                  },
                                  "Введите размеры листа\nВведите ширину листа", "TxtShir"},
                      MissingCase{"FlatSheetWithoutLength", Qt::Key_F3,
                                  [](WindowTest& w) {
                                      w.pick("CmbList", 0);
                                      w.typeInto("TxtShir", "1500");
                                  },
                                  "Введите размеры листа\nВведите длину листа", "TxtDlina"},
                      MissingCase{"CheckeredSheetWithoutKind", Qt::Key_F4,
                                  [](WindowTest& w) {
                                      // Neither list is picked, and the text is the one for a
                                      // missing thickness. The focus has to go to the first list,
                                      // CmbRifl; the next row picks that one and expects
                                      // CmbRifProfile instead.
                                      w.typeInto("Text1", "1500");
                                      w.typeInto("Text2", "6000");
                                  },
                                  "Введите размеры листа\nВыберите толщину листа", "CmbRifl"},
                      MissingCase{"CheckeredSheetWithoutThickness", Qt::Key_F4,
                                  [](WindowTest& w) {
                                      w.pick("CmbRifl", 1);
                                      w.typeInto("Text1", "1500");
                                      w.typeInto("Text2", "6000");
                                  },
                                  "Введите размеры листа\nВыберите толщину листа", "CmbRifProfile"},
                      MissingCase{"BarWithoutDiameter", Qt::Key_F5,
                                  [](WindowTest& w) {
                                      w.pick("CmbArm", 0);
                                      w.typeInto("TxtDlinaFas", "11,7");
                                  },
                                  "Введены не все данные!\nВыберите диаметр стержня",
                                  "CmbArmProfile"},
                      MissingCase{"BarWithoutLength", Qt::Key_F5,
                                  [](WindowTest& w) {
                                      w.pick("CmbArm", 0);
                                      w.pick("CmbArmProfile", 0);
                                  },
                                  "Введены не все данные!\nВведите длину", "TxtDlinaFas"},
                      MissingCase{"ProfiledSheetWithoutSheet", Qt::Key_F6,
                                  [](WindowTest& w) { w.typeInto("txtDlinaProf", "2,75"); },
                                  "Введены не все данные!\nВыберите марку листа", "cmbProfList"},
                      MissingCase{"ProfiledSheetWithoutArea", Qt::Key_F6,
                                  [](WindowTest& w) { w.pick("cmbProfList", 0); },
                                  "Введены не все данные!\nВведите площадь", "txtDlinaProf"}),
    RowName{});

// Section, size and length are all valid, so the count is the one input that can stop the
// calculation. The text is the field's own message about a number, not the one about incomplete
// data.
TEST_F(FrmMainCalculation, ACountThatIsNotANumberGetsTheFieldsMessage) {
    open();
    pick("cmbfason", 0);
    pick("cmbFprofile", 0);
    typeInto("TxtDlinaFas", "2");
    edit("TxtKolvo")->setText("x"); // no leave since: the calculation meets it first
    // A leftover result, so that the final check proves the clearing also happens when the
    // calculation stops at a bad count.
    edit("TxtMassaEl")->setText("1");
    click("CmdFasRas");
    EXPECT_EQ(messageTexts(), QStringList{"Введите число"});
    EXPECT_EQ(focusName(), "TxtKolvo");
    EXPECT_EQ(text("TxtMassaEl"), "");
}

TEST_F(FrmMainCalculation, AnAreaStillNotANumberGetsTheFieldsMessage) {
    open();
    press(Qt::Key_F6);
    pick("cmbProfList", 0);
    // Both points turn into commas although the text is still no number, so the separator is
    // replaced whether or not the value can be read. The rest of the text must stay as typed for
    // the user to correct, and exactly one message may appear.
    typeInto("txtDlinaProf", "2.7.5x");
    click("CmdFasRas");
    EXPECT_EQ(messageTexts(), QStringList{"Введите число"});
    EXPECT_EQ(text("txtDlinaProf"), "2,7,5x");
    EXPECT_EQ(focusName(), "txtDlinaProf");
}

TEST_F(FrmMainCalculation, ACatalogueMassThatIsNotANumberIsNamed) {
    write("\\DATA\\01FASON\\KAT0\\prof_M.txt", {u"3,77", u"12,3 кг", u"9,02"});
    open();
    pick("cmbfason", 0);
    pick("cmbFprofile", 1);
    typeInto("TxtDlinaFas", "2");
    click("CmdFasRas");
    ASSERT_EQ(messageTexts(), QStringList{"В справочнике указана неверная масса: «12,3 кг»"});
    // A fault in the catalogue is shown as critical, whereas missing input, which the user can
    // supply, gets the question icon.
    EXPECT_EQ(services_.messages[0].icon, DesktopServices::Icon::Critical);
    EXPECT_EQ(text("TxtMassaEl"), "");
}

struct NegativeCase {
    const char* name;
    Qt::Key family;
    std::function<void(WindowTest&)> enter;
    const char* field;
};

class FrmMainNegative : public WindowTest, public ::testing::WithParamInterface<NegativeCase> {};

// The list must hold one message after both typing and calculating. In rows that fill another
// field after the negative one, the focus has to come back to the offending field, so it cannot
// pass merely by staying where the typing ended.
TEST_P(FrmMainNegative, IsRefusedWithTheFocusOnTheField) {
    open();
    press(GetParam().family);
    GetParam().enter(*this);
    click("CmdFasRas");
    ASSERT_EQ(messageTexts(), QStringList{"Значение не может быть отрицательным"});
    EXPECT_EQ(services_.messages[0].icon, DesktopServices::Icon::Critical);
    EXPECT_EQ(focusName(), GetParam().field);
    EXPECT_EQ(text("TxtMassaEl"), "");
}

INSTANTIATE_TEST_SUITE_P(, FrmMainNegative,
                         ::testing::Values(NegativeCase{"Length", Qt::Key_F2,
                                                        [](WindowTest& w) {
                                                            w.pick("cmbfason", 0);
                                                            w.pick("cmbFprofile", 0);
                                                            w.typeInto("TxtDlinaFas", "-6");
                                                        },
                                                        "TxtDlinaFas"},
                                           NegativeCase{"SheetWidth", Qt::Key_F3,
                                                        [](WindowTest& w) {
                                                            w.pick("CmbList", 0);
                                                            w.typeInto("TxtShir", "-1500");
                                                            w.typeInto("TxtDlina", "6000");
                                                        },
                                                        "TxtShir"},
                                           NegativeCase{"Area", Qt::Key_F6,
                                                        [](WindowTest& w) {
                                                            w.pick("cmbProfList", 0);
                                                            // The point matters here: the value must be
                                                            // recognised as the number -2,5 and refused for its
                                                            // sign, not reported as something that is no number.
                                                            w.typeInto("txtDlinaProf", "-2.5");
                                                        },
                                                        "txtDlinaProf"},
                                           NegativeCase{"SheetLength", Qt::Key_F3,
                                                        [](WindowTest& w) {
                                                            w.pick("CmbList", 0);
                                                            w.typeInto("TxtShir", "1500");
                                                            w.typeInto("TxtDlina", "-6000");
                                                        },
                                                        "TxtDlina"},
                                           NegativeCase{"CheckeredWidth", Qt::Key_F4,
                                                        [](WindowTest& w) {
                                                            w.pick("CmbRifl", 1);
                                                            w.pick("CmbRifProfile", 0);
                                                            w.typeInto("Text1", "-1500");
                                                            w.typeInto("Text2", "6000");
                                                        },
                                                        "Text1"},
                                           NegativeCase{"CheckeredLength", Qt::Key_F4,
                                                        [](WindowTest& w) {
                                                            w.pick("CmbRifl", 1);
                                                            w.pick("CmbRifProfile", 0);
                                                            w.typeInto("Text1", "1500");
                                                            // A fraction between -1 and 0: a check made after
                                                            // cutting the value to a whole number would see 0
                                                            // and let it through.
                                                            w.typeInto("Text2", "-0,5");
                                                        },
                                                        "Text2"},
                                           NegativeCase{"Count", Qt::Key_F5,
                                                        [](WindowTest& w) {
                                                            w.pick("CmbArm", 0);
                                                            w.pick("CmbArmProfile", 0);
                                                            w.typeInto("TxtDlinaFas", "11,7");
                                                            // The count is under the same rule as the
                                                            // dimensions, although it affects just the total and
                                                            // not the mass of one element.
                                                            w.typeInto("TxtKolvo", "-2");
                                                        },
                                                        "TxtKolvo"}),
                         RowName{});

// Zero is a number like any other: nothing is refused, the mass is zero.
TEST_F(FrmMainCalculation, ZeroIsCalculated) {
    open();
    const std::pair<const char*, const char*> zeros[] = {{"TxtDlinaFas", "0"}, {"TxtKolvo", "0"}};
    pick("cmbfason", 0);
    pick("cmbFprofile", 1);
    typeInto("TxtDlinaFas", "6");
    // Each pass makes one factor zero. First the length is 0; then it is back at 2 and the count
    // is 0, so the second total is zero because of the count alone. Messages are not cleared
    // between passes, so the check covers everything since opening.
    for (const auto& [field, zero] : zeros) {
        typeInto(field, zero);
        click("CmdFasRas");
        EXPECT_TRUE(services_.messages.empty()) << field;
        EXPECT_EQ(text("TxtTotalM"), "0") << field;
        // Puts a nonzero value back before the next pass. Without it the length would still be 0
        // in the second pass and would hide a count that was ignored.
        typeInto(field, "2");
    }
    // The field went through 6, 0 and 2 and holds just the last one, so typing replaced the text
    // each time instead of adding to it.
    EXPECT_EQ(text("TxtDlinaFas"), "2");
    press(Qt::Key_F3);
    pick("CmbList", 0);
    typeInto("TxtShir", "0");
    typeInto("TxtDlina", "0");
    click("CmdFasRas");
    EXPECT_TRUE(services_.messages.empty());
    EXPECT_EQ(text("TxtMassaEl"), "0");
}

TEST_F(FrmMainCalculation, AResultBeyondTheRangeOfADouble) {
    // Both factors fit in a double, but 1E300 × 1E10 = 1E310 lies above its largest value of about
    // 1,8E308. The overflow must come from the product, so neither factor may be out of range
    // itself. The test also needs exponent notation to be accepted in the file and in the length
    // field.
    write("\\DATA\\01FASON\\KAT0\\prof_M.txt", {u"1E300", u"12,3", u"9,02"});
    open();
    pick("cmbfason", 0);
    pick("cmbFprofile", 0);
    typeInto("TxtDlinaFas", "1E10");
    click("CmdFasRas");
    ASSERT_EQ(messageTexts(), QStringList{"Слишком большой результат"});
    EXPECT_EQ(services_.messages[0].title, "Ошибка!");
    EXPECT_EQ(text("TxtMassaEl"), "");
    EXPECT_EQ(text("TxtTotalM"), "");
}

class FrmMainCopy : public WindowTest {};

TEST_F(FrmMainCopy, ElementMassIsNormalisedCopiedAndTested) {
    open();
    // Each entry holds the typed text, the text expected in both field and clipboard, and whether
    // a message follows. An empty field becomes 0 and a point becomes a comma; abc is copied as it
    // stands and then reported, so the message does not prevent the copy.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"", "0", false}, {"12.345", "12,345", false}, {"abc", "abc", true}};
    for (const auto& [typed, copied, message] : cases) {
        services_.clipboard.clear();
        services_.messages.clear();
        edit("TxtMassaEl")->setText(typed);
        click("Command1");
        EXPECT_EQ(text("TxtMassaEl"), copied) << typed;
        // The recorder notes the emptying of the clipboard as its own entry, so this checks that
        // it comes before the new text. The extra parentheses are required: braces do not protect
        // a comma from the preprocessor, and the macro would otherwise see too many arguments.
        EXPECT_EQ(services_.clipboard, (std::vector<QString>{"<clear>", copied})) << typed;
        EXPECT_EQ(messageTexts(), message ? QStringList{"Введите число"} : QStringList{}) << typed;
        if (message) {
            EXPECT_EQ(focusName(), "TxtMassaEl");
        }
    }
}

// The counterpart to the element mass: an empty total is copied as empty, not as 0, and 1.5 keeps
// its point. Sharing the other button's normalising code would break this test.
TEST_F(FrmMainCopy, TotalMassIsCopiedUnchanged) {
    open();
    for (const char* total : {"", "1.5", "147,62"}) {
        services_.clipboard.clear();
        edit("TxtTotalM")->setText(total);
        click("Command2");
        EXPECT_EQ(services_.clipboard, (std::vector<QString>{"<clear>", total}));
        EXPECT_EQ(text("TxtTotalM"), total);
    }
    EXPECT_TRUE(services_.messages.empty());
}

TEST_F(FrmMainCopy, ACopyIsConfirmedForAMoment) {
    open();
    for (const char* button : {"Command1", "Command2"}) {
        // Qt has one tooltip for the whole application and both buttons show the same text, so a
        // tip left from the first button could pass for that of the second.
        QToolTip::hideText();
        edit("TxtMassaEl")->setText("73,8");
        edit("TxtTotalM")->setText("147,6");
        click(button);
        EXPECT_TRUE(QToolTip::isVisible()) << button;
        EXPECT_EQ(QToolTip::text(), "Скопировано") << button;
    }
    // A copy that ends in a message is not confirmed.
    QToolTip::hideText();
    // Messages are not cleared after the loop, so the single expected text also shows that the two
    // successful copies reported nothing.
    edit("TxtMassaEl")->setText("abc");
    click("Command1");
    EXPECT_EQ(messageTexts(), QStringList{"Введите число"});
    EXPECT_FALSE(QToolTip::isVisible());
}

// `ends` is the expected number of requests to end the program: 1 after Yes and 0 after No,
// whichever way the question was raised.
struct ExitCase {
    const char* name;
    bool byKey;
    DesktopServices::Answer answer;
    int ends;
};

class FrmMainExit : public WindowTest, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(FrmMainExit, AsksFirst) {
    open();
    edit("TxtDlinaFas")->setText("5");
    // Queued before the key or click because the question is put, and its outcome checked, within
    // that one action.
    services_.answers.push_back(GetParam().answer);
    if (GetParam().byKey)
        press(Qt::Key_F8);
    else
        click("Command3");
    ASSERT_EQ(messageTexts(), QStringList{"Завершить работу?"});
    EXPECT_EQ(services_.messages[0].title, "Завершение работы");
    EXPECT_EQ(services_.messages[0].icon, DesktopServices::Icon::Question);
    EXPECT_EQ(services_.messages[0].buttons, DesktopServices::Buttons::YesNo);
    EXPECT_EQ(services_.ends, GetParam().ends);
    // Asking must not disturb the form: the typed length is still there, which matters most to a
    // user who answered No.
    EXPECT_EQ(text("TxtDlinaFas"), "5");
}

INSTANTIATE_TEST_SUITE_P(
    , FrmMainExit,
    ::testing::Values(ExitCase{"ButtonYes", false, DesktopServices::Answer::Yes, 1},
                      ExitCase{"ButtonNo", false, DesktopServices::Answer::No, 0},
                      ExitCase{"F8Yes", true, DesktopServices::Answer::Yes, 1},
                      ExitCase{"F8No", true, DesktopServices::Answer::No, 0}),
    RowName{});

class FrmMainDocuments : public WindowTest {};

TEST_F(FrmMainDocuments, TheTwoItemsCrossOver) {
    open();
    trigger("mnuGost1");
    trigger("mnuGost2");
    ASSERT_EQ(services_.opened.size(), 2u);
    // The crossing is what this test holds in place: mnuGost1 opens gost2.doc and mnuGost2 opens
    // gost1.doc. The tests for failures below count on the same pairing when they build their
    // paths.
    EXPECT_EQ(services_.opened[0],
              QUrl::fromLocalFile(QString::fromStdString((tree_.root() / "gost2.doc").string())));
    EXPECT_EQ(services_.opened[1],
              QUrl::fromLocalFile(QString::fromStdString((tree_.root() / "gost1.doc").string())));
    EXPECT_TRUE(services_.messages.empty());
}

TEST_F(FrmMainDocuments, AMissingDocumentIsReported) {
    // The file behind mnuGost1 is removed. The shell must not be asked at all, so the absence has
    // to be noticed before the opening and not learned from a failed attempt.
    std::filesystem::remove(tree_.root() / "gost2.doc");
    open();
    trigger("mnuGost1");
    EXPECT_TRUE(services_.opened.empty());
    const QString path = QString::fromStdString((tree_.root() / "gost2.doc").string());
    ASSERT_EQ(messageTexts(), QStringList{"Не удалось открыть файл:\n" + path});
    EXPECT_EQ(services_.messages[0].title, "Ошибка!");
    EXPECT_EQ(services_.messages[0].icon, DesktopServices::Icon::Critical);
}

TEST_F(FrmMainDocuments, AShellFailureIsReported) {
    // The document exists this time and the shell itself refuses. The user gets the same text as
    // for a missing file.
    services_.shellSucceeds = false;
    open();
    trigger("mnuGost2");
    const QString path = QString::fromStdString((tree_.root() / "gost1.doc").string());
    EXPECT_EQ(messageTexts(), QStringList{"Не удалось открыть файл:\n" + path});
}

// A desktop helper that gives up after it was started reports late; the
// message comes then, and not at all once the window is gone.
TEST_F(FrmMainDocuments, AFailureReportedLaterIsShown) {
    open();
    trigger("mnuGost2");
    ASSERT_EQ(services_.openFailures.size(), 1u);
    EXPECT_TRUE(services_.messages.empty());
    // Each opening leaves a callback in openFailures; calling it plays the late report. Nothing
    // may have been shown before that, since the start itself succeeded.
    services_.openFailures[0]();
    const QString path = QString::fromStdString((tree_.root() / "gost1.doc").string());
    ASSERT_EQ(messageTexts(), QStringList{"Не удалось открыть файл:\n" + path});
    EXPECT_EQ(services_.messages[0].icon, DesktopServices::Icon::Critical);
    trigger("mnuGost1");
    // The second document is opened while the window lives, and its failure arrives after the
    // window is destroyed. The callback must then do nothing: it may not use the dead window, and
    // the count stays at the one earlier message.
    window_.reset();
    services_.openFailures[1]();
    EXPECT_EQ(services_.messages.size(), 1u);
}

TEST_F(FrmMainDocuments, TheSiteOpensItsAddress) {
    if (QStringLiteral(TARVEN_SITE_ADDRESS).isEmpty())
        GTEST_SKIP() << "no site address configured: the menu has no site item";
    open();
    trigger("mnuSite");
    ASSERT_EQ(services_.opened.size(), 1u);
    EXPECT_EQ(services_.opened[0], QUrl(TARVEN_SITE_ADDRESS));
    EXPECT_TRUE(services_.messages.empty());
    // Switched after a successful opening, so both ways of failing are covered: the refusal
    // reports at once, and then the callback kept from the first opening reports late, which makes
    // two messages.
    services_.shellSucceeds = false;
    trigger("mnuSite");
    EXPECT_EQ(messageTexts(), QStringList{"Не удалось открыть адрес:\n" TARVEN_SITE_ADDRESS});
    services_.openFailures[0]();
    EXPECT_EQ(messageTexts().size(), 2);
}

class FrmMainAbout : public WindowTest {};

TEST_F(FrmMainAbout, NamesTheVersionTheDataTheLibraryAndTheTerms) {
    open();
    trigger("mnuAbout");
    ASSERT_EQ(services_.messages.size(), 1u);
    EXPECT_EQ(services_.messages[0].title, "О программе");
    EXPECT_EQ(services_.messages[0].icon, DesktopServices::Icon::Information);
    EXPECT_EQ(services_.messages[0].buttons, DesktopServices::Buttons::Ok);
    // The lines in the order they must appear. qVersion() gives the Qt library loaded at run time,
    // which may differ from the one compiled against. The TARVEN_ macros have to be string
    // literals, as they are joined to the text before them by the compiler.
    QStringList expected{
        "TARVEN — калькулятор массы металлопроката",
        "Версия " TARVEN_VERSION,
        "Справочные данные: " + QString::fromStdString((tree_.root() / "DATA").string()),
        "Qt " + QString::fromLatin1(qVersion()),
    };
    // Site and e-mail are optional settings, and an empty one must leave out its whole line, label
    // included. The licence line follows in either case, so it is appended last.
    if (!QStringLiteral(TARVEN_SITE_ADDRESS).isEmpty())
        expected.append("Сайт: " TARVEN_SITE_ADDRESS);
    if (!QStringLiteral(TARVEN_CONTACT_EMAIL).isEmpty())
        expected.append("Эл. почта: " TARVEN_CONTACT_EMAIL);
    expected.append("Лицензия: " TARVEN_LICENSE);
    EXPECT_EQ(services_.messages[0].text.split('\n'), expected);
    // Needed separately: the expected list is built from the same macro, so an empty version would
    // match itself above.
    EXPECT_FALSE(QStringLiteral(TARVEN_VERSION).isEmpty());
}

} // namespace
} // namespace tarven::test
