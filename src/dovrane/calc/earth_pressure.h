#pragma once

#include "dovrane/calc/calc_run.h"
#include "dovrane/calc/surcharge.h"

namespace dovrane {

inline constexpr int kActive = 0;
inline constexpr int kPassive = 1;

struct RowEarthPressure {
    double Top = 0;
    double Bottom = 0;
    double LoadedLength = 0;
    double TensionTop = 0;
    double TensionBottom = 0;
};

// One row of thickness t whose bottom overburden is sigmaV; q (active only) is the uniform surcharge.
RowEarthPressure CalcEarthPressure(double q, double gamma, double c, double phi, double t, double sigmaV, int mode);
RowEarthPressure CalcSandPressureStd4(double q, double gamma, double phi, double t, double sigmaV, int mode);
// The formula of a side: the sandy one under standard 4 unless the soil class is 2 (cohesive).
RowEarthPressure CalcSidePressure(std::int16_t standard, std::int16_t soilClass, double q, double gamma, double c,
                                  double phi, double t, double sigmaV, int mode);

// The minimum active pressure 0.3 × overburden on row `row` (0-based) of the run's pressure table; a row
// split at the crossing grows the table by one. Returns the number of rows inserted.
int ApplyMinActivePressure(CalcRun& run, std::size_t row, double lowerDepth, double upperDepth, double waterLevel);
void ApplyMinActivePressureDown(CalcRun& run, double depth, double waterLevel);
void ApplyMinActivePressureBetween(CalcRun& run, double lowerDepth, double upperDepth, double waterLevel);

// Force and first moment about depth a of a trapezoidal block of loaded length f ending at depth z.
BlockResultant TrapezoidForceMoment(double a, double b, double z, double p1, double p2, double f);

double ActiveTensionAt(const CalcRun& run, double depth, int layer, double c, double r);

}  // namespace dovrane
