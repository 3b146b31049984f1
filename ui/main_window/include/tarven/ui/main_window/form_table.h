// The controls of the main window, as drawn in twips, and how they become widgets.
#pragma once

#include "tarven/ui/main_window/main_form.h"

#include <QFont>
#include <QRect>
#include <QSize>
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
extern const std::array<FormRow, 77> FormControls;

// The Tab order; hidden controls and those that take no focus are skipped.
extern const std::array<ControlSlot, 33> KeyboardOrder;

// The size in twips of the window's inner area, below the menu bar. The window
// is that and the menu bar; the title bar and borders are the desktop's.
inline constexpr int FormWidthTwips = 7215;
inline constexpr int FormHeightTwips = 4380;

// The layout was drawn for a narrow font at 15 twips per pixel. Like dialog
// units, the scale follows the window's font: the largest factor by which a
// "fits" label's text outgrows its drawn box, never below 1.
double MeasureTwipScale(const QFont& font);

// The smallest number of pixels that spans whole device pixels at a device
// pixel ratio (4 at 1.25, 2 at 1.5, 1 at whole ratios); 1 where none up to 8 does.
int DevicePixelGrid(double devicePixelRatio);

// Twips to pixels at `scale`, on multiples of `grid` pixels: at a fractional
// device pixel ratio every edge of a control then lies on a whole device pixel,
// where the style draws its frame whole.
int TwipsToPixels(int twips, double scale, int grid = 1);
QRect TwipsToPixels(const FormRow& row, double scale, int grid = 1);
QSize FormSizeToPixels(double scale, int grid = 1);

// Creates every control of FormControls below `window`, each named as in the
// table, placed and sized by `scale` on `grid`, and returns them bound to their
// members. Visibility and focus are the caller's.
MainForm BuildForm(QWidget* window, double scale, int grid = 1);

} // namespace tarven
