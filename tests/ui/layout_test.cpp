// Nothing in view is clipped or overlaps, whatever the window's font, and the
// window lies whole on the screen. Run at every scale of the desktop too
// (tests/ui/CMakeLists.txt).
#include "tarven/ui/main_window/form_table.h"
#include "tests/support/row_name.h"
#include "tests/ui/window_test.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>
#include <cstdlib>
#include <optional>
#include <vector>

namespace tarven::test {
namespace {

// Runs every layout test once for each font in the list at the end. The fixture sets the
// application font in its constructor, before the test opens the window, and restores the old one
// afterwards. The tests then measure texts with font metrics and compare them with the rectangles
// of the controls, the window and the screen. Since the sizes are measured and not fixed, a change
// to the form's table or its scaling shows up here as a text that no longer fits.
struct FontCase {
    const char* name;
    std::optional<QFont> font; // none: the platform's default
};

class FrmMainLayout : public WindowTest, public ::testing::WithParamInterface<FontCase> {
public:
    // The old font is saved in the initialiser list, before the body replaces it. GoogleTest sets
    // the parameter before it constructs the fixture, so GetParam() can be used here.
    FrmMainLayout() : saved_(QApplication::font()) {
        if (GetParam().font)
            QApplication::setFont(*GetParam().font);
    }
    // The font belongs to the whole application, so without this the next test would start with
    // the font of this case.
    ~FrmMainLayout() override { QApplication::setFont(saved_); }

private:
    QFont saved_;
};

// These boxes are left out both as the control measured and as a neighbour. Names are compared
// exactly, including the lower-case start of the last one.
bool NeverShown(std::string_view name) {
    return name == "TxtMassaPM" || name == "TxtMassaArm" || name == "TxtMassaRif" ||
           name == "txtMassaProf";
}

// Text boxes and lists give an empty string, which the caption test uses to skip the comparison
// with neighbours.
QString Caption(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (const auto* frame = qobject_cast<const QGroupBox*>(control))
        return frame->title();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    return {};
}

TEST_P(FrmMainLayout, CaptionsFitTheirControlsAndTheirRightHandNeighbours) {
    open();
    const QFontMetrics metrics(window().font());
    for (const FormRow& row : FormControls) {
        if (NeverShown(row.name))
            continue;
        const QWidget* control = find<QWidget>(row.name);
        const QString caption = Caption(control);
        const int textWidth = metrics.horizontalAdvance(caption);
        const QRect box = control->geometry();
        if (qobject_cast<const QLabel*>(control)) {
            EXPECT_LE(textWidth, box.width()) << row.name;
            EXPECT_LE(metrics.height(), box.height()) << row.name;
        } else if (qobject_cast<const QAbstractButton*>(control)) {
            // The style's button margin is counted on both sides in width, but once in all for the
            // height.
            const int margin = control->style()->pixelMetric(QStyle::PM_ButtonMargin);
            EXPECT_LE(textWidth + 2 * margin, box.width()) << row.name;
            EXPECT_LE(metrics.height() + margin, box.height()) << row.name;
        } else if (qobject_cast<const QGroupBox*>(control)) {
            EXPECT_LE(textWidth + 2 * metrics.averageCharWidth(), box.width()) << row.name;
        } else if (const auto* edit = qobject_cast<const QLineEdit*>(control)) {
            EXPECT_LE(edit->minimumSizeHint().height(), box.height()) << row.name;
        }
        // Inside its frame or the window's inner area.
        EXPECT_TRUE(control->parentWidget()->rect().contains(box)) << row.name;

        // A frame's title is drawn inside the frame, so it has no neighbour to run into.
        if (caption.isEmpty() || qobject_cast<const QGroupBox*>(control))
            continue;
        for (const QObject* sibling : control->parentWidget()->children()) {
            const auto* neighbour = qobject_cast<const QWidget*>(sibling);
            if (!neighbour || neighbour == control || !neighbour->isVisibleTo(&window()) ||
                NeverShown(neighbour->objectName().toStdString()))
                continue;
            const QRect other = neighbour->geometry();
            // Two controls share a row when their vertical spans overlap by more than a touching
            // edge: 10 to 29 and 29 to 48 do not.
            const bool sameRow = other.top() < box.bottom() && box.top() < other.bottom();
            if (sameRow && other.left() > box.left()) {
                // What counts is where the text ends, not the box. A caption at 10 with 50 pixels
                // of text needs its neighbour at 60 or further right, even if its own box is
                // wider.
                EXPECT_LE(box.left() + textWidth, other.left())
                    << row.name << " runs into " << neighbour->objectName().toStdString();
            }
        }
    }
}

TEST_P(FrmMainLayout, TheWindowKeepsTheProportionsOfTheForm) {
    open();
    // Scale and grid are worked out again from the window's final font and pixel ratio, so the
    // expected sizes hold for a font that was reduced to fit the screen too.
    const double scale = MeasureTwipScale(window().font());
    const int grid = DevicePixelGrid(window().devicePixelRatioF());
    // Even the 6-point font must not bring the scale below 1.
    EXPECT_GE(scale, 1.0);
    EXPECT_EQ(window().centralWidget()->size(), FormSizeToPixels(scale, grid));
    const QWidget* fason = find<QWidget>("FraFason");
    // Relies on FraFason being the first row of the table; another row placed before it would
    // break this comparison.
    EXPECT_EQ(fason->geometry(), TwipsToPixels(FormControls[0], scale, grid));
}

// Title bar included: the desktop's frame is known offscreen only by its
// borders, so room for a title bar of the style's height must be left as well.
TEST_P(FrmMainLayout, TheWholeWindowLiesOnTheScreen) {
    open();
    const QRect available = window().screen()->availableGeometry();
    const QRect frame = window().frameGeometry();
    EXPECT_TRUE(available.contains(frame))
        << "window " << frame.x() << "," << frame.y() << " " << frame.width() << "x"
        << frame.height() << " on " << available.width() << "x" << available.height();
    const int titleBar = window().style()->pixelMetric(QStyle::PM_TitleBarHeight);
    EXPECT_LE(frame.height() + titleBar, available.height());
}

// The widest results there are: 15 significant digits in plain and in exponent form.
TEST_P(FrmMainLayout, EveryResultIsReadableWhole) {
    open();
    for (const char* name : {"TxtMassaEl", "TxtTotalM"}) {
        QLineEdit* box = edit(name);
        QStyleOptionFrame frame;
        // Rebuilds the rectangle in which the box draws its text. initFrom() does not set the line
        // width, so it is filled in before the style is asked for the contents.
        frame.initFrom(box);
        frame.rect = box->rect();
        frame.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, box);
        const QRect contents =
            box->style()->subElementRect(QStyle::SE_LineEditContents, &frame, box) -
            box->textMargins();
        constexpr int LineEditMargin = 2; // QLineEdit's own, each side
        for (const char* result :
             {"52581091,365", "123456789012,345", "999999999999,999", "0,000123456789012345",
              "1,23456789012345E+15", "8,88888888888888E+307", "1,23456789012345E-300"}) {
            box->setText(result);
            // With contents 104 pixels wide, 104 - 2 × 2 = 100 are left for the digits.
            EXPECT_LE(box->fontMetrics().horizontalAdvance(result),
                      contents.width() - 2 * LineEditMargin)
                << name << ": " << result;
        }
    }
}

TEST_P(FrmMainLayout, TheUnitMassFitsBesideTheSizes) {
    open();
    for (const char* name :
         {"LblMassaPM", "LblMassaList", "LblMassaRif", "LblMassaArm", "LblMassaProf"}) {
        const auto* label = find<QLabel>(name);
        // One long sample with both units stands for the texts of all five labels, measured in
        // each label's own font.
        EXPECT_LE(label->fontMetrics().horizontalAdvance("9999,999 кг/м² · 2,0 м²/м²"),
                  label->width())
            << name;
        EXPECT_LE(label->fontMetrics().height(), label->height()) << name;
    }
}

// Captions and units stand level with their fields: drawn as high as the
// field, their text centred on its height.
TEST_P(FrmMainLayout, CaptionsAndUnitsAreCentredOnTheirFields) {
    open();
    // Unit labels are paired with their fields by hand here; the captions are added below through
    // their buddies.
    const std::pair<const char*, const char*> units[] = {
        {"Label7", "TxtDlinaFas"},      {"Label9", "TxtShir"},
        {"Label13", "TxtDlina"},        {"Label10", "TxtMassaEl"},
        {"Label12", "TxtTotalM"},       {"Label16", "Text1"},
        {"Label17", "Text2"},           {"Label20", "txtDlinaProf"},
        {"LblRazmerMm1", "TxtRazmer1"}, {"LblRazmerMm2", "TxtRazmer2"},
        {"LblRazmerMm3", "TxtRazmer3"}, {"LblPlotnostEd", "TxtPlotnost"}};
    std::vector<std::pair<const QLabel*, const QWidget*>> beside;
    for (const auto& [label, field] : units)
        beside.emplace_back(find<QLabel>(label), find<QWidget>(field));
    for (const QLabel* label : window().findChildren<QLabel*>()) {
        // The cast gives null both for a label without a buddy and for one whose buddy is a list,
        // so only captions of text boxes are added.
        if (qobject_cast<const QLineEdit*>(label->buddy()))
            beside.emplace_back(label, label->buddy());
    }
    // Of the sixteen captions three belong to lists, which leaves thirteen. The exact count keeps
    // a caption that lost its buddy from dropping out of the test unnoticed.
    ASSERT_EQ(beside.size(), 25u); // twelve units, thirteen captions
    for (const auto& [label, field] : beside) {
        const std::string name = label->objectName().toStdString();
        // Level rectangles are not enough: without this flag the text could still be drawn at the
        // top of its label.
        EXPECT_TRUE(label->alignment() & Qt::AlignVCenter) << name;
        // One pixel is allowed because QRect::center() rounds to whole pixels: with the same top
        // at 0, heights of 20 and 21 have their centres at 9 and 10.
        EXPECT_LE(std::abs(label->geometry().center().y() - field->geometry().center().y()), 1)
            << name << " beside " << field->objectName().toStdString();
    }
}

// The first case leaves the application font as it is; the others replace it, from 6 to 30 points.
INSTANTIATE_TEST_SUITE_P(
    , FrmMainLayout,
    ::testing::Values(FontCase{"DefaultFont", std::nullopt},
                      FontCase{"WideFont", QFont("DejaVu Sans", 12, QFont::Bold)},
                      FontCase{"NarrowFont", QFont("DejaVu Sans Condensed", 9)},
                      FontCase{"SmallFont", QFont("DejaVu Sans", 6)},
                      // Too large for any screen here: the window takes a smaller one.
                      FontCase{"HugeFont", QFont("DejaVu Sans", 30)}),
    RowName{});

} // namespace
} // namespace tarven::test
