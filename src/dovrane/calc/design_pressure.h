#pragma once

#include "dovrane/calc/calc_run.h"

#include <cstdint>

namespace dovrane {

inline constexpr int kDesignPass = 0;
inline constexpr int kReactionPass = 1;

// Point kinds of the pressure diagrams (bit numbers).
inline constexpr int kPointGrid = 0;
inline constexpr int kPointCorner = 1;
inline constexpr int kPointRowBoundary = 2;
inline constexpr int kPointSurface = 3;
inline constexpr int kPointBottom = 4;
inline constexpr int kPointZero = 5;
inline constexpr int kPointExcavation = 6;
inline constexpr int kPointStrut = 7;
inline constexpr int kPointHalfSupport = 8;
inline constexpr int kPointVirtualSupport = 9;
inline constexpr int kPointMaxMoment = 10;

inline constexpr std::size_t kMaxDiagramPoints = 300;

// The design earth-pressure diagram of stage `stage` (1-based): replaces the run's diagram and writes
// the stage's pressure extremes.
void CalcDesignPressure(CalcRun& run, std::int16_t stage, int pass);

// Class of the design ground over a depth range (1 sand, 2 hard clay, 3 soft clay) and its clay fraction.
std::int16_t ClassifyDesignSoil(const CalcRun& run, int side, double top, double bottom, double& fraction);

}  // namespace dovrane
