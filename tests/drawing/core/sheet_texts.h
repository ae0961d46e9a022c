#pragma once

// The texts of a drawn sheet as a checking engineer reads them: where each stands, which of them
// overprint one another, and the values whose notation does not hold.

#include "drawing/core/plot_sub.h"

#include <QRectF>
#include <QString>

#include <string>
#include <vector>

namespace drawing::testing {

// A text of the sheet with its part and the box it covers, in the part's own frame and on the sheet.
struct SheetText {
    int part = 0;
    QString text;
    double size = 0;
    double angle = 0;
    QRectF local;
    QRectF sheet;
};

// The visible, not blank texts of every visible part.
std::vector<SheetText> SheetTexts(const PlotSub& plot);

// The visible parts but the frame that the drawing area could hold, each by itself: where a part's stored
// place leaves it beyond the paper or over another part, the user moves it, and its texts read the same.
std::vector<int> PartsFittingPaper(const PlotSub& plot, const QRectF& area);

// What a reader would misread in a value: an "n@value" without its total, one whose bays do not add up
// to its total ("n@value+rest=total" holds n × value + rest = total), a count of 0, or a whole number
// written with ".0". Empty when the text reads right.
QString NotationFault(const QString& text);

// One line for every pair of texts of one of these parts that overprint each other or run together (end to
// end on one line, less than the clear gap apart), and for every text of them whose notation is faulty, each
// naming the part by partName(id).
std::vector<std::string> TextFaults(const PlotSub& plot, const std::vector<int>& parts, const char* (*partName)(int));

}  // namespace drawing::testing
