/*
 * Gives the report chapters their common text lines, labels and figure parts. Figures are drawn in
 * millimetres with y downwards from ground level, so callers pass depths in metres with a scale,
 * or lengths already scaled. The pen and brush belong to the writer and outlast a call, which is
 * why many helpers set them back before returning. Labels are kept apart by remembering the
 * previous one in LevelLabels, ValueLabels or a lastY variable, so values have to be passed from
 * the top down.
 */
#include "dovrane/report/chapter_context.h"

#include "common/core/round_value.h"
#include "dovrane/calc/depth_list.h"
#include "dovrane/calc/design_pressure.h"
#include "dovrane/calc/run_calculation.h"
#include "platform/canvas/canvas.h"
#include "report/core/report_figures.h"
#include "report/core/check_line.h"
#include "report/core/rich_text.h"

#include <algorithm>
#include <cmath>

namespace dovrane {

double ChapterContext::RoundValue(double x, std::int16_t decimals) const
{
    return common::RoundValue(x, decimals, 0, opt.CalRound);
}

bool ChapterContext::UseMinActivePressure() const
{
    return MinActivePressureRule(in, opt);
}

void ChapterContext::Line(const QString& text, int indent) const
{
    report::PrintRichText(w, text, indent, 111);
}

void ChapterContext::Blank() const
{
    report::AdvanceLines(w, 0);
}

void ChapterContext::Reserve(double lines) const
{
    report::ReserveLines(w, lines);
}

QString ChapterContext::Old(double value, const char* format, const char* unit, int power) const
{
    return report::FormatOldUnitValue(w, value, QString::fromUtf8(format), QString::fromUtf8(unit), power, true, true);
}

QString ChapterContext::OldCentimetres(double metres) const
{
    // The factor is fixed at 10 because this is a change of metric prefix, not of unit system: 1.5
    // m becomes 150 cm.
    return report::FormatOldUnitValue(w, metres, QStringLiteral("0"), QStringLiteral(" cm"), -2, true, true, false, 10);
}

void AddRows(platform::ReportCanvas& p, const QString& format, const QStringList& rows)
{
    for (const QString& row : rows)
        p.AddTable(format, QString(), row, qRgb(255, 255, 255));
}

void PrintMessageLine(const ChapterContext& c, const CalcMessage& m, int indent)
{
    if (m.Text.isEmpty())
        return;
    // Every code other than a note gets the second colour; the closing %C keeps the colour from
    // running on.
    const QString colour = m.Code == kMsgNote ? QStringLiteral("\\C14") : QStringLiteral("\\C04");
    c.Line(colour + m.Text + QStringLiteral("%C"), indent);
}

QString FullWidthNumber(int n)
{
    QString s = QString::number(n);
    for (QChar& ch : s)
        ch = QChar(ch.unicode() - u'0' + 0xFF10);
    return s;
}

void DrawGroundSurface(report::ReportWriter& w, double xEnd, double hatchX, int hatchUnits, bool label)
{
    // The surface line takes the wide pen and the hatch the thin one. In PenPlot, mode 1 moves to
    // a point and mode 2 draws to it.
    report::SetPen(w, 3, 0, 81);
    report::PenPlot(w, 0, 0, 1);
    report::PenPlot(w, xEnd, 0, 2);
    report::SetPen(w, 1, 0, 81);
    report::DrawGroundHatch(w, hatchX, 0, hatchUnits, 0.6);
    report::SetPen(w, 1, 0, 0);
    if (label)
        report::DrawTextAt(w, hatchX, 0, QStringLiteral(" GL"), 0, false, 0);
}

void DrawLevelLabel(report::ReportWriter& w, double depth, double s, double xEnd, LevelLabels& labels)
{
    // The level line stays at its true depth and only the label moves. With a gap of 4, a text
    // height of 3 and the last label at 20, a level at 21 gets its label at 24, and the leader
    // slopes down to it. The depth is negated for the text, so 2.5 m prints as GL-2.500.
    const double y = depth * s;
    const QString text = Fmt(-depth, "GL+#0.000;GL-#0.000");
    // Labels closer than their own height would print over each other.
    const double below =
        labels.any ? labels.lastY + std::max(labels.gap, report::MeasureTextAt(w, text, 10).height) : labels.firstY;
    labels.lastY = std::max(y, below);
    labels.any = true;
    report::PenPlot(w, 0, y, 1);
    report::PenPlot(w, xEnd, y, 2);
    report::PenPlot(w, xEnd + 1, y, 2);
    report::PenPlot(w, xEnd + 4, labels.lastY, 2);
    report::DrawTextAt(w, xEnd + 5, labels.lastY, text, 10, false, -1);
}

double LargerLoadingAt(const std::vector<DiagramPoint>& pts, double depth)
{
    double v = 0;
    for (const DiagramPoint& p : pts) {
        // The tolerance is in metres. The loop does not stop at a match, so the last of several
        // matching points decides.
        if (std::abs(p.Depth - depth) <= 0.0001)
            v = std::max(p.LoadingAbove, p.LoadingBelow);
    }
    return v;
}

void DrawWaterLevelLine(report::ReportWriter& w, double y, double lineStart, double lineEnd, double markX,
                        double leader, double leaderMark)
{
    report::SetPen(w, 1, 0, 1);
    // The limit is on paper and thus depends on the scale: at 10 mm per m a level 0.15 m deep goes
    // left, one 0.25 m deep goes right. A level above ground has a negative y and also goes left.
    if (y < 2) {
        report::PenPlot(w, -1.5, y, 1);
        report::PenPlot(w, -1.5 - leader, y, 2);
        report::DrawWaterLevelMark(w, -1.5 - leaderMark, y, 1);
    } else {
        report::PenPlot(w, lineStart, y, 1);
        report::PenPlot(w, lineEnd, y, 2);
        report::DrawWaterLevelMark(w, markX, y, 1);
    }
    report::SetPen(w, 1, 0, 0);
}

void DrawDepthDimension(report::ReportWriter& w, double x, double top, double bottom, double metres, double labelY,
                        int anchor, bool boxed)
{
    report::DrawArrow(w, x, top, x, bottom, 0, 0);
    // The text comes from metres alone, not from the drawn length: 1.5 prints as 1500.
    report::DrawTextAt(w, x, labelY, Fmt(metres * 1000, "####0").trimmed(), anchor, boxed, -1);
}

bool DrawStripLoad(ChapterContext& c, double k, double height, double labelXMax, double loadXMax)
{
    report::ReportWriter& w = c.w;
    const SurchargeInput& s = c.in.Surcharge;
    const auto& l = s.SurchargeDist;
    // Lifts the foot of the load 2 mm off the ground line; the top stays at -a either way.
    const double u = s.JousaiW > 0.0001 ? -2 : 0;
    const double a = height;
    if (c.opt.page.NoHatch)
        report::SetBrush(w, 1, true, 81, 83);
    else
        report::SetBrush(w, -4, false, 81, -1);
    report::SetPen(w, 1, 0, 81);
    // Each pair is a step from the point before, not a position. Lengths 1, 0.5, 2 and 0.5 at k =
    // 10 put the corners at x = 10, 15, 35 and 40; with u = -2 and a = 8 the y values are -2, -8,
    // -8 and -2.
    report::DrawPolyline(w, {l[0] * k, l[1] * k, l[2] * k, l[3] * k}, {u, -a - u, 0, a + u}, 4, 2, 81);
    report::SetBrush(w, 0, true, -1, -1);
    report::SetPen(w, 1, 0, 0);
    report::PenPlot(w, 0, u - 1, 1);
    report::PenPlot(w, 0, -22, 2);
    double e = 0;
    double lastLabel = -1e9;
    double labelY = -21;
    bool dimensioned = false;
    for (int i = 0; i < 4; ++i) {
        if (l[static_cast<size_t>(i)] <= 0.0001)
            continue;
        dimensioned = true;
        const double f = e + l[static_cast<size_t>(i)] * k;
        report::DrawArrow(w, e, -21, f, -21, 0, 0);
        // The ends of the second and third lengths are the top corners of the load, so their
        // extension lines start above the top, the others at its foot.
        report::PenPlot(w, f, i == 1 || i == 2 ? -a - 1 : u, 1);
        report::PenPlot(w, f, -22, 2);
        const double mid = (e + f) / 2;
        if (mid <= labelXMax) {
            // A label less than 8.5 mm after the last one changes row, otherwise it returns to
            // -21. In the example above the middles are 5, 12.5, 25 and 37.5, so only the second
            // moves to -17.6.
            labelY = mid - lastLabel < 8.5 ? (labelY == -21 ? -17.6 : -21.0) : -21.0;
            report::DrawTextAt(w, mid, labelY, Fmt(l[static_cast<size_t>(i)], "#0.000"), 30, false, -1);
            lastLabel = mid;
        }
        e = f;
    }
    // Centred on the top edge, unless that lies beyond loadXMax.
    report::DrawTextAt(w, std::min((l[0] + l[1] + l[2] / 2) * k, loadXMax), -a - 0.1,
                       Fmt(s.SurchargeLoad, "Ｆw=#0.0") + Utf(" kN/m\\U2%U"), 30, true, -1);
    return dimensioned;
}

int NextDimensionAnchor(double metres, double drawn, double longLimit, double shortLimit, int anchor)
{
    // The label is in millimetres, so 1 m or more needs four digits or more and has its own limit.
    // Successive short intervals alternate 31, 61, 31; one with enough room starts again at 31.
    const bool close = metres >= 1 ? drawn < longLimit : drawn < shortLimit;
    return close ? (anchor == 31 ? 61 : 31) : 31;
}

double DrawStrutLevels(report::ReportWriter& w, const CalcInput& in, int count, double s, double x, double lineEnd,
                       double longLimit, double shortLimit, const std::function<void(int)>& fill)
{
    double previous = 0;
    int anchor = 31;
    for (int i = 1; i <= count && i <= static_cast<int>(in.StrutLevels.size()); ++i) {
        const double depth = in.StrutLevels[static_cast<size_t>(i - 1)].Depth;
        const double y = depth * s;
        // Must come before the mark, which is drawn with the brush it sets; that brush is cleared
        // right after so that it does not reach later shapes.
        fill(i);
        report::DrawStrutMark(w, -0.3, y, 1, 0, 12, 3);
        report::SetBrush(w, 0, true, -1, -1);
        report::SetPen(w, 1, 0, 0);
        report::PenPlot(w, -7.3, y, 1);
        report::PenPlot(w, lineEnd, y, 2);
        // The first spacing counts from ground level. Struts at 1 m and 3.5 m with s = 10 give a
        // second dimension from 10 to 35, labelled 2500 at 22.5.
        const double interval = depth - previous;
        anchor = i > 1 ? NextDimensionAnchor(interval, interval * s, longLimit, shortLimit, anchor) : 31;
        DrawDepthDimension(w, x, previous * s, y, interval, (previous + depth) / 2 * s, anchor);
        previous = depth;
    }
    return previous;
}

void ScaleRowsPerPile(std::vector<PressureRow>& rows, double excavation, double upper,
                      const std::function<double(const PressureRow&)>& activeBelow,
                      const std::function<double(const PressureRow&)>& passive)
{
    for (PressureRow& row : rows) {
        // A row counts as below as soon as its bottom is, so with the excavation at 5 m a row from
        // 4 to 6 m is scaled whole by activeBelow.
        const double a = row.BottomDepth > excavation + 0.0001 ? activeBelow(row) : upper;
        for (double* v : {&row.ActiveTop, &row.ActiveBottom, &row.TensionTop, &row.TensionBottom, &row.WaterPressure,
                          &row.SurchargeTop, &row.SurchargeBottom, &row.SurchargeAtActiveStart}) {
            *v *= a;
        }
        // Asked after the active values of the row were scaled, so the callback must not take
        // those as unscaled.
        const double p = passive(row);
        row.PassiveTop *= p;
        row.PassiveBottom *= p;
    }
}

void DrawQuad(report::ReportWriter& w, double x0, double y0, double x1, double y1, double x2, double y2, double x3,
              double y3)
{
    // The corners have to come in order round the edge, or the sides cross.
    report::DrawPolyline(w, {x0, x1, x2, x3}, {y0, y1, y2, y3}, 4, 12, -1);
}

void DrawReferenceActive(report::ReportWriter& w, const std::vector<PressureRow>& rows, double s, double p)
{
    report::SetBrush(w, 0, true, -1, -1);
    report::SetPen(w, 1, 5, 0);
    for (const PressureRow& row : rows) {
        if (std::abs(row.TensionTop) < 0.0001 && std::abs(row.TensionBottom) < 0.0001)
            continue;
        // A row from 2 to 5 m with a loaded length of 1 m is outlined from 2 to 4 m. When the
        // loaded length is the whole thickness the shape would have no height, so it covers the
        // full row instead.
        const double start = row.ActiveLoadedLength == row.Thickness ? 0 : row.ActiveLoadedLength;
        DrawQuad(w, 0, row.TopDepth() * s, row.TensionTop * p, row.TopDepth() * s, row.TensionBottom * p,
                 (row.BottomDepth - start) * s, 0, row.BottomDepth * s);
    }
    report::SetPen(w, 1, 0, 0);
}

void ValueLabels::Put(double x, double y, double value, int anchor, bool boxed, double gap)
{
    const QString text = Fmt(value, "####0.00").trimmed();
    const report::TextAtExtent extent = report::MeasureTextAt(w_, text, anchor);
    // Compares the places asked for, without the sideways shift. With the last label at 20 and its
    // bottom at 21, a gap of 3 moves a label from 21 to 23; if it reaches 3 above its anchor
    // point, its top at 20 still overlaps and it goes to 24.
    if (std::abs(x - lastX_) < 9) {
        if (y < lastY_ + gap)
            y = lastY_ + gap;
        // A label hung from its top above one standing on its bottom needs more than the gap to clear it.
        if (y - extent.above < lastBottom_)
            y = lastBottom_ + extent.above;
    }
    report::DrawTextAt(w_, x + side_ * 1.5, y, text, anchor, boxed, -1);
    lastX_ = x;
    lastY_ = y;
    lastBottom_ = y - extent.above + extent.height;
}

// This function and the three after it share the PressureOf signature, so a caller chooses the
// load by passing one. Sums are kept apart above and below the point, which preserves a jump at
// that depth.
PressurePair Earth(const DiagramPoint& p)
{
    return {p.ActiveAbove, p.ActiveBelow};
}

PressurePair Resisting(const DiagramPoint& p)
{
    return {p.PassiveAbove, p.PassiveBelow};
}

PressurePair EarthAndWater(const DiagramPoint& p)
{
    return {p.ActiveAbove + p.WaterAbove, p.ActiveBelow + p.WaterBelow};
}

PressurePair EarthWaterAndSurcharge(const DiagramPoint& p)
{
    return {p.ActiveAbove + p.WaterAbove + p.SurchargeAbove, p.ActiveBelow + p.WaterBelow + p.SurchargeBelow};
}

void DrawPressureOutline(report::ReportWriter& w, const std::vector<DiagramPoint>& pts, double ds, double ps,
                         int colour, PressureOf value, const OutlineSpan& span)
{
    std::vector<double> xs;
    std::vector<double> ys;
    for (size_t i = 0; i < pts.size(); ++i) {
        if (pts[i].Depth < span.top - 0.0001)
            continue;
        // Stopping here relies on the points being sorted by depth.
        if (pts[i].Depth > span.bottom + 0.0001)
            break;
        const double y = pts[i].Depth * ds;
        // The first point in the span gives only its lower value and the last only its upper one;
        // those between give both at the same y, which draws a jump as a horizontal step. Points
        // at 0, 2 and 5 m make four vertices. A single point makes none, so nothing is drawn.
        if (!xs.empty()) {
            xs.push_back(span.side * value(pts[i]).above * ps);
            ys.push_back(y);
        }
        if (i + 1 < pts.size() && pts[i + 1].Depth <= span.bottom + 0.0001) {
            xs.push_back(span.side * value(pts[i]).below * ps);
            ys.push_back(y);
        }
    }
    if (span.closeY && !xs.empty()) {
        xs.push_back(0);
        ys.push_back(*span.closeY);
    }
    if (xs.size() < 2)
        return;
    report::SetPen(w, 1, span.style, colour);
    report::DrawPolyline(w, xs, ys, static_cast<int>(xs.size()), 11, colour);
    report::SetPen(w, 1, 0, 0);
}

void PutSpacedValue(report::ReportWriter& w, double x, double y, double value, double& lastY, double gap)
{
    // The caller has to start lastY far enough up, or the first value is pushed down as well.
    y = std::max(y, lastY + gap);
    report::DrawTextAt(w, x, y, Fmt(value, "####0.00").trimmed(), 110, true, -1);
    lastY = y;
}

bool IsMarkedPoint(std::int16_t kinds)
{
    // Bit 0 alone does not mark a point. The second test compares the whole set, so a half-support
    // point with a further bit is still marked.
    return (kinds & ~1) != 0 && kinds != BitValue(kPointHalfSupport);
}

void DrawForceDiagram(report::ReportWriter& w, const std::vector<DiagramPoint>& pts, size_t from, double axis,
                      double scale, double sz, double top, double bottom, double (*value)(const DiagramPoint&))
{
    // Starting at the bottom of the axis and going to its top lets the closing edge run from the
    // last point back to the axis at bottom.
    std::vector<double> xs{axis, axis};
    std::vector<double> ys{bottom, top};
    for (size_t i = from; i < pts.size(); ++i) {
        xs.push_back(axis + value(pts[i]) * scale);
        ys.push_back(pts[i].Depth * sz);
    }
    report::SetBrush(w, 1, true, 0, 15);
    report::SetPen(w, 1, 0, 0);
    report::DrawPolyline(w, xs, ys, static_cast<int>(xs.size()), 12, 0);
    report::SetBrush(w, 0, true, -1, -1);
}

void PrintBetaFraction(ChapterContext& c, const QString& betaLine, int indent, int over, int under)
{
    c.Line(Utf("Ｋh・Ｂ \\P060"), indent + over);
    c.Line(betaLine, indent);
    c.Line(Utf("\\R2    ４ＥＩ %R\\P120"), indent + under);
}

QString WallLengthWord(std::int16_t wallKind)
{
    switch (wallKind) {
    case kWallSoldierPile: return Utf("土留杭長");
    case kWallSmw: return Utf("柱列壁長");
    default: return Utf("矢板長");
    }
}

QString WallLengthLabel(std::int16_t wallKind)
{
    // The trailing full-width blank makes this label four characters wide like the other two;
    // kinds outside 1 to 3 also get it.
    return wallKind == kWallSheetPile || wallKind < 1 || wallKind > 3 ? Utf("矢板長　") : WallLengthWord(wallKind);
}

QString WallWord(std::int16_t kind)
{
    switch (kind) {
    case kWallSoldierPile: return Utf("土留杭");
    case kWallSmw: return Utf("柱列壁");
    default: return Utf("土留壁");
    }
}

}  // namespace dovrane
