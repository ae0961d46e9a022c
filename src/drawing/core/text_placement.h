#pragma once

// Where a text stands on a sheet: the box it covers as GPMoji places it, and whether a place is still
// clear of the texts a part has already written. A view keeps its own placement where it fits and
// moves a text only where it would cover another.

#include "drawing/core/plot_sub.h"

#include <QLineF>
#include <QRectF>
#include <QString>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace drawing {

// The box a text covers (drawing mm, the caller's coordinates): its cells along the base line and its
// height, turned by the angle, after the alignment code has moved it, as GPMoji places it.
QRectF TextBox(const PlotSub& plot, double x, double y, const QString& text, double size, double angle, double pitch,
               int alignment);
// The box of a recorded text, in its segment's stored coordinates.
QRectF TextBox(const PlotSegment& segment, const PlotPrimitive& text);
// A text measured once for the many places a search tries it at: At(x, y) is the TextBox there.
struct MeasuredText {
    double length = 0;
    double size = 0;
    double angle = 0;
    int alignment = 0;
    QRectF At(double x, double y) const;
};
MeasuredText MeasureText(const PlotSub& plot, const QString& text, double size, double angle, double pitch,
                         int alignment);

// Whether a text at this angle reads up or down its column rather than along its row.
bool Upright(double angle);

// One text of a label written along a base line: its height and pitch, and the gap before it.
struct LabelPart {
    QString text;
    double size = 0;
    double pitch = 0;
    double gap = 0;
};
// A designation in a label (written by DrawLabelText) after a gap.
LabelPart Designation(const QString& text, double size, double gap);
// The boxes of a label's texts written one after the other on the base line y from x = 0, as TextBox
// measures them (empty texts take no room and no gap). Each box reaches back over the gap before it, so
// that no line runs between the texts of one label; the last box's right edge is the label's length.
std::vector<QRectF> LabelBoxes(const PlotSub& plot, double y, const std::vector<LabelPart>& parts);

// Boxes that share more than a hairline; boxes that merely touch do not hide each other.
bool BoxesOverlap(const QRectF& a, const QRectF& b);

// Two texts end to end on one line read as one unless this part of the smaller text's height stands clear
// between them: half a character.
constexpr double kClearGapHeights = 0.5;
// Whether two texts (boxes, heights, angles) read as one: their boxes overlap, or they run the same way on
// one line, sharing more than half the smaller height across it, less than the clear gap apart. Texts
// stacked across their reading direction only need not overlap.
bool TextsRunTogether(const QRectF& a, double sizeA, double angleA, const QRectF& b, double sizeB, double angleB);

// A line strikes a text where it runs through the text's box shrunk by this margin (mm): the text's own
// base line, its underline and the strokes around it may touch the box without striking it.
constexpr double kStrikeMargin = 0.1;
// The part of a text's box (the caller's coordinates) that a line may not cross.
QRectF StruckPart(const QRectF& box);

// Whether a line the current segment holds strikes a text with this box (the caller's coordinates).
bool LineCrossesText(const PlotSub& plot, const QRectF& box);
// Whether a line other than this layer's lines across a text written at this angle (the extension lines a value
// over them is broken around) strikes a text with this box (the caller's coordinates).
bool OtherLineCrossesText(const PlotSub& plot, const QRectF& box, double angle, int layer);
// Whether a line of this layer not across a text written at this angle (another chain's dimension line, which no
// value breaks) strikes a text with this box (the caller's coordinates).
bool LayerLineAlongText(const PlotSub& plot, const QRectF& box, double angle, int layer);
// Whether a line (the caller's coordinates) would strike a text the current segment holds.
bool LineStrikesText(const PlotSub& plot, const QLineF& line);
// The x extent of the part of a line between y0 and y1, when it is longer than a hairline.
std::optional<std::pair<double, double>> StretchInBand(const QLineF& line, double y0, double y1);
// The part of a line inside a box is longer than a hairline.
bool LineCrossesBox(const QLineF& line, const QRectF& box);

// Whether a text with this box (the caller's coordinates), written at this angle, is clear of every text
// the current segment holds: it runs together with none (TextsRunTogether), its height taken across the box.
bool TextPlaceFree(const PlotSub& plot, const QRectF& box, double angle);
// Whether a text with this box (the caller's coordinates), written at this angle, is clear of the texts of
// the current segment and no line of it strikes the text.
bool TextPlaceClear(const PlotSub& plot, const QRectF& box, double angle);

// The texts and lines of the current segment that may meet a text written at this angle anywhere inside an area
// (the caller's coordinates), gathered once: for a box inside the area Free answers as TextPlaceFree and Struck as
// LineCrossesText do, so that a search trying many places along a stretch asks the sheet once.
class PlacesNear {
public:
    PlacesNear(const PlotSub& plot, const QRectF& area, double angle);
    bool Free(const QRectF& box) const;
    bool Struck(const QRectF& box) const;

private:
    struct NearText {
        QRectF box;
        double size = 0;
        double angle = 0;
    };
    double angle_ = 0;
    // The current segment's shift: the texts and lines are kept as it stores them.
    QPointF shift_;
    std::vector<NearText> texts_;
    std::vector<QLineF> lines_;
};

// The start nearest to x of a run of texts whose boxes are `pieces` when it starts at 0 (x shifted, y
// the caller's), such that no piece covers a barrier (areas a text may not cover, such as a wall) or a
// text of the current segment and no line of it strikes a piece: x itself when that is clear, else a
// start just past a text, a barrier or a line, only at or after x for a positive direction, at or before
// it for a negative one; nothing when no such start is clear. The pieces keep the clear gap from the texts
// on their line (TextsRunTogether), and with a text gap that far at least from the texts along their band.
std::optional<double> NearestClearStart(const PlotSub& plot, double x, const std::vector<QRectF>& pieces,
                                        const std::vector<QRectF>& barriers, int direction = 0, double textGap = 0);
// Whether that run is clear where it starts at x, as NearestClearStart judges a start: asked of the sheet only near
// the run, for a search that takes a run only where it stands.
bool StartClear(const PlotSub& plot, double x, const std::vector<QRectF>& pieces, const std::vector<QRectF>& barriers,
                double textGap = 0);

// The shift nearest to 0 between lowest <= 0 and highest >= 0, in steps (the positive one first of two
// alike), at which holds(shift): the one search by which texts move on until they stand clear.
std::optional<double> NearestShift(double lowest, double highest, double step,
                                   const std::function<bool(double)>& holds);

// The shift nearest to 0 (NearestShift) at which each of the boxes that boxesAt(shift) gives, written along
// a row, is free of the texts of the current segment (TextPlaceFree) and, where given, fits(shift) holds: a
// crowded label moves along its leader until it stands free.
std::optional<double> NearestFreeShift(const PlotSub& plot, const std::function<std::vector<QRectF>(double)>& boxesAt,
                                       double lowest, double highest, double step = 0.5,
                                       const std::function<bool(double)>& fits = {});

// A label that may stand on either side of its member: the side (own, else -own) and the shift along its
// leader (NearestFreeShift) at which boxesAt(side, shift) stand free and fits(side, shift) holds where given;
// its own side unshifted where neither side has such a place.
struct SideShift {
    int side = 1;
    double shift = 0;
    bool found = true;
};
SideShift NearestFreeSideShift(const PlotSub& plot,
                               const std::function<std::vector<QRectF>(int side, double shift)>& boxesAt, int own,
                               double lowest, double highest,
                               const std::function<bool(int side, double shift)>& fits = {});

}  // namespace drawing
