// The outer surface of a sheet.
#include "tarven/calc/surface.h"

namespace tarven {

double SheetSurfaceM2(double thicknessMm, double widthMm, double lengthMm) {
    const double faces = SheetFacesM2PerM2 * widthMm * lengthMm;
    const double edges = 2 * thicknessMm * (widthMm + lengthMm);
    return (faces + edges) * 1e-6;
}

} // namespace tarven
