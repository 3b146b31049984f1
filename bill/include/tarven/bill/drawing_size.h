// TARVEN: mass calculator of rolled steel products.
// Sizes as steelwork drawings write them: L63x5, [16П, I20Б1, □80x4, Ø12, —10.
#pragma once

#include "tarven/bill/bill_item.h"

#include <string>

namespace tarven {

// The item's size with the sign of its profile, taken from the product's name:
// angles L (an equal angle with one leg, «L63x5»), channels [, I-beams I,
// round bars and rebar Ø, square bars and square or rectangular hollow
// sections □ (a square one with one side, «□80x4»), round tubes ○, strip and
// sheet — («—40x4», «—10»). A sheet gets its width and length after the
// thickness when `sheetDimensions` is set («—10x1500x3000»). A product the
// rules do not know keeps its size as it is.
std::u16string DrawingSize(const BillItem& item, bool sheetDimensions);

} // namespace tarven
