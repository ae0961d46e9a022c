#pragma once

#include <algorithm>
#include <array>

namespace common {

// The change flags of a program's input areas (one per area, raised by the area's window and cleared by
// its Cancel when nothing was written) and two markers beside them: the file's schema was brought up to
// date at open, and calculation results were stored. Both markers ask to save at close but do not count
// as modified data. Areas are numbered from 0 by the program's own enumeration.
template <int AreaCount>
class ChangeFlags {
public:
    static constexpr int kAreaCount = AreaCount;

    // The flag of an area; a number outside the areas throws std::out_of_range.
    bool& operator[](int area) { return areas_.at(static_cast<std::size_t>(area)); }
    bool operator[](int area) const { return areas_.at(static_cast<std::size_t>(area)); }

    bool SchemaUpgraded = false;
    bool ResultsSaved = false;

    // True when any area flag is raised (the markers do not count).
    bool IsDataModified() const
    {
        return std::any_of(areas_.cbegin(), areas_.cend(), [](bool f) { return f; });
    }
    // True when any area flag or either marker is raised: the file differs from the one on disk.
    bool NeedsSave() const { return IsDataModified() || SchemaUpgraded || ResultsSaved; }
    // Clears every area flag and both markers.
    void ClearModifiedFlags() { *this = ChangeFlags{}; }

    bool operator==(const ChangeFlags&) const = default;

private:
    std::array<bool, AreaCount> areas_{};
};

}  // namespace common
