// TARVEN: mass calculator of rolled steel products.
// The window's own drawings: the copy symbol and the program icon.
#pragma once

#include <QIcon>
#include <QSize>

namespace tarven {

// The copy symbol of the two picture buttons is drawn for this size.
inline constexpr QSize CopySymbolSize{16, 15};

QIcon CopyIcon();
QIcon ProgramIcon();

} // namespace tarven
