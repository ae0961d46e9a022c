#pragma once

// The member table of the braced-shaft sheet: its grid and its rows, apart from the drawing, so that
// the counts can be checked against what the plan draws.

#include "pelmarin/drawings/sheet.h"

#include <QString>

#include <vector>

namespace pelmarin {

// The grid in paper mm: row height, heading text size, column lines c1..c7 and the total height.
struct MemberTableGrid {
    double rowHeight = 0;
    double headingSize = 0;
    double c1 = 0, c2 = 0, c3 = 0, c4 = 0, c5 = 0, c6 = 0, c7 = 0;
    double height = 0;
    int wallRows = 0;
};

// One row of the table: count -1 when the row has none.
struct MemberTableRow {
    int stage = 0;  // 0 for the wall rows
    QString member;
    double length = 0;  // m
    int count = -1;
};

// A group of rows under one name; stageRows rows per stage (the wale takes two in the closed shaft).
struct MemberTableGroup {
    QString name;
    int stageRows = 1;
    std::vector<MemberTableRow> rows;
};

// The member groups per stage, in the table's order, then the wall rows (closed shaft only).
std::vector<MemberTableGroup> MemberTableGroups(const Sheet& sheet);
MemberTableGrid ComputeMemberTableGrid(const ShaftPlotParams& p, int wallRows, int groupRowsPerStage);

// Length (m, 3 decimals) of a corner strut of sizes sizeH and sizeV (m): the diagonal less the parts inside
// the member that sizeH runs along (depth depthH, mm) and the member that sizeV runs along (depthV) when the
// sizes are taken from the member centre lines (refPoint 1); the plain diagonal when they are taken from
// the inner faces (refPoint 2).
double CornerStrutLength(double sizeH, double sizeV, int refPoint, double depthH, double depthV);

}  // namespace pelmarin
