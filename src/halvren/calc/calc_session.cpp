/*
 * Supplies what the calculation steps share: clearing and checking the result record, the shaft
 * radius, and access to level and ring slots, where a number out of range raises an error instead
 * of reaching outside the arrays.
 */
#include "halvren/calc/calc_session.h"

#include "platform/vb/numbers.h"
#include "platform/vb/vb_error.h"

#include <cmath>

namespace halvren {

void ClearCalcResults(PlateCalcResults& results)
{
    results = PlateCalcResults{};
}

namespace {

// A double takes the first overload; 16-bit counts, strings and members match the template
// exactly, without conversion, and are skipped.
struct FiniteCheck {
    void operator()(const char*, double v) const
    {
        if (!std::isfinite(v)) {
            platform::RaiseVbError(platform::kErrOverflow);
        }
    }
    template <class T>
    void operator()(const char*, const T&) const
    {}
};

}  // namespace

void CheckResultsFinite(const PlateCalcResults& results)
{
    VisitFields(results, FiniteCheck{});
    for (const RingResult& ring : results.Rings) {
        VisitFields(ring, FiniteCheck{});
    }
    for (const LevelResult& level : results.Levels) {
        VisitFields(level, FiniteCheck{});
    }
    for (const DiagramPoint& point : results.Diagram) {
        VisitFields(point, FiniteCheck{});
    }
}

double ShaftRadius(const CalcSession& session)
{
    return session.RoundValue(session.data.Tnki / 2, 3);
}

LevelResult& LevelAt(PlateCalcResults& results, int slot)
{
    if (slot < 0 || slot >= kLevelSlots) {
        platform::RaiseVbError(platform::kErrSubscript);
    }
    return results.Levels[static_cast<std::size_t>(slot)];
}

// Zone 1 is Rings[0]. Zone 0 has to be refused before the cast, which would turn -1 into a huge
// index.
RingResult& RingAt(PlateCalcResults& results, int zone)
{
    if (zone < 1 || zone > kRingSlots) {
        platform::RaiseVbError(platform::kErrSubscript);
    }
    return results.Rings[static_cast<std::size_t>(zone - 1)];
}

}  // namespace halvren
