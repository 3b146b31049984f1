// The size picked in the main window, as the calculation by mass reads it.
#pragma once

#include "tarven/family.h"

#include <QString>

namespace tarven {

struct PickedSize {
    Family family = Family::Section;
    // The head list's entry, such as «Уголок равнополочный ГОСТ 8509-93», or
    // the product of a family that has no head list.
    QString product;
    QString size; // the picked entry of the size list: for flat sheet the thickness
    // The catalogue's mass per metre or square metre of the size, as
    // CalculateByMass reads it: for flat sheet the thickness.
    QString unitMass;
    // By dimensions the material's name that the product gives, empty for a
    // density typed in: a sheet weighed by mass in another width and length
    // is named again with it.
    QString material;

    friend bool operator==(const PickedSize&, const PickedSize&) = default;
};

} // namespace tarven
