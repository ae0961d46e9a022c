#pragma once

#include "halvren/calc/calc_session.h"

namespace halvren {

// Wale of one level with one candidate of the H-section list; memberIndex -1 gives the strut force only.
void CalcWale(CalcSession& session, int level, int memberIndex);
// Strut of one level with one candidate of the H-section list.
void CalcStrut(CalcSession& session, int level, int memberIndex);
// Foundation concrete carrying the bottom reaction of the vertical beam.
void CalcFoundationConcrete(CalcSession& session);

// A wale is needed when beams stand inside the straight side or the wale overhangs them.
bool WaleNeeded(const ShaftInputData& data);

}  // namespace halvren
