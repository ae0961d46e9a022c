#pragma once

// The Pelmarin projects of the sweep: closed shafts and continuous trenches of sheet piles or soldier piles, 2 to
// 40 m, braced at one to seven levels 1 to 3 m apart by struts mostly 1 to 3 m apart, with corner struts or none,
// and shafts up to 18 m under a deck on channel or H-section supports.

#include "../../drawing/sweep/sweep_project.h"

namespace pelmarin::testing {

// The scales each sheet is drawn at beside its stored one.
inline constexpr int kSweepScales[] = {200, 300};

// How many projects the sweep draws: the count scales its time (a new count needs UPDATE_GOLDEN=1).
inline constexpr int kSweepProjects = 240;

// The project of this number, the same on every run: a valid project as a user enters it, but now and then one
// the program's checks refuse, which the sweep leaves out.
drawing::testing::SweepProject SweepProjectOf(int id);

}  // namespace pelmarin::testing
