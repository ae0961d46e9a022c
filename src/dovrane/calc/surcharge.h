#pragma once

#include "dovrane/calc/calc_run.h"

#include <cstdint>

namespace dovrane {

struct BlockResultant {
    double Moment = 0;
    double Force = 0;

    BlockResultant& operator+=(const BlockResultant& other)
    {
        Moment += other.Moment;
        Force += other.Force;
        return *this;
    }
};

struct RowSurcharge {
    double Top = 0;
    double Bottom = 0;
    double LoadedLength = 0;
};

inline constexpr int kMaxSurchargeRows = 200;

// Lateral pressures of the heavy vehicle (kind 2) and of the fill strip (kind 3) at depth z with layer n
// (1-based); K = 0 takes tan²(45° − φ/2) of the layer.
double HeavyVehiclePressure(const CalcRun& run, double z, int layer, double k, double t, double a, double b);
double StripLoadPressure(const CalcRun& run, double z, int layer, double k);

void BuildHeavyVehicleTable(CalcRun& run, double t, double a, double b);
void BuildStripLoadTable(CalcRun& run);

double GetJousaiPressure(const CalcRun& run, double z, double k, bool below);
std::int16_t SurchargeRowAt(const CalcRun& run, double z);
BlockResultant SurchargeResultant(const CalcRun& run, double referenceDepth, double width, double bottomDepth,
                                  double length);
RowSurcharge SurchargeOverRow(const CalcRun& run, double top, double bottom);
double CalcFukaMoment(const SurchargeInput& surcharge, double x);

}  // namespace dovrane
