#pragma once

// The Halvren projects of the sweep: circles and ovals of 2 to 12 m, 5 to 30 m deep, braced at one to nine
// levels 0.8 to 3 m apart (ovals) or not at all (circles), with up to eight plate zones of changing thickness,
// most with one to five reinforcement rings, two to seven vertical beams, a deck or none.

#include "../../drawing/sweep/sweep_project.h"

namespace halvren::testing {

// The scales each sheet is drawn at.
inline constexpr int kSweepScales[] = {50, 100, 200};

// How many projects the sweep draws: the count scales its time (a new count needs UPDATE_GOLDEN=1).
inline constexpr int kSweepProjects = 160;

// The project of this number, the same on every run: a valid project as a user enters it, but now and then one
// the program's checks refuse, which the sweep leaves out.
drawing::testing::SweepProject SweepProjectOf(int id);

}  // namespace halvren::testing
