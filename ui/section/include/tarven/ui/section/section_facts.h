// What the main window knows of the size picked, for the window «Характеристики сечения».
#pragma once

#include "tarven/catalogue/line_list.h"
#include "tarven/family.h"

#include <QString>

namespace tarven {

struct SectionFacts {
    Family family = Family::Section;
    // The head list's entry with its standard, or the product of a family without one.
    QString product;
    QString size;            // the picked size; empty when none is picked
    QString unitMass;        // kg/m or kg/m², as the data tree writes it
    QString surface;         // m²/m as the data tree writes it; empty where it has none
    bool sheetFaces = false; // a sheet: its two faces, 2 m²/m²
    Text dimensions;         // "b=63;t=5;R=7;r=2,3"; empty where the tree has none
    Text properties;         // "A=6,13;Ix=23,1;..."; empty or "-" where it has none
};

} // namespace tarven
