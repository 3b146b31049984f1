// The outer surface of a sheet, which painting and fire protection are priced by.
#pragma once

namespace tarven {

// Square metres of face per square metre of sheet: both faces.
inline constexpr double SheetFacesM2PerM2 = 2;

// Both faces and the four edges of one sheet, m², from its thickness, width
// and length in mm.
double SheetSurfaceM2(double thicknessMm, double widthMm, double lengthMm);

// Square metres of surface per tonne of a section of `m2PerM` m²/m and
// `kgPerM` kg/m, to two decimals: how painting is priced by the tonne.
double SurfacePerTonne(double m2PerM, double kgPerM);

} // namespace tarven
