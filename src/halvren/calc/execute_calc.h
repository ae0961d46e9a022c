#pragma once

#include "halvren/calc/calc_session.h"

#include <cstdint>
#include <vector>

namespace halvren {

inline constexpr std::int16_t kCheckMode = 0;
inline constexpr std::int16_t kSelectionMode = -1;

// A member search of the selection mode that found no passing member: the last member of the list
// stays chosen with its failing results.
struct SelectionShortfall {
    enum class Member { VerticalBeam, Wale, Strut };
    Member member = Member::VerticalBeam;
    int level = 0;  // 0 for the vertical beam
};

struct CalcOutcome {
    std::vector<SelectionShortfall> shortfalls;  // selection mode only
    bool AllMembersPass() const { return shortfalls.empty(); }
};

// The lining-plate calculation: mode 0 checks the entered members, mode -1 chooses members from the
// lists. The record is cleared and filled; impossible input ends the run with platform::VbError.
// The member searches of mode -1 step the job between candidates.
CalcOutcome ExecuteCalc(std::int16_t mode, const ShaftInputData& data, const OptionSettings& options,
                        const CalcCatalogue& catalogue, PlateCalcResults& results,
                        platform::JobContext& job = platform::JobContext::None());

}  // namespace halvren
