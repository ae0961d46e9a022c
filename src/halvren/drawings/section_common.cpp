#include "halvren/drawings/section_common.h"

#include "halvren/drawings/deck.h"
#include "halvren/drawings/lining_helpers.h"
#include "drawing/core/part_moves.h"
#include "drawing/core/text_placement.h"
#include "halvren/drawings/section_components.h"

#include <QtMath>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace halvren {

SectionGeometry SectionBasics(const Sheet& sheet, int section, double width, double stoneThickness)
{
    const ShaftInputData& d = sheet.d;
    SectionGeometry g;
    g.section = section;
    g.s = sheet.v.PlotScale;
    g.m = sheet.v.MemberScale;
    g.E = sheet.v.PlateDepth;
    g.R = d.Tnki * g.s / 2;
    g.width = width;
    g.yT = -d.TpSpc * g.s;
    g.u = sheet.DrawnLining();
    g.yP = g.yT - g.u * g.s;
    g.yB = -d.Dpth * g.s;
    g.D = stoneThickness * g.s;
    g.F = std::fabs(d.KsCnT) > 0.0001 ? std::fabs(d.KsCnT) * g.s : 0;
    g.yc = g.yB + g.D + g.F;
    g.deck = d.FkUmu;
    if (g.deck) {
        g.xd1 = -(section == 1 ? sheet.v.DeckGapH : sheet.v.DeckGapV) * g.s;
        g.xd2 = g.xd1 + (section == 1 ? d.FkSizeH : d.FkSizeV) * g.s;
        g.tD = DeckPlateThickness(sheet) * g.s;
        g.SGd = MemberDepth(d.FkSG, g.m);
    } else {
        g.xd1 = 0;
        g.xd2 = width;
    }
    g.tg = sheet.o.SunpoType == 2 ? 1.2 * sheet.v.TextSize4 : sheet.v.TextSize4;
    g.frame = {0, g.yB};
    return g;
}

void DrawLiningWalls(const Sheet& sheet, const SectionGeometry& g)
{
    drawing::PlotSub& plot = sheet.plot;
    const double full = g.yT - sheet.v.VerticalBeamLength * g.s;
    plot.SetPenStyle(drawing::kStyleSolid);
    plot.SetLayer(1);
    if (sheet.d.PtEndOmit) {
        plot.SetPenNmb(1);
        sheet.Line(g.E / 2, g.yP, g.E / 2, full);
        sheet.Line(g.width - g.E / 2, g.yP, g.width - g.E / 2, full);
    }
    plot.SetPenNmb(2);
    sheet.Line(g.E / 2, g.yT, g.width - g.E / 2, g.yT);
    const bool wave = sheet.o.PlateDrawType == 2;
    DrawPlateProfile(plot, 0, g.yT, g.u, wave, g.E, g.s);
    DrawPlateProfile(plot, g.width, g.yT, g.u, wave, g.E, g.s);
}

double GroundRight(const Sheet& sheet, const SectionGeometry& g)
{
    return sheet.d.TpSpc < 0 && !g.deck ? 45 : 65;
}

double GroundLeftEnd(const Sheet& sheet, double stepOut)
{
    return -((sheet.d.TpSpc < 0 ? 76 : 50) + stepOut);
}

void DrawSideChains(const Sheet& sheet, const SectionGeometry& g, double stepOut)
{
    DrawDepthDimensions(sheet, -g.E / 2, g.xd1, g.frame, stepOut);
    DrawPlateDimensions(sheet, g.width + g.E / 2, g.xd2, g.frame);
    DrawFoundationThicknesses(sheet, 0, g.E / 2, g.frame, g.F, g.D, g.yc, stepOut);
}

void DrawLevelMark(const Sheet& sheet, const SectionGeometry& g)
{
    const ShaftInputData& d = sheet.d;
    if (d.GLHig == -999)
        return;
    const QString text = sheet.o.SunpoType == 2 ? QStringLiteral("GL") : drawing::FormatNumber(d.GLHig, 3);
    double xg = -40;
    const double n = text.size();
    if (g.xd1 < xg + n * g.tg)
        xg = g.xd1 - 2 - n * g.tg;
    if (d.TpSpc < 0)
        xg -= 30;
    // Where the leaders of the deck foundation's labels rise from under the deck's end through the value, it
    // stands on the mark's other side.
    const QRectF own = drawing::TextBox(sheet.plot, xg + 3, 0.5, text, g.tg, 0, 0, 0);
    bool struck = false;
    if (g.deck)
        for (const DeckFoundationLabel& l :
             DeckFoundationLabelsLeft(sheet, g.section, 0, g.xd1, g.tD, g.E / 2, g.frame)) {
            const QPointF foot(l.tip.x() - l.rise / std::tan(qDegreesToRadians(75.0)), l.tip.y() + l.rise);
            struck = struck || drawing::LineCrossesBox(QLineF(l.tip, foot), drawing::StruckPart(own));
        }
    sheet.plot.SetLayer(2);
    drawing::DrawTriangleMark(sheet.plot, xg, 0, 2.5);
    sheet.Text(struck ? xg - 3 - own.width() : xg + 3, 0.5, text, g.tg, 0, 0, 0);
    sheet.plot.SetLayer(1);
}

void DrawFoundation(const Sheet& sheet, const SectionGeometry& g, double stoneSize, int groupCount, bool middle,
                    double xMiddle)
{
    const ShaftInputData& d = sheet.d;
    drawing::PlotSub& plot = sheet.plot;
    const double w = g.width;
    if (g.D > 0) {
        const double D = g.D;
        plot.SetPenNmb(2);
        sheet.Line(g.E / 2, g.yB + D, w - g.E / 2, g.yB + D);
        plot.SetPenNmb(1);
        for (int i = 1; i <= groupCount; ++i)
            drawing::DrawHatchPattern(plot, g.E / 2 + (i - 1) * D, g.yB + D, stoneSize, d.KsIsKd);
        if (middle) {
            const int j = std::clamp(2 * static_cast<int>(std::floor((w - 2 * groupCount * D) / D / 2)), 2, 6);
            for (int i = 1; i <= j; ++i)
                drawing::DrawHatchPattern(plot, xMiddle + (i - j / 2 - 1) * D, g.yB + D, stoneSize, d.KsIsKd);
        }
        for (int i = 1; i <= groupCount; ++i)
            drawing::DrawHatchPattern(plot, w - g.E / 2 - (groupCount - i + 1) * D, g.yB + D, stoneSize, d.KsIsKd);
    }
    if (g.F > 0) {
        plot.SetPenNmb(2);
        sheet.Line(g.E / 2, g.yc, w - g.E / 2, g.yc);
        plot.SetPenNmb(1);
        const int marks = static_cast<int>(std::floor(0.1 * w - 0.001));
        for (int i = 1; i <= marks; ++i)
            drawing::DrawDoubleSlash(plot, g.E / 2 + 10 * (i - 1) + 5, g.yc, g.F);
    }
}

void SetSectionBaseWindows(const Sheet& sheet, const SectionGeometry& g)
{
    drawing::PlotSub& plot = sheet.plot;
    plot.ClipSet(drawing::kClipClear, 0);
    if (g.D + g.F > 0.0001)
        plot.ClipSet(drawing::kClipDefine, drawing::kClipNextFree, 0, g.yB, g.width, g.yc);
    if (g.deck) {
        double x = g.xd1;
        for (const DeckPlateOnLine& row : GetDeckPlatesOnLine(sheet, g.section)) {
            const double next = x + row.size * g.s;
            if (row.code < 100 && row.code != 0)
                plot.ClipSet(drawing::kClipDefine, drawing::kClipNextFree, x, -g.tD, next, 0);
            x = next;
        }
        const bool alongGirders = (g.section == 1) == (sheet.d.FkSG_Hoko == 2);
        if (alongGirders)
            plot.ClipSet(drawing::kClipDefine, drawing::kClipNextFree, g.xd1, -g.tD - g.SGd, g.xd2, -g.tD);
    }
    plot.ClipSet(drawing::kClipSave, 1);
}

SectionRings SectionRingRows(const Sheet& sheet)
{
    SectionRings rings{RingRows(sheet.d, 0), RingRows(sheet.d, 1), 0};
    if (sheet.IsOval()) {
        if (!rings.a.empty())
            rings.a.front().Curve = 0;
        if (!rings.b.empty())
            rings.b.front().Curve = 0;
    } else {
        rings.startB = -sheet.d.RngShift * kCurvePitch;
    }
    return rings;
}

void DrawRowJoints(const Sheet& sheet, const std::vector<double>& positions, double y, double xMax, bool inclusive)
{
    const double s = sheet.v.PlotScale;
    for (double v : positions) {
        const double x = v * s;
        if (x < xMax || (inclusive && x <= xMax))
            sheet.Line(x, y, x, y - 0.5 * s);
    }
}

void DrawReinforcement(const Sheet& sheet, const SectionGeometry& g, double xLeft, double angleLeft, double xRight,
                       double angleRight, int code)
{
    const ShaftInputData& d = sheet.d;
    if (sheet.v.MaxReinforcedZone <= 0)
        return;
    drawing::PlotSub& plot = sheet.plot;
    const int zones = std::clamp<int>(d.PlateZoneCount, 0, kMaxPlateZones);
    plot.SetPenNmb(2);
    for (const auto& [x, angle] : {std::pair{xLeft, angleLeft}, std::pair{xRight, angleRight}}) {
        double prev = 0;
        double prevH = 0;
        double z = 0;
        const auto ring = [&](const MemberSpec& m) {
            drawing::DrawSteelSection(plot, x, g.yT - z * g.s, 0, 1, code, m, angle, g.m);
        };
        for (int i = 1; i <= zones; ++i) {
            const double b = d.PtLoc[i].Value();
            const double H = d.Hky[i].H;
            const double pitch = d.Pich[i].Value();
            if (H > 0 && pitch > 0) {
                const int n = static_cast<int>(std::ceil((b - prev - 0.0001) / pitch));
                z = prev;
                for (int r = 0; r < n; ++r) {
                    ring(d.Hky[i]);
                    z += pitch;
                }
            }
            const bool closing = (i == zones && H > 0) || (H <= 0 && prevH > 0);
            if (z <= g.u + 1e-9 && closing && (std::fabs(z - g.u) > 1e-9 || !d.HkyEndOmit)) {
                if (std::fabs(z - sheet.v.VerticalBeamLength) < 0.0001)
                    ring(d.Hky[i]);
                else if (i > 1)
                    ring(d.Hky[i - 1]);
            }
            prevH = H;
            prev = b;
        }
    }
    plot.SetPenNmb(1);
}

LevelLabelTexts::LevelLabelTexts(const Sheet& sheet, const QString& word, const QString& name)
    : word(drawing::MeasureText(sheet.plot, word, sheet.v.TextSize3, 0, 0.2, 0)),
      name(drawing::MeasureText(sheet.plot, QString(name).replace(QLatin1Char('*'), QChar(0x00D7)), sheet.v.TextSize4,
                                0, drawing::kLabelTextPitch * sheet.v.TextSize4, 0))
{}

std::vector<QRectF> LevelLabelTexts::Boxes(double wordX, double nameX, double y) const
{
    return {word.At(wordX, y), name.At(nameX, y)};
}

namespace {

// The column stands this far beyond the texts beside the section: further out, its leaders would cross the same
// texts' columns.
constexpr double kColumnGap = 2;
// A fanned leader rises or falls at least this steeply (degrees), so that it never reads as a shelf or runs
// along the level's dimension line out to the column beyond the depth chain.
constexpr double kColumnSteepest = 8;
// The gap between a label's word and its member's name.
constexpr double kNameGap = 1;
// A column continuing below the bottom stands at most this far further out, so that its leaders fan out.
constexpr double kDeepColumnFurther = 10;
// The deck's labels stand up to this high above the ground.
constexpr double kDeckLabelsHeight = 25;

// The boxes of a column label's word and name, from its foot at (0, 0) along a shelf to the right.
std::vector<QRectF> ColumnTexts(const Sheet& sheet, const drawing::LevelLabel& label)
{
    return drawing::LabelBoxes(
        sheet.plot, 0.5,
        {{label.word, sheet.v.TextSize3, 0.2, 0}, drawing::Designation(label.name, sheet.v.TextSize4, kNameGap)});
}

}  // namespace

double LevelColumnWidth(const Sheet& sheet, const std::vector<drawing::LevelLabel>& labels)
{
    double width = 0;
    for (const drawing::LevelLabel& l : labels)
        width = std::max(width, kColumnGap + ColumnTexts(sheet, l).back().right() + 2);
    return width;
}

LabelsDrawn DrawLevelColumn(const Sheet& sheet, drawing::LabelStack& stack,
                            const std::vector<drawing::LevelLabel>& labels, double x, int side, bool belowBottom,
                            bool whole)
{
    // A section without levels has no column to stand in: its labels keep their own places.
    if (labels.empty())
        return {};
    drawing::PlotSub& plot = sheet.plot;
    const double s3 = sheet.v.TextSize3;
    const double s4 = sheet.v.TextSize4;
    std::vector<drawing::ColumnLabel> column;
    std::vector<double> wordLengths;
    for (const drawing::LevelLabel& l : labels) {
        std::vector<QRectF> texts = ColumnTexts(sheet, l);
        wordLengths.push_back(texts.front().width());
        const double length = texts.back().right();
        for (QRectF& t : texts)
            t.translate(side > 0 ? 1 : -1 - length, 0);
        const double shelf = length + 2;
        column.push_back({l.tip, l.member, l.reach, texts, shelf, l.row, {}});
    }
    const auto free = [&](const drawing::LabelStack::Label& label) {
        return std::all_of(label.texts.begin(), label.texts.end(),
                           [&](const QRectF& t) { return drawing::TextPlaceClear(plot, t, 0); }) &&
               std::none_of(label.leader.begin(), label.leader.end(),
                            [&](const QLineF& line) { return drawing::LineStrikesText(plot, line); }) &&
               !drawing::LabelOnLine(plot, label);
    };
    // Below the ground line's symbols.
    const double highest = -3 - 0.5;
    // A column whose rows fall below the excavation bottom no longer reads beside its section: its long leaders
    // would be followed down past the section rather than read across. Where asked, it continues there.
    const double bottom = belowBottom ? -std::numeric_limits<double>::infinity() : -sheet.d.Dpth * sheet.v.PlotScale;
    const auto readsClear = [&](const drawing::LabelStack::Label& label) {
        return label.leader.front().y2() >= bottom &&
               std::all_of(label.texts.begin(), label.texts.end(),
                           [&](const QRectF& t) { return drawing::TextPlaceFree(plot, t, 0); });
    };
    drawing::LabelStack judged = stack;
    // A column that is not found reads no better than its labels where they fall: one that surely reads neither
    // clear nor, continuing below the bottom (taken only where it holds), in order, is not drawn.
    const drawing::ColumnPlaces places =
        drawing::PlaceColumn(stack, column, x + side * kColumnGap, 0, side, std::max(s3, s4) + 0.5, highest,
                             kColumnSteepest, kStackReach, free, bottom, {},
                             whole ? drawing::ColumnUse{false, {}, false, true}
                                   : drawing::ColumnUse{belowBottom,
                                                        [&](const drawing::LabelStack::Label& label) {
                                                            return readsClear(label) && (!belowBottom || free(label));
                                                        },
                                                        true});
    if (places.labels.empty())
        return {};
    // Where a label found no row of its own, its nearest free one may still read right: each is judged clear
    // and in its place among the labels before it. A column taken whole is weighed against the labels at their own
    // places, whose faults count those lying on the section's lines.
    bool clear = true;
    bool holds = true;
    int onLines = 0;
    for (const drawing::LabelStack::Label& label : places.labels) {
        clear = clear && readsClear(label);
        holds = holds && free(label) && judged.Fits(label);
        onLines += whole && drawing::LabelOnLine(plot, label);
        judged.Add(label);
    }
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const QLineF leader = places.labels[i].leader.front();
        const double rise = leader.dy();
        drawing::DrawLeaderLine(plot, leader.x1(), leader.y1(), std::fabs(rise), column[i].shelf,
                                drawing::LeaderTurn(side, rise),
                                qRadiansToDegrees(std::atan2(std::fabs(rise), std::fabs(leader.dx()))));
        const double tx = leader.x2() + column[i].texts.front().left();
        const double ty = leader.y2() + 0.5;
        sheet.Text(tx, ty, labels[i].word, s3, 0, 0.2, 0);
        drawing::DrawLabelText(plot, tx + wordLengths[i] + kNameGap, ty, labels[i].name, 0, s4, 0);
    }
    return {!clear ? LabelsRead::Neither : holds ? LabelsRead::Holds : LabelsRead::Clear, 0, onLines};
}

double DeckFoundationLabelsEnd(const Sheet& sheet, const drawing::PlotSub& start, const SectionGeometry& g, int side,
                               double column, double further, double highestLevel)
{
    const double own = std::numeric_limits<double>::infinity();
    const bool thicknesses = g.F > 0.0001 || g.D > 0;
    const double stepOut = SideChainsStepOut(sheet, column + further, thicknesses);
    if (!g.deck || side >= 0 || stepOut <= 0)
        return own;
    // Where the column standing farthest out and the labels beyond it would reach another part (the other section
    // beside it at a large scale), the labels keep their own places. Section A moves right by as much as its chains
    // step out. The labels' words, of full-width characters, are at most `longest` long.
    const double room = SideChainsRoom(sheet, thicknesses);
    const double farthest = SideChainsStepOut(sheet, column + kDeepColumnFurther, thicknesses);
    const double longest = std::max(QStringLiteral("コンクリート基礎").size(), StoneName(sheet.d.FkKsIsKd).size()) *
                           (sheet.v.TextSize3 + 0.2);
    const int part = g.section == 1 ? 4 : 5;
    const QPointF origin(sheet.positions[part].XOgn + (g.section == 1 ? g.R + farthest : 0),
                         sheet.positions[part].YOgn);
    const QRectF reach =
        QRectF(QPointF(-g.E / 2 - farthest - room - longest, 2 * g.yB), QPointF(-g.E / 2, kDeckLabelsHeight))
            .translated(origin);
    if (drawing::MeetsOtherPart(start.Segments(), reach, {part}))
        return own;
    const std::vector<DeckFoundationLabel> foundation =
        DeckFoundationLabelsLeft(sheet, g.section, 0, g.xd1, g.tD, g.E / 2, g.frame);
    const bool below = std::all_of(foundation.begin(), foundation.end(),
                                   [&](const DeckFoundationLabel& f) { return f.tip.y() < highestLevel; });
    return below ? -g.E / 2 - stepOut - room : own;
}

bool OwnPlaceOnLine(const drawing::PlotSub& plot, const drawing::LabelStack::Place& at, bool clearOfLines,
                    const drawing::LabelStack::Label& placed)
{
    return (!clearOfLines || !at.found) && drawing::LabelOnLine(plot, placed);
}

void SectionBodies::Draw(const Sheet& sheet, const Kind& kind, drawing::LabelStack& stack,
                         const std::function<void()>& chains, const std::function<void()>& body)
{
    const auto kept = std::find_if(bodies_.begin(), bodies_.end(), [&](const Body& b) { return b.kind == kind; });
    if (kept != bodies_.end()) {
        sheet.plot = kept->plot;
        stack = kept->stack;
        drawn_ = true;
        return;
    }
    if (!DrawOverKept(sheet, kind, stack, chains)) {
        if (drawn_)
            sheet.plot = start_;
        groundLeft_.reset();
        body();
        DrawChains(sheet, chains);
    }
    drawn_ = true;
    if (keep_)
        bodies_.push_back({kind, sheet.plot, stack, before_});
    else
        first_ = Marked{kind, sheet.plot.MarkNow(), stack, before_};
}

bool SectionBodies::DrawOverKept(const Sheet& sheet, const Kind& kind, drawing::LabelStack& stack,
                                 const std::function<void()>& chains)
{
    // Only a line drawn out further keeps the sheet's extent right.
    const auto over = std::find_if(bodies_.begin(), bodies_.end(), [&](const Body& b) {
        return b.before && b.kind.deckFoundationLabelsEnd == kind.deckFoundationLabelsEnd &&
               b.kind.stepOut <= kind.stepOut;
    });
    if (over == bodies_.end())
        return false;
    drawing::PlotSub plot = over->plot;
    if (!plot.TakeBackTo(over->before->plot) ||
        !plot.MoveLineEnd(over->before->groundLeft, GroundLeftEnd(sheet, kind.stepOut), 0))
        return false;
    sheet.plot = std::move(plot);
    stack = over->stack;
    groundLeft_ = over->before->groundLeft;
    DrawChains(sheet, chains);
    return true;
}

void SectionBodies::DrawChains(const Sheet& sheet, const std::function<void()>& chains)
{
    before_.reset();
    if (groundLeft_) {
        // Indexed up to here, a body drawn over this one keeps the index.
        sheet.plot.UpdateIndex();
        before_ = BeforeChains{sheet.plot.MarkNow(), *groundLeft_};
    }
    chains();
    // Chains that broke lines round their values leave no body up to them to draw over.
    if (before_ && !sheet.plot.CanTakeBackTo(before_->plot))
        before_.reset();
}

void SectionBodies::ReachesOut(const Sheet& sheet)
{
    groundLeft_ = sheet.plot.Segment(sheet.plot.GpCurrentSegment()).Prims.size() - 1;
}

void SectionBodies::Keep(const Sheet& sheet)
{
    keep_ = true;
    if (first_ && sheet.plot.TakeBackTo(first_->plot))
        bodies_.push_back({first_->kind, std::move(sheet.plot), std::move(first_->stack), std::move(first_->before)});
    first_.reset();
}

void DrawSectionFanned(const Sheet& sheet, DrawSection draw, std::initializer_list<int> sides)
{
    SectionBodies bodies(sheet.plot);
    if (draw(sheet, 0, true, {}, bodies).read == LabelsRead::Holds)
        return;
    bodies.Keep(sheet);
    std::optional<int> clear;
    // Close levels over a deck's foundation may find rows for no column that holds, yet the last column tried,
    // continuing below the bottom as far out as it goes, its rows taken where they fall, may still read better than
    // labels crowded at their own places: it is kept for that.
    std::optional<drawing::PlotSub> whole;
    LabelsDrawn wholeDrawn;
    for (const int side : sides) {
        const LabelsRead read = draw(sheet, side, true, {}, bodies).read;
        if (read == LabelsRead::Holds)
            return;
        if (read == LabelsRead::Clear && !clear)
            clear = side;
        if (side > 0)
            continue;
        for (double further = 0; further <= kDeepColumnFurther; further += 1)
            for (const bool endsByWall : {false, true}) {
                const bool last = further + 1 > kDeepColumnFurther && endsByWall;
                const LabelsDrawn drawn = draw(sheet, side, true, {true, further, endsByWall, last}, bodies);
                if (drawn.read == LabelsRead::Holds)
                    return;
                if (last) {
                    whole = sheet.plot;
                    wholeDrawn = drawn;
                }
            }
    }
    const LabelsDrawn own = draw(sheet, clear.value_or(0), clear.has_value(), {}, bodies);
    if (whole && wholeDrawn.ReadsBetterThan(own))
        sheet.plot = std::move(*whole);
}

}  // namespace halvren
