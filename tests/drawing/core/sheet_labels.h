#pragma once

// The labels on leaders and the level marks of a drawn sheet, found in its lines as a reader finds them:
// an arrow's tip, the line from it to the shelf the label's texts stand on, and the ▽ with its level.
// Everything is in the stored coordinates of the part it belongs to.

#include "sheet_texts.h"

#include "drawing/core/plot_sub.h"

#include <QLineF>
#include <QRectF>
#include <QString>

#include <string>
#include <vector>

namespace drawing::testing {

// A label: the tips of its leaders (a second arrow joins the first at its foot), the lines of its leaders
// and shelf, and the texts standing on its shelf (the word without digits, the designation with them).
struct SheetLabel {
    int part = 0;
    std::vector<QPointF> tips;
    std::vector<QLineF> lines;
    QPointF foot;
    QString word;
    QString name;
    QRectF box;  // of its texts
    std::vector<QRectF> texts;
};

// The labels of the visible parts listed: a text standing on the shelf of an oblique arrowed line.
std::vector<SheetLabel> SheetLabels(const PlotSub& plot, const std::vector<int>& parts);

// A level mark: the point of its triangle on the level and the triangle's height (negative hanging below).
struct LevelMark {
    int part = 0;
    QPointF point;
    double height = 0;
    QRectF Box() const;
};

std::vector<LevelMark> LevelMarks(const PlotSub& plot, const std::vector<int>& parts);

// A member a label may point at: the label's word and designation (empty for a layer named by its word
// alone) and the area of the part (stored coordinates) where a leader ends on it.
struct SheetMember {
    int part = 0;
    QString word;
    QString name;
    QRectF area;
};

// What a reader would misread in the labels and levels of these parts: a leader that ends on no member of
// its word and designation (or of its word alone, where the label has none), two labels of one column read
// top to bottom in another order than their members (where one lies wholly above the other, or on it), two
// leaders that cross (one of them on a member), a shelf along a line of the part for a millimetre or more that
// is not its own member's or its own leader (another member's edge, a dimension line, another label's shelf), a
// leader across a level mark or through another text (one it ends at or touches is not struck), and in a part
// with level marks a level value that stands beside no ▽ (on its row, on either side of the mark) or a ▽ without
// its value. Labels of a word not in `members` are not judged.
std::vector<std::string> LabelFaults(const PlotSub& plot, const std::vector<int>& parts,
                                     const std::vector<SheetMember>& members, const char* (*partName)(int));

// Labels of a member printed on a line that runs along their texts (a member's outline, another label's
// shelf): each would read as that line's label. Lines across a label are not faults.
std::vector<std::string> LabelLineFaults(const PlotSub& plot, const std::vector<int>& parts,
                                         const std::vector<SheetMember>& members, const char* (*partName)(int));

// Labels over the dimensions of these parts: a label's texts or its shelf over a dimension value, or across or
// along a line of a dimension chain, read as part of that dimension (a shelf across a level chain reads as one
// more level, a value on a label's shelf as the label's). Every label is judged, whatever its member.
std::vector<std::string> LabelDimensionFaults(const PlotSub& plot, const std::vector<int>& parts,
                                              const char* (*partName)(int));

}  // namespace drawing::testing
