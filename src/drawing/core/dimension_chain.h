#pragma once

// The values of dimension chains on a sheet, by one fit rule for every chain of both drawing programs. A
// value is read as the bay of the nearest dimension line beside it, between the breaks around its middle,
// so it never leaves its own chain's band (from its dimension line to the next line further out):
// 1. A value that fits its bay stands where the view puts it, centred on its bay, or slid along the bay to
//    the nearest place where no text is in its way and no line runs through it.
// 2. Where values would overprint, a run of equal bays reads as one "n@value=total" centred over the run.
//    Unequal bays are never merged. Only texts merge: the callers draw every bay's lines as they are.
// 3. An end bay's value that does not fit stands past the chain's end on the line's extension, where the
//    view lets it; where the view keeps it in its bay, only where the band holds it nowhere else, before
//    overprinting, beside the line's extension on either side. A longer value elsewhere stands over its bay
//    with its middle inside the bay.
// 4. Where neighbours crowd, the value takes the band's next row over its bay (alternate values stagger),
//    where the view has left the band room for it (ChainText::rows; ChainValueRows tells a view how many
//    rows a chain needs, so that the chains further out step out).
// 5. Where lines cross every place of the band (another chain's extension lines), the value stands in its
//    bay where no text is in its way and the lines through it are broken around it; past the chain's end
//    only where no text leaves it a place in its bay.
// 6. Where none of this is clear (a 2 m bay at 1:1000 is 2 mm long), it stands where the view puts it.

#include "drawing/core/plot_sub.h"

#include <QString>

#include <vector>

namespace drawing {

// One bay of a dimension chain: from a to b along the chain (paper mm) and its value in mm, or the text the
// view writes for it instead (never merged with its neighbours).
struct ChainBay {
    double a = 0;
    double b = 0;
    double valueMm = 0;
    QString text = {};
};

// How a chain writes its values: text height and pitch, on a row (along x, the base line at y = at) or up a
// column (along y, angle 90, the base line at x = at), the step across the chain from one row of values
// to the next away from its dimension line (signed: positive above a row or right of a column), and the
// rows its band holds before the next line. A value by itself, beside no chain (rows 0), steps out as far
// as it still reads as its line's: up to two rows further out, then its line's other side. A value past the chain's
// end moves on outwards only as far as its dimension line goes on; a member's name written along the chain
// (label), read by its words rather than by the line beside it, by up to its length. A chain whose other side
// holds no other chain's values (otherSide) takes it for a value its band holds nowhere, before overprinting.
// Where the view's own extension lines cross the place just past the chain's end (the chains further out
// end there), an end bay's value may stand over them, broken around it (overLinesPastEnds). A view that steps out
// a value no place holds once its lines are all drawn (WriteSteppedOutValue) has it left unwritten (leaveStray).
struct ChainText {
    double size = 0;
    double pitch = 0;
    bool column = false;
    double at = 0;
    double away = 0;
    int rows = 0;
    bool label = false;
    bool otherSide = false;
    bool overLinesPastEnds = false;
    bool leaveStray = false;
};

// The length of a value along its base line.
double ValueLength(const PlotSub& plot, const QString& text, const ChainText& style);
// Whether a value fits a bay of this length with 0.5 mm to spare at each end.
bool ValueFits(const PlotSub& plot, const QString& text, const ChainText& style, double length);

// Where WriteSpanValue wrote a value: in its chain's band (or past the chain's end), beside the line's other side
// (ChainText::otherSide), or where the view puts it, no place being clear (nowhere, ChainText::leaveStray).
enum class SpanPlace { Band, OtherSide, View };

// The value of one bay from a to b: first and last mark the chain's end bays, whose values may stand
// outside the chain's end (before a, after b) when they do not fit, or without `outside` only where the band
// holds them nowhere else (then on either side of the line: for a column whose other side holds no other
// chain's values).
SpanPlace WriteSpanValue(PlotSub& plot, double a, double b, const QString& text, const ChainText& style, bool first,
                         bool last, bool outside = true);

// A value its band holds nowhere, stepped out past the band to a dimension line of its own over its bay from a to b,
// which the view's extension lines at the bay's ends cross there: at the first place out from the band, on rows up
// to the one at `farthest`, where the value (its middle inside the bay, so that it reads as the bay) stands free of
// the texts and is crossed by no line but those extension lines, broken around it, and its line keeps half a text
// height clear of the texts. A row clear of the band's lies between, so that the band's values still read as their
// own line's. False where no place is clear.
bool WriteSteppedOutValue(PlotSub& plot, double a, double b, const QString& text, const ChainText& style,
                          double farthest);

// A value that the view places itself at (x, y) with its alignment: there while it covers no text
// already written, else by the fit rule over its span from a to b; first and last mark the chain's end
// bays, whose values may stand outside the chain's end.
void WritePlacedValue(PlotSub& plot, double x, double y, int alignment, double a, double b, const QString& text,
                      const ChainText& style, bool first, bool last);

// The value of a span from y a down to b of a column of levels whose dimension line stands 1 right of
// style.at: left of the line, up the column at style.at; right of it where that would cover a text already
// written (the value above, a label); where both are taken, by the fit rule in the column's band, its rows
// further left (style.away < 0); where the band holds it nowhere, right of the line moved along it while its middle
// stays in the span.
void WriteLevelSpanValue(PlotSub& plot, double a, double b, const QString& text, const ChainText& style);

// The fewest rows of its band (up to style.rows) on which the values of a column's level spans (each span's
// text) stand as clear as they can, as ChainValueRows counts them: the view steps the chains further left out
// by the extra rows.
int LevelSpanRows(const PlotSub& plot, const std::vector<ChainBay>& spans, const ChainText& style);

// The values of a chain of bays, each formatted in whole mm where whole (FormatNumber with -1 decimals),
// runs of equal crowded bays as "n@value=total"; endsOutside lets the end bays' values stand outside.
void WriteChainValues(PlotSub& plot, const std::vector<ChainBay>& bays, const ChainText& style, bool endsOutside);

// The fewest rows of its band (up to style.rows) on which the chain's values stand as clear as they can:
// the fewest overprinting a text, then the fewest crossed by a line, with the view's lines that will cross
// the values' rows at these places along the chain; the line's other side (ChainText::otherSide) left aside. A view
// steps the chains further out by the extra rows. A caller done with its own copy of the plot moves it in. placed
// tells whether every value finds a place of its own on those rows (as ChainValuesPlaced).
int ChainValueRows(PlotSub plot, const std::vector<ChainBay>& bays, const ChainText& style, bool endsOutside,
                   const std::vector<double>& crossing = {}, bool* placed = nullptr);
// Whether every value of the chain finds a place of its own on the band's rows (none left where the view puts it,
// over another text), with the view's lines that will cross the rows.
bool ChainValuesPlaced(const PlotSub& plot, const std::vector<ChainBay>& bays, const ChainText& style, bool endsOutside,
                       const std::vector<double>& crossing = {});

// "n@value=total" for n equal bays of value mm.
QString RunText(int n, double valueMm);

}  // namespace drawing
