/*
 * Computes where the plate joints of a ring fall along a circular or oval outline and turns each
 * position into a line to draw. Joint positions are running sums of plate lengths and may be
 * negative or reach past the perimeter; RingJointLine brings them back by one turn.
 */
#include "halvren/forms/ring_sketch.h"

#include "platform/vb/numbers.h"

#include <cmath>

namespace halvren {

namespace {

constexpr double kClosing = 1e-6;

double Perimeter(double d, double l)
{
    return 2 * (l - d) + platform::kPi * d;
}

bool RingCloses(double d, double l, const std::vector<PlatePitches>& ring)
{
    double sum = 0;
    for (const PlatePitches& p : ring) {
        const int spans = p.Straight + p.Curve;
        if (spans <= 0 || spans > 10)
            return false;
        sum += PlateRunLength(p);
    }
    // An empty ring adds up to 0 and fails, because the perimeter is above 0 for positive
    // diameters.
    return std::abs(sum - Perimeter(d, l)) <= kClosing;
}

double At3(double x)
{
    return platform::Round(x, 3);
}

}  // namespace

double PlateRunLength(const PlatePitches& plate)
{
    return kStraightPitch * plate.Straight + kCurvePitch * plate.Curve;
}

bool RingSketchValid(double shortDiameter, double longDiameter, const std::vector<PlatePitches>& ringA,
                     const std::vector<PlatePitches>& ringB)
{
    if (shortDiameter <= 0 || longDiameter <= 0)
        return false;
    return RingCloses(shortDiameter, longDiameter, ringA) && RingCloses(shortDiameter, longDiameter, ringB);
}

std::vector<double> RingJointPositions(const std::vector<PlatePitches>& plates, double start, bool oval)
{
    std::vector<double> joints;
    if (plates.empty())
        return joints;
    // With start 0 and 4 curved spans in plate 1, the first joint lies at -0.628 m.
    double f = oval ? start - kCurvePitch * plates.front().Curve : start;
    joints.push_back(f);
    for (const PlatePitches& p : plates) {
        f += PlateRunLength(p);
        joints.push_back(f);
    }
    return joints;
}

QLineF RingJointLine(double f, double shortDiameter, double longDiameter, double k, double inner, double outer)
{
    const double d = shortDiameter;
    const double s = longDiameter - shortDiameter;
    const double a = s * k / 2;
    const double half = platform::kPi * d / 2;
    const double perimeter = 2 * s + 2 * half;
    // Only one perimeter is added or taken off, so f may be at most one turn out of range.
    // Rounding keeps a tiny negative sum error from counting as a wrap.
    if (At3(f) < 0)
        f += perimeter;
    if (At3(f) >= At3(perimeter))
        f -= perimeter;
    const auto radial = [&](double cx, double angle) {
        return QLineF(cx + inner * std::sin(angle), -inner * std::cos(angle), cx + outer * std::sin(angle),
                      -outer * std::cos(angle));
    };
    if (s > 0 && At3(f) <= At3(s))
        return QLineF(-a + f * k, -inner, -a + f * k, -outer);
    // The angle runs clockwise from the top: on a circle of 4 m, f = π gives π/2, the rightmost
    // point.
    if (At3(f) <= At3(s + half))
        return radial(a, 2 * (f - s) / d);
    if (s > 0 && At3(f) <= At3(2 * s + half)) {
        const double x = a - (f - s - half) * k;
        return QLineF(x, inner, x, outer);
    }
    return radial(-a, platform::kPi + 2 * (f - 2 * s - half) / d);
}

}  // namespace halvren
