/*
 * Checks the lining ring of one zone in three stages that hand their values on through the zone's
 * RingResult. The section stage derives the pressure at the ring's depth, the section values and
 * the allowable buckling pressure; the force stage turns pressure into axial force and moment; the
 * stress stage shares these between plate and reinforcement. Each stage reads what the one before
 * stored, already rounded, so the order in CalcRing matters.
 */
#include "halvren/calc/ring_check.h"

#include "platform/vb/numbers.h"

#include <algorithm>
#include <cmath>

namespace halvren {

namespace {

constexpr double kDepthCap = 15.0;

double Cube(double r)
{
    return std::pow(r, 3.0);
}

}  // namespace

double WaterPressureUnitWeight(const OptionSettings& options)
{
    // Water never vanishes with an unset factor: it counts as 10.
    return 1.0 * (options.SICnvrt == 0 ? 10.0 : options.SICnvrt);
}

// Below the water level SuiGm is taken off Gamma and water pressure is added. With DoatK 0.5,
// Gamma 18, SuiGm 10, JosiW 10, a water level of 2 and z 6, earth is 0.5 * (36 + 32 + 10) = 39 and
// water 4 * 10 = 40, together 79.
double GetSokuatsu(const CalcSession& session, double z, double& earth, double& water)
{
    const ShaftInputData& d = session.data;
    // The cap applies to the earth part only; the water part goes on growing with the real z.
    const double zc = std::min(z, kDepthCap);
    const double hw = d.SuiiH;
    if (d.SuiiF && z > hw) {
        earth = session.RoundValue(d.DoatK * (d.Gamma * hw + (d.Gamma - d.SuiGm) * (zc - hw) + d.JosiW), 2);
        water = session.RoundValue((z - hw) * WaterPressureUnitWeight(session.options), 2);
    } else {
        earth = session.RoundValue(d.DoatK * (d.Gamma * zc + d.JosiW), 2);
        water = 0;
    }
    return earth + water;
}

void CalcRingSection(CalcSession& session, int zone, int plateIndex, int reinfIndex, double spacing)
{
    RingResult& r = RingAt(session.results, zone);
    const double z = r.Depth + session.data.TpSpc;
    r.Pressure = GetSokuatsu(session, z, r.EarthPressure, r.WaterPressure);

    const PlateSpec& plate = session.catalogue.plates(plateIndex);
    r.PlateI = plate.ii;
    r.PlateA = plate.aa;
    r.PlateZ = plate.zz;
    if (reinfIndex > 0) {
        const MemberSection& m = session.catalogue.reinforcement(reinfIndex);
        // Dividing by the spacing spreads one member over the height it serves: iy 900 at 1.5 m
        // counts as 600 per metre, which can be added to the plate's value.
        r.ReinfI = session.RoundValue(platform::CheckedDivide(m.iy, spacing), 2);
        r.ReinfA = session.RoundValue(platform::CheckedDivide(m.A, spacing), 2);
        r.ReinfZ = session.RoundValue(platform::CheckedDivide(m.zy, spacing), 2);
    } else {
        // The same zone is calculated repeatedly during the automatic design, so values from an
        // earlier trial with reinforcement must be cleared.
        r.ReinfI = 0;
        r.ReinfA = 0;
        r.ReinfZ = 0;
    }
    r.TotalI = r.PlateI + r.ReinfI;

    const double radius = ShaftRadius(session);
    // TotalI 250 and radius 2 give 1000 / 8 = 125, two thirds of the 187.5 that CalcCircleRing
    // gets with 6e8.
    r.AllowBuckling = session.RoundValue(platform::CheckedDivide(4e8 * r.TotalI * 1e-8, Cube(radius)), 2);
}

void CalcCircleRing(CalcSession& session, int zone)
{
    RingResult& r = RingAt(session.results, zone);
    const double radius = ShaftRadius(session);
    r.CriticalPressure = session.RoundValue(platform::CheckedDivide(6e8 * r.TotalI * 1e-8, Cube(radius)), 2);
    r.AxialForce = session.RoundValue(radius * r.Pressure, 2);
    // At or beyond the critical pressure the magnified moment has no finite value; the ring already
    // fails its buckling check there (qa = 2/3 pcr), so the moment is left out instead of dividing by 0.
    if (r.Pressure >= r.CriticalPressure) {
        r.Moment = 0;
    } else {
        // The axial force acts at an offset of a hundredth of the radius, and the result grows as
        // the pressure nears the critical one. Radius 2, pressure 75 and critical pressure 187.5
        // give 3 / (1 - 0.4) = 5.
        r.Moment = session.RoundValue((radius / 100) * r.Pressure * radius / (1 - r.Pressure / r.CriticalPressure), 2);
    }
}

// Requires the frame results: MaxMoment belongs to unit pressure and is scaled here by the ring's
// own pressure.
void CalcOvalRing(CalcSession& session, int zone)
{
    RingResult& r = RingAt(session.results, zone);
    const double radius = ShaftRadius(session);
    r.AxialForce = session.RoundValue(radius * r.Pressure, 2);
    r.Moment = session.RoundValue(session.results.MaxMoment * r.Pressure, 2);
    r.CriticalPressure = 0;
}

// Moment is shared by moment of inertia and axial force by area. With PlateI 100 of TotalI 400, a
// moment of 8 leaves 2 in the plate and 6 in the reinforcement.
void CalcRingStress(CalcSession& session, int zone, int reinfIndex)
{
    using platform::CheckedDivide;
    RingResult& r = RingAt(session.results, zone);
    r.PlateMoment = session.RoundValue(CheckedDivide(r.Moment * r.PlateI, r.TotalI), 2);
    r.PlateAxial = session.RoundValue(CheckedDivide(r.AxialForce * r.PlateA, r.PlateA + r.ReinfA), 2);
    r.PlateStress = session.RoundValue(
        CheckedDivide(r.PlateMoment * 1000, r.PlateZ) + CheckedDivide(r.PlateAxial * 10, r.PlateA), 2);
    // Puts the full moment and force on the plate, as if the reinforcement carried nothing.
    r.PlateOnlyStress =
        session.RoundValue(CheckedDivide(r.Moment * 1000, r.PlateZ) + CheckedDivide(r.AxialForce * 10, r.PlateA), 2);
    if (reinfIndex > 0) {
        // Taking the remainder, not a second ratio, keeps the two shares adding up to the rounded
        // total.
        r.ReinfMoment = session.RoundValue(r.Moment - r.PlateMoment, 2);
        r.ReinfAxial = session.RoundValue(r.AxialForce - r.PlateAxial, 2);
        r.ReinfStress = session.RoundValue(
            CheckedDivide(r.ReinfMoment * 1000, r.ReinfZ) + CheckedDivide(r.ReinfAxial * 10, r.ReinfA), 2);
    } else {
        r.ReinfMoment = 0;
        r.ReinfAxial = 0;
        r.ReinfStress = 0;
    }
}

void CalcRing(CalcSession& session, int zone, int plateIndex, int reinfIndex, double spacing)
{
    CalcRingSection(session, zone, plateIndex, reinfIndex, spacing);
    if (session.data.Type == 1) {
        CalcOvalRing(session, zone);
    } else {
        CalcCircleRing(session, zone);
    }
    CalcRingStress(session, zone, reinfIndex);
}

}  // namespace halvren
