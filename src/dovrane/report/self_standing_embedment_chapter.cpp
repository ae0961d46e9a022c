/*
 * Prints the report chapter on the side pressures and embedment of a self-standing retaining wall
 * from results already stored in the chapter context. PrintSelfStandingPressure comes first with
 * the pressure rules and figure. The wall length then follows by one of two routes,
 * PrintEmbedmentByBeta for the β rule or PrintAdditionalEmbedment for moment balance, both
 * numbered 3-2. The figures work on copies of the first stage's pressure rows, with y as depth
 * times the vertical scale, growing downwards. A running value k tracks the lowest label, so that
 * titles and the figure's end stay clear of the diagrams.
 */
#include "dovrane/report/chapter_context.h"

#include "dovrane/calc/min_embedment.h"
#include "dovrane/calc/self_supporting_embedment.h"
#include "platform/vb/numbers.h"
#include "report/core/report_figures.h"
#include "report/core/report_layout.h"
#include "report/core/rich_text.h"

#include <algorithm>
#include <cmath>

namespace dovrane {

namespace {

// Both moment-balance sections print this in place of their figure and results, then return.
const QString kNoBalance = QStringLiteral("\\C04*** 釣り合い点が求まりませんでした ***%C\\n");

// Pressure values beside one side of a cantilever's diagram (side +1 right of the wall, −1 left), kept apart
// from each other: a jump between rows labels the value above it and the one below it, a continuous value
// once. `mirrored` is the form of the side drawn second: only drawn rows hand on their values, the top value
// always stands at its point, and the shared and last labels have no box.
class CantileverLabels {
public:
    CantileverLabels(report::ReportWriter& w, double side, double scale, double startY, bool mirrored)
        : w_(w), side_(side), scale_(scale), yl_(startY), mirrored_(mirrored)
    {}

    // A row from yTop to yBottom with its top and bottom values; drawn tells whether its polygon was drawn.
    void Row(double top, double bottom, double yTop, double yBottom, bool drawn)
    {
        // An undrawn row gets no label. In the first form its bottom still becomes the value the
        // next row is compared with; in the mirrored form the comparison stays with the last drawn
        // row.
        if (!drawn) {
            if (!mirrored_)
                HandOn(bottom, yBottom);
            return;
        }
        const double xTop = side_ * top * scale_;
        // A top equal to the bottom handed on gets one shared label. Otherwise the bottom held
        // back so far is labelled first, then this top: a bottom of 10 followed by a top of 20
        // gives both values. Before the first row the held value is 0, so a first top of 0 counts
        // as continuous.
        if (std::abs(top - b_) > 0.0001) {
            if (hasPrevious_) {
                double y = yb_;
                // Two labels collide only when they are close both ways, under 2.54 in y and under
                // 9 in x. Labels far enough apart sideways may share a height.
                if (yb_ - yl_ < 2.54 && std::abs(xl_ - xb_) < 9)
                    y = yl_ + 2.54;
                Put(xb_, y, b_, Codes()[0], true);
                xl_ = xb_;
                hasXl_ = true;
                yl_ = y;
            }
            double px = xTop;
            double py = yTop;
            // Where the pressure drops to zero for a whole row, the zero is written beside the
            // previous bottom's point instead of at the wall line.
            if (!mirrored_ && top < 0.0001 && bottom < 0.0001 && hasPrevious_) {
                px = xb_;
                py = yb_;
            }
            // Before any label is placed there is no x to compare, so the distance counts as 0 and
            // the start height alone acts as the upper limit.
            if (py < yl_ && std::abs(px - (hasXl_ ? xl_ : px)) < 9)
                py = yl_;
            Put(px, py, top, Codes()[1], true);
            // The limit moves a full 2.54 below a top label but just 1.27 below a shared one, so
            // the next label is pushed down accordingly.
            yl_ = py + 2.54;
        } else {
            double py = yTop;
            if (py < yl_ + 1.27 && (!hasXl_ || std::abs(xl_ - xTop) < 9))
                py = yl_ + 1.27;
            Put(xTop, py, top, Codes()[2], !mirrored_);
            yl_ = py + 1.27;
        }
        xl_ = xTop;
        hasXl_ = true;
        // The bottom is not labelled yet, because only the next row shows whether it is a jump or
        // a shared value.
        HandOn(bottom, yBottom);
    }

    // Writes the bottom value still held back from the last row. Call it once after the rows and
    // before Lowest, or the last label is missing from both the drawing and the returned depth.
    void Finish()
    {
        if (b_ <= 0.0001)
            return;
        // The last label is moved down on height alone, without the sideways test that Row
        // applies.
        double y = yb_;
        if (yb_ - yl_ < 2.54)
            y = yl_ + 2.54;
        Put(xb_, y, b_, Codes()[0], false);
    }

    // The lowest label's y, or −∞ without labels.
    double Lowest() const { return lowest_; }

private:
    // Codes of the bottom, top and shared labels.
    const int* Codes() const
    {
        static const int right[] = {100, 120, 110};
        static const int left[] = {140, 180, 170};
        return side_ > 0 ? right : left;
    }

    // Keeps a bottom value with its drawn position until the next Row or Finish decides how to
    // label it.
    void HandOn(double bottom, double yBottom)
    {
        b_ = bottom;
        xb_ = side_ * bottom * scale_;
        yb_ = yBottom;
        hasPrevious_ = true;
    }

    // Places a label 1.5 outward from its point, on the side the diagram lies. Each label has to
    // pass through here, as this is where the lowest y is kept.
    void Put(double x, double y, double value, int code, bool boxed)
    {
        report::DrawTextAt(w_, x + side_ * 1.5, y, Fmt(value, "###0.00").trimmed(), code, boxed, -1);
        lowest_ = std::max(lowest_, y);
    }

    report::ReportWriter& w_;
    double side_;
    double scale_;
    // The y that the next label should not rise above; it starts at the caller's startY and grows
    // as labels are placed.
    double yl_;
    bool mirrored_;
    bool hasPrevious_ = false;
    // False until a label has set xl_; until then the height limit applies whatever the label's x.
    bool hasXl_ = false;
    double b_ = 0;
    double xb_ = 0;
    double yb_ = 0;
    double xl_ = 0;
    double lowest_ = -1e9;
};

// Sets the brush for a pressure polygon, with or without hatching as the page option says. The
// brush stays set, so callers reset it after drawing to keep later shapes from taking this fill.
void FillSide(ChapterContext& c, int colour, int fill)
{
    if (c.opt.page.NoHatch)
        report::SetBrush(c.w, 1, true, colour, fill);
    else
        report::SetBrush(c.w, -5, true, colour, -1);
}

// The levels of the rows' bottoms and of their inner pressure starts, labelled at least 3.38 mm apart.
void DrawRowLevels(report::ReportWriter& w, const std::vector<PressureRow>& rows, double sd, double xEnd)
{
    report::SetPen(w, 1, 6, 0);
    // One labels object serves all rows, since the spacing depends on the labels already placed.
    LevelLabels labels{3.38, 1.59};
    for (const PressureRow& row : rows) {
        if (row.BottomDepth == 0)
            continue;
        // The loaded length is measured up from the row's bottom. A row ending at 3.0 with
        // thickness 2.0 and loaded length 1.2 gets an extra level at 1.8. Starts within 0.5 mm of
        // either end are left out, as they would repeat a row boundary.
        const double a = row.ActiveLoadedLength;
        if (a > 0.0005 && row.Thickness - a > 0.0005)
            DrawLevelLabel(w, row.BottomDepth - a, sd, xEnd, labels);
        DrawLevelLabel(w, row.BottomDepth, sd, xEnd, labels);
    }
    report::SetPen(w, 1, 0, 0);
}

// The excavation side: ground and excavation level, the depth H and the part below it down to `bottom`,
// dimensioned at xL; the extension of the bottom starts at extensionX.
void DrawExcavationSide(report::ReportWriter& w, double xL, double H, double bottom, double sd, double extensionX,
                        bool dimensionBottom, int hatchUnits)
{
    const double yH = H * sd;
    const double yB = bottom * sd;
    report::SetPen(w, 1, 0, 0);
    report::PenPlot(w, -2, 0, 1);
    report::PenPlot(w, xL - 2, 0, 2);
    report::SetPen(w, 3, 0, 81);
    report::PenPlot(w, 0, yH, 1);
    report::PenPlot(w, xL - 7, yH, 2);
    report::SetPen(w, 1, 0, 0);
    DrawDepthDimension(w, xL, yH, 0, H, yH / 2, 31);
    if (dimensionBottom && bottom - H > 0.0001) {
        report::PenPlot(w, extensionX, yB, 1);
        report::PenPlot(w, xL - 1, yB, 2);
        const double part = bottom - H;
        // The figure stands at the middle of the embedded part, but not nearer to the excavation
        // line than 2.8 for parts under 1 m or 3.5 otherwise. With yH 30, yB 35 and a part of 0.5
        // m the middle is 32.5, so 32.8 is used.
        DrawDepthDimension(w, xL, yH, yB, part, std::max((yH + yB) / 2, yH + (part < 1 ? 2.8 : 3.5)), 31);
    }
    // The depth is passed negated so that the second half of the format applies: H = 3.5 prints as
    // GL-3.500.
    report::DrawTextAt(w, xL + 6, yH, Fmt(-H, "GL+#0.000;GL-#0.000"), 0, false, -1);
    report::SetPen(w, 1, 0, 81);
    report::DrawGroundHatch(w, xL + 7, yH, hatchUnits, 0.6);
    report::SetPen(w, 1, 0, 0);
}

// The rows of the table down to `limit`.
std::vector<PressureRow> RowsDownTo(const ChapterContext& c, double limit)
{
    std::vector<PressureRow> rows;
    // Stopping at the first deeper row relies on the table being in order of depth. A row that
    // crosses the limit is dropped whole, so the limit should coincide with a row boundary. The
    // rows are copied, which lets callers scale them per pile without changing the stored results.
    for (const PressureRow& row : c.r.StagePressures.at(0).PressureTable) {
        if (row.BottomDepth > limit + 0.0001)
            break;
        rows.push_back(row);
    }
    return rows;
}

// Draws the wall with active pressure to the right, passive pressure to the left, and water and
// surcharge as separate diagrams further right. The rows must already be scaled per pile where
// that applies. With beta set, the wall is drawn only a little past the excavation level, and the
// passive side and balance point are left out.
void DrawPressureFigure(ChapterContext& c, const StageResult& st, std::vector<PressureRow> rows, bool beta)
{
    report::ReportWriter& w = c.w;
    const CalcInput& in = c.in;
    const EmbedmentResult& e = c.r.Embedment;
    const SurchargeTable& table = c.r.Surcharge;
    const double f = kFigureOffset;
    const double H = st.StageExcavationDepth;
    const double sd = e.VerticalScale;
    const double sp = e.PressureScale;
    const double yH = H * sd;
    // The same foot position is computed in PrintSelfStandingPressure to reserve the height;
    // change both together.
    const double yZ = beta ? yH + 3 : st.BalanceDepth * sd;
    const double pq = table.PeakSurcharge;
    // The surcharge scale starts from a peak 1.2 wide, is raised to the earth pressure scale if
    // smaller, and is then limited to a width of 25. With sp = 0.5, a peak of 10 is drawn 5 wide,
    // while a peak of 60 would be 30 and is reduced to 25. A zero peak never reaches the division
    // by pq.
    double sq = pq > 0 ? 1.2 / pq : 0;
    if (sq < sp)
        sq = sp;
    if (pq * sq > 25)
        sq = 25 / pq;
    const bool water = in.Structure.WaterAboveBottom;
    // The columns are laid out from the largest pressures: xP is the passive side's outer edge, xL
    // the dimension line, xA the water axis, xQ the surcharge axis and xE the end of the level
    // lines. Each depends on the one before, so a wider diagram pushes the next one outward.
    const double xP = -e.MaxPassivePressure * sp - 9 - f;
    // Keeps the dimension line at least 35 left of the wall: an xP of -20 would give -25 and
    // becomes -35, while an xP of -40 gives -45.
    const double xL = std::abs(xP - 5) < 35 ? -35 : xP - 5;
    const double xA = std::max(e.MaxActivePressure * sp + 13 + f / 2, 22 + f / 2);
    const double xQ = water ? std::max(xA + e.MaxWaterPressure * sp + 13 + f / 2, xA + 20 + f / 2) : xA;
    double xE = xQ + pq * sq + 12 + f;
    if (!table.Rows.empty() && xE - xQ < 20 + f)
        xE = xQ + 20 + f;
    xE = std::min(xE, 90.0);
    const double xR = xE + 15;

    report::BeginFigure(w, report::FigureLeftOffset(w, xL, xR, 10) - xL, 3, 1);
    DrawGroundSurface(w, xR + 5, xE - 11, 3, true);
    DrawRowLevels(w, rows, sd, xE);
    DrawExcavationSide(w, xL, H, st.BalanceDepth, sd, xP - 2.5, !beta, 4);

    // Active pressure.
    CantileverLabels active(w, 1, sp, 0.3, false);
    double previousBottom = 0;
    for (const PressureRow& row : rows) {
        if (row.Thickness < 0.0001)
            continue;
        const double y0 = (row.BottomDepth - row.ActiveLoadedLength) * sd;
        const double y1 = row.BottomDepth * sd;
        // A row without pressure still counts as drawn when the one above ended with pressure, so
        // the drop to zero gets its label.
        const bool drawn = row.ActiveTop >= 0.0001 || row.ActiveBottom >= 0.0001 || previousBottom >= 0.0001;
        if (drawn) {
            FillSide(c, 18, 24);
            report::SetPen(w, 1, 0, 18);
            DrawQuad(w, 0, y0, row.ActiveTop * sp, y0, row.ActiveBottom * sp, y1, 0, y1);
            report::SetBrush(w, 0, true, -1, -1);
            report::SetPen(w, 1, 0, 0);
        }
        active.Row(row.ActiveTop, row.ActiveBottom, y0, y1, drawn);
        previousBottom = row.ActiveBottom;
    }
    active.Finish();
    double k = yZ + 3.5;
    report::DrawTextAt(w, 1, k, Utf("《主働土圧》"), 20, false, 18);
    // Finish has to run before this, as it may add the lowest label of all.
    k = std::max(k, active.Lowest() + 1);

    // Passive pressure below the excavation level.
    if (!beta) {
        CantileverLabels passive(w, -1, sp, yH + 0.3, true);
        for (const PressureRow& row : rows) {
            if (row.BottomDepth <= H + 0.0001)
                continue;
            // Passive pressure spans the whole row, unlike the active side, where it may start
            // inside the row.
            const double y0 = row.TopDepth() * sd;
            const double y1 = row.BottomDepth * sd;
            FillSide(c, 22, 24);
            report::SetPen(w, 1, 0, 22);
            DrawQuad(w, 0, y0, -row.PassiveTop * sp, y0, -row.PassiveBottom * sp, y1, 0, y1);
            report::SetBrush(w, 0, true, -1, -1);
            report::SetPen(w, 1, 0, 0);
            passive.Row(row.PassiveTop, row.PassiveBottom, y0, y1, true);
        }
        passive.Finish();
        k = std::max(k, passive.Lowest() + 1);
        report::DrawTextAt(w, -1, k, Utf("《受働土圧》"), 80, false, 22);
        report::DrawTextAt(w, 0, yZ, Utf("ｏ"), 60, false, -1);
    }

    DrawReferenceActive(w, rows, sd, sp);

    // Water level and water pressure.
    if (in.Structure.SuiiFlag) {
        const double hw = in.Structure.SuiiH;
        DrawWaterLevelLine(w, hw * sd, xA - 5, xA + 12, xA + 8);
        if (water) {
            const bool std4 = in.DesignStandard == 4;
            double previousY = 0;
            double previousPw = 0;
            double labelY = -1e9;
            const auto label = [&](double value, double y) {
                // Each value is kept at least 2.54 below the previous one; the very low starting
                // value leaves the first label where it is.
                y = std::max(y, labelY + 2.54);
                report::DrawTextAt(w, xA + value * sp + 1.5, y, Fmt(value, "###0.00").trimmed(), 110, true, -1);
                labelY = y;
            };
            for (const PressureRow& row : rows) {
                const double y1 = row.BottomDepth * sd;
                // Rows ending at or above the water level draw nothing but still update previousY
                // and previousPw, so the first wet row starts from the bottom of the row above it.
                if (row.BottomDepth > hw + 0.0001) {
                    const bool cohesive = std4 && row.ActiveSoilClass == 2;
                    FillSide(c, 9, 25);
                    report::SetPen(w, 1, 0, 9);
                    // Under design standard 4, a row of active soil class 2 gets just a line along
                    // the axis instead of a pressure polygon, though its bottom value is still
                    // labelled.
                    if (cohesive) {
                        report::PenPlot(w, xA, previousY, 1);
                        report::PenPlot(w, xA, y1, 2);
                    } else {
                        DrawQuad(w, xA, previousY, xA, y1, xA + row.WaterPressure * sp, y1, xA + previousPw * sp,
                                 previousY);
                    }
                    report::SetBrush(w, 0, true, -1, -1);
                    report::SetPen(w, 1, 0, 0);
                    const double a = row.ActiveLoadedLength;
                    if (!cohesive && a > 0.0001 && row.Thickness - a > 0.0001) {
                        // Interpolates the water pressure linearly where the active pressure
                        // starts. With 10 at the top, 20 at the bottom, thickness 2.0 and a = 0.5,
                        // the value is 20 - 10 × 0.25 = 17.5.
                        const double v = row.WaterPressure - (row.WaterPressure - previousPw) * a / row.Thickness;
                        label(v, (row.BottomDepth - a) * sd);
                    }
                    label(row.WaterPressure, y1);
                }
                previousY = y1;
                previousPw = row.WaterPressure;
            }
            if (std4) {
                report::SetPen(w, 1, 5, 0);
                // Adds a triangle that is zero at the water level, largest at the excavation level
                // and zero again at the wall's foot. With H = 4, hw = 1 and a unit weight of 10
                // the peak is 30.
                report::DrawPolyline(w, {xA, xA + (H - hw) * in.Structure.WaterPressureGamma * sp, xA},
                                     {hw * sd, yH, yZ}, 3, 11, 0);
                report::SetPen(w, 1, 0, 0);
            }
            report::DrawTextAt(w, xA - 0.5, k, Utf("《水  圧》"), 20, false, 8);
        }
    }

    // Surcharge of a heavy vehicle or a strip load.
    if (!table.Rows.empty() && !rows.empty()) {
        const double zl = beta ? H : st.BalanceDepth;
        std::vector<double> xs{xQ};
        std::vector<double> ys{0};
        // The outline already begins on the axis at ground level, so the table's first row is
        // skipped. Breaking at the first deeper row relies on depths in rising order, and negative
        // pressures are drawn as zero.
        for (size_t i = 1; i < table.Rows.size(); ++i) {
            if (table.Rows[i].Depth > zl)
                break;
            xs.push_back(xQ + std::max(table.Rows[i].Pressure, 0.0) * sq);
            ys.push_back(table.Rows[i].Depth * sd);
        }
        xs.push_back(xQ + rows.back().SurchargeTop * sq);
        ys.push_back(rows.back().BottomDepth * sd);
        xs.push_back(xQ);
        ys.push_back(rows.back().BottomDepth * sd);
        if (c.opt.page.NoHatch)
            report::SetBrush(w, 1, false, 13, 29);
        else
            report::SetBrush(w, -5, true, 13, -1);
        report::SetPen(w, 1, 0, 13);
        report::DrawPolyline(w, xs, ys, static_cast<int>(xs.size()), 12, 13);
        report::SetBrush(w, 0, true, -1, -1);
        report::SetPen(w, 1, 0, 0);
        double labelY = 0.3;
        const auto label = [&](double value, double y) {
            y = std::max(y, labelY + 2.54);
            report::DrawTextAt(w, xQ + value * sq + 1.5, y, Fmt(value, "###0.00").trimmed(), 100, true, -1);
            labelY = y;
        };
        double previous = 0;
        for (size_t i = 0; i < rows.size(); ++i) {
            const PressureRow& row = rows[i];
            const double top = row.TopDepth();
            // A top value is written only where it differs from the bottom above it, so a
            // continuous surcharge is not labelled twice.
            if (std::abs(row.SurchargeTop - previous) > 0.0001)
                label(row.SurchargeTop, top * sd + 2.54);
            const double a = row.ActiveLoadedLength;
            if (a > 0.0001 && row.Thickness - a > 0.0001) {
                label(row.SurchargeAtActiveStart, (row.BottomDepth - a) * sd + 1.27);
            }
            // If the next row starts with another value, this bottom label stays at its own level
            // to leave room for the next top label 2.54 below. Otherwise it sits 1.27 lower.
            const bool jump = i + 1 < rows.size() && std::abs(rows[i + 1].SurchargeTop - row.SurchargeBottom) > 0.0001;
            // The surcharge's loaded length is measured down from the row's top, whereas
            // ActiveLoadedLength is measured up from its bottom.
            label(row.SurchargeBottom, (top + row.SurchargeLoadedLength) * sd + (jump ? 0 : 1.27));
            previous = row.SurchargeBottom;
        }
        report::DrawTextAt(w, xQ - 0.5, k, in.Surcharge.SurchargeKind == 2 ? Utf("《上載荷重》") : Utf("《付加土圧》"),
                           20, false, 13);
    }

    // The wall line comes last so that it lies over the edges of the polygons.
    report::SetPen(w, 5, 0, 12);
    report::PenPlot(w, 0, 0, 1);
    report::PenPlot(w, 0, yZ, 2);
    report::SetPen(w, 1, 0, 0);
    report::EndFigure(w, 0, k + 3);
}

// ΣPa of the first sums: earth, water and surcharge, each to two decimals; ΣPp to two decimals.
double ActingSum(const PressureResultants& p)
{
    // Rounding comes before adding, so the total agrees with parts shown to two decimals: 10.004,
    // 5.004 and 1.004 give 16.00, not 16.01.
    return platform::Round(p.ActiveForce, 2) + platform::Round(p.WaterForce, 2) + platform::Round(p.SurchargeForce, 2);
}

// Tells which wording to print for a governing minimum embedment. A user value that equals the one
// computed without a user value counts as standard, with a small tolerance for floating-point
// error.
bool StandardMinimum(const ChapterContext& c, double H)
{
    const double user = c.in.Structure.MinNeire;
    return user == kNoUserMinimum || std::abs(user - GetSaishouNeire(c.in, H, kNoUserMinimum)) < 1e-9;
}

}  // namespace

// Prints the pressure rules and figure and, for moment balance, the moment, balance depth and
// force difference. The β route ends after the figure, because its length is worked out in
// PrintEmbedmentByBeta.
void PrintSelfStandingPressure(ChapterContext& c)
{
    report::ReportWriter& w = c.w;
    const CalcInput& in = c.in;
    const StageResult& st = c.r.Stages.at(0);
    const bool beta = UsesBetaRule(in);
    const double H = st.StageExcavationDepth;
    const double sd = c.r.Embedment.VerticalScale;
    const double yZ = beta ? H * sd + 3 : st.BalanceDepth * sd;
    const bool water = in.Structure.SuiiFlag;
    // Counts the lines needed by the headings, rules and figure before anything is printed. The
    // cases have to follow what is printed for each wall kind, surcharge and water setting, so
    // adding a line to the output means adding it here.
    double lines = in.WallKind == kWallSheetPile ? 7 : beta ? 9 : 10;
    if (!beta)
        lines += 1;
    if (in.Surcharge.SurchargeKind == 2)
        lines += 2;
    else if (in.Surcharge.SurchargeKind == 3)
        lines += 1;
    if (c.UseMinActivePressure())
        lines += 2;
    // The figure's height is turned into lines: a foot at 100 with a line pitch of 4 gives 112 / 4
    // + 1 = 29. Without a balance point, two lines are enough for the message.
    lines += st.HasBalance() ? platform::CInt((yZ + 12) / w.LinePitchMm) + 1 : 2;
    if (in.DesignStandard == 4)
        lines += water ? 5 : 3;
    else if (water)
        lines += 1;
    c.Reserve(lines);
    c.Blank();
    report::PrintHeading(w, Utf("３. 側圧と") + WallWord(in.WallKind) + Utf("の根入長さの算定"), 1, 2, 0);
    report::PrintHeading(w, Utf("３-1 ") + (beta ? Utf("側  圧") : Utf("モーメントによる釣合い深さ")), 0, 3, 0);
    PrintPressureRules(c, true, beta);
    if (!st.HasBalance()) {
        c.Line(kNoBalance, 0);
        return;
    }
    std::vector<PressureRow> rows = RowsDownTo(c, beta ? H : st.BalanceDepth);
    // Sheet pile rows are used as they stand; for other walls the pressures are converted with the
    // upper width and the active and passive widths below. Both callbacks ignore the row, so one
    // width applies to the whole lower part of each side.
    if (in.WallKind != kWallSheetPile) {
        const CandidateWidths& cw = c.r.Widths;
        ScaleRowsPerPile(
            rows, H, cw.UpperWidth, [&cw](const PressureRow&) { return cw.LowerActiveWidth; },
            [&cw](const PressureRow&) { return cw.LowerPassiveWidth; });
    }
    DrawPressureFigure(c, st, rows, beta);
    if (beta)
        return;

    const PressureResultants& sums = c.r.Resultants.at(0);
    c.Reserve(4);
    c.Blank();
    const double zo = st.BalanceDepth;
    // Moves the reference of the passive moment from depth 0 to the balance depth: a force of 100,
    // zo = 6 and a moment of 500 give 100. Acting and resisting moments are equal there, so one
    // value serves both.
    const double m = sums.PassiveForce * zo - sums.PassiveMoment;
    const double p = platform::Round(sums.PassiveForce, 2);
    const double a = ActingSum(sums);
    c.Line(Utf("作用&抵抗モーメント Ｍa＝Ｍp＝") + Fmt(m, " 0.0 kN･m") + c.Old(m, "0.00", " tf･m", 1), 10);
    // The balance depth is stored from ground level but printed from the excavation level.
    c.Line(Utf("釣合い深さ          Ｚo＝") + Fmt(zo - H, " 0.000 m"), 10);
    c.Line(Utf("主働・受働土圧差    Ｒ ＝ ΣＰp－ΣＰa ＝") + Fmt(p, " 0.0 － ") + Fmt(a, "0.0 ＝") +
               Fmt(p - a, " 0.0 kN") + c.Old(p - a, "0.00", " tf", 1),
           10);
}

// Prints the β rule's wall length with the quantities behind β, then any minimum that replaces the
// computed embedment. The values come from the stored results; formulas are only written out as
// text, so a changed calculation needs its text changed here too.
void PrintEmbedmentByBeta(ChapterContext& c)
{
    report::ReportWriter& w = c.w;
    const CalcInput& in = c.in;
    const StageResult& st = c.r.Stages.at(0);
    const DisplacementResult& d = c.r.Displacement;
    const std::int16_t standard = in.DesignStandard;
    const bool fromEo = in.Wall.KhKind == 2;
    const double H = st.StageExcavationDepth;
    const double L = st.BalanceDepth;
    // This is the embedment before any minimum is applied; RequiredEmbedment holds the adopted
    // one.
    const double ell = L - H;
    // The line count follows the branches below: deriving Kh from Eo adds its inputs, design
    // standard 2 adds the η lines, and a soldier pile wall one more for the pile spacing.
    double lines = 17;
    if (fromEo)
        lines = standard != 2 ? 22 : in.WallKind == kWallSoldierPile ? 24 : 23;
    if (fromEo && standard == 2)
        lines += 2;
    if (st.RequiredEmbedment > 0)
        lines += 2;
    c.Reserve(lines);
    c.Blank();
    report::PrintHeading(w, Utf("３-2 ") + WallLengthWord(in.WallKind), 0.5, 3, 0);
    c.Line(Utf("Ｌ＝ Ｈ ＋ ") + QChar(0xE020) + Utf(" ＝") + Fmt(L, "#0.000 m\\\\n"), 8);
    report::AdvanceLines(w, 0.5);
    // Only the printed numerator is chosen here. As β is in 1/cm, the result comes first in
    // centimetres: β = 0.005 with 2.5 gives 500 cm, or 5.000 m.
    c.Line(QChar(0xE020) + Utf("＝ \\/") + (standard == 2 ? QStringLiteral("2.5") : Utf("π")) + Utf("~β%/ ＝") +
               Fmt(ell * 100, "###0.0cm ＝") + Fmt(ell, "#0.000 m\\\\n"),
           8);
    c.Line(Utf("ここに、  Ｌ ：  矢板長  m"), 8);
    c.Line(QChar(0xE020) + Utf(" ：  根入長  m"), 18);
    c.Line(Utf("Ｈ ：  掘削深                  \\:＝") + Fmt(H, "####0.000 m") + QStringLiteral("\\n\\P060"), 18);
    // With BetaIKd set, the report shows BetaE, and the inertia line further down shows its
    // reduction by Ri to match.
    const double beta = c.opt.BetaIKd ? d.BetaE : d.Beta;
    PrintBetaFraction(c, Utf("β ： \\Z084%Z ─────              \\;＝") + Fmt(beta, "##0.00000") + Utf(" cm\\U-1%U"), 18,
                      9, 6);
    report::AdvanceLines(w, 0.3);
    c.Line((in.WallKind == kWallSoldierPile ? Utf("Ｂ ： 杭  幅   \\;＝") : Utf("Ｂ ： 壁  幅   \\;＝")) +
               Fmt(d.B, "######0.0 cm"),
           18);
    if (fromEo) {
        c.Line(Utf("Ｅo： 地盤の変形係数  \\;＝") + Fmt(d.Eo, "#####0000") + Utf(" kN/m\\U2%U") +
                   c.Old(d.Eo, "0.00", " kgf/cm\\U2%U", 2),
               18);
        c.Line(Utf("ｂ ： 換算載荷幅   \\;＝") + Fmt(in.Wall.BB, "########0 m") + c.OldCentimetres(in.Wall.BB), 18);
        c.Line(Utf("α ： 測定方法に対する補正係数 \\;＝") + Fmt(in.Wall.Alpha, "########0"), 18);
        const bool eta = standard == 2 || standard == 6;
        const bool pile = in.WallKind == kWallSoldierPile;
        if (eta) {
            // Shows the ratio before its limit and adds the note when it is above 4: a spacing of
            // 1.5 m and a width of 0.3 m print 5.00 with η = 4.
            c.Line(Utf("η ： 壁体形式に関する係数  \\;＝ ") + (pile ? Utf(" Ｂ\\L0%l/Ｂ ＝ ") : QStringLiteral("  ")) +
                       Fmt(d.EtaBeforeCap, "##0.00") + (d.EtaBeforeCap > 4 ? Utf(" > 4  ∴η=4") : QString()) +
                       (pile ? Utf(" ･･･ \\Z08親杭横矢板壁%Z") : Utf(" ･･･ \\Z08連続した壁体%Z")),
                   18);
            if (pile)
                c.Line(Utf("Ｂ\\L0%l： 親杭中心間隔  \\;＝") + Fmt(in.SoldierPile.KuiPich, "####0.000 m"), 18);
        }
        c.Line(Utf("Ｋh： 水平方向地盤反力係数"), 18);
        report::AdvanceLines(w, 0.4);
        c.Line((eta ? Utf(" η･") : QString()) + Utf(" \\/1~0.3%/･α･Ｅo･(\\/ｂ~0.3%/)\\U-3/4%U\\;＝") +
                   Fmt(d.Kh, "########0") + Utf(" kN/m\\U3%U") + c.Old(d.Kh, "0.0000", " kgf/cm\\U3%U", 4),
               eta ? 22 : 25);
        report::AdvanceLines(w, 0.6);
    } else {
        c.Line(Utf("Ｋh： 水平方向地盤反力係数 \\;＝") + Fmt(d.Kh, "########0") + Utf(" kN/m\\U3%U") +
                   c.Old(d.Kh, "0.0000", " kgf/cm\\U3%U", 4),
               18);
    }
    // The modulus is fixed text here and is not read from the results.
    c.Line(Utf("Ｅ ： 壁体の弾性係数   \\;＝ 2.0×10\\U5%uN/mm\\U2%U ") + c.Old(2.1, "0.0", "×10\\U6%u kgf/cm\\U2%U", 0),
           18);
    QString inertia;
    // The inertia is shown in the form that suits the wall. For SMW the core's value is divided by
    // the spacing, so 45000 over 0.900 gives 50000 per metre. In the default case with BetaIKd it
    // is multiplied by Ri percent, so 38600 at 45 gives 17370.
    switch (in.WallKind) {
    case kWallSoldierPile: inertia = Fmt(d.I, "#####0.0") + Utf(" cm\\U4%U"); break;
    case kWallSmw:
        inertia = Fmt(d.CandidateI, "0.00") + Utf("／ ") + Fmt(in.Smw.CoreSpacing, "0.000") + Utf(" ＝ ") +
                  Fmt(d.I, "#####0.0") + Utf(" cm\\U4%U \\Z08･･･ １ｍ当り%Z");
        break;
    default:
        inertia = c.opt.BetaIKd ? Fmt(d.I, "#####0.0").trimmed() + Utf(" × ") + Fmt(in.Wall.Ri / 100, "0.00") +
                                      Utf(" ＝ ") + Fmt(d.I * in.Wall.Ri / 100, "0.0") + Utf(" cm\\U4%U/m")
                                : Fmt(d.I, "#####0.0") + Utf(" cm\\U4%U/m");
        break;
    }
    c.Line(Utf("Ｉ ： 壁体の断面二次モーメント \\;＝ ") + inertia, 18);
    // Only a difference above 1 mm counts as a governing minimum, so rounding noise does not print
    // this note. A computed 2.0 m against a required 3.0 m does.
    if (st.RequiredEmbedment - ell > 0.001) {
        const QString lead =
            StandardMinimum(c, H)
                ? Utf("根入長が最小根入長") +
                      (in.WallKind == kWallSoldierPile ? Utf(" ･･･ \\Z08掘削深さの1/2%Z") : Utf(" ･･･ \\Z08掘削深さ%Z"))
                : Utf("根入長が指定最小根入長(") + Fmt(GetSaishouNeire(in, H, in.Structure.MinNeire), "0.000") +
                      QStringLiteral("m");
        report::PrintRichText(w, QStringLiteral("\\n"), 0, 1);
        c.Line(lead + Utf("）以下となるため") + QStringLiteral(" ") + QChar(0xE020) + Utf("＝") +
                   Fmt(st.RequiredEmbedment, "###0.000 m") + Utf(" を採用する"),
               8);
    }
    c.Blank();
    // The final length is read from the embedment result, so it can exceed the L printed at the
    // top when a minimum governs.
    c.Line(Utf("したがって、") + WallLengthWord(in.WallKind) + Utf("は \\C09Ｌ＝ ") +
               Fmt(c.r.Embedment.WallLength, "###0.000 m") + Utf("%C となる"),
           8);
}

// Prints the extra embedment below the first balance depth, with pressures reversed: passive to
// the right of the wall, active to the left. It needs both sets of resultants, the first up to the
// balance depth and the second for the added part.
void PrintAdditionalEmbedment(ChapterContext& c)
{
    report::ReportWriter& w = c.w;
    const CalcInput& in = c.in;
    const StageResult& st = c.r.Stages.at(0);
    const EmbedmentResult& e = c.r.Embedment;
    const double H = st.StageExcavationDepth;
    const double zo = st.BalanceDepth;
    const double z = st.ComputedSupportDepth;
    const double sd = e.VerticalScale;
    // A computed depth beyond 98.9 is treated as no solution, like a missing balance point, and
    // nothing below is then evaluated.
    const bool found = st.HasBalance() && z <= 98.9;
    c.Reserve(found ? platform::CInt((z * sd + 19) / w.LinePitchMm) + 2 : 3);
    c.Blank();
    report::PrintHeading(w, Utf("３-2 付加根入長"), 1, 3, 0);
    if (!found) {
        c.Line(kNoBalance, 0);
        return;
    }
    const double dl = z - zo;
    std::vector<PressureRow> rows = RowsDownTo(c, z);
    if (in.WallKind == kWallSoldierPile) {
        const CandidateWidths& cw = c.r.Widths;
        for (PressureRow& row : rows) {
            // Passive pressure takes the upper width down to the excavation level and the lower
            // width beneath it. Active pressure takes one width throughout, since its rows above
            // that level are not drawn.
            const double p = row.BottomDepth > H + 0.0001 ? cw.LowerPassiveWidth : cw.UpperWidth;
            row.ReversedPassiveTop *= p;
            row.ReversedPassiveBottom *= p;
            row.ReversedActiveTop *= cw.LowerActiveWidth;
            row.ReversedActiveBottom *= cw.LowerActiveWidth;
        }
    }

    // The figure: passive pressures right of the wall, active left.
    double maxP = 1e-8;
    double maxA = 1e-8;
    for (const PressureRow& row : rows) {
        maxP = std::max({maxP, row.ReversedPassiveTop, row.ReversedPassiveBottom});
        maxA = std::max({maxA, row.ReversedActiveTop, row.ReversedActiveBottom});
    }
    const double F = 35 / maxP;
    // Both sides share the scale that makes the largest passive pressure 35 wide, unless the
    // active side would then be under 3. With maxP = 70 and maxA = 4, F is 0.5, the active side
    // would be 2 wide, and G becomes 0.75.
    double G = F;
    if (G * maxA < 3)
        G = 3 / maxA;
    const double x0 = -maxA * G - 9;
    const double xL = std::abs(x0 - 10) < 35 ? -35 : x0 - 10;
    const double yH = H * sd;
    const double yB = z * sd;
    report::BeginFigure(w, report::FigureLeftOffset(w, xL, 70, 10) - xL, 3, 1);
    DrawGroundSurface(w, 75, 44, 3, true);
    DrawRowLevels(w, rows, sd, 55);
    DrawExcavationSide(w, xL, H, z, sd, x0 - 2.5, true, 3);
    // The first balance depth on paper; it separates the dimension of the original embedment from
    // that of the added part.
    const double yo = yB - dl * sd;
    DrawDepthDimension(w, xL + 5, yH, yo, z - H - dl, (yH + yo) / 2, 31);
    report::PenPlot(w, -15, yo, 1);
    report::PenPlot(w, xL + 4, yo, 2);
    // A gap of 5 or less is too small for an arrow between the two levels, so the arrow is drawn
    // below the lower one.
    if (yB - yo > 5)
        report::DrawArrow(w, xL + 5, yo, xL + 5, yB, 0, 0);
    else
        report::DrawArrow(w, xL + 5, yB, xL + 5, yB + 6, 1, 0);
    // The added length is written in millimetres, so 0.35 m reads 350.
    report::DrawTextAt(w, xL + 5, (yo + yB) / 2, Fmt(dl * 1000, "####0").trimmed(), 31, false, -1);

    CantileverLabels passive(w, 1, F, 0.3, false);
    double previousBottom = 0;
    for (const PressureRow& row : rows) {
        const double y0 = row.TopDepth() * sd;
        const double y1 = row.BottomDepth * sd;
        const double top = row.ReversedPassiveTop;
        const double bottom = row.ReversedPassiveBottom;
        const bool drawn = top >= 0.0001 || bottom >= 0.0001 || previousBottom >= 0.0001;
        if (drawn) {
            // Rows starting above the balance depth are outlined only, and those below are filled,
            // which marks out the pressure on the added embedment. This relies on a row boundary
            // at that depth.
            if (row.TopDepth() < zo - 0.0001)
                report::SetBrush(w, 0, true, 22, -1);
            else
                FillSide(c, 22, 24);
            report::SetPen(w, 1, 0, 22);
            DrawQuad(w, 0, y0, top * F, y0, bottom * F, y1, 0, y1);
            report::SetBrush(w, 0, true, -1, -1);
            report::SetPen(w, 1, 0, 0);
        }
        passive.Row(top, bottom, y0, y1, drawn);
        previousBottom = bottom;
    }
    passive.Finish();
    double k = yB + 3.5;
    report::DrawTextAt(w, 1, k, Utf("《受働土圧》"), 20, false, 22);
    k = std::max(k, passive.Lowest() + 1);

    CantileverLabels active(w, -1, G, yH + 0.3, true);
    for (const PressureRow& row : rows) {
        const double top = row.ReversedActiveTop;
        const double bottom = row.ReversedActiveBottom;
        // Rows with no active pressure are skipped before the labels see them, so the row after a
        // gap is compared with the last row drawn.
        if (row.BottomDepth <= H + 0.0001 || (top < 0.0001 && bottom < 0.0001))
            continue;
        const double y0 = (row.BottomDepth - row.ReversedActiveLoadedLength) * sd;
        const double y1 = row.BottomDepth * sd;
        FillSide(c, 18, 24);
        report::SetPen(w, 1, 0, 18);
        DrawQuad(w, 0, y0, -top * G, y0, -bottom * G, y1, 0, y1);
        report::SetBrush(w, 0, true, -1, -1);
        report::SetPen(w, 1, 0, 0);
        active.Row(top, bottom, y0, y1, true);
    }
    active.Finish();
    k = std::max(k, active.Lowest() + 1);
    report::DrawTextAt(w, -1, k, Utf("《主働土圧》"), 80, false, 18);
    report::SetPen(w, 5, 0, 12);
    report::PenPlot(w, 0, 0, 1);
    report::PenPlot(w, 0, yB, 2);
    report::SetPen(w, 1, 0, 0);
    report::EndFigure(w, 0, k + 3);

    // The results.
    const std::vector<PressureResultants>& sums = c.r.Resultants;
    // The force left over at the first balance depth has to be matched by the added part, so ΔR is
    // taken from the first sums.
    const double r = platform::Round(sums.at(0).PassiveForce, 2) - ActingSum(sums.at(0));
    const double dpp = platform::Round(sums.at(1).PassiveForce, 2);
    c.Reserve(4);
    c.Blank();
    // ΔPa is printed as ΔPp less ΔR instead of from its own sum, which makes the printed equation
    // close. With ΔPp = 40.0 and ΔR = 12.5 it shows 27.5.
    c.Line(Utf("付加根入長部土圧差  ΔＲ \\:＝ ΔＰp－ΔＰa ＝") + Fmt(dpp, " 0.0 －") + Fmt(dpp - r, " 0.0 ＝") +
               Fmt(r, " 0.0 kN") + c.Old(r, "0.00", " tf", 1),
           10);
    c.Line(Utf("付加根入長部　　  　Δ") + QChar(0xE020) + Utf(" \\;＝") + Fmt(dl, "###0.000 m"), 10);
    c.Line(Utf("最終釣合い深さ  　    Ｚ \\;＝ Ｚo＋Δ") + QChar(0xE020) + Utf("＝") + Fmt(z - H, "##0.000 m"), 10);
    c.Line(Utf("必要根入れ長          ") + QChar(0xE020) + Utf(" \\;＝ Ｚ×1.2  ＝") + Fmt((z - H) * 1.2, "##0.000 m"),
           10);
    // The adopted length is printed only when it differs from 1.2 times the balance depth. A depth
    // of 2.5 m requires 3.0 m, so an adopted 4.0 m is shown along with the kind of minimum that
    // set it.
    if (std::abs(st.RequiredEmbedment - (z - H) * 1.2) > 0.0001) {
        c.Line(Utf("採用根入長            ") + QChar(0xE020) + Utf("\\L0%l\\;＝") +
                   Fmt(st.RequiredEmbedment, "###0.000 m") +
                   (StandardMinimum(c, H) ? Utf(" ･･･ \\Z08最小根入長より%Z") : Utf(" ･･･ \\Z08指定最小根入長より%Z")),
               10);
    }
    c.Line(WallLengthLabel(in.WallKind) + Utf("              Ｌ \\;＝") + Fmt(e.WallLength, "###0.000 m"), 10);
}

}  // namespace dovrane
