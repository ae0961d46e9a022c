#pragma once

#include <QList>

namespace common {

// The change flags of a program's input areas (one per area, raised by the area's window and cleared by
// its Cancel when nothing was written) and two markers beside them: the file's schema was brought up to
// date at open, and calculation results were stored. Both markers ask to save at close but do not count
// as modified data.
class ChangeFlags
{
public:
    explicit ChangeFlags(int areaCount) : areas_(areaCount, false) {}

    int AreaCount() const { return int(areas_.size()); }
    // Areas are numbered from 0; a number outside the areas is ignored (reads false).
    void Set(int area, bool raised);
    bool IsSet(int area) const;

    bool SchemaUpgraded = false;
    bool ResultsSaved = false;

    // True when any area flag is raised (the markers do not count).
    bool IsDataModified() const;
    // True when any area flag or either marker is raised: the file differs from the one on disk.
    bool NeedsSave() const { return IsDataModified() || SchemaUpgraded || ResultsSaved; }
    // Clears every area flag and both markers.
    void ClearModifiedFlags();

    bool operator==(const ChangeFlags&) const = default;

private:
    QList<bool> areas_;
};

}  // namespace common
