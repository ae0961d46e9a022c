#pragma once

#include "halvren/calc/calc_session.h"

#include <cstdint>

namespace halvren {

// The unit weight of water (kN/m³) of the water pressure: 1.0 tf/m³ at the conversion factor, an unset
// factor counting as 10.
double WaterPressureUnitWeight(const OptionSettings& options);

// Earth plus water pressure (kN/m²) at depth z below the ground surface; sets both parts.
double GetSokuatsu(const CalcSession& session, double z, double& earth, double& water);

// The rings of zone (1-based): pressures and sections, then the circular or oval forces, then the
// shares and stresses. plateIndex and reinfIndex are 1-based list positions; reinfIndex ≤ 0 means none.
void CalcRingSection(CalcSession& session, int zone, int plateIndex, int reinfIndex, double spacing);
void CalcCircleRing(CalcSession& session, int zone);
void CalcOvalRing(CalcSession& session, int zone);
void CalcRingStress(CalcSession& session, int zone, int reinfIndex);

// The whole ring step of one zone, for the shape of the project. The ring's Depth must be set.
void CalcRing(CalcSession& session, int zone, int plateIndex, int reinfIndex, double spacing);

}  // namespace halvren
