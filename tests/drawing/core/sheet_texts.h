#pragma once

// The texts of a drawn sheet as a checking engineer reads them: where each stands, which of them
// overprint one another, and the values whose notation does not hold.

#include "drawing/core/plot_sub.h"

#include <QLineF>
#include <QRectF>
#include <QString>

#include <functional>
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

// Whether the text is a dimension value: a length ("1500", "2.5") or a run of bays ("7@500=3500").
bool IsDimensionValue(const QString& text);

// The drawn pieces of a part's dimension chains, in its stored coordinates: the lines along a row or up a
// column that make a chain with arrowheads at its breaks (extension lines and arrowheads are not among them).
std::vector<QLineF> ChainLines(const PlotSegment& s);

// One line for every pair of texts of one of these parts that overprint each other or run together (end to
// end on one line, less than the clear gap apart), and for every text of them whose notation is faulty, each
// naming the part by partName(id).
std::vector<std::string> TextFaults(const PlotSub& plot, const std::vector<int>& parts, const char* (*partName)(int));

// One line for every dimension value of these parts that reads as another length than its bay: read as an
// engineer reads it, the value belongs to the nearest dimension line beside it and parallel to it (a line
// with an arrow at an end; the lines that continue it make one chain) and to the bay between the breaks
// around its middle (the arrowheads where its bays end: another chain's extension lines may cross it), the
// end bay where it stands past the chain's end. Its bay times mmPerPaperMm(part) must give the value; for "n@value=total" the value or
// the total. A value with no chain beside it (within two text heights) is no chain's, a fault: the parts are
// views, where every number standing by itself is a dimension value (levels carry three decimals, labels
// their words). A value too long for its bay ever to stand in it reads as that bay over it or just beside
// its outside arrow.
std::vector<std::string> ValueFaults(const PlotSub& plot, const std::vector<int>& parts,
                                     const std::function<double(int)>& mmPerPaperMm, const char* (*partName)(int));

// A fault a corpus sheet is known to have still, named by its project and scale and by the text it starts
// with, or by the part it stands in (every fault of that part).
struct KnownFault {
    const char* project;
    int scale;
    const char* text;
    const char* part = nullptr;
};

// The known faults of a corpus: each sheet's faults that none of them names are new, and each that names
// none of the faults it was shown is no longer there.
class KnownFaults {
public:
    explicit KnownFaults(std::vector<KnownFault> known);
    // The sheet's faults that no known fault names, one indented line each; empty when there are none.
    std::string NewFaults(const std::vector<std::string>& faults, const std::string& project, int scale);
    // One line for each known fault that no sheet showed.
    std::string Unseen() const;

private:
    std::vector<KnownFault> known_;
    std::vector<bool> seen_;
};

}  // namespace drawing::testing
