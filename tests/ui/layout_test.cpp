// TARVEN: mass calculator of rolled steel products.
// Nothing in view is clipped or overlaps, whatever the window's font.
#include "tarven/ui/form_table.h"
#include "tests/support/row_name.h"
#include "tests/ui/window_test.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <optional>

namespace tarven::test {
namespace {

struct FontCase {
    const char* name;
    std::optional<QFont> font; // none: the platform's default
};

class FrmMainLayout : public WindowTest, public ::testing::WithParamInterface<FontCase> {
public:
    FrmMainLayout() : saved_(QApplication::font()) {
        if (GetParam().font)
            QApplication::setFont(*GetParam().font);
    }
    ~FrmMainLayout() override { QApplication::setFont(saved_); }

private:
    QFont saved_;
};

bool NeverShown(std::string_view name) {
    return name == "TxtMassaPM" || name == "TxtMassaArm" || name == "TxtMassaRif" ||
           name == "txtMassaProf";
}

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

        if (caption.isEmpty() || qobject_cast<const QGroupBox*>(control))
            continue;
        for (const QObject* sibling : control->parentWidget()->children()) {
            const auto* neighbour = qobject_cast<const QWidget*>(sibling);
            if (!neighbour || neighbour == control ||
                NeverShown(neighbour->objectName().toStdString()))
                continue;
            const QRect other = neighbour->geometry();
            const bool sameRow = other.top() < box.bottom() && box.top() < other.bottom();
            if (sameRow && other.left() > box.left()) {
                EXPECT_LE(box.left() + textWidth, other.left())
                    << row.name << " runs into " << neighbour->objectName().toStdString();
            }
        }
    }
}

TEST_P(FrmMainLayout, TheWindowKeepsTheProportionsOfTheForm) {
    open();
    const double scale = MeasureTwipScale(window().font());
    EXPECT_GE(scale, 1.0);
    EXPECT_EQ(window().centralWidget()->size(), FormSizeToPixels(scale));
    const QWidget* fason = find<QWidget>("FraFason");
    EXPECT_EQ(fason->geometry(), TwipsToPixels(FormControls[0], scale));
}

INSTANTIATE_TEST_SUITE_P(
    , FrmMainLayout,
    ::testing::Values(FontCase{"DefaultFont", std::nullopt},
                      FontCase{"WideFont", QFont("DejaVu Sans", 12, QFont::Bold)},
                      FontCase{"NarrowFont", QFont("DejaVu Sans Condensed", 9)},
                      FontCase{"SmallFont", QFont("DejaVu Sans", 6)}),
    RowName{});

} // namespace
} // namespace tarven::test
