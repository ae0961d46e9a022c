/*
 * Draws the deck plan of the braced shaft: girders and their carrying members seen from above, the
 * laid plates, the wall below them, and the dimension chains round the deck. DrawDeckPlan turns
 * the plot parameters into one frame in paper mm, which the helpers share, with the shaft's upper
 * left corner at (0, 0), x to the right and y up. What is hidden depends on drawing order: each
 * stage relies on the plot's hidden-line windows as the stage before left them, so windows,
 * members, plates and wall cannot change places. The dimensions come last and are stacked outwards
 * from the deck's edges.
 */
#include "pelmarin/drawings/deck.h"
#include "pelmarin/drawings/designations.h"
#include "pelmarin/drawings/plan_view.h"
#include "pelmarin/drawings/section_views.h"
#include "pelmarin/drawings/symbols.h"

#include "platform/vb/numbers.h"

#include <algorithm>
#include <cmath>

namespace pelmarin {

using drawing::DrawDimensionLine;
using drawing::FormatNumber;

namespace {

// The deck plan's frame: the plan's, with the deck rectangle and the outer wall faces.
struct DeckPlanFrame {
    // Two scales: k turns metres into paper mm and serves the shaft, deck and foundation widths,
    // while sf is applied to the section sizes of the members.
    double k = 0;
    double sf = 0;
    double L = 0, W = 0;
    double xo1 = 0, xo2 = 0;
    // The deck's left, right, top and bottom edges; y points up, so yt lies above yb.
    double xd1 = 0, xd2 = 0, yt = 0, yb = 0;
    bool alongY = true;  // the girders run along the plan's y
    int bays = 0;
};

// The shaft covers x from 0 to L and y from -W to 0. The deck shifts are measured from its upper
// left corner to the left and upwards, so a positive shift puts the deck's edge outside the wall
// line. With k = 10, a DeckShiftH of 0.5 and a DeckSizeH of 6, the deck runs from x = -5 to x =
// 55.
DeckPlanFrame FrameOf(const Sheet& sheet)
{
    const ShaftPlotParams& p = sheet.p;
    DeckPlanFrame f;
    f.k = p.MmPerMetre;
    f.sf = p.ScaleFactor;
    f.L = p.Length * f.k;
    f.W = p.Width * f.k;
    f.xo1 = -2 * p.PileHeightPaper;
    f.xo2 = f.L + 2 * p.PileHeightPaper;
    f.xd1 = -p.DeckShiftH * f.k;
    f.xd2 = f.xd1 + p.DeckSizeH * f.k;
    f.yt = p.DeckShiftV * f.k;
    f.yb = f.yt - p.DeckSizeV * f.k;
    // Any direction other than 1 is taken as girders along x.
    f.alongY = p.GirderDirection == 1;
    f.bays = std::clamp(p.GirderSpacingCount, 0, kMaxGirderSpacings);
    return f;
}

// Along the girders: the deck's top edge downwards (girders along y) or its left edge rightwards.
// The girder line u (1..bays + 1) on paper, across the girders from the deck's edge.
double GirderAt(const DeckPlanFrame& f, const drawing::DeckBays& deck, int u)
{
    const double at = deck.SpanSum(u - 1) * f.k;
    return f.alongY ? f.xd1 + at : f.yt - at;
}

// A member drawn from above along girder line u (the end ones moved inwards by half their width), with a
// hidden-line window over its width.
void DrawGirderLine(const Sheet& sheet, const DeckPlanFrame& f, const drawing::DeckBays& deck, int u,
                    const MemberSpec& m)
{
    drawing::PlotSub& plot = sheet.plot;
    const double b = MemberWidth(m, f.sf);
    // The shift is positive in the direction in which the lines are counted. That direction is
    // downwards when the girders run along x, hence the changed sign below: with b = 4 the first
    // line moves from yt to yt - 2.
    const double inwards = u == 1 ? b / 2 : u == deck.Count() + 1 ? -b / 2 : 0;
    const double at = GirderAt(f, deck, u) + (f.alongY ? inwards : -inwards);
    if (f.alongY) {
        DrawMemberOutline(plot, at, f.yb, f.yt - f.yb, 3, 0, m, 90, f.sf);
        // The window is added after the member's own outline, so a girder does not hide itself but
        // covers the carrying members drawn after it.
        plot.ClipSet(drawing::kClipDefine, drawing::kClipNextFree, at - b / 2, f.yb, at + b / 2, f.yt);
    } else {
        DrawMemberOutline(plot, f.xd1, at, f.xd2 - f.xd1, 3, 0, m, 0, f.sf);
        plot.ClipSet(drawing::kClipDefine, drawing::kClipNextFree, f.xd1, at - b / 2, f.xd2, at + b / 2);
    }
}

// Where a member along a wall runs: between the deck ends or between the wall corners.
struct WallRun {
    // Paper mm, measured along x when the girders run along y and along y otherwise; the length
    // counts rightwards or upwards from the start.
    double start = 0;
    double length = 0;
};

WallRun CarryingRun(const Sheet& sheet, const DeckPlanFrame& f)
{
    const bool deckEnds = sheet.p.DeckSupportLength == 2;
    if (f.alongY)
        return deckEnds ? WallRun{f.xd1, f.xd2 - f.xd1} : WallRun{0, f.L};
    return deckEnds ? WallRun{f.yb, f.yt - f.yb} : WallRun{-f.W, f.W};
}

// The deck's foundation strips under the end girders, with their label.
void DrawFoundationStrips(const Sheet& sheet, const DeckPlanFrame& f, const drawing::DeckBays& deck,
                          const MemberSpec& end)
{
    const ShaftDrawingData& d = sheet.d;
    const ShaftPlotParams& p = sheet.p;
    drawing::PlotSub& plot = sheet.plot;
    // Kind 1, a zero width, or neither a concrete nor a stone layer means no strips and no label.
    if (d.FkKsKind == 1 || d.FkKsW == 0 || (d.FkKsCnT == 0 && d.FkKsIsT == 0))
        return;
    const double w = d.FkKsW * f.k;
    const double b = MemberWidth(end, f.sf);
    // Repeats the inward shift of DrawGirderLine to find the centre line of the end girder as
    // drawn. The caller must therefore pass the same member that it drew on the end lines.
    const double first = GirderAt(f, deck, 1) + (f.alongY ? b / 2 : -b / 2);
    const double last = GirderAt(f, deck, deck.Count() + 1) + (f.alongY ? -b / 2 : b / 2);
    for (const double at : {first, last}) {
        if (f.alongY)
            drawing::DrawRectSymbol(plot, at, f.yb, f.yt - f.yb, w, 1, 90);
        else
            drawing::DrawRectSymbol(plot, f.xd1, at, f.xd2 - f.xd1, w, 1, 0);
    }
    // A quarter of the difference puts the leader's point midway across the part of the strip
    // showing outside the girder. With w = 10 and b = 2 that part runs from 1 to 5 from the centre
    // line, and b / 2 + q = 3.
    const double q = (w - b) / 4;
    const double x = f.alongY ? first - b / 2 - q : f.xd1 + q;
    const double y = f.alongY ? f.yt - q : first + b / 2 + q;
    plot.SetLayer(2);
    const double o = drawing::DrawLeaderLine(plot, x, y, 20, 8 * p.TextSize3 + 2, -360, 60);
    // The stone's name moves down a row only when the concrete's label has taken the first. With a
    // text size of 3 it stands at y + 16.5 below the concrete, or at y + 20.5 alone.
    double row = y + 20.5;
    if (d.FkKsCnT != 0) {
        sheet.Text(x - o, row, QStringLiteral("コンクリート基礎"), p.TextSize3, 0, 0, 2);
        row -= p.TextSize3 + 1;
    }
    if (d.FkKsIsT != 0)
        sheet.Text(x - o, row, StoneName(d.FkKsIsKd), p.TextSize3, 0, 2.5, 2);
    plot.SetLayer(1);
}

// The girders go first because their windows must exist before the carrying channels and angles,
// which pass under them and are broken there. The end lines take FkTUK, the inner ones FkSG, so
// the foundation strips are placed with FkTUK.
void DrawDeckPlanSupportsChannel(const Sheet& sheet, const DeckPlanFrame& f, const drawing::DeckBays& deck)
{
    const ShaftDrawingData& d = sheet.d;
    const ShaftPlotParams& p = sheet.p;
    drawing::PlotSub& plot = sheet.plot;
    const int n = deck.Count();
    // The returned mode is kept and handed back after the members, so the caller's clipping state
    // survives.
    const int mode = plot.ClipStat(1);
    plot.SetPenNmb(2);
    for (int u = 1; u <= n + 1; ++u)
        DrawGirderLine(sheet, f, deck, u, u == 1 || u == n + 1 ? d.FkTUK : d.FkSG);
    // The distance from a wall line to the outer wall face: the channels are placed on the wall
    // lines, the angles on the outer faces.
    const double ph2 = 2 * p.PileHeightPaper;
    const WallRun run = CarryingRun(sheet, f);
    // The members along the end walls fit between the two carrying channels, so they lose one
    // channel width at each end. With W = 40 and cb = 2 they run from -38 to -2. Without a named
    // channel nothing is taken off and they run the full width.
    const double cb = FormatChannelName(d.FkKUC).isEmpty() ? 0 : d.FkKUC.B * f.sf;
    if (f.alongY) {
        DrawChannelOutline(plot, run.start, 0, run.length, 3, 1, d.FkKUC, 0, f.sf);
        DrawChannelOutline(plot, run.start, -f.W, run.length, 3, 1, d.FkKUC, -180, f.sf);
        DrawAngleOutline(plot, run.start, ph2, run.length, 3, 1, d.FkAG1, -180, f.sf);
        DrawAngleOutline(plot, run.start, -f.W - ph2, run.length, 3, 1, d.FkAG1, 0, f.sf);
        // The top connector and angle 2 along the end walls, between the girder supports.
        DrawChannelOutline(plot, 0, -f.W + cb, f.W - 2 * cb, 3, 1, d.FkTTZ, -270, f.sf);
        DrawChannelOutline(plot, f.L, -f.W + cb, f.W - 2 * cb, 3, 1, d.FkTTZ, 90, f.sf);
        DrawAngleOutline(plot, -ph2, -f.W + cb, f.W - 2 * cb, 3, 1, d.FkAG2, 90, f.sf);
        DrawAngleOutline(plot, f.L + ph2, -f.W + cb, f.W - 2 * cb, 3, 1, d.FkAG2, -270, f.sf);
    } else {
        // The same arrangement turned by a quarter: the carrying channels follow the left and
        // right walls, and the connectors the upper and lower ones.
        DrawChannelOutline(plot, 0, run.start, run.length, 3, 1, d.FkKUC, 90, f.sf);
        DrawChannelOutline(plot, f.L, run.start, run.length, 3, 1, d.FkKUC, -270, f.sf);
        DrawAngleOutline(plot, -ph2, run.start, run.length, 3, 1, d.FkAG1, -270, f.sf);
        DrawAngleOutline(plot, f.L + ph2, run.start, run.length, 3, 1, d.FkAG1, 90, f.sf);
        DrawChannelOutline(plot, cb, 0, f.L - 2 * cb, 3, 1, d.FkTTZ, 0, f.sf);
        DrawChannelOutline(plot, cb, -f.W, f.L - 2 * cb, 3, 1, d.FkTTZ, -180, f.sf);
        DrawAngleOutline(plot, cb, ph2, f.L - 2 * cb, 3, 1, d.FkAG2, -180, f.sf);
        DrawAngleOutline(plot, cb, -f.W - ph2, f.L - 2 * cb, 3, 1, d.FkAG2, 0, f.sf);
    }
    plot.SetPenNmb(1);
    plot.ClipStat(mode);
    DrawFoundationStrips(sheet, f, deck, d.FkTUK);
}

// Works as the channel variant does, girders before carrying members, but with FkSG on the end
// lines too, and so also for placing the foundation strips. There are no angles or end-wall
// members here.
void DrawDeckPlanSupportsH(const Sheet& sheet, const DeckPlanFrame& f, const drawing::DeckBays& deck)
{
    const ShaftDrawingData& d = sheet.d;
    drawing::PlotSub& plot = sheet.plot;
    const int mode = plot.ClipStat(1);
    plot.SetPenNmb(2);
    for (int u = 1; u <= deck.Count() + 1; ++u)
        DrawGirderLine(sheet, f, deck, u, d.FkSG);
    const WallRun run = CarryingRun(sheet, f);
    if (f.alongY) {
        DrawMemberOutline(plot, run.start, 0, run.length, 3, 1, d.FkKUH, 0, f.sf);
        DrawMemberOutline(plot, run.start, -f.W, run.length, 3, 1, d.FkKUH, -180, f.sf);
    } else {
        DrawMemberOutline(plot, 0, run.start, run.length, 3, 301, d.FkKUH, 90, f.sf);
        DrawMemberOutline(plot, f.L, run.start, run.length, 3, 301, d.FkKUH, -270, f.sf);
    }
    plot.SetPenNmb(1);
    plot.ClipStat(mode);
    DrawFoundationStrips(sheet, f, deck, d.FkSG);
}

// The pieces of a stretch of the deck between its two edges (m, a1 < a2) cut at the shaft's walls
// (m, w1 < w2) where they fall inside it.
std::vector<double> CutAtWalls(double a1, double a2, double w1, double w2)
{
    // The result starts with a1, ends with a2 and rises between them. A deck from -0.5 to 5.5 over
    // walls at 0 and 5 gives -0.5, 0, 5, 5.5, that is pieces of 0.5, 5 and 0.5 m.
    std::vector<double> cuts{a1};
    for (const double w : {w1, w2}) {
        // The tolerance keeps a wall flush with the deck's edge from producing a piece of no
        // length, which would get a dimension of its own.
        if (w > a1 + 0.00001 && w < a2 - 0.00001)
            cuts.push_back(w);
    }
    cuts.push_back(a2);
    return cuts;
}

}  // namespace

// Only the windows change here; whether they hide anything is up to the caller's ClipStat.
// Clearing first also removes the windows left by the girders.
void SetDeckClipWindows(const Sheet& sheet)
{
    const DeckPlanFrame f = FrameOf(sheet);
    drawing::PlotSub& plot = sheet.plot;
    plot.ClipSet(drawing::kClipClear, 0);
    for (const drawing::DeckRect& r : drawing::DeckPlateRuns(DeckOf(sheet))) {
        const drawing::ClipWindow w = drawing::DeckRectOnPaper(r, f.alongY, f.xd1, f.yt, f.k);
        plot.ClipSet(drawing::kClipDefine, drawing::kClipNextFree, w.XMin, w.YMin, w.XMax, w.YMax);
    }
}

void DrawDeckPlan(const Sheet& sheet)
{
    const ShaftPlotParams& p = sheet.p;
    const ShaftDrawingData& d = sheet.d;
    if (!p.DeckOn || !p.IsShaft())
        return;
    drawing::PlotSub& plot = sheet.plot;
    const DeckPlanFrame f = FrameOf(sheet);
    const drawing::DeckBays deck = DeckOf(sheet);
    const int n = deck.Count();
    const double k = f.k;

    sheet.AddPartSegment(6, 0, 0);
    sheet.ResetAttributes();
    // The plates' windows must stand before the supports are drawn, so that members show only
    // where no plate covers them.
    SetDeckClipWindows(sheet);
    if (p.DeckSupportType == 1)
        DrawDeckPlanSupportsChannel(sheet, f, deck);
    else if (p.DeckSupportType == 2)
        DrawDeckPlanSupportsH(sheet, f, deck);
    // Clipping is off for the plates, whose outlines lie on the edges of their own windows.
    plot.ClipStat(0);

    // The laid plates on the deck; plates not laid leave their place empty.
    const double extent = f.alongY ? p.DeckSizeV : p.DeckSizeH;
    plot.SetPenNmb(2);
    for (int i = 1; i <= n; ++i) {
        // A bay is offset across the girders and a plate along them, so the two offsets swap axes
        // with the girder direction.
        const double bay = deck.SpanSum(i - 1) * k;
        const double span = deck.Span(i) * k;
        for (const drawing::BayPlate& plate : drawing::PlatesOfBay(deck, i)) {
            if (plate.code >= drawing::kDeckPlateOff || !drawing::StartsOnDeck(plate.start, extent))
                continue;
            if (f.alongY)
                drawing::DrawRectSymbol(plot, f.xd1 + bay, f.yt - plate.start * k, span, plate.size.across * k, 100, 0);
            else
                drawing::DrawRectSymbol(plot, f.xd1 + plate.start * k, f.yt - bay, plate.size.across * k, span, 100, 0);
        }
    }
    plot.SetPenNmb(1);

    // The wall, hidden where the plates cover it.
    SetDeckClipWindows(sheet);
    plot.ClipStat(1);
    DrawPlanWall(sheet);
    plot.ClipStat(0);
    sheet.ResetAttributes();

    // Dimensions.
    plot.SetLayer(2);
    const auto value = [](double metres) { return FormatNumber(metres * 1000, -1); };
    // Without bays the lists stay empty, as there is no bay 1 to ask for.
    const std::vector<double> firstBay = n >= 1 ? drawing::BayPlates(deck, 1, extent) : std::vector<double>{};
    const std::vector<double> lastBay = n >= 1 ? drawing::BayPlates(deck, n, extent) : std::vector<double>{};
    // The last bay's plates are dimensioned at the right or the top in any case; the first bay
    // gets its own chain on the opposite side only when its plates differ.
    const bool endsDiffer = n >= 2 && firstBay != lastBay;
    std::vector<double> spans;
    for (int i = 1; i <= n; ++i)
        spans.push_back(deck.Span(i));
    const bool foundationWidth = d.FkKsW > 0 && d.FkKsKind != 3;

    // A chain on column x (texts 1 towards the deck) or on row y (texts 1 above); sizes in m from `from`,
    // stopping at `stop`; the extension lines between the pieces run from ext0 to ext1.
    const auto bays = [&](const std::vector<double>& sizes, double from, double direction, double stop) {
        // Collects the pieces that Chain reports, with their ends in paper mm, and turns the sizes
        // from metres into mm for the text.
        std::vector<ChainBay> chain;
        drawing::Chain(
            sizes, from, direction, stop, k,
            [&](double a, double b, double v) {
                chain.push_back({a, b, v * 1000});
            },
            [](double) {});
        return chain;
    };
    const auto column = [&](double x, double from, double stop, const std::vector<double>& sizes, double ext0,
                            double ext1, double textX) {
        sheet.DimensionChain(
            bays(sizes, from, -1, stop), sheet.ChainStyle(textX, true, 1), true,
            [&](double y1, double y2) { DrawDimensionLine(plot, x, y1, x, y2); },
            [&](double y) { sheet.Line(ext0, y, ext1, y); });
    };
    const auto row = [&](double y, double from, double stop, const std::vector<double>& sizes, double ext0,
                         double ext1) {
        sheet.DimensionChain(
            bays(sizes, from, 1, stop), sheet.ChainStyle(y + 1, false, 1), true,
            [&](double x1, double x2) { DrawDimensionLine(plot, x1, y, x2, y); },
            [&](double x) { sheet.Line(x, ext0, x, ext1); });
    };

    // Right side.
    double x0 = std::max(f.xd2, f.xo2) + 1;
    // The strip under the end girder projects past the deck. Its centre lies half a girder inside
    // the edge, so half its width beyond the edge is enough room.
    if (f.alongY && p.DeckSupportType == 1 && foundationWidth)
        x0 = std::max(x0, f.xd2 + d.FkKsW * k / 2);
    // The columns stand 25, 32 and 39 from x0: pieces between the walls, plates or girder
    // spacings, and the total. The total is left out for girders along x with fewer than three
    // bays, and the extension lines then stop at 33.
    const bool rightTotal = !(!f.alongY && n < 3);
    const double xr = x0 + (rightTotal ? 39 : 32);
    sheet.Line(x0, f.yt, xr + 1, f.yt);
    sheet.Line(x0, f.yb, xr + 1, f.yb);
    if (rightTotal) {
        DrawDimensionLine(plot, x0 + 39, f.yt, x0 + 39, f.yb);
        sheet.Value(x0 + 38, (f.yt + f.yb) / 2, value(p.DeckSizeV), 90);
    }
    // A vertical chain runs along the girders when they follow y, so it shows plates; otherwise it
    // crosses them and shows their spacings.
    column(x0 + 32, f.yt, f.yb, f.alongY ? lastBay : spans, x0, x0 + 33, x0 + 31);
    {
        // The cuts rise from the deck's bottom to its top, so the loop counts down to dimension
        // from the top, as the column beside it does. The first piece is then the one with the
        // highest index.
        const std::vector<double> cuts = CutAtWalls(p.DeckShiftV - p.DeckSizeV, p.DeckShiftV, -p.Width, 0);
        for (std::size_t i = cuts.size() - 1; i > 0; --i) {
            const double y1 = cuts[i] * k;
            const double y2 = cuts[i - 1] * k;
            DrawDimensionLine(plot, x0 + 25, y1, x0 + 25, y2);
            sheet.SpanValue(y1, y2, x0 + 24, value(cuts[i] - cuts[i - 1]), true, i + 1 == cuts.size(), i == 1, 1, 1);
            // Only the inner cuts need a line; the deck's edges already have theirs.
            if (i > 1)
                sheet.Line(x0, y2, x0 + 26, y2);
        }
    }

    // Left side: the first bay's plates when they differ from the last bay's.
    if (f.alongY && endsDiffer) {
        double xl = std::min(f.xd1, f.xo1) - 1;
        if (p.DeckSupportType == 1 && foundationWidth)
            xl = std::min(xl, f.xd1 - d.FkKsW * k / 2);
        // A single plate is its own total, so the outer line is dropped and the extension lines
        // end 7 earlier.
        const bool several = firstBay.size() > 1;
        const double reach = several ? xl - 32 : xl - 25;
        sheet.Line(xl, f.yt, reach, f.yt);
        sheet.Line(xl, f.yb, reach, f.yb);
        column(xl - 24, f.yt, f.yb, firstBay, xl, xl - 25, xl - 25);
        if (several) {
            // The total is the sum of the plates listed, and its line ends where they end, not at
            // the deck's edge.
            double total = 0;
            for (const double v : firstBay)
                total += v;
            DrawDimensionLine(plot, xl - 31, f.yt, xl - 31, f.yt - total * k);
            sheet.Value(xl - 32, f.yt - total * k / 2, value(total), 90);
        }
    }

    // Top side.
    double y0 = 55 - 2 * p.PileHeightPaper;
    // The highest point the rows must clear. With y0 at 35 and reach at 26 the limit is 47; 12 are
    // missing, which takes two steps of 7, so y0 becomes 49.
    double reach = f.yt + 1;
    if (((f.alongY && p.DeckSupportType == 2) || (!f.alongY && p.DeckSupportType == 1)) && foundationWidth)
        reach = std::max(reach, f.yt + d.FkKsW * k / 2);
    // Raised in steps of 7 until it clears the deck's edge by 21.
    if (y0 < reach + 21)
        y0 += 7 * std::ceil((reach + 21 - y0) / 7);
    // With a single bay across the plan its span equals the deck's width, so the total row is
    // dropped and the others start one row lower.
    if (f.alongY && n < 2)
        y0 -= 7;
    // Kept for the title, since y0 moves down row by row from here.
    const double topRow = y0;
    sheet.Line(f.xd1, f.yt + 1, f.xd1, y0);
    sheet.Line(f.xd2, f.yt + 1, f.xd2, y0);
    if (!(f.alongY && n == 1)) {
        DrawDimensionLine(plot, f.xd1, y0 - 1, f.xd2, y0 - 1);
        sheet.Value((f.xd1 + f.xd2) / 2, y0, value(p.DeckSizeH), 0);
        y0 -= 7;
    }
    // The reverse of the right side: girder spacings when the girders run along y, the last bay's
    // plates otherwise.
    row(y0 - 1, f.xd1, f.xd2, f.alongY ? spans : lastBay, f.yt + 1, y0);
    y0 -= 7;
    {
        // Here the cuts are read in rising order, left to right, with the walls at 0 and the
        // shaft's length.
        const std::vector<double> cuts = CutAtWalls(-p.DeckShiftH, -p.DeckShiftH + p.DeckSizeH, 0, p.Length);
        for (std::size_t i = 1; i < cuts.size(); ++i) {
            const double x1 = cuts[i - 1] * k;
            const double x2 = cuts[i] * k;
            DrawDimensionLine(plot, x1, y0 - 1, x2, y0 - 1);
            sheet.SpanValue(x1, x2, y0, value(cuts[i] - cuts[i - 1]), false, i == 1, i + 1 == cuts.size(), 1, 1);
            if (i + 1 < cuts.size())
                sheet.Line(x2, f.yt + 1, x2, y0);
        }
    }

    // Bottom side: the first bay's plates when they differ from the last bay's.
    if (!f.alongY && endsDiffer) {
        // As on the left side, a single plate needs no total, and the extension lines then stop at
        // the plate row.
        const bool several = firstBay.size() > 1;
        const double yl = f.yb - 1;
        sheet.Line(f.xd1, yl, f.xd1, several ? f.yb - 31 : f.yb - 24);
        sheet.Line(f.xd2, yl, f.xd2, several ? f.yb - 31 : f.yb - 24);
        if (several) {
            DrawDimensionLine(plot, f.xd1, f.yb - 30, f.xd2, f.yb - 30);
            sheet.Value((f.xd1 + f.xd2) / 2, f.yb - 29, value(p.DeckSizeH), 0);
        }
        row(f.yb - 23, f.xd1, f.xd2, firstBay, yl, f.yb - 24);
    }

    // The title stays at 65 unless the dimension rows push it up: with a text size of 3, a top row
    // at 55 leaves it at 65 and one at 70 moves it to 73.
    const double yTitle = std::max(65.0, topRow + p.TextSize4);
    sheet.ViewTitle(f.L / 2, yTitle, 25, -16, QStringLiteral("覆工平面図"), p.TextSize1, 2, false, true);
}

}  // namespace pelmarin
