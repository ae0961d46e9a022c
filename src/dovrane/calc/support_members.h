#pragma once

#include "dovrane/calc/calc_run.h"

namespace dovrane {

// The struts of every strut case and level. The announcing pass adds the message of a level without a
// member; the silent one before the wales only stores the members and forces their bearing check reads.
void DesignStruts(CalcRun& run, bool announce);

// The wales of every wale case and level, with their shear and bearing messages.
void DesignWales(CalcRun& run);

// The corner braces of every level.
void DesignCornerBraces(CalcRun& run);

}  // namespace dovrane
