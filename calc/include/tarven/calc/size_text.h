// TARVEN: mass calculator of rolled steel products.
// A size weighed by its dimensions as text: the designation that the list of
// calculations keeps and the size search reads («труба 159x8»), and the
// product with its material and density («Труба 159 × 8, 12Х18Н10Т, ρ 7900 кг/м³»).
#pragma once

#include "tarven/calc/shape.h"

#include <optional>
#include <string>
#include <string_view>

namespace tarven {

// «круг 47», «полоса 40x5», «лист 12x1250x2500», «труба 57x3,5»,
// «труба профильная 60x40x4» (with «, острые углы» for sharp corners),
// «уголок 50x50x5»: the shape's word and its dimensions joined by a Latin x,
// numbers with the decimal comma, as the catalogue writes its sizes. With a
// density, «, ρ 7900» (kg/m³) follows: all the list of calculations needs to
// weigh the piece again.
std::u16string SizeDesignation(const ShapeSize& size, std::optional<double> densityKgPerM3 = {});

struct DesignatedSize {
    ShapeSize size;
    std::optional<double> densityKgPerM3;
};

// Reads a designation as a user types it: the shape's word in any letter case
// («Круг», «ТРУБА»; «плита» for the sheet), then the dimensions joined by x,
// the Cyrillic х, × or *, with or without spaces, a point or a comma in the
// numbers, then the density if any. «труба» with two numbers is a round
// tube, with three a hollow section; «уголок» with two numbers is an equal
// angle. Nothing for a text that is no such designation; the dimensions are
// not checked as a size.
std::optional<DesignatedSize> ParseSizeDesignation(std::u16string_view text);

// «Круг Ø47, 12Х18Н10Т, ρ 7900 кг/м³»; without a material name
// «Круг Ø47, ρ 7600 кг/м³». Dimensions joined by « × ».
std::u16string ProductText(const ShapeSize& size, std::u16string_view material,
                           double densityKgPerM3);

// ProductText of a designation with its density; nothing for a text that is
// no such designation.
std::optional<std::u16string> DesignatedProductText(std::u16string_view designation,
                                                    std::u16string_view material);

} // namespace tarven
