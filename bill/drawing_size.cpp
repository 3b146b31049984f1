// TARVEN: mass calculator of rolled steel products.
// The drawing's designation of an item's size.
#include "tarven/bill/drawing_size.h"

#include <array>
#include <string_view>

namespace tarven {

namespace {

// Builds the size text put on a drawing by setting a sign for the product's shape before the
// item's size. ShapeOf takes the shape from the item's family where that settles it, else from the
// start of the product's name; DrawingSize then picks the sign and shortens or extends the size as
// the shape asks. A product of no known shape keeps its size unchanged.
enum class Shape : std::uint8_t { Angle, Channel, IBeam, Round, Square, Strip, Box, Tube, Other };

struct ProductShape {
    std::u16string_view start; // of the product's name
    Shape shape;
};

// The first that fits wins: the hollow sections before the other tubes.
constexpr std::array<ProductShape, 9> ProductShapes{{
    {u"Уголок", Shape::Angle},
    {u"Швеллер", Shape::Channel},
    {u"Двутавр", Shape::IBeam},
    {u"Круг", Shape::Round},
    {u"Квадрат", Shape::Square},
    {u"Полоса", Shape::Strip},
    {u"Труба профильная", Shape::Box},
    {u"Труба", Shape::Tube},
    {u"Лист", Shape::Strip},
}};

Shape ShapeOf(const BillItem& item) {
    switch (item.family()) {
    case Family::Bar:
        return Shape::Round;
    case Family::FlatSheet:
        return Shape::Strip;
    case Family::CheckeredSheet:
    case Family::ProfiledSheet:
    case Family::Section:
    case Family::ByDimensions:
        // These families do not settle the shape by themselves, so the product's name decides.
        break;
    }
    for (const ProductShape& known : ProductShapes) {
        if (item.product().starts_with(known.start)) {
            return known.shape;
        }
    }
    return Shape::Other;
}

// «63x63x5» → «63x5»: drawings give a square section's side once.
std::u16string OneSideOfSquare(std::u16string_view size) {
    const auto first = size.find(u'x');
    if (first == std::u16string_view::npos) {
        return std::u16string(size);
    }
    // With fewer than two separators there is no pair of sides to compare, so «100x5» stays whole.
    // The sides are compared as text: «63x40x5» keeps both.
    const auto second = size.find(u'x', first + 1);
    if (second == std::u16string_view::npos ||
        size.substr(0, first) != size.substr(first + 1, second - first - 1)) {
        return std::u16string(size);
    }
    return std::u16string(size.substr(0, first)) + std::u16string(size.substr(second));
}

} // namespace

std::u16string DrawingSize(const BillItem& item, bool sheetDimensions) {
    const std::u16string size(item.Text(BillColumn::Size));
    const Shape shape = ShapeOf(item);
    const bool digitFirst = !size.empty() && size.front() >= u'0' && size.front() <= u'9';
    // An empty size also ends here, so a sign is never written alone for a known shape.
    if (!digitFirst && shape != Shape::Other) {
        return size; // a name of its own, as «ПВЛ 406»
    }
    switch (shape) {
    case Shape::Angle:
        return u"L" + OneSideOfSquare(size);
    case Shape::Channel:
        return u"[" + size;
    case Shape::IBeam:
        return u"I" + size;
    case Shape::Round:
        return u"Ø" + size;
    case Shape::Square:
        return u"□" + size;
    case Shape::Box:
        // A square hollow section shortens like an angle, «80x80x4» to «□80x4», while «80x40x4»
        // keeps both sides.
        return u"□" + OneSideOfSquare(size);
    case Shape::Tube:
        return u"○" + size;
    case Shape::Strip:
        // Width and length are added only on request and where the family has a width to enter:
        // size 10 with 1500 and 6000 gives «—10x1500x6000», otherwise «—10».
        if (sheetDimensions && ColumnInput(item.family(), BillColumn::SheetWidth)) {
            return u"—" + size + u"x" + std::u16string(item.Text(BillColumn::SheetWidth)) + u"x" +
                   std::u16string(item.Text(BillColumn::SheetLength));
        }
        return u"—" + size;
    case Shape::Other:
        break;
    }
    return size;
}

} // namespace tarven
