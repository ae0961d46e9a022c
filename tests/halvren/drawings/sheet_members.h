#pragma once

// What the judges of a Halvren sheet need to know of the project: the parts' names and the members its labels
// point at.

#include "../../drawing/core/sheet_labels.h"
#include "halvren/data/records.h"
#include "halvren/drawings/sheet.h"

#include <vector>

namespace halvren::testing {

const char* PartName(int part);

// The members the labels of the sections point at, in each section's stored coordinates (each section at its
// segment's shift in plot): every level's wale and strut across the shaft, from its centre up and down by its depth (by both
// depths where two stand together), and the foundation's layers.
std::vector<drawing::testing::SheetMember> SectionMembers(const ShaftInputData& d, const SheetValues& v,
                                                          const drawing::PlotSub& plot);

// The members the labels of the deck, the plan and the deck plan point at, in each part's stored
// coordinates (each section at its segment's shift in plot): in the sections the deck's plates (by each plate kind laid), main
// girders, supports and the supports' foundations; in the plan the lining plate's ring; in the plan with the
// deck and in the deck plan the foundation strips under the girders or their supports.
std::vector<drawing::testing::SheetMember> PlanAndDeckMembers(const ShaftInputData& d, const SheetValues& v,
                                                              const drawing::DeckPlateSizes& plates,
                                                              const drawing::PlotSub& plot);

}  // namespace halvren::testing
