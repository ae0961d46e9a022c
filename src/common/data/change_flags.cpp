/*
 * Raises, tests and clears flags by area index; an index outside the stored areas is ignored when
 * setting and reads as false, and clearing drops both markers too.
 */
#include "common/data/change_flags.h"

#include <algorithm>

namespace common {

void ChangeFlags::Set(int area, bool raised)
{
    if (area >= 0 && area < areas_.size()) {
        areas_[area] = raised;
    }
}

bool ChangeFlags::IsSet(int area) const
{
    return area >= 0 && area < areas_.size() && areas_[area];
}

bool ChangeFlags::IsDataModified() const
{
    return std::any_of(areas_.cbegin(), areas_.cend(), [](bool f) { return f; });
}

void ChangeFlags::ClearModifiedFlags()
{
    areas_.fill(false);
    SchemaUpgraded = false;
    ResultsSaved = false;
}

}  // namespace common
