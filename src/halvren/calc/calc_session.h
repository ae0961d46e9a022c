#pragma once

#include "common/core/round_value.h"
#include "halvren/calc/calc_results.h"
#include "halvren/data/records.h"
#include "halvren/data/table_database.h"
#include "platform/job/job_context.h"

#include <cstdint>

namespace halvren {

// The catalogue lists and allowable stresses one run reads.
struct CalcCatalogue {
    PlateList plates;
    MemberList reinforcement;
    MemberList verticalBeams;      // of the member kind HKBzKd
    MemberList hSections;          // wales and struts, of the member kind HKBzKd
    double SteelAllowable = 0;     // σsa, H-sections
    double PlateAllowable = 0;     // σpa, lining plate
    double ConcreteAllowable = 0;  // read, not used by the calculation
};

// Reads the lists of a run from the table database; failures throw platform::VbError.
CalcCatalogue LoadCalcCatalogue(const TableDatabase& tables, std::int16_t memberKind);

using common::RoundValue;

// What every step of one run reads and writes.
struct CalcSession {
    const ShaftInputData& data;
    const OptionSettings& options;
    const CalcCatalogue& catalogue;
    PlateCalcResults& results;

    double RoundValue(double x, std::int16_t n, std::int16_t mode = 0) const
    {
        return common::RoundValue(x, n, mode, options.CalRound);
    }
    double SteelAllowable() const { return catalogue.SteelAllowable; }
    double PlateAllowable() const { return catalogue.PlateAllowable; }
};

// Half the short diameter, 3 decimals.
double ShaftRadius(const CalcSession& session);

// Slots of the result record; a bad slot raises 9.
LevelResult& LevelAt(PlateCalcResults& results, int slot);
RingResult& RingAt(PlateCalcResults& results, int zone);  // zone 1 … 8

}  // namespace halvren
