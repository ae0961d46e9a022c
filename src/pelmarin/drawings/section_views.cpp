#include "drawing/core/label_stack.h"
#include "drawing/core/text_placement.h"
#include "pelmarin/drawings/deck.h"
#include "pelmarin/drawings/designations.h"
#include "pelmarin/drawings/section_views.h"
#include "pelmarin/drawings/symbols.h"

#include "platform/vb/numbers.h"

#include <QtMath>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace pelmarin {

using drawing::DrawDimensionLine;
using drawing::FormatNumber;

namespace {

// A stage's wale at its level: the sizes on paper, its count and its designation with the count; and how far the
// stage's members reach up and down from the level. Where the section labels the stage's strut across it, that
// strut's designation with the count and the larger of its sizes.
struct StageWale {
    double y = 0;
    double H = 0;
    double B = 0;
    bool twin = false;
    QString name;
    double reach = 0;
    QString strut;
    double strutWidest = 0;
};

StageWale WaleOf(const Sheet& sheet, int section, int stage)
{
    const ShaftPlotParams& p = sheet.p;
    StageWale w;
    drawing::SectionSizes s;
    w.name = FormatSectionName(sheet.Wale(stage), true, &s);
    w.y = -p.StageDepths[static_cast<std::size_t>(stage - 1)] * p.MmPerMetre;
    w.H = w.name.isEmpty() ? 0 : s.H * p.ScaleFactor;
    w.B = w.name.isEmpty() ? 0 : s.B * p.ScaleFactor;
    w.twin = s.count >= 2;
    const double b = s.B * p.ScaleFactor;
    w.reach = b * (p.BothDirections ? (w.twin ? 2 : 1) : 0) + b / 2;
    const bool shaft = p.IsShaft();
    if (section == 1 ? p.VStrutCount > 0 : shaft ? p.HStrutCount > 0 : p.StrutSpacing > 0) {
        drawing::SectionSizes t;
        w.strut = FormatSectionName(section == 2 && shaft ? sheet.HStrut(stage) : sheet.VStrut(stage), true, &t);
        w.strutWidest = std::max(t.H, t.B);
    }
    return w;
}

// The wall's label moved down the wall until its area stays under `below`, where given.
SectionWallLabel WallLabelUnder(SectionWallLabel label, std::optional<double> below)
{
    if (below && label.area.bottom() > *below) {
        const double down = label.area.bottom() - *below;
        label.y -= down;
        label.area.translate(0, -down);
    }
    return label;
}

// What both sections share, in the section's own frame.
struct SectionGeometry {
    int section = 1;
    double k = 0;     // paper mm per m
    double span = 0;  // S'
    double depth = 0;
    double top = 0;  // T'
    double ph = 0;
    double xo1 = 0, xo2 = 0;
    double xd1 = 0, xd2 = 0;
    double tp = 0;
    bool deck = false;
    SectionFrame frame;
    std::vector<double> struts;  // P: 0, every crossing strut, S'
    // What the labels of the stages may not cover: the walls, the ground and the dimensions drawn later.
    std::vector<QRectF> labelBarriers;
    // The wall's label at its own place.
    SectionWallLabel wallLabel;
    // The deck foundation's width dimension, drawn after the labels.
    std::optional<DeckWidthPlaces> width;
    // The deck's end layer's value beside the wall, where it has one: the column of levels' labels asks for it at
    // every try.
    std::optional<ThicknessEndValuePlaces> endValue;
    // Each stage's, named once for every try of the section.
    std::vector<StageWale> wales;
    // Where each stage's members run across the shaft, a wale's width high: section A's at the level, B's the stage's
    // reach lower.
    std::vector<QRectF> levelMembers;
    // The excavation's bottom and the base layers' tops.
    std::vector<double> baseLevels;
    // The arrow under the base stone's thickness below the excavation bottom, left of the first wall: drawn after the
    // labels, it is kept clear of them. None under concrete, whose label has its own row just below the arrow.
    std::optional<QRectF> baseArrow;
};

SectionGeometry SectionBasics(const Sheet& sheet, int section)
{
    const ShaftPlotParams& p = sheet.p;
    SectionGeometry g;
    g.section = section;
    g.k = p.MmPerMetre;
    g.span = (section == 1 ? p.Length : p.Width) * g.k;
    g.depth = p.Depth * g.k;
    g.top = p.TopSpace * g.k;
    g.ph = p.PileHeightPaper;
    g.frame = SectionFrameOf(sheet, g.span);
    g.xo1 = -2 * g.ph;
    g.xo2 = g.span + 2 * g.ph;
    g.deck = section == 1 ? p.DeckSupportType != 0 : p.DeckOn;
    if (p.DeckOn) {
        g.xd1 = -(section == 1 ? p.DeckShiftH : p.DeckShiftV) * g.k;
        g.xd2 = g.xd1 + (section == 1 ? p.DeckSizeH : p.DeckSizeV) * g.k;
        g.tp = sheet.catalogue.deckPlates.Get(1).thickness * g.k;
    } else {
        g.xd1 = g.xo1;
        g.xd2 = g.xo2;
    }
    const std::vector<double>& spans = section == 1 ? p.VSpans : p.HSpans;
    const int count = section == 1 ? p.VStrutCount : p.HStrutCount;
    g.struts.push_back(0);
    if (p.IsShaft()) {
        for (int i = 0; i < count && i < static_cast<int>(spans.size()); ++i)
            g.struts.push_back(g.struts.back() + spans[static_cast<std::size_t>(i)] * g.k);
    }
    g.struts.push_back(g.span);
    g.labelBarriers = SectionTextBarriers(sheet, g.frame);
    g.wallLabel = SectionWallLabelPlace(sheet, g.ph, SectionPileLength(sheet), g.frame);
    for (const QRectF& b : DeckDimensionBarriers(sheet, section, g.xo1, g.xo2, g.xd1, g.xd2, g.top, g.tp, g.frame))
        g.labelBarriers.push_back(b);
    g.endValue = DeckThicknessEndValuePlaces(sheet, section, g.xo1, g.xo2, g.xd1, g.xd2, g.top, g.tp, g.frame);
    if (g.endValue)
        g.labelBarriers.push_back(g.endValue->band);
    g.width = DeckWidthDimensionPlaces(sheet, section, g.xo1, g.xo2, g.xd1, g.xd2, g.top, g.tp, g.frame);
    if (g.width)
        g.labelBarriers.push_back(g.width->area);
    for (int i = 1; i <= p.StageCount && i <= static_cast<int>(p.StageDepths.size()); ++i) {
        const StageWale& w = g.wales.emplace_back(WaleOf(sheet, section, i));
        const double middle = section == 1 ? w.y : w.y - w.reach + 0.5 * w.B;
        g.levelMembers.emplace_back(QPointF(g.frame.innerLeft, middle - 0.5 * w.B),
                                    QPointF(g.frame.innerRight, middle + 0.5 * w.B));
    }
    return g;
}

// Where the members of the levels other than the one whose reach holds `member` run across the shaft (a label within
// its own level's reach stands in its member's room).
std::vector<QRectF> OtherLevelsMembers(const SectionGeometry& g, double member)
{
    std::vector<QRectF> areas;
    for (std::size_t i = 0; i < g.wales.size(); ++i)
        if (std::fabs(member - g.wales[i].y) > g.wales[i].reach)
            areas.push_back(g.levelMembers[i]);
    return areas;
}

// The zigzags of a cut wall's two break lines reach this far above the upper one and below the lower one.
constexpr double kBreakAmplitude = 2;
constexpr double kBreakReach = kBreakAmplitude * 1.3;

// The level lines at the walls' lower ends (a cut wall's two break lines with its pieces' ends along them, else
// its toe), each as one line, and how high the ends are drawn.
struct WallEnds {
    std::vector<QLineF> lines;
    double top = 0;
};

WallEnds WallEndsOf(const SectionFrame& f, double ph)
{
    WallEnds ends;
    for (const double x : {f.wallLeft, f.wallRight}) {
        if (f.IsCut()) {
            ends.lines.emplace_back(x - 2 * ph, f.cut, x + 2 * ph, f.cut);
            ends.lines.emplace_back(x - 2 * ph, f.cut - 1, x + 2 * ph, f.cut - 1);
        } else {
            ends.lines.emplace_back(x - ph, f.toe, x + ph, f.toe);
        }
    }
    ends.top = f.IsCut() ? f.cut + kBreakReach : f.toe;
    return ends;
}

// A shelf this near a level line and along it this far reads as that line.
constexpr double kShelfSlack = 0.3;
constexpr double kShelfAlong = 1;

// A shelf kept off a level line stands this far above it.
constexpr double kShelfAbove = 1;

bool ShelfAlong(const QLineF& shelf, const QLineF& line)
{
    const double overlap = std::min(std::max(shelf.x1(), shelf.x2()), std::max(line.x1(), line.x2())) -
                           std::max(std::min(shelf.x1(), shelf.x2()), std::min(line.x1(), line.x2()));
    return std::fabs(shelf.y1() - line.y1()) <= kShelfSlack && overlap >= kShelfAlong;
}

// The wall at x: its centre line, the upper piece down to the toe or the cut, and for a cut wall the
// lower piece between break lines (with soldier piles the lagging boards too).
void DrawSectionWall(const Sheet& sheet, const SectionGeometry& g, double x, bool first)
{
    const ShaftPlotParams& p = sheet.p;
    const ShaftDrawingData& d = sheet.d;
    drawing::PlotSub& plot = sheet.plot;
    const SectionFrame& f = g.frame;
    const bool cut = f.IsCut();
    plot.SetPenStyle(drawing::kStyleCentre);
    plot.ClipStat(0);
    sheet.Line(x, -g.top, x, f.toe - 2);
    plot.ClipStat(1);
    plot.SetPenStyle(drawing::kStyleSolid);
    plot.SetPenNmb(2);
    const double upper = -g.top - (cut ? f.cut : f.toe);
    if (p.IsSheetPile())
        drawing::DrawRectSymbol(plot, x, -g.top, upper, 2 * g.ph, cut ? 21 : 1, 270);
    else
        DrawMemberOutline(plot, x, -g.top, upper, 2, cut ? 200 : 0, d.OY, 270, p.ScaleFactor);
    if (cut) {
        const double lower = f.cut - f.toe - 1;
        if (p.IsSheetPile())
            drawing::DrawRectSymbol(plot, x, f.cut - 1, lower, 2 * g.ph, 11, 270);
        else
            DrawMemberOutline(plot, x, f.cut - 1, lower, 2, 100, d.OY, 270, p.ScaleFactor);
        DrawBreakLine(plot, x, f.cut, 4 * g.ph, g.ph, kBreakAmplitude, 0, 0.3, 0.7);
        DrawBreakLine(plot, x, f.cut - 1, 4 * g.ph, g.ph, kBreakAmplitude, 0, -0.3, 1.3);
        if (!p.IsSheetPile() && d.YkYtB > 0) {
            drawing::SectionSizes pile;
            FormatSectionName(d.OY, false, &pile);
            const double t = std::max(pile.Tf * p.ScaleFactor, 1.7);
            const double thick = d.YkYtT * p.ScaleFactor;
            const double board = d.YkYtB * p.ScaleFactor;
            const int boards = LaggingBoardCount(p.Depth, p.TopSpace, d.YkYtB);
            const double xb = first ? -t - thick / 2 - 0.3 : g.span + t + thick / 2 + 0.3;
            for (int i = 0; i < boards; ++i)
                drawing::DrawRectSymbol(plot, xb, -g.top - i * board, board, std::max(thick, 0.8), 1, 270);
        }
    }
    plot.SetPenNmb(1);
}

// Ground line, ground faces, ground symbols and the GL level mark.
void DrawSectionGround(const Sheet& sheet, const SectionGeometry& g)
{
    const ShaftPlotParams& p = sheet.p;
    drawing::PlotSub& plot = sheet.plot;
    plot.ClipStat(0);
    plot.SetPenNmb(2);
    sheet.Line(g.xo2 + (g.deck ? 60 : 55), 0, g.deck ? g.xd2 : g.xo2, 0);
    sheet.Line(g.deck ? g.xd1 : g.xo1, 0, g.xo1 - 75, 0);
    plot.SetPenNmb(1);
    if (g.top > 0 && !g.deck) {
        sheet.Line(g.xo2, 0, g.xo2, -g.top);
        sheet.Line(g.xo1, 0, g.xo1, -g.top);
    }
    drawing::DrawGroundSymbol(plot, g.xo1 - 70, 0);
    drawing::DrawGroundSymbol(plot, g.xo2 + (g.deck ? 35 : 30), 0);
    if (p.GLHeight != kNoGroundLevel) {
        plot.SetLayer(2);
        drawing::DrawTriangleMark(plot, g.xo1 - 65, 0, 2.5);
        const QString text = p.DimStyle == 2 ? QStringLiteral("GL") : FormatNumber(p.GLHeight, 3);
        sheet.Text(g.xo1 - 62, 0.5, text, p.TextSize4, 0, p.TextPitch4, 0);
        plot.SetLayer(1);
    }
}

// Excavation bottom, base stone and base concrete; returns the top of the concrete (yc).
struct BaseLayers {
    double ts = 0;
    double tc = 0;
    double yc = 0;
};

BaseLayers DrawSectionBase(const Sheet& sheet, const SectionGeometry& g)
{
    const ShaftPlotParams& p = sheet.p;
    const ShaftDrawingData& d = sheet.d;
    drawing::PlotSub& plot = sheet.plot;
    const double S = g.span;
    BaseLayers b;
    plot.SetPenNmb(2);
    sheet.Line(0, -g.depth, S, -g.depth);
    plot.SetPenNmb(1);
    drawing::DrawGroundSymbol(plot, 0.2 * S, -g.depth);
    if (p.BaseStoneT != 0) {
        b.ts = std::fabs(p.BaseStoneT) * g.k;
        const double ys = -g.depth + b.ts;
        const double size = p.BaseStoneT < 0 ? -b.ts : b.ts;
        plot.SetPenNmb(2);
        sheet.Line(0, ys, S, ys);
        plot.SetPenNmb(1);
        const int ne = std::clamp(static_cast<int>(platform::Int(S / b.ts / 3)), 1, 4);
        for (int i = 1; i <= ne; ++i)
            drawing::DrawHatchPattern(plot, (i - 1) * b.ts, ys, size, d.KsIsKd);
        const int nm = std::clamp(static_cast<int>(platform::Int((S - 2 * ne * b.ts) / b.ts / 3)) * 2, 2, 6);
        if (S > (4 * ne + nm) * b.ts) {
            for (int i = 1; i <= nm; ++i)
                drawing::DrawHatchPattern(plot, S / 2 + (i - nm / 2 - 1) * b.ts, ys, size, d.KsIsKd);
        }
        for (int i = 1; i <= ne; ++i)
            drawing::DrawHatchPattern(plot, S - (ne - i + 1) * b.ts, ys, size, d.KsIsKd);
    }
    b.yc = -g.depth + b.ts;
    if (std::fabs(p.BaseConcreteT) > 0.0001) {
        b.tc = std::fabs(p.BaseConcreteT) * g.k;
        b.yc += b.tc;
        plot.SetPenNmb(2);
        sheet.Line(0, b.yc, S, b.yc);
        plot.SetPenNmb(1);
        const int marks = static_cast<int>(platform::Int(S * 0.1 - 0.001));
        for (int i = 1; i <= marks; ++i)
            drawing::DrawDoubleSlash(plot, 10.0 * i - 5, b.yc, b.tc);
    }
    return b;
}

// The base layers' thickness dimensions stand this far left of the first wall's outer face, their arrows this long.
constexpr double kBaseColumn = 34;
constexpr double kBaseArrow = 8;

// How far a crowded label fans from its own rise, in steps of a quarter of a row.
constexpr double kFanStep = 0.875;
constexpr int kFanSteps = 32;

// A leader label of a section: the word in text size 3 (with its pitch) and, behind it, the designation
// in text size 4 ("*" written "×"), on the run of a leader from (x, y).
struct SectionLabel {
    QString word;
    double wordPitch = 0;
    QString name;
    double slope = 75;
    // The label's own leader: the rises it may take (its own first), the side its run goes to (1 right,
    // -1 left), the run's length and where the texts start from the foot of the leader (after it on the
    // right, before it on the left).
    std::vector<double> rises;
    int side = 1;
    double run = 0;
    double lead = 1;
    // A second arrow at this point, its line drawn to the foot of the leader: the texts keep clear of it.
    std::optional<QPointF> joins;
    // The places further along the member (a stage's other struts) the leader may start from instead, in
    // turn, where the label finds no clear place from its own.
    std::vector<double> otherStarts{};
    // The view's stack of labels, in which the label keeps its member's order (the member's level and how
    // far it reaches up and down from it).
    drawing::LabelStack* stack = nullptr;
    double member = 0;
    double reach = 0;
    // The row of a label drawn after it (its stage's strut label) that a fanned label leaves free.
    std::optional<QRectF> saved{};
    // Where a fanned label's texts stand: inside the shaft, clear of the ground line (none: it does not fan).
    QRectF inside{};
    // The other levels' members across the shaft: texts on their lines read as theirs, drawn later or not.
    std::vector<QRectF> members{};
    // Level lines its shelf would read as (a wall's lower end): it keeps off them.
    std::vector<QLineF> shelfOff{};
    // For a label led down, the arrow under the base stone beside its rows: it keeps off it, and where only the arrow
    // refuses a row of its own, its texts stand just below the arrow's end instead.
    std::optional<QRectF> arrow{};
};

// Draws the label where its own leader puts it unless its texts would cover a wall, the ground or a text
// already written: then at the first other rise where they are clear, else with the leader turned to
// the other side, else slid on along the row (its own side first) to the nearest clear place a gap away
// from the texts on that row, the run drawn on under them; where none of these is clear, the same from each
// of the member's other places in turn. Whether its texts stand clear of the other levels' members.
bool DrawSectionLabel(const Sheet& sheet, const std::vector<QRectF>& barriers, double ownX, double y,
                      const SectionLabel& l)
{
    double x = ownX;
    const ShaftPlotParams& p = sheet.p;
    constexpr double kNameGap = 1;
    const double s3 = p.TextSize3;
    const double s4 = p.TextSize4;
    // The word's box and the designation's with the gap before it, when the word starts at 0 on the base
    // line 0: no line runs between them.
    const std::vector<QRectF> boxes =
        drawing::LabelBoxes(sheet.plot, 0, {{l.word, s3, l.wordPitch, 0}, drawing::Designation(l.name, s4, kNameGap)});
    const double wordLength = boxes.front().width();
    const double length = boxes.back().right();
    const double tangent = std::tan(qDegreesToRadians(l.slope));
    const auto along = [&](double rise) { return std::fabs(rise) > 0.0001 ? std::fabs(rise) / tangent : 0; };
    // Where the texts start when the run goes to this side.
    const auto natural = [&](double rise, int side) {
        const double foot = x + side * along(rise);
        if (side == l.side)
            return side > 0 ? foot + l.lead : foot - l.lead;
        return side > 0 ? foot + 1 : foot - 1 - length;
    };
    // The label's boxes when the word starts at 0 on the row of this rise.
    const auto pieces = [&](double rise) {
        std::vector<QRectF> moved;
        moved.reserve(boxes.size());
        for (const QRectF& box : boxes)
            moved.push_back(box.translated(0, y + rise + 0.5));
        return moved;
    };
    const auto footOf = [&](double rise, int side) { return QPointF(x + side * along(rise), y + rise); };
    // The texts keep clear of the barriers and of the second arrow's line across their row: where they start
    // slid along the row (its side onwards), else only where they stand.
    const auto clearStart = [&](double rise, int side, bool slid) -> std::optional<double> {
        std::vector<QRectF> keepOff = barriers;
        if (l.joins) {
            const double yr = y + rise + 0.5;
            const auto stretch = drawing::StretchInBand(QLineF(*l.joins, footOf(rise, side)),
                                                        yr + drawing::kStrikeMargin, yr + s3 - drawing::kStrikeMargin);
            if (stretch)
                keepOff.push_back(UprightLineBarrier(stretch->first, yr, yr + s3) |
                                  UprightLineBarrier(stretch->second, yr, yr + s3));
        }
        if (slid)
            return drawing::NearestClearStart(sheet.plot, natural(rise, side), pieces(rise), keepOff, side,
                                              kSectionLabelGap);
        if (drawing::StartClear(sheet.plot, natural(rise, side), pieces(rise), keepOff))
            return natural(rise, side);
        return std::nullopt;
    };
    // The label with its texts starting at `at`: its leader, the second arrow's line and the run under the
    // texts.
    const auto labelAt = [&](double rise, int side, double at) {
        const QPointF foot = footOf(rise, side);
        const double end = side > 0 ? std::max(at + length + 1, foot.x() + l.run) : std::min(at - 1, foot.x() - l.run);
        drawing::LabelStack::Label label{l.member, drawing::LeaderPath(QPointF(x, y), foot, end), {}, l.reach};
        if (l.joins)
            label.leader.emplace_back(*l.joins, foot);
        label.texts.reserve(boxes.size());
        for (const QRectF& piece : pieces(rise))
            label.texts.push_back(piece.translated(at, 0));
        return label;
    };
    // Its lines strike no text already written.
    const auto linesClear = [&](const drawing::LabelStack::Label& label) {
        return std::none_of(label.leader.begin(), label.leader.end(),
                            [&](const QLineF& line) { return drawing::LineStrikesText(sheet.plot, line); }) &&
               std::none_of(l.shelfOff.begin(), l.shelfOff.end(),
                            [&](const QLineF& line) { return ShelfAlong(label.leader[1], line); });
    };
    // It keeps its member's order among the view's labels and stands in its member's room.
    bool ordered = l.stack != nullptr;
    const auto keepsOrder = [&](const drawing::LabelStack::Label& label) {
        return !ordered || (l.stack->Fits(label) && (l.reach == 0 || l.stack->InRoom(label)));
    };
    double rise = l.rises.front();
    int side = l.side;
    double start = natural(rise, side);
    // Kept in order, a label crowded out of its own rises fans out over its member's room, nearest its own
    // rise first, each with its own leader.
    std::vector<double> fanned;
    for (int k = 1; k <= kFanSteps; ++k)
        for (const double d : {-k * kFanStep, k * kFanStep})
            fanned.push_back(l.rises.front() + d);
    bool fanning = false;
    const auto offArrow = [&](const drawing::LabelStack::Label& label) {
        return !l.arrow || (std::none_of(label.leader.begin(), label.leader.end(),
                                         [&](const QLineF& line) { return drawing::LineCrossesBox(line, *l.arrow); }) &&
                            std::none_of(label.texts.begin(), label.texts.end(),
                                         [&](const QRectF& t) { return drawing::BoxesOverlap(t, *l.arrow); }));
    };
    // Whether a row was refused by the arrow alone.
    bool arrowOnly = false;
    // At the first of these rises where the texts are clear as they stand; slid, at the first unless another
    // slides them clearly less.
    const auto take = [&](const std::vector<double>& rises, int s, bool slid) {
        bool found = false;
        for (double r : rises) {
            // A fanned label stands where it is (not slid): its room and the saved row rule most rises out before the
            // sheet is asked.
            if (fanning) {
                const double at = natural(r, s);
                if (std::any_of(boxes.begin(), boxes.end(), [&](const QRectF& box) {
                        const QRectF t = box.translated(0, y + r + 0.5).translated(at, 0);
                        return (l.saved && drawing::BoxesOverlap(t, *l.saved)) || !l.inside.contains(t);
                    }))
                    continue;
            }
            // Unslid, it stands at its natural start: the order, read from the labels' places alone, rules most rises out
            // before the sheet is asked. Slid, it keeps no order.
            if (!slid && !keepsOrder(labelAt(r, s, natural(r, s))))
                continue;
            const std::optional<double> c = clearStart(r, s, slid);
            if (!c || !linesClear(labelAt(r, s, *c)))
                continue;
            // Only a place in order keeps off the arrow: out of order, the label reads wrongly wherever it stands.
            if (ordered && !offArrow(labelAt(r, s, *c))) {
                arrowOnly = true;
                continue;
            }
            if (!found || std::fabs(*c - natural(r, s)) < std::fabs(start - natural(rise, side)) - 2) {
                rise = r;
                side = s;
                start = *c;
                found = true;
            }
            if (!slid)
                break;
        }
        return found;
    };
    // Slid along its row, a label keeps no order: only where no place keeps it.
    const auto takeAny = [&] {
        return take(l.rises, l.side, false) || take(l.rises, -l.side, false) ||
               (!ordered && (take(l.rises, l.side, true) || take(l.rises, -l.side, true)));
    };
    // From its own place, else from the member's other places in turn.
    const auto takeFromAny = [&] {
        x = ownX;
        bool taken = takeAny();
        for (auto other = l.otherStarts.begin(); !taken && other != l.otherStarts.end(); ++other) {
            x = *other;
            taken = takeAny();
        }
        return taken;
    };
    const auto onMembers = [&](const drawing::LabelStack::Label& label) {
        return std::any_of(label.texts.begin(), label.texts.end(), [&](const QRectF& t) {
            return std::any_of(l.members.begin(), l.members.end(),
                               [&](const QRectF& m) { return drawing::BoxesOverlap(t, m); });
        });
    };
    bool found = takeFromAny();
    // Refused a row of its own by the arrow alone, it keeps its order just below the arrow's end.
    if (!found && arrowOnly) {
        constexpr double kArrowGap = 1;
        double textsTop = -std::numeric_limits<double>::infinity();
        for (const QRectF& box : boxes)
            textsTop = std::max({textsTop, box.top(), box.bottom()});
        const std::vector<double> below{l.arrow->top() - kArrowGap - textsTop - 0.5 - y};
        x = ownX;
        found = take(below, l.side, false) || take(below, -l.side, false);
    }
    if (!found && ordered) {
        x = ownX;
        fanning = true;
        found = take(fanned, l.side, false) || take(fanned, -l.side, false);
        fanning = false;
    }
    // Where no place keeps the order, the label at least stands clear of the texts and walls.
    if (!found && ordered) {
        ordered = false;
        found = takeFromAny();
    }
    if (!found) {
        x = ownX;
        rise = l.rises.front();
        side = l.side;
        start = natural(rise, side);
    }
    const drawing::LabelStack::Label placed = labelAt(rise, side, start);
    if (l.stack)
        l.stack->Add(placed);
    // The run of the other side reaches 1 beyond the texts, as the label's own does.
    const double run = side == l.side ? l.run : length + 2;
    const double extra = std::fabs(start - natural(rise, side));
    const double turn = side > 0 ? (rise < 0 ? -180 : 0) : (rise < 0 ? 180 : -360);
    drawing::DrawLeaderLine(sheet.plot, x, y, std::fabs(rise), run + extra, turn, l.slope);
    const double yr = y + rise + 0.5;
    sheet.Text(start, yr, l.word, s3, 0, l.wordPitch, 0);
    if (!l.name.isEmpty())
        drawing::DrawLabelText(sheet.plot, start + wordLength + kNameGap, yr, l.name, 0, s4, 0);
    if (l.joins) {
        const QPointF foot = footOf(rise, side);
        DrawDimensionLine(sheet.plot, l.joins->x(), l.joins->y(), foot.x(), foot.y(), 2);
    }
    return !onMembers(placed);
}

// A member label: the group word and the designation on a leader to the right, 1 after its foot.
// Its member stands at the level `member`, reaching `reach` up and down from it. Whether its texts stand clear of
// the other levels' members.
bool MemberLabel(const Sheet& sheet, const SectionGeometry& g, drawing::LabelStack& stack, double member, double reach,
                 double x, double y, const std::vector<double>& rises, double slope, const QString& word,
                 const QString& name, std::optional<QPointF> joins = std::nullopt,
                 const std::vector<double>& otherStarts = {}, std::optional<QRectF> saved = std::nullopt,
                 const QRectF& inside = {})
{
    const ShaftPlotParams& p = sheet.p;
    const double run = name.size() * 0.8 * p.TextSize4 + word.size() * p.TextSize3 + 3;
    const std::vector<QRectF> members = OtherLevelsMembers(g, member);
    // A shelf on another level's member or a base layer's line reads as underlining it: in section A a row there
    // stands just above it, where that is on none. Section B's labels keep their rows: moved, a crowded B takes its own
    // places where its column read better.
    std::vector<double> levels;
    if (g.section == 1) {
        levels = g.baseLevels;
        for (const QRectF& m : members) {
            levels.push_back(m.top());
            levels.push_back(m.bottom());
        }
    }
    const auto onLevel = [&](double row) {
        return std::find_if(levels.begin(), levels.end(),
                            [&](double level) { return std::fabs(row - level) <= kShelfSlack; });
    };
    std::vector<double> clearRises = rises;
    for (double& rise : clearRises) {
        const auto on = onLevel(y + rise);
        if (on != levels.end() && onLevel(*on + kShelfAbove) == levels.end())
            rise = *on + kShelfAbove - y;
    }
    SectionLabel label{word,  0,           name,   slope,  clearRises, 1,     run,    1,
                       joins, otherStarts, &stack, member, reach,      saved, inside, members};
    if (g.baseArrow && std::all_of(rises.begin(), rises.end(), [](double r) { return r < 0; }))
        label.arrow = g.baseArrow;
    return DrawSectionLabel(sheet, g.labelBarriers, x, y, label);
}

// The rises a wale label tries: its own, then nearer the wale (no nearer than `nearest` for a label
// above it) and further away.
std::vector<double> WaleRises(double rise, double nearest)
{
    if (rise < 0)
        return {rise, rise - 3.5};
    return {rise, std::max(rise - 3.5, nearest), rise + 3.5};
}

// Where the strut label of a stage at the level y starts its leader below the wale and how far it drops.
std::pair<double, double> StrutLeader(double y, double waleB, bool doubleWale)
{
    return {doubleWale ? y - 0.7 * waleB : y - 0.2 * waleB,
            doubleWale ? waleB + 5 - 0.2 * waleB : 0.5 * waleB + 7 - 0.2 * waleB};
}

// The crossing strut's label of a stage at x: below the wale, lower still where that row is taken; from
// the stage's next struts (otherStarts) where no place is clear from x. Whether it stands clear of the other
// levels' members.
bool StrutLabel(const Sheet& sheet, const SectionGeometry& g, drawing::LabelStack& stack, double x, double y,
                double waleB, bool doubleWale, const QString& name, const std::vector<double>& otherStarts = {})
{
    if (name.isEmpty())
        return true;
    const auto [start, drop] = StrutLeader(y, waleB, doubleWale);
    return MemberLabel(sheet, g, stack, y, 0.5 * waleB, x, start, {-drop, -drop - 3.5, -drop - 7}, 75,
                       QStringLiteral("切梁"), name, std::nullopt, otherStarts);
}

using drawing::LevelLabel;

// The labels of a section's fanned column, and two arrangements with each wale's leader starting on its wale beside
// its stage's strut nearest the second wall instead of at the wall: where levels crowd and the rows fall below
// their members, a strut's leader from that strut then crosses no wale's leader of the next level. Just past the
// strut, the wale's leader falls past neither the strut nor its leader's tip; just before it, only where the strut
// stands near the second wall. Past the struts is taken only where the first arrangement's leaders cross, before
// them only where it finds no rows for all labels, and either only where `mayMove` allows it.
struct FannedLevels {
    std::vector<LevelLabel> labels;
    std::vector<LevelLabel> pastStruts;
    std::vector<LevelLabel> beforeStruts;
    bool mayMove = true;
    bool moved = false;
};

// Where a wale's leader may start beside its stage's strut, on the wale clear of the strut: past it, where the
// wale runs on there before the second wall, and before it, where the strut stands near the second wall.
struct BesideStrut {
    std::optional<QPointF> past;
    std::optional<QPointF> before;
};

// The places beside the strut at x for a wale's leader at the height y; `wall` is the second wall.
BesideStrut BesideStrutOf(const Sheet& sheet, double x, double wall, double y, const StageWale& w)
{
    constexpr double kNearWall = 30;
    constexpr double kBeforeWall = 2;
    if (w.strut.isEmpty())
        return {};
    const double clear = 0.5 * w.strutWidest * sheet.p.ScaleFactor + 1;
    BesideStrut beside;
    if (x + clear < wall - kBeforeWall)
        beside.past = QPointF(x + clear, y);
    if (wall - x <= kNearWall)
        beside.before = QPointF(x - clear, y);
    return beside;
}

// The wale's label of a stage for the fanned column, its leader from `tip`, or from beside the strut in the other
// arrangements.
void FanWaleLabel(FannedLevels& fanned, const LevelLabel& label, const BesideStrut& beside)
{
    fanned.labels.push_back(label);
    fanned.pastStruts.push_back(label);
    fanned.beforeStruts.push_back(label);
    if (beside.past)
        fanned.pastStruts.back().tip = *beside.past;
    if (beside.before)
        fanned.beforeStruts.back().tip = *beside.before;
}

// The crossing strut's label of a stage at x for the fanned column, its leader from where its own starts.
void FanStrutLabel(FannedLevels& fanned, double x, double y, double waleB, bool doubleWale, const QString& name)
{
    if (name.isEmpty())
        return;
    const auto [start, drop] = StrutLeader(y, waleB, doubleWale);
    fanned.labels.push_back({QStringLiteral("切梁"), name, QPointF(x, start), y, 0.5 * waleB, start - drop});
    fanned.pastStruts.push_back(fanned.labels.back());
    fanned.beforeStruts.push_back(fanned.labels.back());
}

// How far before the wale at the second wall a strut seen along its length has its fanned label's leader start.
constexpr double kFannedStrutFromWale = 2;

// The struts after the first of the strut positions P (the walls at either end).
std::vector<double> NextStruts(const std::vector<double>& positions)
{
    return positions.size() > 3 ? std::vector<double>(positions.begin() + 2, positions.end() - 1)
                                : std::vector<double>{};
}

// Where the strut label of a stage at x starts its text on its row.
double StrutLabelTextStart(double x, const StageWale& w)
{
    const double drop = w.twin ? w.B + 5 - 0.2 * w.B : 0.5 * w.B + 7 - 0.2 * w.B;
    return x + drop / std::tan(qDegreesToRadians(75.0)) + 1;
}

// The row the strut label of a stage at x takes as its own, where it names a strut.
std::optional<QRectF> StrutLabelRow(const Sheet& sheet, double x, double y, const StageWale& w)
{
    const QString& name = w.strut;
    if (name.isEmpty())
        return std::nullopt;
    const double start = w.twin ? y - 0.7 * w.B : y - 0.2 * w.B;
    const double drop = w.twin ? w.B + 5 - 0.2 * w.B : 0.5 * w.B + 7 - 0.2 * w.B;
    const double width = name.size() * 0.8 * sheet.p.TextSize4 + 2 * sheet.p.TextSize3 + 3;
    return QRectF(StrutLabelTextStart(x, w), start - drop + 0.5, width, sheet.p.TextSize4);
}

// Where a fanned label of a section stands: between the walls, below the ground line's row.
QRectF FanRoom(const Sheet& sheet, const SectionGeometry& g)
{
    return QRectF(QPointF(g.frame.innerLeft, g.frame.bottom), QPointF(g.frame.innerRight, -sheet.p.TextSize3))
        .normalized();
}

// Whether a wale label led from (xl, yl) down to the row yr would run into the label of the first strut
// at x (its text with a gap of one text height).
bool WaleLabelReachesStrutLabel(const Sheet& sheet, double xl, double yl, double yr, double slope, double run, double x,
                                const StageWale& w)
{
    if (w.strut.isEmpty())
        return false;
    const double o = std::fabs(yr - yl) / std::tan(qDegreesToRadians(slope)) + 1;
    return xl + o + run + sheet.p.TextSize3 > StrutLabelTextStart(x, w);
}

// How the fanned column came out: whether it holds the deck support's label, and where the wall's label gave
// way to it, the height the wall's label stays under or whether the column holds it.
struct LevelColumnDrawn {
    bool support = false;
    std::optional<double> wallLabelBelow;
    bool wallLabelInColumn = false;
};

// The parts after the stages: the deck (its support labelled already where the column holds it), the dimensions, the
// wall label (where the column does not hold it, under the height it gave way to) and the title.
void FinishSection(const Sheet& sheet, const SectionGeometry& g, const BaseLayers& base, drawing::LabelStack& stack,
                   const QString& title, bool fanned, const LevelColumnDrawn& column)
{
    const ShaftPlotParams& p = sheet.p;
    drawing::PlotSub& plot = sheet.plot;
    plot.SetLayer(1);
    DrawSectionDeck(sheet, g.section, g.xo1, g.xo2, g.xd1, g.xd2, g.top, g.tp, g.frame, column.support);
    plot.SetLayer(2);
    const double value = (g.section == 1 ? p.Length : p.Width) * 1000 + 2 * p.PileHeightMm;
    DrawSectionOverallDimension(sheet, g.frame.wallLeft, g.frame.wallRight, value);
    DrawSectionDepthDimensions(sheet, g.xo1, g.xd1, g.frame, g.top);
    const double labelX = g.xo1 + 0.8 * (g.xo2 - g.xo1);
    DrawSectionBaseLevels(sheet, g.xo1, g.frame, base.tc, base.ts, base.yc, base.tc > 0 ? labelX : 0,
                          base.ts > 0 ? labelX : 0, &stack, fanned, column.wallLabelBelow);
    if (!column.wallLabelInColumn)
        DrawSectionWallLabel(sheet, g.ph, SectionPileLength(sheet), g.frame, column.wallLabelBelow);
    const double xc = (g.frame.wallLeft + g.frame.wallRight) / 2;
    sheet.ViewTitle(xc, 65, 30, -26, title, p.TextSize1, 2.5, true, true);
}

// How far section B stands right of its place, so that the texts section A wrote right of its second wall (its
// labels' column) keep a label's gap from B's depth dimensions and stand over none of B's walls: none where they do
// already. Past texts over its walls only where the member table, standing right of B, leaves room for B's second wall.
double SectionBShift(const Sheet& sheet)
{
    const drawing::PlotSegment* a = std::as_const(sheet.plot).FindSegment(4);
    if (a == nullptr || !a->IsVisible())
        return 0;
    const ShaftPlotParams& p = sheet.p;
    const double aRight = a->OriginX + a->ShiftX + p.Length * p.MmPerMetre + 2 * p.PileHeightPaper;
    const SectionFrame b = SectionFrameOf(sheet, p.Width * p.MmPerMetre);
    const QPointF bPlace(sheet.positions[5].XOgn, sheet.positions[5].YOgn);
    const QRectF depth = SectionDepthDimensionsPlace(sheet, b).translated(bPlace);
    const double bRight = bPlace.x() + b.wallRight + p.PileHeightPaper;
    std::vector<QRectF> beside;
    for (const drawing::PlotPrimitive& prim : a->Prims) {
        if (prim.Kind != drawing::kPrimText)
            continue;
        const QRectF t = drawing::TextBox(*a, prim).translated(a->OriginX, a->OriginY);
        if (t.left() >= aRight && t.top() < depth.bottom() && t.bottom() > depth.top())
            beside.push_back(t);
    }
    std::sort(beside.begin(), beside.end(), [](const QRectF& l, const QRectF& r) { return l.left() < r.left(); });
    // Past the texts that stand left of `reach`: moved past one text, B may reach the next.
    const auto past = [&](double reach) {
        double shift = 0;
        for (const QRectF& t : beside) {
            if (t.left() >= reach + shift)
                break;
            shift = std::max(shift, t.right() + kSectionLabelGap - depth.left());
        }
        return shift;
    };
    const double clearOfWalls = past(bRight);
    const double table = sheet.positions[7].XOgn;
    if (sheet.PartVisible(7) && table >= bRight && bRight + clearOfWalls > table)
        return past(depth.right());
    return clearOfWalls;
}

// Everything up to the stages; the segment is open afterwards with clip mode 0.
SectionGeometry StartSection(const Sheet& sheet, int section, BaseLayers& base)
{
    drawing::PlotSub& plot = sheet.plot;
    sheet.AddPartSegment(section == 1 ? 4 : 5, section == 1 ? 0 : SectionBShift(sheet), 0);
    sheet.ResetAttributes();
    plot.ClipSet(drawing::kClipClear, 0);
    SectionGeometry g = SectionBasics(sheet, section);
    if (sheet.p.DeckOn && !GirdersCross(sheet, section)) {
        const double hg = MemberDepth(sheet.d.FkSG, sheet.p.ScaleFactor);
        plot.ClipSet(drawing::kClipDefine, drawing::kClipNextFree, g.xd1, -g.tp, g.xd2, 0);
        plot.ClipSet(drawing::kClipDefine, drawing::kClipNextFree, g.xd1, -g.tp - hg, g.xd2, -g.tp);
    }
    plot.SetLayer(1);
    DrawSectionWall(sheet, g, g.frame.wallLeft, true);
    DrawSectionWall(sheet, g, g.frame.wallRight, false);
    DrawSectionGround(sheet, g);
    base = DrawSectionBase(sheet, g);
    g.baseLevels = {-g.depth, base.yc - base.tc, base.yc};
    if (base.ts > 0 && base.tc <= 0)
        g.baseArrow = UprightLineBarrier(g.xo1 - kBaseColumn, g.frame.bottom, g.frame.bottom - kBaseArrow);
    return g;
}

// The stack of a section's labels: clear of the ground level's mark, of the base layers' marks with their
// values and of the depth dimensions, which are drawn after the labels.
drawing::LabelStack SectionLabelStack(const Sheet& sheet, const SectionGeometry& g, const BaseLayers& base)
{
    const ShaftPlotParams& p = sheet.p;
    drawing::LabelStack stack;
    for (const StageWale& w : g.wales)
        stack.Member(w.y, w.reach);
    const auto keep = [&](double x, double y, double height, double textY, const QString& text) {
        const QRectF mark(QPointF(x - 1.25, std::min(y, y + height)), QPointF(x + 1.25, std::max(y, y + height)));
        stack.Keep(mark | drawing::TextBox(sheet.plot, x + 3, textY, text, p.TextSize4, 0, p.TextPitch4, 0));
    };
    if (p.GLHeight != kNoGroundLevel)
        keep(g.xo1 - 65, 0, 2.5, 0.5, p.DimStyle == 2 ? QStringLiteral("GL") : FormatNumber(p.GLHeight, 3));
    stack.Keep(SectionDepthDimensionsPlace(sheet, g.frame));
    for (const BaseLevel& l : BaseLevels(sheet, g.frame, base.tc, base.ts, base.yc))
        keep(g.xo1 - 21, l.y, l.height, l.textY, l.text);
    return stack;
}

// The column stands this far right of the outer face of the second wall.
constexpr double kColumnGap = 2;
// Or as far on as it must to hold its labels clear of the deck's dimensions beside the wall.
constexpr double kColumnFarther = 40;
// A fanned leader rises or falls at least this steeply (degrees), so that it never reads as a shelf.
constexpr double kColumnSteepest = 16;

// The gap between a level label's word and its designation.
constexpr double kLevelNameGap = 1;

// The labels for the column: their texts right of the foot, on a shelf reaching 1 past them.
std::vector<drawing::ColumnLabel> LevelColumnLabels(const Sheet& sheet, const std::vector<LevelLabel>& levels)
{
    const ShaftPlotParams& p = sheet.p;
    std::vector<drawing::ColumnLabel> column;
    for (const LevelLabel& l : levels) {
        std::vector<QRectF> texts = drawing::LabelBoxes(
            sheet.plot, 0.5, {{l.word, p.TextSize3, 0, 0}, drawing::Designation(l.name, p.TextSize4, kLevelNameGap)});
        for (QRectF& t : texts)
            t.translate(1, 0);
        const double shelf = texts.back().right() + 1;
        column.push_back({l.tip, l.member, l.reach, texts, shelf, l.row, {}});
    }
    return column;
}

// The wall's label as one of the column's: its leader from the wall where the label stands on its own, its designation
// on the shelf and its length under it.
drawing::ColumnLabel WallColumnLabel(const Sheet& sheet, const SectionGeometry& g)
{
    const ShaftPlotParams& p = sheet.p;
    const SectionWallLabel& wall = g.wallLabel;
    const std::vector<QRectF> texts{
        drawing::TextBox(sheet.plot, 1, 0.5, wall.name, p.TextSize3, 0, 0, 0),
        drawing::TextBox(sheet.plot, 1 + wall.nameWidth / 2, -0.5, wall.length, p.TextSize4, 0, p.TextPitch4, 21)};
    const QPointF tip(wall.x, wall.y);
    return {tip, tip.y(), 0, texts, wall.nameWidth + 2, tip.y(), {}};
}

// The paper's lower edge in the coordinates of the part being drawn: no label's row stands below it.
double PaperBottom(const drawing::PlotSub& plot)
{
    return -plot.Segment(plot.GpCurrentSegment()).OriginY;
}

// Whether a column label's texts stand clear of the texts written and its leader strikes none.
bool ColumnLabelFree(const drawing::PlotSub& plot, const drawing::LabelStack::Label& label)
{
    return std::all_of(label.texts.begin(), label.texts.end(),
                       [&](const QRectF& t) { return drawing::TextPlaceFree(plot, t, 0); }) &&
           std::none_of(label.leader.begin(), label.leader.end(),
                        [&](const QLineF& line) { return drawing::LineStrikesText(plot, line); });
}

// Whether a column's labels read top to bottom in the order of their leaders' tips (within `slack`) and no two of
// their leaders cross.
bool ColumnReadsInOrder(const drawing::ColumnPlaces& places, double slack)
{
    const std::vector<drawing::LabelStack::Label>& labels = places.labels;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const QLineF& a = labels[i].leader.front();
        for (std::size_t j = i + 1; j < labels.size(); ++j) {
            const QLineF& b = labels[j].leader.front();
            if (a.intersects(b, nullptr) == QLineF::BoundedIntersection && a.p1() != b.p1())
                return false;
            const bool aAbove = a.y2() > b.y2();
            const double tipDrop = aAbove ? b.y1() - a.y1() : a.y1() - b.y1();
            if (tipDrop > slack)
                return false;
        }
    }
    return true;
}

// Whether none of a column's leaders and shelves crosses one of the places.
bool LeadersClearOf(const drawing::ColumnPlaces& places, const std::vector<QRectF>& areas)
{
    return std::none_of(places.labels.begin(), places.labels.end(), [&](const drawing::LabelStack::Label& l) {
        return std::any_of(l.leader.begin(), l.leader.end(), [&](const QLineF& line) {
            return std::any_of(areas.begin(), areas.end(),
                               [&](const QRectF& b) { return drawing::LineCrossesBox(line, b); });
        });
    });
}

// A column reads in the order of its leaders' tips within this much.
constexpr double kTipSlack = 1;

// Whether the column's labels, in order top to bottom a pitch apart and none more than `drop` below where it stands,
// can lead from their tips to its edge clear of the area: a leader that crosses it passes under its lower left corner
// instead. Asked of the geometry alone, so that a column that cannot keep off the area is never searched for.
bool MayPassUnder(const drawing::ColumnPlaces& places, const QRectF& area, double pitch, double drop)
{
    std::vector<QLineF> leaders;
    for (const drawing::LabelStack::Label& l : places.labels)
        leaders.push_back(l.leader.front());
    std::sort(leaders.begin(), leaders.end(), [](const QLineF& a, const QLineF& b) { return a.y2() > b.y2(); });
    double above = std::numeric_limits<double>::infinity();
    for (const QLineF& leader : leaders) {
        QLineF moved(leader.p1(), QPointF(leader.x2(), std::min(leader.y2(), above - pitch)));
        if (drawing::LineCrossesBox(moved, area)) {
            if (moved.x1() >= area.left())
                return false;
            const double slope = (area.top() - moved.y1()) / (area.left() - moved.x1());
            moved.setP2(QPointF(moved.x2(), std::min(moved.y2(), moved.y1() + (moved.x2() - moved.x1()) * slope)));
        }
        if (moved.y2() < leader.y2() - drop)
            return false;
        above = moved.y2();
    }
    return true;
}

// How a column keeps clear of the wall's label: its texts keep off the label at its own place (and with the deck
// support's label, its leaders too), the label gives way below the column, or it stands in the column, last.
enum class WallLabelPlace { TextsClear, GivesWay, InColumn };

// The levels' labels of a crowded section in one column right of it, in their members' order, each on its own
// leader from its member, clear of the walls, the ground and the texts written.
// Where the labels stand, or found false where no rows on the paper hold them.
drawing::ColumnPlaces PlaceLevelColumn(const Sheet& sheet, const SectionGeometry& g, drawing::LabelStack& stack,
                                       const std::vector<LevelLabel>& levels, bool deckSupport,
                                       WallLabelPlace wallLabelPlace = WallLabelPlace::TextsClear,
                                       const std::vector<QRectF>& leadersOff = {})
{
    const ShaftPlotParams& p = sheet.p;
    drawing::PlotSub& plot = sheet.plot;
    // The deck's dimensions, drawn later, keep their texts clear of the leaders too; with the deck support's label
    // at the column's top, also the place an end layer's value takes past the thickness column's end.
    std::vector<QRectF> deck =
        DeckDimensionBarriers(sheet, g.section, g.xo1, g.xo2, g.xd1, g.xd2, g.top, g.tp, g.frame);
    deck.insert(deck.end(), leadersOff.begin(), leadersOff.end());
    std::vector<QRectF> barriers = g.labelBarriers;
    // Texts on the deck's members beyond the wall would read as theirs, and the deck's labels lead down to them.
    constexpr double kUnderMembers = 0.5;
    if (const auto members = DeckMembersBesideWall(sheet, g.section, g.xo1, g.xo2, g.xd1, g.xd2, g.top, g.tp, g.frame))
        barriers.push_back(members->adjusted(0, -kUnderMembers, 0, 0));
    const QRectF wallLabel = g.wallLabel.area;
    if (wallLabelPlace != WallLabelPlace::TextsClear)
        std::erase(barriers, wallLabel);
    if (deckSupport) {
        if (g.endValue) {
            deck.push_back(g.endValue->pastEnd);
            barriers.push_back(g.endValue->pastEnd);
        }
        // Pushed down by the support's label, the column's leaders keep off the wall's label.
        if (wallLabelPlace == WallLabelPlace::TextsClear)
            deck.push_back(wallLabel);
    } else if (g.endValue) {
        // The levels' labels alone keep the rows their members give them: pushed off the end layer's band, their
        // leaders cross.
        std::erase(barriers, g.endValue->band);
    }
    std::vector<drawing::ColumnLabel> column = LevelColumnLabels(sheet, levels);
    if (wallLabelPlace == WallLabelPlace::InColumn)
        column.push_back(WallColumnLabel(sheet, g));
    const auto free = [&](const drawing::LabelStack::Label& label) { return ColumnLabelFree(plot, label); };
    const double pitch = std::max(p.TextSize3, p.TextSize4) + 0.5;
    // A column kept off places (the width's value) from beside the struts searches its edges past them and the deck's
    // dimensions: at an edge nearer, its leaders pass through them.
    double edge = g.xo2 + kColumnGap;
    if (!leadersOff.empty())
        for (const QRectF& b : deck)
            edge = std::max(edge, b.right() + kColumnGap);
    // The texts stand right of the nearest edge: an area wholly left of them keeps off none, and the search would ask
    // it at every row. A hundredth of a millimetre spares the sums' rounding.
    double textsLeft = std::numeric_limits<double>::infinity();
    for (const drawing::ColumnLabel& c : column)
        for (const QRectF& t : c.texts)
            textsLeft = std::min({textsLeft, t.left(), t.right()});
    std::erase_if(barriers, [&](const QRectF& b) { return std::max(b.left(), b.right()) < edge + textsLeft - 0.01; });
    // A column with the deck support's label is of use only where it finds every row: the support takes its own
    // otherwise. Kept off places, it already stands past the deck's dimensions: where the first edge there finds no
    // rows for it, farther edges seldom do, and the levels' column is placed without it.
    const std::size_t held = stack.Count();
    const double farther = deckSupport && !leadersOff.empty() ? 0 : kColumnFarther;
    drawing::ColumnPlaces places = drawing::PlaceColumn(
        stack, column, edge, farther, 1, pitch, -3 - 0.5, kColumnSteepest, 200, free,
        -std::numeric_limits<double>::infinity(), {}, {.foundOnly = deckSupport}, {barriers, deck});
    // A row below the paper's lower edge holds no label: the caller finds the column another place.
    const double paperBottom = PaperBottom(plot);
    const auto onPaper = [&](const drawing::ColumnPlaces& placed) {
        return std::none_of(placed.labels.begin(), placed.labels.end(),
                            [&](const drawing::LabelStack::Label& l) { return l.leader.front().y2() < paperBottom; });
    };
    places.found = places.found && onPaper(places);
    // The deck's width value, written after the column, finds no place by its line where the leaders cross every
    // place it tries first: they keep off the first of those they can, the column at its edge, in order, each label at
    // most three rows below where it stood. The geometry rules out a place before any search for it.
    const std::optional<DeckWidthPlaces>& width = g.width;
    if (!width || !leadersOff.empty() || !places.found ||
        std::any_of(width->tries.begin(), width->tries.end(),
                    [&](const QRectF& value) { return LeadersClearOf(places, {value}); }))
        return places;
    const double drop = 3 * pitch;
    const double stoodEdge = places.labels.front().leader.front().x2();
    // A shelf at the line's height where the line reaches the edge would read as the line run on.
    const QLineF& line = width->line;
    if (line.x2() > stoodEdge - 1)
        deck.emplace_back(QPointF(stoodEdge - 1, line.y1() - 0.05), QPointF(stoodEdge + 1, line.y1() + 0.05));
    const auto near = [&](const drawing::ColumnPlaces& kept) {
        return std::equal(kept.labels.begin(), kept.labels.end(), places.labels.begin(), places.labels.end(),
                          [&](const drawing::LabelStack::Label& a, const drawing::LabelStack::Label& b) {
                              return a.leader.front().y2() >= b.leader.front().y2() - drop;
                          });
    };
    for (const QRectF& value : width->tries) {
        const QRectF off = value.adjusted(-1, -1, 1, 1);
        if (!MayPassUnder(places, off, pitch, drop))
            continue;
        stack.TakeBack(held);
        deck.push_back(off);
        drawing::ColumnPlaces kept =
            drawing::PlaceColumn(stack, column, stoodEdge, 0, 1, pitch, -3 - 0.5, kColumnSteepest, 200, free,
                                 -std::numeric_limits<double>::infinity(), {}, {.foundOnly = true}, {barriers, deck});
        deck.pop_back();
        if (kept.found && onPaper(kept) && near(kept) && ColumnReadsInOrder(kept, kTipSlack))
            return kept;
        stack.TakeBack(held);
        for (const drawing::LabelStack::Label& l : places.labels)
            stack.Add(l);
    }
    return places;
}

// A column label's leader as placed, on to the end of its shelf.
void DrawColumnLeader(drawing::PlotSub& plot, const QLineF& leader, double shelf)
{
    const double rise = leader.dy();
    drawing::DrawLeaderLine(plot, leader.x1(), leader.y1(), std::fabs(rise), shelf, drawing::LeaderTurn(1, rise),
                            qRadiansToDegrees(std::atan2(std::fabs(rise), leader.dx())));
}

void DrawLevelColumn(const Sheet& sheet, const std::vector<LevelLabel>& levels, const drawing::ColumnPlaces& places)
{
    const ShaftPlotParams& p = sheet.p;
    drawing::PlotSub& plot = sheet.plot;
    const std::vector<drawing::ColumnLabel> column = LevelColumnLabels(sheet, levels);
    plot.SetLayer(2);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const QLineF leader = places.labels[i].leader.front();
        DrawColumnLeader(plot, leader, column[i].shelf);
        const double x = leader.x2() + 1;
        const double yr = leader.y2() + 0.5;
        sheet.Text(x, yr, levels[i].word, p.TextSize3, 0, 0, 0);
        drawing::DrawLabelText(plot, x + column[i].texts.front().width() + kLevelNameGap, yr, levels[i].name, 0,
                               p.TextSize4, 0);
    }
    plot.SetLayer(1);
}

// The wall's label where the column holds it: its leader, its designation on the shelf and its length under it.
void DrawWallColumnLabel(const Sheet& sheet, const SectionGeometry& g, const drawing::LabelStack::Label& label)
{
    const ShaftPlotParams& p = sheet.p;
    const SectionWallLabel& wall = g.wallLabel;
    const QLineF leader = label.leader.front();
    DrawColumnLeader(sheet.plot, leader, wall.nameWidth + 2);
    const double x = leader.x2() + 1;
    sheet.Text(x, leader.y2() + 0.5, wall.name, p.TextSize3, 0, 0, 0);
    sheet.Text(x + wall.nameWidth / 2, leader.y2() - 0.5, wall.length, p.TextSize4, 0, p.TextPitch4, 21);
}

// Whether the wall's label stays clear of the column's texts and leaders.
bool WallLabelClearOfColumn(const SectionWallLabel& wall, const drawing::ColumnPlaces& places)
{
    return std::none_of(places.labels.begin(), places.labels.end(), [&](const drawing::LabelStack::Label& l) {
        return std::any_of(l.texts.begin(), l.texts.end(),
                           [&](const QRectF& t) { return drawing::BoxesOverlap(t, wall.area); }) ||
               std::any_of(l.leader.begin(), l.leader.end(),
                           [&](const QLineF& line) { return drawing::LineCrossesBox(line, wall.area); });
    });
}

// The height the wall's label stays under at its nearest place down the wall, above its toe, clear of the column and
// of the texts written; none where it finds no place there.
std::optional<double> WallLabelBelowColumn(const Sheet& sheet, const SectionGeometry& g,
                                           const drawing::ColumnPlaces& places)
{
    const double step = 0.5;
    const double start = g.wallLabel.area.bottom();
    for (double below = start;; below -= step) {
        const SectionWallLabel wall = WallLabelUnder(g.wallLabel, below);
        if (wall.y < g.frame.toe + 1)
            return std::nullopt;
        if (WallLabelClearOfColumn(wall, places) && drawing::TextPlaceFree(sheet.plot, wall.area, 0))
            return below;
    }
}

// The column's labels with the deck support's, and where the support's label stands among them: first above all the
// levels' labels, as its member lies above theirs; where its member's height overlaps a level's members, it stands at
// that level too, among its labels in the order of their tips from the column, so that its leader, starting beside
// theirs, crosses none of them.
std::vector<std::pair<std::vector<LevelLabel>, std::size_t>> ColumnsWithSupport(const std::vector<LevelLabel>& levels,
                                                                                const LevelLabel& support)
{
    std::vector<std::pair<std::vector<LevelLabel>, std::size_t>> columns{{levels, levels.size()}};
    columns.front().first.push_back(support);
    const auto level = std::find_if(levels.begin(), levels.end(), [&](const LevelLabel& l) {
        return std::fabs(l.member - support.member) < l.reach + support.reach;
    });
    if (level == levels.end())
        return columns;
    LevelLabel atLevel = support;
    atLevel.member = level->member;
    atLevel.reach = std::max(level->reach, std::fabs(support.member - level->member) + support.reach);
    const auto after = std::find_if(level, levels.end(), [&](const LevelLabel& l) {
        return l.member != level->member || l.tip.x() < support.tip.x();
    });
    // Where the column's order by the members puts it there already, it stands so at first.
    const auto higher =
        std::count_if(levels.begin(), levels.end(), [&](const LevelLabel& l) { return l.member > support.member; });
    if (after - levels.begin() == higher)
        return columns;
    std::vector<LevelLabel> column(levels.begin(), after);
    column.push_back(atLevel);
    column.insert(column.end(), after, levels.end());
    columns.emplace_back(std::move(column), static_cast<std::size_t>(after - levels.begin()));
    return columns;
}

// The column of `with`, the levels' labels with the deck support's (the `support`-th), where it holds them: at once;
// where only the wall's label keeps it from the support's row, with the wall's label moved down the wall below the
// column's last row, where it crosses nothing, or else last in the column. Beside levels at their own places the
// support's label reads above the first level's labels, which stand below their member under a deck: no lower than
// that member. Leaders from beside the struts (`besideStruts`) read in the order of their tips; kept off places
// (`leadersOff`, the deck's width value) they fan down the wall past its label, which stands last in the column.
std::optional<LevelColumnDrawn> DrawColumnWithSupport(const Sheet& sheet, const SectionGeometry& g,
                                                      drawing::LabelStack& stack, bool fanned,
                                                      const std::vector<LevelLabel>& with, std::size_t support,
                                                      bool besideStruts = false,
                                                      const std::vector<QRectF>& leadersOff = {})
{
    const auto holds = [&](const drawing::ColumnPlaces& column) {
        return column.found && (!besideStruts || ColumnReadsInOrder(column, kTipSlack)) &&
               LeadersClearOf(column, leadersOff);
    };
    drawing::LabelStack trial = stack;
    const auto drawWithWall = [&]() -> std::optional<LevelColumnDrawn> {
        trial = stack;
        const drawing::ColumnPlaces withWall =
            PlaceLevelColumn(sheet, g, trial, with, true, WallLabelPlace::InColumn, leadersOff);
        if (!holds(withWall))
            return std::nullopt;
        stack = trial;
        DrawLevelColumn(sheet, with, withWall);
        DrawWallColumnLabel(sheet, g, withWall.labels.back());
        return LevelColumnDrawn{true, std::nullopt, true};
    };
    if (!leadersOff.empty())
        return drawWithWall();
    const drawing::ColumnPlaces places = PlaceLevelColumn(sheet, g, trial, with, true);
    const auto aboveLevels = [&] {
        if (fanned || g.wales.empty())
            return true;
        const StageWale& first = g.wales.front();
        const std::vector<QRectF>& texts = places.labels[support].texts;
        return std::all_of(texts.begin(), texts.end(),
                           [&](const QRectF& t) { return t.top() >= first.y - first.reach; });
    };
    if (holds(places) && aboveLevels()) {
        stack = trial;
        DrawLevelColumn(sheet, with, places);
        return LevelColumnDrawn{true, std::nullopt};
    }
    if (!fanned)
        return std::nullopt;
    trial = stack;
    const drawing::ColumnPlaces moved = PlaceLevelColumn(sheet, g, trial, with, true, WallLabelPlace::GivesWay);
    if (!holds(moved))
        return std::nullopt;
    if (const auto below = WallLabelBelowColumn(sheet, g, moved)) {
        stack = trial;
        DrawLevelColumn(sheet, with, moved);
        return LevelColumnDrawn{true, below};
    }
    return drawWithWall();
}

// The fanned column's labels (none where the levels keep their own places), with the deck support's where it
// stands beside the right wall and the column holds it there in its members' order (beside levels at their own
// places, above the first; see DrawColumnWithSupport), with the wales' leaders from beside their struts where they
// do not hold it from the wales, at every scale (below the support's row, a strut's leader from inside the shaft
// finds none beside its wale's), kept off the deck's width value. Where the column's leaders
// cross or it finds no rows for all its labels, its wales' leaders start beside their struts instead, if the column
// then finds them and reads in the order of their tips with no leaders crossing; leaders from beside the struts that
// cross the wall's label have it move down the wall so.
LevelColumnDrawn DrawLevelColumnWithDeckSupport(const Sheet& sheet, const SectionGeometry& g,
                                                drawing::LabelStack& stack, FannedLevels* fanned)
{
    std::vector<LevelLabel> levels = fanned ? fanned->labels : std::vector<LevelLabel>();
    // The deck's width value, drawn later, beside which a column's shelves would read as its dimension lines. Leaders
    // from beside the struts cross that dimension on their way to the column: they keep off the value's own place
    // (`leadersOff`, which the column is placed clear of) and leave the value there.
    const std::optional<DeckWidthPlaces>& width = g.width;
    std::vector<QRectF> widthValue;
    if (width)
        widthValue.push_back(width->value.adjusted(-1, -1, 1, 1));
    if (const auto support =
            DeckSupportLabelBesideWall(sheet, g.section, g.xo1, g.xo2, g.xd1, g.xd2, g.top, g.tp, g.frame)) {
        for (const auto& [with, at] : ColumnsWithSupport(levels, *support))
            if (const auto drawn = DrawColumnWithSupport(sheet, g, stack, fanned != nullptr, with, at))
                return *drawn;
        if (fanned && fanned->mayMove)
            for (const auto& [with, at] : ColumnsWithSupport(fanned->pastStruts, *support))
                if (const auto drawn = DrawColumnWithSupport(sheet, g, stack, true, with, at, true, widthValue)) {
                    fanned->moved = true;
                    return *drawn;
                }
    }
    if (levels.empty())
        return {};
    drawing::LabelStack trial = stack;
    drawing::ColumnPlaces places = PlaceLevelColumn(sheet, g, trial, levels, false);
    const auto readsInOrder = [&](const drawing::ColumnPlaces& column) {
        return column.found && ColumnReadsInOrder(column, kTipSlack);
    };
    const auto clearOfWidth = [&](const drawing::ColumnPlaces& column) {
        return !width || LeadersClearOf(column, {width->area});
    };
    const auto readsClearOfWidth = [&](const drawing::ColumnPlaces& column, const std::vector<QRectF>& leadersOff) {
        if (!readsInOrder(column))
            return false;
        if (!leadersOff.empty())
            return LeadersClearOf(column, leadersOff);
        return clearOfWidth(column);
    };
    // Where a column's leaders cross the wall's label at its own place, the label moves down the wall below the column;
    // where it finds no room there, it joins the column as its last label, if the column still holds: in order, its
    // shelves clear of the width, which would read as its dimension line, and its leaders too where the column's were.
    // False where neither does: the column stays as it was.
    const QRectF wallLabel = g.wallLabel.area;
    const auto clearOfWallLabel = [&](const std::vector<LevelLabel>& column, drawing::ColumnPlaces& placed,
                                      drawing::LabelStack& placedStack, LevelColumnDrawn& drawn) {
        if (LeadersClearOf(placed, {wallLabel}))
            return true;
        drawn.wallLabelBelow = WallLabelBelowColumn(sheet, g, placed);
        if (drawn.wallLabelBelow)
            return true;
        drawing::LabelStack withWallStack = stack;
        drawing::ColumnPlaces withWall =
            PlaceLevelColumn(sheet, g, withWallStack, column, false, WallLabelPlace::InColumn);
        const auto shelvesClearOfWidth = [&](const drawing::ColumnPlaces& c) {
            return !width || std::none_of(c.labels.begin(), c.labels.end(), [&](const drawing::LabelStack::Label& l) {
                return drawing::LineCrossesBox(l.leader.back(), width->area);
            });
        };
        if (!readsInOrder(withWall) || !shelvesClearOfWidth(withWall) ||
            (clearOfWidth(placed) && !clearOfWidth(withWall)))
            return false;
        placed = std::move(withWall);
        placedStack = std::move(withWallStack);
        drawn.wallLabelInColumn = true;
        return true;
    };
    const auto drawColumn = [&](const std::vector<LevelLabel>& column, const drawing::ColumnPlaces& placed,
                                const LevelColumnDrawn& drawn) {
        DrawLevelColumn(sheet, column, placed);
        if (drawn.wallLabelInColumn)
            DrawWallColumnLabel(sheet, g, placed.labels.back());
    };
    // Where the leaders at the wall cross, past the struts if the column then reads clear of the deck's width value
    // and of the wall's label; else, where the column finds no rows, before them.
    const auto moveTo = [&](const std::vector<LevelLabel>& beside, bool clearOfLater,
                            const std::vector<QRectF>& leadersOff) -> std::optional<LevelColumnDrawn> {
        // Leaders that all start where the column's did place the column as it stood.
        if (std::equal(beside.begin(), beside.end(), levels.begin(), levels.end(),
                       [](const LevelLabel& a, const LevelLabel& b) { return a.tip == b.tip; }))
            return std::nullopt;
        drawing::LabelStack besideStack = stack;
        LevelColumnDrawn drawn;
        // Leaders kept off the width's value fan down the wall past its label: it stands last in the column at once.
        drawn.wallLabelInColumn = !leadersOff.empty();
        drawing::ColumnPlaces moved = PlaceLevelColumn(
            sheet, g, besideStack, beside, false,
            drawn.wallLabelInColumn ? WallLabelPlace::InColumn : WallLabelPlace::TextsClear, leadersOff);
        const bool holds = clearOfLater
                               ? readsClearOfWidth(moved, leadersOff) &&
                                     (drawn.wallLabelInColumn || clearOfWallLabel(beside, moved, besideStack, drawn))
                               : readsInOrder(moved);
        if (!holds)
            return std::nullopt;
        fanned->moved = true;
        stack = besideStack;
        drawColumn(beside, moved, drawn);
        return drawn;
    };
    if (fanned->mayMove) {
        std::optional<LevelColumnDrawn> drawn;
        // At any scale: rows pushed below the next level (under the deck's labels) cross there as well.
        if (!ColumnReadsInOrder(places, kTipSlack))
            drawn = moveTo(fanned->pastStruts, true, widthValue);
        if (!drawn && !places.found)
            drawn = moveTo(fanned->beforeStruts, false, {});
        if (drawn)
            return *drawn;
    }
    LevelColumnDrawn drawn;
    // Drawn as it stands where it finds no rows for all its labels, the column still keeps its leaders off the wall's
    // label.
    if (ColumnReadsInOrder(places, kTipSlack))
        clearOfWallLabel(levels, places, trial, drawn);
    stack = trial;
    drawColumn(levels, places, drawn);
    return drawn;
}

}  // namespace

SectionFrame SectionFrameOf(const Sheet& sheet, double span)
{
    const ShaftPlotParams& p = sheet.p;
    const double k = p.MmPerMetre;
    const double ph = p.PileHeightPaper;
    SectionFrame f;
    f.wallLeft = -ph;
    f.wallRight = span + ph;
    f.innerLeft = 0;
    f.innerRight = span;
    f.bottom = -p.Depth * k;
    f.toe = -(p.Depth + sheet.d.YtL) * k;
    f.cut = f.toe;
    if (f.bottom - f.toe > 35 && !sheet.o.YaitaNoCut) {
        f.cut = f.bottom - 15;
        f.toe = f.cut - 20;
    }
    return f;
}

double SectionPileLength(const Sheet& sheet)
{
    return sheet.p.Depth + sheet.d.YtL - sheet.p.TopSpace;
}

QRectF SectionDepthDimensionsPlace(const Sheet& sheet, const SectionFrame& f)
{
    // A text beside the walls keeps this far above the ground line, so that the line never reads as its
    // underline.
    constexpr double kAboveGround = 1;
    const double ph = sheet.p.PileHeightPaper;
    const double left = f.wallLeft - ph;
    // Values of the depth chain too long for their spans stand above the ground: the first level's and
    // the top clearance's.
    const ShaftPlotParams& p = sheet.p;
    const double first = p.StageCount > 0 && !p.StageDepths.empty() ? p.StageDepths.front() : p.Depth;
    const auto aboveGround = [&](double metres, const QString& text) {
        const double length = text.size() * p.TextSize4;
        return length > metres * p.MmPerMetre ? 1 + length : 0.0;
    };
    const double depthTop = std::max(
        {kAboveGround, aboveGround(first, p.DimStyle == 2 ? QStringLiteral("h1") : FormatNumber(first * 1000, -1)),
         p.TopSpace > 0 ? aboveGround(p.TopSpace, FormatNumber(p.TopSpace * 1000, -1)) : 0.0});
    return QRectF(QPointF(left - 49 - p.TextSize4 - 0.5, f.bottom), QPointF(left, depthTop));
}

std::vector<QRectF> SectionDepthValuesAboveGround(const Sheet& sheet, double a)
{
    const ShaftPlotParams& p = sheet.p;
    const double s4 = p.TextSize4;
    std::vector<QRectF> values;
    // Upright from 1 above the ground at x, as DrawSectionDepthDimensions writes them.
    const auto above = [&](double x, double metres, const QString& text) {
        if (text.size() * s4 + 1 > metres * p.MmPerMetre)
            values.push_back(drawing::TextBox(sheet.plot, x, 1, text, s4, 90, 0, 0));
    };
    if (p.TopSpace > 0)
        above(a - 35, p.TopSpace, FormatNumber(p.TopSpace * 1000, -1));
    const double first = p.StageCount > 0 && !p.StageDepths.empty() ? p.StageDepths.front() : p.Depth;
    above(a - 42, first + 1 / p.MmPerMetre, p.DimStyle == 2 ? QStringLiteral("h1") : FormatNumber(first * 1000, -1));
    return values;
}

std::vector<QRectF> SectionTextBarriers(const Sheet& sheet, const SectionFrame& f, std::optional<double> wallLabelBelow)
{
    constexpr double kFar = 1e4;
    // A text beside the walls keeps this far above the ground line, so that the line never reads as its
    // underline; below it the ground symbols take 3.
    constexpr double kAboveGround = 1;
    const double ph = sheet.p.PileHeightPaper;
    const double left = f.wallLeft - ph;
    const double right = f.wallRight + ph;
    // The depth dimensions left of the outer face and the wall's label come after the labels: their places
    // are kept free.
    return {QRectF(QPointF(left, -kFar), QPointF(f.innerLeft, kFar)),
            QRectF(QPointF(f.innerRight, -kFar), QPointF(right, kFar)),
            QRectF(QPointF(left - 75, -3), QPointF(left, kAboveGround)),
            QRectF(QPointF(right, -3), QPointF(right + 60, kAboveGround)),
            SectionDepthDimensionsPlace(sheet, f),
            SectionWallLabelPlace(sheet, ph, SectionPileLength(sheet), f, wallLabelBelow).area};
}

int LaggingBoardCount(double depth, double topSpace, int boardWidth)
{
    if (boardWidth <= 0)
        return 0;
    return platform::CInt(platform::Fix((depth - topSpace) * 1000 / boardWidth - 0.001) + 1);
}

namespace {

// How a section's labels came out: how many of them read out of their members' order or cross (LabelStack::Faults),
// and whether the deck support's label, standing beside the right wall, found no row in the column and took its own.
struct SectionLabelsDrawn {
    int faults = 0;
    bool supportOwnRow = false;
};

// A label at its own place that stands on another level's members decides at once, and so do labels at their own places
// that read wrongly already (a label joining them never mends that): the labels go to the column.
constexpr SectionLabelsDrawn kOwnPlacesStruck{1, false};

SectionLabelsDrawn SectionLabelsOf(const Sheet& sheet, const SectionGeometry& g, const drawing::LabelStack& stack,
                                   bool support)
{
    return {
        stack.Faults(),
        !support &&
            DeckSupportLabelBesideWall(sheet, g.section, g.xo1, g.xo2, g.xd1, g.xd2, g.top, g.tp, g.frame).has_value()};
}

// A section with its levels' labels at their own places, or where `fanned` is given, in the fanned column.
SectionLabelsDrawn DrawSectionAWith(const Sheet& sheet, const SectionGeometry& g, const BaseLayers& base,
                                    FannedLevels* fanned)
{
    const ShaftPlotParams& p = sheet.p;
    drawing::PlotSub& plot = sheet.plot;
    const double S = g.span;
    const double s3 = p.TextSize3;
    const double s4 = p.TextSize4;
    const bool struts = p.VStrutCount > 0;
    drawing::LabelStack stack = SectionLabelStack(sheet, g, base);
    for (int i = 1; i <= static_cast<int>(g.wales.size()); ++i) {
        const StageWale& w = g.wales[static_cast<std::size_t>(i - 1)];
        const double dl = p.BothDirections ? (w.twin ? 2 * w.B : w.B) : 0;
        plot.SetPenNmb(2);
        DrawMemberOutline(plot, 0, w.y - dl, 0, 1, 0, sheet.Wale(i), 0, p.ScaleFactor);
        DrawMemberOutline(plot, S, w.y - dl, 0, 1, 0, sheet.Wale(i), 180, p.ScaleFactor);
        const double start = p.BothDirections ? 0 : w.H;
        DrawMemberOutline(plot, start, w.y, p.BothDirections ? S : S - 2 * w.H, 3, 0, sheet.Wale(i), 0, p.ScaleFactor);
        plot.SetPenNmb(1);
        plot.SetLayer(2);
        if (!w.name.isEmpty() && fanned) {
            // On the wale seen along, above the strut's leader.
            const double yl = w.y + (w.twin ? 0.5 * w.B : 0);
            FanWaleLabel(*fanned,
                         {QStringLiteral("腹起し"), w.name, QPointF(S - 0.75 * w.H, yl), w.y, 0.5 * w.B + dl,
                          w.y + 0.5 * w.B + 5},
                         struts ? BesideStrutOf(sheet, g.struts[g.struts.size() - 2], S, yl, w) : BesideStrut{});
        } else if (!w.name.isEmpty()) {
            const double run = w.name.size() * 0.8 * s4 + 3 * s3 + 3;
            double xl = 0.75 * w.H;
            double slope = 75;
            double yl = 0;
            double yr = 0;
            if (i == 1 && p.DeckOn) {
                if (p.BothDirections) {
                    xl = 0.9 * w.H;
                    slope = 60;
                } else {
                    xl = 0.3 * w.H;
                }
                if (w.twin && p.BothDirections) {
                    yl = w.y - 1.5 * w.B;
                } else {
                    yl = w.y - dl;
                    if (struts && run + 5 > std::fabs(g.struts[1]) - xl)
                        slope -= p.BothDirections ? 5 : 3;
                    if (w.twin)
                        yl += 0.5 * w.B;
                }
                yr = w.y - w.B * (w.twin ? 1.5 : 0.5) - (w.twin ? 5 : 7);
                // That row is the first strut's label row: a wale label reaching the strut's label goes
                // one row lower, below the strut's leader, as section B does.
                if (struts && WaleLabelReachesStrutLabel(sheet, xl, yl, yr, slope, run, g.struts[1], w))
                    yr -= 7;
            } else {
                yl = w.y + (w.twin ? 0.5 * w.B : 0) - dl;
                yr = yl + dl + 0.5 * w.B + 5;
            }
            const double rise = yr - yl;
            if (!MemberLabel(sheet, g, stack, w.y, 0.5 * w.B + dl, xl, yl, WaleRises(rise, dl + 0.5 * w.B + 1.5), slope,
                             QStringLiteral("腹起し"), w.name, QPointF(w.B + 5, w.y), {},
                             struts ? StrutLabelRow(sheet, g.struts[1], w.y, w) : std::nullopt, FanRoom(sheet, g)))
                return kOwnPlacesStruck;
        }
        plot.SetLayer(1);
        if (struts) {
            plot.SetPenNmb(2);
            for (std::size_t k = 1; k + 1 < g.struts.size(); ++k)
                DrawMemberOutline(plot, g.struts[k], w.y, 0, 1, 10, sheet.VStrut(i), 270, p.ScaleFactor);
            plot.SetPenNmb(1);
            plot.SetLayer(2);
            if (fanned)
                FanStrutLabel(*fanned, g.struts[g.struts.size() - 2], w.y, w.B, w.twin, w.strut);
            else if (!StrutLabel(sheet, g, stack, g.struts[1], w.y, w.B, w.twin, w.strut, NextStruts(g.struts)))
                return kOwnPlacesStruck;
            plot.SetLayer(1);
        }
    }
    if (!fanned && !stack.Holds())
        return kOwnPlacesStruck;
    const LevelColumnDrawn column = DrawLevelColumnWithDeckSupport(sheet, g, stack, fanned);
    FinishSection(sheet, g, base, stack, QStringLiteral("Ａ－Ａ断面図"), fanned != nullptr, column);
    return SectionLabelsOf(sheet, g, stack, column.support);
}

SectionLabelsDrawn DrawSectionBWith(const Sheet& sheet, const SectionGeometry& g, const BaseLayers& base,
                                    FannedLevels* fanned)
{
    const ShaftPlotParams& p = sheet.p;
    drawing::PlotSub& plot = sheet.plot;
    const double S = g.span;
    const double s3 = p.TextSize3;
    const double s4 = p.TextSize4;
    const bool shaft = p.IsShaft();
    const bool hStruts = shaft && p.HStrutCount > 0;
    drawing::LabelStack stack = SectionLabelStack(sheet, g, base);
    for (int i = 1; i <= static_cast<int>(g.wales.size()); ++i) {
        const StageWale& w = g.wales[static_cast<std::size_t>(i - 1)];
        const double dl = p.BothDirections ? (w.twin ? 2 * w.B : w.B) : 0;
        const MemberSpec& along = shaft ? sheet.Wale(i) : sheet.VStrut(i);
        plot.SetPenNmb(2);
        DrawMemberOutline(plot, 0, w.y, 0, 1, 0, sheet.Wale(i), 0, p.ScaleFactor);
        DrawMemberOutline(plot, S, w.y, 0, 1, 0, sheet.Wale(i), 180, p.ScaleFactor);
        const double start = p.BothDirections ? 0 : w.H;
        DrawMemberOutline(plot, start, w.y - dl, p.BothDirections ? S : S - 2 * w.H, shaft ? 3 : 2, 0, along, 0,
                          p.ScaleFactor);
        plot.SetPenNmb(1);
        plot.SetLayer(2);
        if (!w.name.isEmpty() && fanned) {
            // On the wale's section at the second wall, above the strut's leader.
            const double ys = w.y + (w.twin ? 0.5 * w.B : 0);
            FanWaleLabel(*fanned,
                         {QStringLiteral("腹起し"), w.name, QPointF(S - 0.6 * w.H, ys), w.y, 0.5 * w.B + dl,
                          w.y + 0.5 * w.B + 5},
                         hStruts ? BesideStrutOf(sheet, g.struts[g.struts.size() - 2], S, ys - dl, w) : BesideStrut{});
        } else if (!w.name.isEmpty()) {
            const double xl = 0.6 * w.H;
            const double run = w.name.size() * 0.8 * s4 + 3 * s3 + 3;
            // An upward label of the first stage must stay clear of the deck's girders above it.
            const double deckUnderside = -g.tp - MemberDepth(sheet.d.FkSG, p.ScaleFactor);
            const bool upHitsDeck = w.y + 0.5 * w.B + 3 + 0.5 + s3 > deckUnderside;
            const bool down = i == 1 && p.DeckOn && (w.twin || !p.BothDirections || upHitsDeck);
            double rise = 0;
            if (down) {
                rise = -w.B - 5 + 0.3 * dl;
                if (p.BothDirections)
                    rise -= w.B;
                if (hStruts && run + 5 > std::fabs(g.struts[1]) - xl)
                    rise -= 7;
            } else {
                rise = 0.5 * w.B + (p.BothDirections ? 3 : 5);
            }
            double ys = w.y;
            double slope = 75;
            if (p.BothDirections && w.twin) {
                ys = w.y - 0.5 * w.B;
                slope = 60;
            } else if (!p.BothDirections && w.twin) {
                ys = w.y + 0.5 * w.B * (rise < 0 ? -1 : 1);
            }
            if (!MemberLabel(sheet, g, stack, w.y, 0.5 * w.B + dl, xl, ys, WaleRises(rise, 0.5 * w.B + 1.5), slope,
                             QStringLiteral("腹起し"), w.name,
                             shaft ? std::optional<QPointF>(QPointF(w.B + 5, ys - dl)) : std::nullopt, {},
                             hStruts ? StrutLabelRow(sheet, g.struts[1], w.y - dl, w) : std::nullopt,
                             FanRoom(sheet, g)))
                return kOwnPlacesStruck;
        }
        plot.SetLayer(1);
        if (hStruts) {
            plot.SetPenNmb(2);
            for (std::size_t k = 1; k + 1 < g.struts.size(); ++k)
                DrawMemberOutline(plot, g.struts[k], w.y - dl, 0, 1, 10, sheet.HStrut(i), 270, p.ScaleFactor);
            plot.SetPenNmb(1);
            plot.SetLayer(2);
            if (fanned)
                FanStrutLabel(*fanned, g.struts[g.struts.size() - 2], w.y - dl, w.B, w.twin, w.strut);
            else if (!StrutLabel(sheet, g, stack, g.struts[1], w.y - dl, w.B, w.twin, w.strut, NextStruts(g.struts)))
                return kOwnPlacesStruck;
            plot.SetLayer(1);
        } else if (!shaft && p.StrutSpacing > 0) {
            const QString& name = w.strut;
            const double run = name.size() * 0.8 * s4 + 2 * s3 + 3;
            const double drop = w.twin ? w.B + 5 - 0.2 * w.B : 0.5 * w.B + 7 - 0.2 * w.B;
            const double reach = std::cos(qDegreesToRadians(75.0)) * drop;
            double x = S / 2;
            if (x + reach + 1 + run > S - w.H)
                x = S - w.H - run - reach - 1;
            x = std::max(x, w.H + 1);
            plot.SetLayer(2);
            // In the fanned column its leader starts near the second wall, below the wale's: from its own label's
            // start it would cross the wales' leaders on their way to the column.
            if (fanned)
                FanStrutLabel(*fanned, std::max(S - w.H - kFannedStrutFromWale, w.H + 1), w.y - dl, w.B, w.twin, name);
            else if (!StrutLabel(sheet, g, stack, x, w.y - dl, w.B, w.twin, name))
                return kOwnPlacesStruck;
            plot.SetLayer(1);
        }
    }
    if (!fanned && !stack.Holds())
        return kOwnPlacesStruck;
    const bool bFirst = shaft && sheet.PartVisible(4);
    const LevelColumnDrawn column = DrawLevelColumnWithDeckSupport(sheet, g, stack, fanned);
    FinishSection(sheet, g, base, stack, bFirst ? QStringLiteral("Ｂ－Ｂ断面図") : QStringLiteral("Ａ－Ａ断面図"),
                  fanned != nullptr, column);
    return SectionLabelsOf(sheet, g, stack, column.support);
}

// A section whose labels crowd out of their members' order at their own places, or stand on another level's members,
// takes the fanned column instead; so does one whose deck support's label finds no row beside the levels' labels at
// their own places (reading out of its members' order on its own row above the ground) where the fanned column holds
// it.
// Each try starts from the section drawn up to its stages, the same for all of them, and shares its index.
void DrawSectionFanned(const Sheet& sheet, int section,
                       SectionLabelsDrawn (*draw)(const Sheet&, const SectionGeometry&, const BaseLayers&,
                                                  FannedLevels*))
{
    BaseLayers base;
    const SectionGeometry g = StartSection(sheet, section, base);
    sheet.plot.UpdateIndex();
    const drawing::PlotSub before = sheet.plot;
    const SectionLabelsDrawn own = draw(sheet, g, base, nullptr);
    if (own.faults == 0 && !own.supportOwnRow)
        return;
    drawing::PlotSub ownPlot = std::move(sheet.plot);
    sheet.plot = before;
    FannedLevels fanned;
    SectionLabelsDrawn column = draw(sheet, g, base, &fanned);
    // Wales' leaders from beside their struts that cross labels drawn after the column (the base layers') give way
    // to the column as it stood, where that reads wrongly in fewer places.
    if (fanned.moved && column.faults > 0) {
        drawing::PlotSub movedPlot = std::move(sheet.plot);
        sheet.plot = before;
        fanned = FannedLevels{};
        fanned.mayMove = false;
        const SectionLabelsDrawn stood = draw(sheet, g, base, &fanned);
        if (stood.faults < column.faults)
            column = stood;
        else
            sheet.plot = std::move(movedPlot);
    }
    if (own.faults == 0 && (column.faults > 0 || column.supportOwnRow))
        sheet.plot = std::move(ownPlot);
}

}  // namespace

void DrawSectionA(const Sheet& sheet)
{
    if (sheet.p.IsShaft())
        DrawSectionFanned(sheet, 1, DrawSectionAWith);
}

void DrawSectionB(const Sheet& sheet)
{
    DrawSectionFanned(sheet, 2, DrawSectionBWith);
}

namespace {

constexpr double kOverallFrom = 1;
constexpr double kOverallTo = 49;

}  // namespace

QRectF UprightLineBarrier(double x, double y1, double y2)
{
    constexpr double kHalf = 0.15;
    return QRectF(QPointF(x - kHalf, std::min(y1, y2)), QPointF(x + kHalf, std::max(y1, y2)));
}

std::vector<QRectF> OverallDimensionBarriers(const SectionFrame& frame)
{
    return {UprightLineBarrier(frame.wallLeft, kOverallFrom, kOverallTo),
            UprightLineBarrier(frame.wallRight, kOverallFrom, kOverallTo)};
}

void DrawSectionOverallDimension(const Sheet& sheet, double x1, double x2, double valueMm)
{
    sheet.Line(x1, kOverallFrom, x1, kOverallTo);
    sheet.Line(x2, kOverallFrom, x2, kOverallTo);
    DrawDimensionLine(sheet.plot, x1, 48, x2, 48);
    sheet.Text((x1 + x2) / 2, 49, FormatNumber(valueMm, -1), sheet.p.TextSize4, 0, 0, 1);
}

void DrawSectionDepthDimensions(const Sheet& sheet, double a, double deckStart, const SectionFrame& frame, double top)
{
    const ShaftPlotParams& p = sheet.p;
    drawing::PlotSub& plot = sheet.plot;
    const double s4 = p.TextSize4;
    const double bottom = frame.bottom;
    std::vector<double> levels{0};
    for (int i = 0; i < p.StageCount && i < static_cast<int>(p.StageDepths.size()); ++i)
        levels.push_back(-p.StageDepths[static_cast<std::size_t>(i)] * p.MmPerMetre);
    levels.push_back(bottom);
    // The stage chain's spans with their values; the span from the ground too short for its value has it
    // above the ground, clear of the extension line at the first level.
    std::vector<drawing::ChainBay> spans;
    for (std::size_t i = 1; i < levels.size(); ++i) {
        const double y1 = levels[i - 1];
        const double y2 = levels[i];
        const QString text =
            p.DimStyle == 2 ? QStringLiteral("h%1").arg(i) : FormatNumber(std::fabs(y1 - y2) / p.MmPerMetre * 1000, -1);
        spans.push_back({y1, y2, 0, text});
    }
    const auto aboveGround = [&](std::size_t i) {
        return i == 0 && spans[i].text.size() * s4 > spans[i].a - spans[i].b + 1e-9;
    };
    // The top clearance's value beside its span, or where the span is too low for it above the ground, beside the
    // upper arrow.
    const QString topText = FormatNumber(p.TopSpace * 1000, -1);
    const auto writeTop = [&](drawing::PlotSub& on) {
        if (topText.size() * s4 + 1 <= top)
            drawing::WriteText(on, a - 35, -top / 2, topText, s4, 90, 0, 1);
        else
            drawing::WriteText(on, a - 35, 1, topText, s4, 90, 0, 0);
    };
    const auto writeAboveGround = [&](drawing::PlotSub& on) {
        drawing::WriteText(on, a - 42, spans.front().a + 1, spans.front().text, s4, 90, 0, 0);
    };
    // The overall depth steps out by two rows for each row of the stage chain's band past the first, so that
    // the values there still read as the stage chain's. The rows are chosen beside the values written before
    // the chain's: the top clearance's and the first span's above the ground.
    drawing::ChainText stages = {s4, 0, true, a - 42, -(s4 + 0.8), 2};
    std::vector<drawing::ChainBay> fitted = spans;
    const bool firstAbove = !spans.empty() && aboveGround(0);
    if (firstAbove)
        fitted.erase(fitted.begin());
    if (top > 0 || firstAbove) {
        drawing::PlotSub ahead = plot;
        if (top > 0)
            writeTop(ahead);
        if (firstAbove)
            writeAboveGround(ahead);
        stages.rows = drawing::LevelSpanRows(ahead, fitted, stages);
    } else {
        stages.rows = drawing::LevelSpanRows(plot, fitted, stages);
    }
    const double x = a - 48 - (stages.rows - 1) * 2 * std::fabs(stages.away);
    DrawDimensionLine(plot, x, 0, x, bottom);
    sheet.Line(x - 1, bottom, a - 1, bottom);
    sheet.Text(x - 1, bottom / 2, p.DimStyle == 2 ? QStringLiteral("H") : FormatNumber(p.Depth * 1000, -1), s4, 90,
               p.TextPitch4, 1);
    if (top > 0) {
        const double x = a - 34;
        sheet.Line(deckStart - 1, -top, a - 35, -top);
        if (top > 6) {
            DrawDimensionLine(plot, x, 0, x, -top);
        } else {
            sheet.Line(x, 0, x, -top);
            DrawDimensionLine(plot, x, 0, x, 7, 2);
            DrawDimensionLine(plot, x, -top, x, -top - 7, 2);
        }
        writeTop(plot);
    }
    for (std::size_t i = 0; i < spans.size(); ++i) {
        DrawDimensionLine(plot, a - 41, spans[i].a, a - 41, spans[i].b);
        if (i + 1 < spans.size())
            sheet.Line(a - 42, spans[i].b, a - 1, spans[i].b);
        if (aboveGround(i))
            writeAboveGround(plot);
        else
            drawing::WriteLevelSpanValue(plot, spans[i].a, spans[i].b, spans[i].text, stages);
    }
}

std::vector<BaseLevel> BaseLevels(const Sheet& sheet, const SectionFrame& frame, double tc, double ts, double yc)
{
    const ShaftPlotParams& p = sheet.p;
    if (p.GLHeight == kNoGroundLevel || p.DimStyle == 2)
        return {};
    const double b = p.GLHeight - p.Depth;
    std::vector<BaseLevel> levels{{yc, 2.5, FormatNumber(b + std::fabs(p.BaseStoneT) + p.BaseConcreteT, 3), yc + 0.5}};
    if (tc > 0 || ts > 0)
        levels.push_back({frame.bottom, -2.5, FormatNumber(b, 3), frame.bottom - p.TextSize4 - 0.7});
    return levels;
}

namespace {

// A base layer's label: its word, the middle of the layer and half its thickness, and its own leader from ownX on the
// layer (the rise to its row, the run left and where the texts start before the foot).
struct LayerLabel {
    QString word;
    double wordPitch = 0;
    double y = 0;
    double half = 0;
    double ownX = 0;
    double rise = 0;
    double run = 0;
    double lead = 0;
};

// The layer's label at its own place, its texts left of the foot. Beside a fanned column (`fanned`), where the leader
// from there would cross one of the column's, it starts further along the layer towards the first wall, below where
// that leader passes.
void DrawLayerLabel(const Sheet& sheet, const SectionFrame& frame, const std::vector<QRectF>& barriers,
                    const LayerLabel& l, drawing::LabelStack* labels, bool fanned)
{
    constexpr double kSlope = 60;
    // A start further along whose shelf would run from inside the shaft across the first wall to texts wholly outside
    // it moves towards the wall until the foot stands a gap outside its face: a shelf through the wall reads as ending
    // on it.
    constexpr double kFootOffWall = 1;
    const double face = frame.wallLeft - sheet.p.PileHeightPaper;
    const double along = std::fabs(l.rise) / std::tan(qDegreesToRadians(kSlope));
    const double length = drawing::TextBox(sheet.plot, 0, 0, l.word, sheet.p.TextSize3, 0, l.wordPitch, 0).width();
    const auto offWall = [&](double start) {
        const double foot = start - along;
        const double moved = face - kFootOffWall + along;
        return foot > frame.innerLeft && foot - l.lead + length < face && moved > frame.innerLeft ? moved : start;
    };
    std::vector<double> otherStarts;
    if (fanned)
        for (const double share : {0.6, 0.4, 0.2})
            otherStarts.push_back(offWall(frame.innerLeft + share * (frame.innerRight - frame.innerLeft)));
    SectionLabel label{l.word, l.wordPitch, QString(),   kSlope, {l.rise}, -1,    l.run,
                       l.lead, {},          otherStarts, labels, l.y,      l.half};
    // Its own row at the walls' ends: the shelf keeps off their lines, else it stands just above them.
    const WallEnds ends = WallEndsOf(frame, sheet.p.PileHeightPaper);
    label.shelfOff = ends.lines;
    const double row = l.y + l.rise;
    if (std::any_of(ends.lines.begin(), ends.lines.end(),
                    [&](const QLineF& line) { return std::fabs(row - line.y1()) <= kShelfSlack; }))
        label.rises.push_back(ends.top + kShelfAbove - l.y);
    DrawSectionLabel(sheet, barriers, l.ownX, l.y, label);
}

// A layer's label in the column stands at most this far below its own row: further down it no longer reads beside
// its layer, and a column that cannot hold would search that far for each label in vain.
constexpr double kLayerColumnReach = 40;

// The layers' labels in the fanned column right of the section, on rows below its own and below the excavation's
// bottom, their leaders from 0.6 across the shaft, where the layers' own labels first start over beside a fanned
// column: from there they pass under the column's lowest leaders, which start at or beyond the struts nearest the
// second wall. Their texts keep clear of the barriers, their leaders of the wall's label, drawn later. Drawn, and
// true, only where the column holds them and they read with fewer faults than `worse` there.
bool DrawLayerColumn(const Sheet& sheet, const SectionFrame& frame, const std::vector<LayerLabel>& layers,
                     const std::vector<QRectF>& barriers, const QRectF& wallLabel, drawing::LabelStack& stack,
                     int worse)
{
    const ShaftPlotParams& p = sheet.p;
    drawing::PlotSub& plot = sheet.plot;
    const double tipX = frame.innerLeft + 0.6 * (frame.innerRight - frame.innerLeft);
    std::vector<drawing::ColumnLabel> column;
    for (const LayerLabel& l : layers) {
        const QRectF text = drawing::TextBox(plot, 1, 0.5, l.word, p.TextSize3, 0, l.wordPitch, 0);
        column.push_back({QPointF(tipX, l.y), l.y, l.half, {text}, text.right() + 1, l.y + l.rise, {}});
    }
    const auto free = [&](const drawing::LabelStack::Label& label) { return ColumnLabelFree(plot, label); };
    const double edge = frame.wallRight + p.PileHeightPaper + kColumnGap;
    const double pitch = std::max(p.TextSize3, p.TextSize4) + 0.5;
    const std::size_t count = stack.Count();
    const drawing::ColumnPlaces places =
        drawing::PlaceColumn(stack, column, edge, 0, 1, pitch, frame.bottom, kColumnSteepest, kLayerColumnReach, free,
                             PaperBottom(plot), {}, {.foundOnly = true}, {barriers, {wallLabel}});
    if (!places.found || stack.Faults(count) >= worse) {
        stack.TakeBack(count);
        return false;
    }
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const QLineF leader = places.labels[i].leader.front();
        DrawColumnLeader(plot, leader, column[i].shelf);
        sheet.Text(leader.x2() + 1, leader.y2() + 0.5, layers[i].word, p.TextSize3, 0, layers[i].wordPitch, 0);
    }
    return true;
}

}  // namespace

void DrawSectionBaseLevels(const Sheet& sheet, double a, const SectionFrame& frame, double tc, double ts, double yc,
                           double concreteLabelX, double stoneLabelX, drawing::LabelStack* labels, bool fanned,
                           std::optional<double> wallLabelBelow)
{
    const ShaftPlotParams& p = sheet.p;
    const ShaftDrawingData& d = sheet.d;
    drawing::PlotSub& plot = sheet.plot;
    const double s4 = p.TextSize4;
    const double x = a - 35;
    const double xa = a - kBaseColumn;
    const double bottom = frame.bottom;
    const double ys = bottom + ts;
    if (tc > 0) {
        sheet.Line(x, yc, a - 1, yc);
        DrawDimensionLine(plot, xa, yc, xa, yc + kBaseArrow, 2);
        if (ts > 0) {
            sheet.Line(xa, yc, xa, bottom);
            plot.GpCircle(xa, yc - tc, 0.32, 0, 360);
        } else {
            DrawDimensionLine(plot, xa, bottom, xa, bottom - kBaseArrow, 2);
        }
        // A layer too thin for its value has it written beside the arrow outside, just above the concrete; where a
        // line runs there, centred on the layer beside its line instead, the level lines through it broken around
        // it: moved on up past the line, it would read as the stretch up to it or up to the top clearance.
        const QString text = FormatNumber(std::fabs(p.BaseConcreteT) * 1000, -1);
        const QRectF above = drawing::TextBox(plot, x, yc + 1, text, s4, 90, p.TextPitch4, 0);
        const QRectF centred = drawing::TextBox(plot, x, yc - tc / 2, text, s4, 90, p.TextPitch4, 1);
        if (!sheet.ValueFits(text, tc) && !drawing::TextPlaceClear(plot, above, 90) &&
            drawing::TextPlaceFree(plot, centred, 90)) {
            sheet.Text(x, yc - tc / 2, text, s4, 90, p.TextPitch4, 1);
            plot.InterruptLines(centred, plot.Layer());
        } else {
            sheet.SpanValue(yc, yc - tc, x, text, true, true, false, -1, 1);
        }
    }
    if (ts > 0) {
        sheet.Line(x, ys, a - 1, ys);
        if (tc <= 0)
            DrawDimensionLine(plot, xa, ys, xa, ys + kBaseArrow, 2);
        DrawDimensionLine(plot, xa, bottom, xa, bottom - kBaseArrow, 2);
        const QString text = FormatNumber(std::fabs(p.BaseStoneT) * 1000, -1);
        // Right of the arrows when concrete is there, so the two values never share a column.
        sheet.SpanValue(ys, bottom, tc > 0 ? x + s4 + 2 : x, text, true, false, true, -1, 1);
    }
    for (const BaseLevel& l : BaseLevels(sheet, frame, tc, ts, yc)) {
        drawing::DrawTriangleMark(plot, a - 21, l.y, l.height);
        sheet.Text(a - 18, l.textY, l.text, s4, 0, p.TextPitch4, 0);
    }
    // Where the wall's label gave way down the wall, the layers' labels below it go down as far, in its order.
    const SectionWallLabel wall = SectionWallLabelPlace(sheet, p.PileHeightPaper, SectionPileLength(sheet), frame);
    const double down = wall.y - WallLabelUnder(wall, wallLabelBelow).y;
    std::vector<LayerLabel> layers;
    if (tc > 0.0001)
        layers.push_back({QStringLiteral("コンクリート基礎"), 0, bottom + ts + tc / 2, tc / 2, concreteLabelX,
                          -(ts + tc / 2 + 15) - down, 30, 28});
    if (ts > 0.0001)
        layers.push_back(
            {StoneName(d.KsIsKd), 2.5, bottom + ts / 2, ts / 2, stoneLabelX, -(23 + ts / 2) - down, 28, 26});
    const std::vector<QRectF> barriers = SectionTextBarriers(sheet, frame, wallLabelBelow);
    const auto drawOwn = [&] {
        for (const LayerLabel& l : layers)
            DrawLayerLabel(sheet, frame, barriers, l, labels, fanned);
    };
    if (!fanned || labels == nullptr) {
        drawOwn();
        return;
    }
    // Beside a fanned column, labels that read wrongly at their own places (out of order, or crossing its leaders)
    // join the column below its rows where they read better there.
    const std::size_t count = labels->Count();
    const drawing::PlotSub::Mark mark = plot.MarkNow();
    drawOwn();
    const int ownFaults = labels->Faults(count);
    if (ownFaults == 0 || !plot.TakeBackTo(mark))
        return;
    labels->TakeBack(count);
    if (!DrawLayerColumn(sheet, frame, layers, barriers, WallLabelUnder(wall, wallLabelBelow).area, *labels, ownFaults))
        drawOwn();
}

SectionWallLabel SectionWallLabelPlace(const Sheet& sheet, double ph, double pileLength, const SectionFrame& frame,
                                       std::optional<double> below)
{
    const ShaftPlotParams& p = sheet.p;
    const ShaftDrawingData& d = sheet.d;
    SectionWallLabel l;
    l.name = p.IsSheetPile() ? QStringLiteral("鋼矢板 ") + d.YtNm + QStringLiteral(" 型")
                             : FormatSectionName(d.OY, true).replace(QLatin1Char('*'), QChar(0x00D7));
    l.length = QStringLiteral("L=") + FormatNumber(pileLength * 1000, -1);
    l.x = frame.wallRight + ph;
    l.y = (frame.bottom + frame.cut) / 2;
    if (std::fabs(l.y - frame.cut) < 3)
        l.y = frame.cut - 3;
    const QRectF name = drawing::TextBox(sheet.plot, l.x + 8, l.y + 0.5, l.name, p.TextSize3, 0, 0, 0);
    l.nameWidth = name.width();
    const QRectF length =
        drawing::TextBox(sheet.plot, l.x + 8 + l.nameWidth / 2, l.y - 0.5, l.length, p.TextSize4, 0, p.TextPitch4, 21);
    l.area = name | length | QRectF(QPointF(l.x, l.y), QPointF(l.x + l.nameWidth + 10, l.y));
    return WallLabelUnder(l, below);
}

void DrawSectionWallLabel(const Sheet& sheet, double ph, double pileLength, const SectionFrame& frame,
                          std::optional<double> below)
{
    const ShaftPlotParams& p = sheet.p;
    const SectionWallLabel l = SectionWallLabelPlace(sheet, ph, pileLength, frame, below);
    DrawDimensionLine(sheet.plot, l.x, l.y, l.x + l.nameWidth + 10, l.y, 2);
    sheet.Text(l.x + 8, l.y + 0.5, l.name, p.TextSize3, 0, 0, 0);
    sheet.Text(l.x + 8 + l.nameWidth / 2, l.y - 0.5, l.length, p.TextSize4, 0, p.TextPitch4, 21);
}

QString StoneName(int kind)
{
    return kind == 1 ? QStringLiteral("砕石基礎") : QStringLiteral("栗石基礎");
}

}  // namespace pelmarin
