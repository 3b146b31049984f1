// TARVEN: mass calculator of rolled steel products.
// The controls of the main window, as drawn in twips, and how they become widgets.
#pragma once

#include "tarven/ui/main_form.h"

#include <QFont>
#include <QRect>
#include <array>
#include <optional>
#include <string_view>

class QWidget;

namespace tarven {

// One control of the window. Places and sizes are twips from the top-left of
// the window's inner area (below the menu bar) or of the frame it lies in.
struct FormRow {
    std::string_view name;  // the objectName
    ControlSlot control;    // the member that holds it, and so its kind
    Slot<QGroupBox> inside; // the frame, or null for the window itself
    // UTF-8: a frame's title, a label's or button's text, the initial text of
    // a text box, the accessible name of a list that has no caption label.
    const char* caption;
    int left;
    int top;
    int width;
    int height;
    bool fits = false; // a label whose box was drawn to the width of its text
    // A caption label's field: the label is its buddy, the caption its accessible name.
    std::optional<FieldSlot> names = {};
};

// Frames come before the controls inside them.
extern const std::array<FormRow, 52> FormControls;

// The Tab order; hidden controls and those that take no focus are skipped.
extern const std::array<ControlSlot, 25> KeyboardOrder;

// The window's outer size in twips, title bar, borders and menu bar included.
inline constexpr int WindowWidthTwips = 7340;
inline constexpr int WindowHeightTwips = 5000;

// The layout was drawn for a narrow font at 15 twips per pixel. Like dialog
// units, the scale follows the window's font: the largest factor by which a
// "fits" label's text outgrows its drawn box, never below 1.
double MeasureTwipScale(const QFont& font);

int TwipsToPixels(int twips, double scale);

QRect TwipsToPixels(const FormRow& row, double scale);

// Creates every control of FormControls below `window`, each named as in the
// table, placed and sized by `scale`, and returns them bound to their members.
// Visibility and focus are the caller's.
MainForm BuildForm(QWidget* window, double scale);

} // namespace tarven
