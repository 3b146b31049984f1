// The outer surface of one metre of a section, m²/m, from its dimensions in mm:
// the length of its outline with every rounded corner, over 1000. Painting and
// fire protection are priced by this area; tubes count their outside only.
#pragma once

#include <span>

namespace tarven::data {

// A corner of an outline and the radius it is rounded with (0: sharp).
struct Corner {
    double x;
    double y;
    double radius = 0;
};

// The length of a closed outline whose corners carry tangent arcs: each arc
// of radius ρ at a turn of θ replaces 2ρ·tan(θ/2) of straight edge by ρ·θ.
double RoundedOutlineLength(std::span<const Corner> corners);

// Angle B x b x t with root fillet R and toe radii r; the heel is sharp.
double AngleSurface(double longLeg, double shortLeg, double rootRadius, double toeRadius);

// Channel with parallel flanges: 2h + 4b − 2s less two root fillets and two toes.
double ParallelChannelSurface(double h, double b, double s, double rootRadius, double toeRadius);

// Channel whose inner flange faces slope (0.10 for 10 %); t at the middle of the outstand.
double SlopedChannelSurface(double h, double b, double s, double t, double rootRadius,
                            double toeRadius, double slope);

// I-beam with parallel flanges and root fillets r; the toes are sharp.
double ParallelIBeamSurface(double h, double b, double s, double rootRadius);

// I-beam whose inner flange faces slope; t at the middle of the outstand.
double SlopedIBeamSurface(double h, double b, double s, double t, double rootRadius,
                          double toeRadius, double slope);

// Rectangular or square hollow section with outer corner radius R.
double HollowSurface(double h, double b, double outerRadius);

// Outer corner radius of a hollow section of wall t: 2t up to 6 mm, 2,5t up
// to 10 mm, 3t beyond (the welded sections of the current standard), or 1,5t
// (the older cold-formed standards).
double CurrentHollowRadius(double t);
double OlderHollowRadius(double t);

// Both faces and both edges of the strip a cold-formed section is bent from;
// the strip's width follows from the mass, whatever the bend radius.
double BentSurface(double massKgPerM, double s);

double RoundSurface(double d);
double SquareSurface(double a);
double HexagonSurface(double acrossFlats);
double StripSurface(double b, double t);

// The same outlines with every corner sharp, the bound the data check holds
// the surfaces to: 2(B + b) for an angle, 2h + 4b − 2s for channels and
// I-beams, 2(h + b) for a hollow section.
double SharpAngleSurface(double longLeg, double shortLeg);
double SharpChannelOrBeamSurface(double h, double b, double s);
double SharpHollowSurface(double h, double b);

} // namespace tarven::data
