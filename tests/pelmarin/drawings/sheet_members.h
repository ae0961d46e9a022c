#pragma once

// What the judges of a Pelmarin sheet need to know of the project: the parts' names and the members its labels
// point at.

#include "../../drawing/core/sheet_labels.h"
#include "pelmarin/drawings/sheet.h"

#include <vector>

namespace pelmarin::testing {

const char* PartName(int part);

// The members the labels of the sections point at: every stage's wale and crossing strut across the
// section between the walls' outer faces, from the stage's level up and down by the larger of the
// members' sizes for each member of a pair and one more (a wale lowered below the other direction's), and
// the base layers.
std::vector<drawing::testing::SheetMember> SectionMembers(const Sheet& sheet);

// The members the labels of the plan, the deck plan and the deck in the sections point at, in each part's
// own coordinates: in the plan the bottom wall's sheet piles or lagging boards; in the deck plan the
// foundation strips under the end girders; in the sections the deck's plates (by each plate kind laid),
// girders, supports, end members, top connectors, angles and the supports' foundation layers.
std::vector<drawing::testing::SheetMember> PlanAndDeckMembers(const Sheet& sheet);

// All of them, in the stored coordinates of the parts as `drawn` shifted them (section B beside section A's labels).
std::vector<drawing::testing::SheetMember> DrawnMembers(const Sheet& sheet, const drawing::PlotSub& drawn);

}  // namespace pelmarin::testing
