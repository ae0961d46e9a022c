#pragma once

#include "halvren/calc/calc_session.h"

namespace halvren {

// The closed frame of the oval shaft per unit pressure: fills BeamSpacing … MaxReactionAt.
void CalcOvalFrame(CalcSession& session);

}  // namespace halvren
