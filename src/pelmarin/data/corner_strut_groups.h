#pragma once

// The corner-strut kinds a record has, as the checks, the input forms and the drawing read them.

#include "pelmarin/data/records.h"

namespace pelmarin {

// Which corner-strut kinds exist (1 end, 2 vertical-strut or plain, 3 horizontal-strut); with placement,
// which of them are also used and placed somewhere.
BoundedArray<bool, 1, 3> GetBeamGroupsPresent(const ShaftDrawingData& record, const PublishedValues& values,
                                              bool withPlacement);

}  // namespace pelmarin
