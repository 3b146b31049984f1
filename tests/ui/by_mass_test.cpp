// «Расчёт по массе»: opened by F7 for the main window's pick, following later picks, the
// kilograms and tonnes, the stock lengths, the checks of the mass, the copies and «В ведомость».
#include "tarven/bill/bill_item.h"
#include "tarven/ui/by_mass/by_mass_dialog.h"
#include "tarven/ui/common/control_text.h"
#include "tests/support/row_name.h"
#include "tests/ui/window_test.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <functional>
#include <optional>

namespace tarven::test {
namespace {

// The six results, from the length or area to the pieces per tonne.
const std::array<const char*, 6> ResultFields{"ByMassExtent",    "ByMassExtentPerTonne",
                                              "ByMassPieces",    "ByMassPiecesMass",
                                              "ByMassRemainder", "ByMassPiecesPerTonne"};

// 2 t of angle 50x5 at 3,77 kg/m in bars of 11,7 m, worked by hand.
const QStringList AngleInBars{"530,504", "265,252", "45", "1984,905", "15,095", "22,671"};

// Opens the main window, picks a size there and works the dialog that F7 brings up. A test chooses
// which of the two windows is active: openByMass() leaves the dialog active, backToTheMainWindow()
// the other. Results are read as the six texts of ResultFields and compared as a list, mostly with
// AngleInBars. recordRequests() listens to the dialog's own signal, so that what it hands on can
// be checked in full.
class ByMassTest : public WindowTest {
public:
    // The main window with the angle 50x5, 3,77 kg/m, picked.
    void openWithAngle() {
        open();
        // The category comes before the size, because picking a category leaves no size picked.
        pick("cmbfason", 0);
        pick("cmbFprofile", 0);
    }

    // F7, wherever the focus is; the window of the calculation by mass active.
    ByMassDialog& openByMass() {
        press(Qt::Key_F7);
        // Found by type among the main window's children, so the test needs no name for it and
        // gets the same dialog on each call.
        auto* dialog = window_->findChild<ByMassDialog*>();
        EXPECT_NE(dialog, nullptr);
        activate(dialog);
        return *dialog;
    }

    // Waits for the window to be the active one: a window of the main window's
    // counts as active before it is.
    static void activate(QWidget* window) {
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }));
    }
    void backToTheMainWindow() { activate(window_.get()); }

    QString label(std::string_view name) const { return find<QLabel>(name)->text(); }
    bool visible(std::string_view name) const { return find<QWidget>(name)->isVisible(); }

    // Blank fields come back as empty texts, and a null QString compares equal to an empty one, so
    // QStringList(6, QString()) stands for "no results".
    QStringList results() const {
        QStringList texts;
        for (const char* field : ResultFields)
            texts.append(text(field));
        return texts;
    }

    // The angle's worked example: 2 t in bars of 11,7 m, then Enter.
    void enterAngleInBars() {
        // The unit is left alone: the dialog starts with tonnes chosen, so this is 2 t, not 2 kg.
        typeInto("ByMassMass", "2");
        // Text is typed into the combo box by its own name, while the tests read it back from its
        // line edit, ByMassPieceLengthEdit.
        typeInto("ByMassPieceLength", "11,7");
        press(Qt::Key_Return);
    }

    // What «В ведомость» hands on, once per request.
    struct Request {
        // Held by value: the signal passes references, and the tests look at the request after the
        // click is over.
        Calculation calculation;
        QString product;
    };
    std::vector<Request> requests;
    void recordRequests(ByMassDialog& dialog) {
        // Connect before the click, and once per dialog: a second call would record each request
        // twice.
        QObject::connect(&dialog, &ByMassDialog::addToListRequested,
                         [this](const Calculation& calculation, const QString& product) {
                             requests.push_back({calculation, product});
                         });
    }
};

TEST_F(ByMassTest, WithNothingPickedItAsksForASize) {
    open();
    find<QWidget>("cmbfason")->setFocus();
    // F7 opens the dialog even with nothing picked. It then shows the hint in place of the product
    // and keeps both buttons disabled.
    ByMassDialog& dialog = openByMass();
    EXPECT_EQ(dialog.windowTitle(), "Расчёт по массе");
    // It must not be modal, since it follows the picks made in the main window while it is open.
    EXPECT_FALSE(dialog.isModal());
    EXPECT_TRUE(visible("ByMassHint"));
    EXPECT_EQ(label("ByMassHint"), "Выберите размер в главном окне");
    EXPECT_FALSE(visible("ByMassProduct"));
    EXPECT_FALSE(find<QPushButton>("ByMassCalculate")->isEnabled());
    EXPECT_FALSE(find<QPushButton>("ByMassAddToList")->isEnabled());
    EXPECT_EQ(focusName(), "ByMassMass");
}

TEST_F(ByMassTest, OpensBesideTheMainWindowWhereTheScreenHasRoom) {
    openWithAngle();
    // Taken before F7, as opening the dialog may move the main window.
    const QRect mainBefore = window().frameGeometry();
    ByMassDialog& dialog = openByMass();
    const QRect screen = dialog.screen()->availableGeometry();
    const QRect main = window().frameGeometry();
    const QRect frame = dialog.frameGeometry();
    EXPECT_TRUE(screen.contains(frame)) << "on the screen whole";
    EXPECT_TRUE(screen.contains(main));
    // The choice depends on the two widths together: 900 and 500 fit side by side on a screen of
    // 1920, but not on one of 1280.
    if (mainBefore.width() + frame.width() <= screen.width()) {
        EXPECT_FALSE(frame.intersects(main));
    } else {
        // No room for both: the main window goes to the left edge, and this
        // window covers as little of it as it can.
        EXPECT_EQ(main.left(), screen.left());
        EXPECT_EQ(frame.right(), screen.right());
    }
    // The main window may be moved sideways but not up or down.
    EXPECT_EQ(main.top(), mainBefore.top());
}

TEST_F(ByMassTest, TheWorkedExampleByEnter) {
    openWithAngle();
    // The field keeps its point until it is left, so the dialog has to read 11.7 as a number and
    // show it with a comma.
    typeInto("TxtDlinaFas", "11.7"); // not left: the point is still there
    openByMass();
    EXPECT_FALSE(visible("ByMassHint"));
    EXPECT_EQ(label("ByMassProduct"), "Уголок");
    EXPECT_EQ(label("ByMassSize"), "50x5");
    EXPECT_EQ(label("ByMassUnitMassCaption"), "Масса 1 м");
    EXPECT_EQ(label("ByMassUnitMass"), "3,77 кг/м");
    EXPECT_EQ(text("ByMassPieceLengthEdit"), "11,7");
    EXPECT_TRUE(find<QRadioButton>("ByMassTonnes")->isChecked());
    typeInto("ByMassMass", "2");
    press(Qt::Key_Return);
    EXPECT_TRUE(services_.messages.empty()) << messageTexts().join(" | ").toStdString();
    // 2000 / 3,77 = 530,504 m, and 265,252 m per tonne. A bar of 11,7 m weighs 44,109 kg: 45 whole
    // ones are 1984,905 kg, which leaves 15,095 kg, and 1000 / 44,109 = 22,671.
    EXPECT_EQ(results(), AngleInBars);
    EXPECT_EQ(label("ByMassExtentUnit"), "м");
    EXPECT_EQ(label("ByMassExtentPerTonneUnit"), "м");
}

TEST_F(ByMassTest, WithoutAPieceSizeOnlyTheLengthAndTheLengthPerTonne) {
    openWithAngle();
    openByMass();
    EXPECT_EQ(text("ByMassPieceLengthEdit"), "");
    typeInto("ByMassMass", "2");
    click("ByMassCalculate");
    EXPECT_TRUE(services_.messages.empty()) << messageTexts().join(" | ").toStdString();
    // The piece length may be left blank when calculating: the four results that need it stay
    // empty and no message comes. Adding to the list does require it.
    EXPECT_EQ(results(), (QStringList{"530,504", "265,252", "", "", "", ""}));
}

TEST_F(ByMassTest, FollowsThePicksOfTheMainWindow) {
    openWithAngle();
    ByMassDialog& dialog = openByMass();
    enterAngleInBars();
    ASSERT_EQ(results(), AngleInBars);

    // Another size in the same family replaces the unit mass and clears the results, but keeps the
    // mass and the piece length already typed.
    pick("cmbFprofile", 1);
    EXPECT_EQ(label("ByMassSize"), "63x6");
    EXPECT_EQ(label("ByMassUnitMass"), "12,3 кг/м");
    EXPECT_EQ(results(), QStringList(6, QString())) << "results of the size before";
    EXPECT_EQ(text("ByMassMass"), "2");
    EXPECT_EQ(text("ByMassPieceLengthEdit"), "11,7") << "the piece size stays in the family";

    pick("cmbfason", 1); // another category: no size picked
    EXPECT_TRUE(visible("ByMassHint"));
    EXPECT_FALSE(find<QPushButton>("ByMassCalculate")->isEnabled());

    // Another family: its piece size is the main window's.
    backToTheMainWindow();
    press(Qt::Key_F3);
    // The sheet's width and length are typed before the thickness is picked, so the dialog finds
    // them there when the family changes.
    typeInto("TxtShir", "1500");
    typeInto("TxtDlina", "6000");
    pick("CmbList", 1);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(visible("ByMassHint"));
    EXPECT_EQ(label("ByMassProduct"), ToQString(FlatSheetProduct));
    EXPECT_EQ(label("ByMassSizeCaption"), "Толщина");
    EXPECT_EQ(label("ByMassSize"), "10 мм");
    EXPECT_EQ(label("ByMassUnitMassCaption"), "Масса 1 м²");
    // 10 mm at 7850 kg/m³ is 78,5 kg/m². For sheets the dialog swaps the piece length for a width
    // and a length, and its length result for an area.
    EXPECT_EQ(label("ByMassUnitMass"), "78,5 кг/м²");
    EXPECT_FALSE(visible("ByMassPieceLength"));
    EXPECT_TRUE(visible("ByMassSheetWidth"));
    EXPECT_TRUE(visible("ByMassSheetLength"));
    EXPECT_EQ(text("ByMassSheetWidth"), "1500");
    EXPECT_EQ(text("ByMassSheetLength"), "6000");
    EXPECT_EQ(label("ByMassExtentCaption"), "Площадь");
    EXPECT_EQ(label("ByMassExtentUnit"), "м²");

    // Back to the sections: the angle's pick is still there.
    press(Qt::Key_F2);
    pick("cmbfason", 0);
    pick("cmbFprofile", 0);
    EXPECT_EQ(label("ByMassSize"), "50x5");
    EXPECT_TRUE(visible("ByMassPieceLength"));
    // The sections' 11,7 outlived the detour through the sheets, whose piece size has fields of
    // its own.
    EXPECT_EQ(text("ByMassPieceLengthEdit"), "11,7");

    // A length typed in the main window is taken at the next pick.
    press(Qt::Key_F5);
    typeInto("TxtDlinaFas", "6");
    pick("CmbArm", 0);
    pick("CmbArmProfile", 1);
    EXPECT_EQ(label("ByMassProduct"), "A-I");
    EXPECT_EQ(label("ByMassSizeCaption"), "Диаметр");
    EXPECT_EQ(label("ByMassSize"), "12 мм");
    EXPECT_EQ(label("ByMassUnitMass"), "0,888 кг/м");
    // The 6 typed in the main window takes the place of the 11,7 the dialog held.
    EXPECT_EQ(text("ByMassPieceLengthEdit"), "6");
}

// The length typed in the main window is taken as it changes there, without
// a pick; one typed here stays until the main window's changes again.
TEST_F(ByMassTest, FollowsTheLengthTypedInTheMainWindow) {
    openWithAngle();
    openByMass();
    backToTheMainWindow();
    typeInto("TxtDlinaFas", "9");
    EXPECT_EQ(text("ByMassPieceLengthEdit"), "9");
    typeInto("TxtDlinaFas", "11.7");
    EXPECT_EQ(text("ByMassPieceLengthEdit"), "11,7");
    // Set directly on the field, so that the main window stays the active one for the pick that
    // follows.
    edit("ByMassPieceLengthEdit")->setText(QStringLiteral("6"));
    pick("cmbFprofile", 1);
    // A pick alone does not bring the 11,7 back: the dialog takes the main window's length only
    // when that has changed.
    EXPECT_EQ(text("ByMassPieceLengthEdit"), "6") << "the main window's length did not change";
    typeInto("TxtDlinaFas", "12");
    EXPECT_EQ(text("ByMassPieceLengthEdit"), "12");
}

TEST_F(ByMassTest, ASizeWhoseMassCouldNotBeReadIsNoPick) {
    openWithAngle();
    openByMass();
    // Removed after the window has opened, so the pick that follows is the moment the file is
    // found missing.
    remove("\\DATA\\01FASON\\KAT0\\prof_M.txt");
    pick("cmbFprofile", 1);
    // One message in all: the open dialog adds none of its own and just goes back to the hint.
    EXPECT_EQ(messageTexts().size(), 1);
    EXPECT_TRUE(visible("ByMassHint"));
}

// entry is what stands in the mass file, shown is the dialog's label for it, and message is the
// text both windows must give.
struct CatalogueMassCase {
    const char* name;
    std::u16string_view entry; // the mass line of the size 63x6
    const char* shown;
    const char* message;
};

class ByMassCatalogueMass : public ByMassTest,
                            public ::testing::WithParamInterface<CatalogueMassCase> {};

TEST_P(ByMassCatalogueMass, GetsTheMessageOfВычислить) {
    const CatalogueMassCase& c = GetParam();
    // Only the second line is bad. It belongs to index 1, the size 63x6, and its neighbours keep
    // valid masses so that the lines still match the sizes.
    write("\\DATA\\01FASON\\KAT0\\prof_M.txt", {u"3,77", c.entry, u"9,02"});
    open();
    pick("cmbfason", 0);
    pick("cmbFprofile", 1);
    // A valid length leaves the catalogue's mass as the only thing to complain about.
    typeInto("TxtDlinaFas", "2");
    click("CmdFasRas");
    ASSERT_EQ(messageTexts(), QStringList{QString::fromUtf8(c.message)});
    openByMass();
    // A mass that was read but is unusable still counts as a pick, unlike a file that is missing:
    // the dialog shows the size and refuses only on calculating.
    EXPECT_EQ(label("ByMassSize"), "63x6");
    EXPECT_EQ(label("ByMassUnitMass"), QString::fromUtf8(c.shown));
    typeInto("ByMassMass", "2");
    press(Qt::Key_Return);
    // Two equal messages: the first from the main window's button, the second from Enter in the
    // dialog.
    EXPECT_EQ(messageTexts(), QStringList(2, QString::fromUtf8(c.message)));
    EXPECT_EQ(results(), QStringList(6, QString()));
}

// The label adds the unit only to a number: "0" becomes "0 кг/м", while "12,3 кг" is shown as it
// stands and an empty line as nothing.
INSTANTIATE_TEST_SUITE_P(
    , ByMassCatalogueMass,
    ::testing::Values(CatalogueMassCase{"NotANumber", u"12,3 кг", "12,3 кг",
                                        "В справочнике указана неверная масса: «12,3 кг»"},
                      CatalogueMassCase{"Zero", u"0", "0 кг/м",
                                        "В справочнике указана неверная масса: «0»"},
                      CatalogueMassCase{"EmptyLine", u"", "", "В справочнике не указана масса"}),
    RowName{});

struct UnitCase {
    const char* name;
    const char* mass;
    const char* unit; // the radio button chosen
};

class ByMassUnits : public ByMassTest, public ::testing::WithParamInterface<UnitCase> {};

// 2 t and 2000 kg must give the very same six texts. The unit is clicked after the mass is typed,
// so this also relies on the switch leaving the typed figure as it is.
TEST_P(ByMassUnits, TheSameMassInKilogramsOrTonnes) {
    openWithAngle();
    openByMass();
    typeInto("ByMassMass", QString::fromUtf8(GetParam().mass));
    typeInto("ByMassPieceLength", "11,7");
    click(GetParam().unit);
    click("ByMassCalculate");
    EXPECT_EQ(results(), AngleInBars);
}

INSTANTIATE_TEST_SUITE_P(, ByMassUnits,
                         ::testing::Values(UnitCase{"Tonnes", "2", "ByMassTonnes"},
                                           UnitCase{"Kilograms", "2000", "ByMassKilograms"}),
                         RowName{});

TEST_F(ByMassTest, SwitchingTheUnitTakesTheResultsAway) {
    openWithAngle();
    openByMass();
    enterAngleInBars();
    ASSERT_EQ(results(), AngleInBars);
    click("ByMassKilograms");
    EXPECT_EQ(results(), QStringList(6, QString()));
    click("ByMassCalculate");
    // The 2 in the field is now 2 kg: 2 / 3,77 = 0,531 m. A bar weighs 44,109 kg, so the number of
    // whole ones is 0, shown as a figure and not left blank.
    EXPECT_EQ(text("ByMassExtent"), "0,531"); // 2 kg
    EXPECT_EQ(text("ByMassPieces"), "0");
}

TEST_F(ByMassTest, TheStockLengthsOfSectionsAndBars) {
    openWithAngle();
    openByMass();
    auto* stock = find<QComboBox>("ByMassPieceLength");
    QStringList lengths;
    for (int i = 0; i < stock->count(); ++i)
        lengths.append(stock->itemText(i));
    EXPECT_EQ(lengths, (QStringList{"6", "9", "11,7", "12"}));
    typeInto("ByMassMass", "2");
    stock->setFocus();
    // The box starts blank, so the first Down gives 6, the second 9 and the third 11,7.
    for (int i = 0; i < 3; ++i)
        press(Qt::Key_Down);
    EXPECT_EQ(text("ByMassPieceLengthEdit"), "11,7");
    // Enter calculates from inside the combo box too.
    press(Qt::Key_Return);
    EXPECT_EQ(results(), AngleInBars);
    // Choosing another stock length clears the results just as typing one would.
    press(Qt::Key_Down);
    EXPECT_EQ(text("ByMassPieceLengthEdit"), "12");
    EXPECT_EQ(text("ByMassPieces"), "") << "results of the length before";
}

// shown is what the field holds after the message, which may differ from what was typed.
struct BadMassCase {
    const char* name;
    const char* typed;
    int key; // Tab leaves the field, Enter calculates
    const char* message;
    const char* shown;
};

class ByMassBadMass : public ByMassTest, public ::testing::WithParamInterface<BadMassCase> {};

TEST_P(ByMassBadMass, AMessageAndNoResult) {
    const BadMassCase& c = GetParam();
    openWithAngle();
    openByMass();
    typeInto("ByMassMass", QString::fromUtf8(c.typed));
    press(c.key);
    // Exactly one message, whether the field was left or Enter was pressed; the two checks must
    // not both speak up.
    ASSERT_EQ(messageTexts(), QStringList{QString::fromUtf8(c.message)});
    EXPECT_EQ(services_.messages[0].title, "Ошибка!");
    EXPECT_EQ(services_.messages[0].icon, DesktopServices::Icon::Critical);
    // The focus is in the mass field even after Tab, so the user can correct it at once.
    EXPECT_EQ(focusName(), "ByMassMass");
    EXPECT_EQ(text("ByMassMass"), QString::fromUtf8(c.shown));
    EXPECT_EQ(results(), QStringList(6, QString()));
}

// Points turn into commas even when the text is no number, hence "1,2,3". Blank, zero and negative
// masses are refused on calculating. Key_Enter is the keypad's key, which must work like Return.
INSTANTIATE_TEST_SUITE_P(
    , ByMassBadMass,
    ::testing::Values(
        BadMassCase{"LettersLeft", "abc", Qt::Key_Tab, "Введите число", "abc"},
        BadMassCase{"TwoPointsLeft", "1.2.3", Qt::Key_Tab, "Введите число", "1,2,3"},
        BadMassCase{"LettersByEnter", "2t", Qt::Key_Return, "Введите число", "2t"},
        BadMassCase{"Empty", "", Qt::Key_Return, "Введите массу", ""},
        BadMassCase{"Zero", "0", Qt::Key_Return, "Масса должна быть больше нуля", "0"},
        BadMassCase{"Negative", "-2", Qt::Key_Enter, "Масса должна быть больше нуля", "-2"}),
    RowName{});

TEST_F(ByMassTest, APointInTheMassBecomesACommaOnLeaving) {
    openWithAngle();
    openByMass();
    typeInto("ByMassMass", "2.5");
    press(Qt::Key_Tab);
    EXPECT_EQ(text("ByMassMass"), "2,5");
    // Leaving a blank field is allowed, so that a user can move about the window before typing the
    // mass.
    typeInto("ByMassMass", "");
    press(Qt::Key_Tab);
    EXPECT_EQ(text("ByMassMass"), "") << "a blank mass is asked for by Вычислить";
    EXPECT_TRUE(services_.messages.empty());
}

TEST_F(ByMassTest, APieceLengthThatIsNotANumber) {
    openWithAngle();
    openByMass();
    typeInto("ByMassMass", "2");
    // The mass is valid, so the second point in the length is the only fault. The focus goes to
    // the combo box, and not even the results that need no piece length are shown.
    typeInto("ByMassPieceLength", "11.7.");
    press(Qt::Key_Return);
    EXPECT_EQ(messageTexts(), QStringList{"Введите число"});
    EXPECT_EQ(focusName(), "ByMassPieceLength");
    EXPECT_EQ(results(), QStringList(6, QString()));
}

TEST_F(ByMassTest, EachResultIsCopied) {
    openWithAngle();
    openByMass();
    enterAngleInBars();
    for (std::size_t i = 0; i < ResultFields.size(); ++i) {
        // Emptied on each pass, so that the comparison sees only what the one button did.
        services_.clipboard.clear();
        click(std::string(ResultFields[i]) + "Copy");
        // The clipboard is cleared first and then given the text, so two entries are expected, in
        // this order.
        EXPECT_EQ(services_.clipboard, (std::vector<QString>{"<clear>", AngleInBars[int(i)]}))
            << ResultFields[i];
    }
}

TEST_F(ByMassTest, EscapeCloses) {
    openWithAngle();
    ByMassDialog& dialog = openByMass();
    press(Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    backToTheMainWindow();
    // Escape only hides the dialog: the second F7 must bring back the same object, which is why
    // the addresses are compared.
    EXPECT_EQ(&openByMass(), &dialog) << "made once";
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(ByMassTest, TheWholeBarsGoToTheListAsTheMainWindowWeighsThem) {
    openWithAngle();
    recordRequests(openByMass());
    enterAngleInBars();
    click("ByMassAddToList");
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].product, "Уголок");
    const Calculation& calculation = requests[0].calculation;
    EXPECT_EQ(calculation.family, Family::Section);
    EXPECT_EQ(calculation.inputs[Input::SizePicked], u"50x5");
    EXPECT_EQ(calculation.inputs[Input::UnitMass], u"3,77");
    EXPECT_EQ(calculation.inputs[Input::Length], u"11,7");
    // The count is the number of whole bars worked out from 2 t. The inputs are texts, written as
    // the main window's fields would hold them.
    EXPECT_EQ(calculation.inputs[Input::Count], u"45");
    const auto* masses = std::get_if<MassResults>(&calculation.outcome);
    ASSERT_NE(masses, nullptr);
    // The calculation must be complete enough for the list to build an item from it without a
    // refusal.
    EXPECT_TRUE(
        std::holds_alternative<BillItem>(BillItem::FromCalculation(calculation, u"Уголок")));

    backToTheMainWindow();
    // The same length and count go through the main window's own calculation, 3,77 · 11,7 = 44,109
    // kg and 45 times that. Comparing texts catches a difference in rounding as well.
    typeInto("TxtDlinaFas", "11,7");
    typeInto("TxtKolvo", "45");
    click("CmdFasRas");
    EXPECT_EQ(ToQString(masses->elementText), text("TxtMassaEl"));
    EXPECT_EQ(ToQString(masses->totalText), text("TxtTotalM"));
    EXPECT_EQ(text("TxtTotalM"), "1984,905");
}

TEST_F(ByMassTest, WholeSheetsGoToTheListWithTheirSize) {
    open();
    press(Qt::Key_F3);
    pick("CmbList", 1); // 10 mm
    recordRequests(openByMass());
    typeInto("ByMassMass", "5");
    typeInto("ByMassSheetWidth", "1500");
    typeInto("ByMassSheetLength", "6000");
    // No calculation is asked for first. A sheet of 9 m² at 78,5 kg/m² weighs 706,5 kg, so 5000 /
    // 706,5 = 7,08 gives 7 whole sheets, 4945,5 kg.
    click("ByMassAddToList");
    EXPECT_TRUE(services_.messages.empty()) << messageTexts().join(" | ").toStdString();
    EXPECT_EQ(text("ByMassPieces"), "7");
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].product, ToQString(FlatSheetProduct));
    const Calculation& calculation = requests[0].calculation;
    EXPECT_EQ(calculation.family, Family::FlatSheet);
    EXPECT_EQ(calculation.inputs[Input::SheetThickness], u"10");
    EXPECT_EQ(calculation.inputs[Input::SheetWidth], u"1500");
    EXPECT_EQ(calculation.inputs[Input::SheetLength], u"6000");
    EXPECT_EQ(calculation.inputs[Input::Count], u"7");
    const auto* masses = std::get_if<MassResults>(&calculation.outcome);
    ASSERT_NE(masses, nullptr);
    EXPECT_EQ(masses->elementText, u"706,5");
    EXPECT_EQ(masses->totalText, u"4945,5");
}

struct NothingToAddCase {
    const char* name;
    const char* mass;
    const char* pieceLength;
    const char* message;
    const char* focus;
};

class ByMassNothingToAdd : public ByMassTest,
                           public ::testing::WithParamInterface<NothingToAddCase> {};

// A refusal must do three things: give one message, put the focus in the field to correct, and
// send no request.
TEST_P(ByMassNothingToAdd, AMessageAndNoItem) {
    const NothingToAddCase& c = GetParam();
    openWithAngle();
    recordRequests(openByMass());
    typeInto("ByMassMass", QString::fromUtf8(c.mass));
    typeInto("ByMassPieceLength", QString::fromUtf8(c.pieceLength));
    click("ByMassAddToList");
    EXPECT_EQ(messageTexts(), QStringList{QString::fromUtf8(c.message)});
    EXPECT_EQ(focusName(), c.focus);
    EXPECT_TRUE(requests.empty());
}

// A mass of 0,04 t is 40 kg, less than the 44,109 kg of one bar. The fault then lies with the
// mass, so the focus goes there and not to the length.
INSTANTIATE_TEST_SUITE_P(
    , ByMassNothingToAdd,
    ::testing::Values(NothingToAddCase{"NoPieceSize", "2", "",
                                       "Чтобы добавить в ведомость, введите длину штуки",
                                       "ByMassPieceLength"},
                      NothingToAddCase{"LessThanOnePiece", "0,04", "11,7",
                                       "Масса меньше одной штуки: в ведомость добавлять нечего",
                                       "ByMassMass"},
                      NothingToAddCase{"NoMass", "", "11,7", "Введите массу", "ByMassMass"}),
    RowName{});

} // namespace
} // namespace tarven::test
