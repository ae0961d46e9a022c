#pragma once

#include "dovrane/calc/calc_run.h"

#include <cstdint>

namespace dovrane {

// The boiling check of the method the input asks for: writes the boiling result.
void CheckBoiling(CalcRun& run);

// Terzaghi with the plan-shape correction, and the two-layer method of the excess-head charts.
void BoilingWithShape(CalcRun& run, double hw);
void BoilingTwoLayer(CalcRun& run, double hw);

// Mean of (JGamma − BiGw) between the excavation level and depth z, weighted by thickness.
double MeanSubmergedWeight(const CalcRun& run, double z);

// A value read from a chart of n points given as two ";"-separated lists, x ascending.
double ChartValue(double x, std::int16_t n, const QString& xList, const QString& yList);

// The depth below the excavation level the searches give up at, m.
inline constexpr double kBoilingSearchLimit = 30;

}  // namespace dovrane
