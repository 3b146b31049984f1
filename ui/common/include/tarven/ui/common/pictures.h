// The window's own drawings: the copy symbol and the program icon.
#pragma once

#include <QIcon>
#include <QSize>

namespace tarven {

// The copy symbol of the two picture buttons is drawn for this size.
inline constexpr QSize CopySymbolSize{16, 15};

// The copy symbol drawn on the device pixels of the application's device pixel
// ratio, so that it is sharp at 125 % and 150 % as at whole ratios.
QIcon CopyIcon();

// The program icon: a drawing of its own for 16 pixels, the large drawing for
// the larger sizes. Each size is handed out as drawn, never scaled.
QIcon ProgramIcon();

} // namespace tarven
