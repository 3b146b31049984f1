// The outer surface of a sheet.
#include "tarven/calc/surface.h"

#include <cmath>

namespace tarven {

// Works out the area of a sheet's faces and its four edges in square metres from millimetres, and
// the surface per tonne of a product from its per-metre figures.
double SheetSurfaceM2(double thicknessMm, double widthMm, double lengthMm) {
    const double faces = SheetFacesM2PerM2 * widthMm * lengthMm;
    const double edges = 2 * thicknessMm * (widthMm + lengthMm);
    return (faces + edges) * 1e-6;
}

// Rounded to hundredths; 0.5 m² at 4 kg gives 125. The mass must not be zero.
double SurfacePerTonne(double m2PerM, double kgPerM) {
    return std::round(m2PerM / kgPerM * 1000 * 100) / 100;
}

} // namespace tarven
