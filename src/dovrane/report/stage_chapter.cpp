/*
 * Prints one excavation stage of the embedment chapter: a heading, a scaled pressure diagram of
 * the wall and the lines that lead from the balance depth to the embedment length. The entry
 * routine copies the stage's pressure rows down to the balance point and reserves room for the
 * block, then passes the copy to the drawing code and the stored results to the text code. A
 * running counter owned by the caller links the calls: at 1 it also brings out the chapter
 * headings and pressure rules, and each call raises it by one. A stage without a balance point
 * gets a notice in place of the diagram and results.
 */
#include "dovrane/report/chapter_context.h"

#include "dovrane/calc/min_embedment.h"
#include "platform/vb/numbers.h"
#include "report/core/report_figures.h"
#include "report/core/report_layout.h"
#include "report/core/rich_text.h"

#include <algorithm>
#include <cmath>

namespace dovrane {

namespace {

// The pressure rows of a stage down to its balance point, as loads per pile for soldier piles and SMW
// walls: a copy, so that a stage printed twice is never scaled twice.
std::vector<PressureRow> FigureRows(const ChapterContext& c, const StagePressure& stage, const StageResult& st)
{
    std::vector<PressureRow> rows;
    for (const PressureRow& row : stage.PressureTable) {
        // The rows have to be in depth order, since the first one reaching past the balance point
        // ends the copy and is left out whole. The margin of 0.0005 absorbs rounding: with a
        // balance at 8.0 m, a bottom at 8.0003 is kept and one at 8.001 is not.
        if (row.BottomDepth > st.BalanceDepth + 0.0005)
            break;
        rows.push_back(row);
    }
    if (c.in.WallKind == kWallSheetPile)
        return rows;
    // The active and passive sides carry different widths, so each gets its own callback; sheet
    // piles have already left with their pressures unscaled.
    ScaleRowsPerPile(
        rows, st.StageExcavationDepth, c.r.Widths.UpperWidth, [](const PressureRow& row) { return row.ActiveWidth; },
        [](const PressureRow& row) { return row.PassiveWidth; });
    return rows;
}

// The stage's pressure diagram; returns the figure height in mm.
void DrawStageFigure(ChapterContext& c, int stage, const StageResult& st, const std::vector<PressureRow>& rows)
{
    report::ReportWriter& w = c.w;
    const CalcInput& in = c.in;
    const EmbedmentResult& e = c.r.Embedment;
    // The wall stands at x = 0, with active pressure to the right and passive pressure to the
    // left, and y grows downwards from ground level. s turns depth into figure millimetres and p
    // does the same for pressure.
    const double s = e.VerticalScale;
    const double p = e.PressureScale;
    const double zB = st.BalanceDepth * s;
    double hf = zB + 3.5;
    const SurchargeTable& table = c.r.Surcharge;
    const double maxQ = table.PeakSurcharge;
    // The surcharge uses the common scale p unless its peak would be drawn narrower than 1.2 mm or
    // wider than 25 mm. With p = 0.1, a peak of 5 would measure 0.5 mm and is raised to 1.2 mm,
    // while a peak of 400 would measure 40 mm and is held to 25 mm. Without a peak the division is
    // skipped.
    double q = p;
    if (maxQ > 0)
        q = std::min(std::max(1.2 / maxQ, p), 25 / maxQ);
    const double xA = -e.MaxPassivePressure * p - 9 - kFigureOffset;
    // The dimension columns keep clear of the widest passive pressure but never come closer to the
    // wall than a fixed distance: a passive width of 20 mm is overruled by the -35, one of 30 mm
    // gives -44, both less the offset.
    const double xL = std::min(xA - 5, -35 - kFigureOffset);
    const double xS = xL + 5;
    // The columns on the right build on each other: active pressure, water, surcharge, level
    // labels. Each starts past the widest value of the one before it, with a minimum distance for
    // small pressures. Without separate water pressure xW falls on xP and the water column takes
    // no room.
    const double xP = std::max(e.MaxActivePressure * p + 13 + kFigureOffset / 2, 22 + kFigureOffset / 2);
    const bool separate = in.Apparent.WaterSeparate;
    const double xW =
        separate ? std::max(xP + e.MaxWaterPressure * p + 13 + kFigureOffset / 2, xP + 20 + kFigureOffset / 2) : xP;
    double xQ = xW + maxQ * q + 12 + kFigureOffset;
    if (!table.Rows.empty())
        xQ = std::max(xQ, xW + 20 + kFigureOffset);
    // The cap comes after the minimum distance and so overrides it, which keeps the figure's width
    // bounded for large pressures.
    xQ = std::min(xQ, 90.0);
    const double xR = xQ + 15;

    report::BeginFigure(w, report::FigureLeftOffset(w, xL, xR, 10) - xL, 7, 1);
    // The " GL" caption and its hatch move right of the surcharge value written at ground level where the
    // surcharge column, held to the figure's width, reaches them.
    double groundX = xQ - 11;
    if (!table.Rows.empty() && !rows.empty()) {
        const double top = rows.front().SurchargeTop;
        const QString text = Fmt(top, "####0.00").trimmed();
        const double labelEnd = xW + std::max(top, 0.0) * q + 1.5 + report::MeasureTextAt(w, text, 100).width + 1;
        // The caption moves right only as far as the label needs and stops 10 mm short of the
        // right edge. The bounds are always in order, as xR - 10 equals xQ + 5 and the lower bound
        // is xQ - 11.
        groundX = std::clamp(labelEnd, groundX, xR - 10);
    }
    DrawGroundSurface(w, xR + 5, groundX, 3, true);

    // Level labels of the layer boundaries.
    report::SetPen(w, 1, 6, 0);
    LevelLabels labels{1.69, 1.59};
    for (const PressureRow& row : rows) {
        // Where pressure acts on only the lower part of a row, the level at which it starts gets a
        // label too: a row 2 m thick with its bottom at 5 m and a loaded length of 1.2 m is
        // labelled at 3.8 m and at 5 m.
        const double h = row.ActiveLoadedLength;
        if (h > 0.0005 && h < row.Thickness - 0.0005)
            DrawLevelLabel(w, row.BottomDepth - h, s, xQ, labels);
        DrawLevelLabel(w, row.BottomDepth, s, xQ, labels);
    }

    // Excavation side and the struts of the stage.
    const double hw = in.Structure.SuiiFlag ? in.Structure.SuiiH : kNoWaterLevel;
    report::SetPen(w, 3, 0, 81);
    report::PenPlot(w, hw * s < 2 ? -15 : -7, 0, 1);
    report::PenPlot(w, xL - 2, 0, 2);
    // The returned depth is the upper end of the next dimension: with 4.5 m returned and an
    // excavation of 7.0 m, that dimension reads 2.5 m.
    const double previous =
        DrawStrutLevels(w, in, stage, s, xS, xS - 1.5, 4.5, 3, [&w](int) { report::SetBrush(w, 1, true, 12, -1); });

    // Excavation bottom and its dimensions.
    const double yE = st.StageExcavationDepth * s;
    report::SetPen(w, 3, 0, 81);
    report::PenPlot(w, 0, yE, 1);
    report::PenPlot(w, xL - 7, yE, 2);
    report::SetPen(w, 1, 0, 0);
    DrawDepthDimension(w, xS, previous * s, yE, st.StageExcavationDepth - previous, (previous * s + yE) / 2, 31);
    DrawDepthDimension(w, xL, yE, 0, st.StageExcavationDepth, yE / 2, 31);
    if (st.BalanceDepth > st.StageExcavationDepth) {
        report::PenPlot(w, xS - 1, zB, 1);
        report::PenPlot(w, xL - 1, zB, 2);
        const double part = st.BalanceDepth - st.StageExcavationDepth;
        // A short part would put its text on top of the excavation line, so the text keeps a
        // minimum distance below it. At 5 mm per metre, a part of 0.8 m has its middle 2 mm down
        // and the text is moved to 2.8 mm.
        DrawDepthDimension(w, xL, yE, zB, part, std::max((yE + zB) / 2, yE + (part >= 1 ? 3.5 : 2.8)), 31);
    }
    // The depth is negated to select the second half of the format, so 7.5 prints as GL-7.500.
    report::DrawTextAt(w, xS + 6, yE, Fmt(-st.StageExcavationDepth, "GL+#0.000;GL-#0.000"), 0, false, -1);
    report::SetPen(w, 1, 0, 81);
    report::DrawGroundHatch(w, xS + 2, yE, 4, 0.6);

    // Active pressure: filled below the lowest strut.
    const bool noHatch = c.opt.page.NoHatch;
    const double strutDepth = st.StrutDepth;
    ValueLabels active(w, 1);
    double lastBottom = 0;
    double lastBottomY = 0;
    double previousBottom = 0;
    // Each pass leaves its bottom pressure and position for the next one, which decides at the
    // shared boundary what to label. Rows without thickness are passed over and leave that state
    // untouched.
    for (const PressureRow& row : rows) {
        if (row.Thickness <= 0)
            continue;
        const double y0 = (row.BottomDepth - row.ActiveLoadedLength) * s;
        const double y1 = row.BottomDepth * s;
        // The test looks at the row's bottom, so a row that the strut level cuts through counts as
        // below it as a whole.
        if (row.BottomDepth > strutDepth + 0.0005) {
            if (noHatch)
                report::SetBrush(w, 1, true, 18, 24);
            else
                report::SetBrush(w, -5, true, 18, -1);
        } else {
            report::SetBrush(w, 0, true, 8, -1);
        }
        report::SetPen(w, 1, 0, row.BottomDepth > strutDepth + 0.0005 ? 18 : 8);
        // A row without pressure is still outlined when the row above ended with some.
        if (row.ActiveTop > 0.0001 || row.ActiveBottom > 0.0001 || previousBottom > 0.0001) {
            DrawQuad(w, 0, y0, row.ActiveTop * p, y0, row.ActiveBottom * p, y1, 0, y1);
        }
        // A step in pressure puts two values at the boundary, the bottom of the row above and the
        // top of this one; otherwise one label serves both. A bottom of 12.0 followed by a top of
        // 9.5 gives two labels, 12.0 followed by 12.0 gives one.
        if (std::abs(row.ActiveTop - previousBottom) > 0.0001) {
            if (previousBottom > 0.0001)
                active.Put(previousBottom * p, lastBottomY, previousBottom, 100, true, 2.57);
            if (row.ActiveTop > 0.0001)
                active.Put(row.ActiveTop * p, y0, row.ActiveTop, 120, true, 2.57);
        } else if (row.ActiveTop > 0.0001) {
            active.Put(row.ActiveTop * p, y0, row.ActiveTop, 110, true, 1.285);
        }
        previousBottom = row.ActiveBottom;
        lastBottomY = y1;
        if (row.ActiveBottom > 0.0001)
            lastBottom = row.ActiveBottom;
    }
    if (lastBottom > 0.0001)
        active.Put(lastBottom * p, lastBottomY, lastBottom, 100, false, 2.57);
    // The labels may run below the wall's foot, so the height grows with them. This has to be done
    // for both sides before the first caption is written, since the captions share hf.
    hf = std::max(hf, active.LastY() + 1);

    // Passive pressure below the excavation bottom.
    ValueLabels passive(w, -1);
    double previousPassive = 0;
    double passiveY = 0;
    for (const PressureRow& row : rows) {
        // Rows that end at or above the excavation bottom have no soil in front of the wall and
        // are left out.
        if (row.BottomDepth <= st.StageExcavationDepth + 0.0005 || row.Thickness <= 0)
            continue;
        const double y0 = row.TopDepth() * s;
        const double y1 = row.BottomDepth * s;
        if (noHatch)
            report::SetBrush(w, 1, true, 22, 24);
        else
            report::SetBrush(w, -5, true, 22, -1);
        report::SetPen(w, 1, 0, 22);
        // Passive pressures are stored as positive values and negated here to be drawn left of the
        // wall; the labels below do the same but print the positive number.
        DrawQuad(w, 0, y0, -row.PassiveTop * p, y0, -row.PassiveBottom * p, y1, 0, y1);
        if (std::abs(row.PassiveTop - previousPassive) > 0.0001) {
            if (previousPassive > 0.0001)
                passive.Put(-previousPassive * p, passiveY, previousPassive, 140, true, 2.57);
            if (row.PassiveTop > 0.0001)
                passive.Put(-row.PassiveTop * p, y0, row.PassiveTop, 180, true, 2.57);
        } else if (row.PassiveTop > 0.0001) {
            passive.Put(-row.PassiveTop * p, y0, row.PassiveTop, 170, true, 1.285);
        }
        previousPassive = row.PassiveBottom;
        passiveY = y1;
    }
    if (previousPassive > 0.0001)
        passive.Put(-previousPassive * p, passiveY, previousPassive, 140, false, 2.57);
    hf = std::max(hf, passive.LastY() + 1);
    report::DrawTextAt(w, 1, hf, Utf("《主働土圧》"), 120, false, 18);
    report::DrawTextAt(w, -1, hf, Utf("《受働土圧》"), 180, false, 22);

    DrawReferenceActive(w, rows, s, p);

    // Water level and the water pressure acting apart from the earth pressure.
    if (hw < st.BalanceDepth) {
        if (separate)
            DrawWaterLevelLine(w, hw * s, xP - 5, xP + 12, xP + 8);
        else
            DrawWaterLevelLine(w, hw * s, xQ - 20, xQ - 10, xQ - 15);
    }
    if (separate) {
        ValueLabels water(w, 1);
        // The water area starts from zero at the water level, even inside a row, and each row's
        // pressure is its value at the bottom. With water at 2 m and values of 30 at 5 m and 60 at
        // 8 m, the first area grows from 0 to 30 and the second from 30 to 60.
        double topY = hw * s;
        double topValue = 0;
        for (const PressureRow& row : rows) {
            if (row.BottomDepth <= hw + 0.0005)
                continue;
            const double y1 = row.BottomDepth * s;
            const bool sandy = in.DesignStandard != 4 || row.ActiveSoilClass != 2;
            if (row.BottomDepth > strutDepth + 0.0005) {
                if (noHatch)
                    report::SetBrush(w, 1, true, 9, 25);
                else
                    report::SetBrush(w, -5, true, 9, -1);
            } else {
                report::SetBrush(w, 0, true, 9, -1);
            }
            report::SetPen(w, 1, 0, 9);
            // Under design standard 4 a row of soil class 2 gets no area, but its value is still
            // labelled and still becomes the start of the next row.
            if (sandy)
                DrawQuad(w, xP, topY, xP + topValue * p, topY, xP + row.WaterPressure * p, y1, xP, y1);
            water.Put(xP + row.WaterPressure * p, y1, row.WaterPressure, 110, true, 1.285);
            topY = y1;
            topValue = row.WaterPressure;
        }
        report::DrawTextAt(w, xP - 0.5, hf, Utf("《水  圧》"), 120, false, 9);
    }

    // Surcharge pressure.
    if (!table.Rows.empty()) {
        report::SetPen(w, 1, 0, 13);
        std::vector<double> xs{xW};
        std::vector<double> ys{0};
        for (size_t i = 1; i < table.Rows.size(); ++i) {
            const SurchargeTableRow& row = table.Rows[i];
            if (row.Depth > st.BalanceDepth)
                break;
            // Negative pressures are held at zero so that the outline does not cross to the left
            // of its base line.
            xs.push_back(xW + std::max(row.Pressure, 0.0) * q);
            ys.push_back(row.Depth * s);
        }
        if (!rows.empty()) {
            xs.push_back(xW + rows.back().SurchargeTop * q);
            ys.push_back(zB);
        }
        // The last point returns to the base line at the balance depth, which closes the shape for
        // filling.
        xs.push_back(xW);
        ys.push_back(zB);
        if (noHatch)
            report::SetBrush(w, 1, false, 13, 29);
        else
            report::SetBrush(w, -5, true, 13, -1);
        report::DrawPolyline(w, xs, ys, static_cast<int>(xs.size()), 12, 13);
        ValueLabels surcharge(w, 1);
        for (const PressureRow& row : rows) {
            surcharge.Put(xW + row.SurchargeTop * q, row.TopDepth() * s, row.SurchargeTop, 100, true, 2.57);
            surcharge.Put(xW + row.SurchargeBottom * q, row.BottomDepth * s, row.SurchargeBottom, 100, true, 2.57);
        }
        report::DrawTextAt(w, xW - 0.5, hf, in.Surcharge.SurchargeKind == 2 ? Utf("《上載荷重》") : Utf("《付加土圧》"),
                           120, false, 13);
    }

    // The wall.
    report::SetPen(w, 5, 0, 12);
    // The wall comes after the pressure areas because their inner edges share x = 0 with it and
    // would otherwise be drawn over its thick line.
    report::PenPlot(w, 0, 0, 1);
    report::PenPlot(w, 0, zB, 2);
    report::SetPen(w, 1, 0, 0);
    report::SetBrush(w, 0, true, -1, -1);
    report::EndFigure(w, 0, hf + 3);
}

void PrintResultLines(ChapterContext& c, int stage, const StageResult& st)
{
    const CalcInput& in = c.in;
    const double z = st.BalanceDepth - st.StageExcavationDepth;
    // The extra line appears only when the required embedment is not simply 1.2 times the balance
    // depth: with z = 2.5 m, 3.0 m needs no line and 3.5 m does. The reserved count follows the
    // same flag.
    const bool adopted = std::abs(st.RequiredEmbedment - 1.2 * z) > 0.0001;
    c.Reserve(adopted ? 8 : 7);
    c.Blank();
    // Both moments are equal at the balance point, so one stored value stands for the two. Stages
    // count from 1 and the list from 0; at() throws if the stage has no entry.
    const double m = c.r.Resultants.at(static_cast<size_t>(stage - 1)).PassiveMoment;
    c.Line(Utf("作用&抵抗モーメント Ｍa＝Ｍp\\:＝") + Fmt(m, " 0.0 kN･m") + c.Old(m, "0.00", " tf･m", 1), 10);
    c.Line(Utf("釣合い深さ               Ｚ \\;＝") + Fmt(z, "###0.000 m"), 10);
    c.Line(Utf("必要根入れ長             ") + QChar(0xE020) + Utf(" \\;＝ Ｚ×1.2 ＝") + Fmt(1.2 * z, " 0.000 m"), 10);
    if (adopted) {
        // The minimum is reported as the standard one when none was entered or when the entry
        // equals what GetSaishouNeire yields without one; any other value is reported as specified
        // by the user.
        const double user = in.Structure.MinNeire;
        const bool standard =
            user == kNoUserMinimum || std::abs(user - GetSaishouNeire(in, in.Structure.Depth, kNoUserMinimum)) < 1e-9;
        c.Line(Utf("採用根入長               ") + QChar(0xE020) + Utf("\\L0%l\\;＝") +
                   Fmt(st.RequiredEmbedment, "###0.000 m") +
                   (standard ? Utf(" ･･･ \\Z08最小根入長より%Z") : Utf(" ･･･ \\Z08指定最小根入長より%Z")),
               10);
    }
    c.Line(WallLengthLabel(in.WallKind) + Utf("                 Ｌ \\;＝") +
               Fmt(st.RequiredEmbedment + st.StageExcavationDepth, "###0.000 m"),
           10);
    QString support = Utf("仮想支持点位置           ｈk\\;＝") + Fmt(st.ComputedSupportDepth, "###0.000 m");
    // The adopted support depth is added only when it differs from the computed one and both are
    // positive, so an unset depth brings no second value.
    if (std::abs(st.VirtualSupportDepth - st.ComputedSupportDepth) > 1e-9 && st.VirtualSupportDepth > 0 &&
        st.ComputedSupportDepth > 0) {
        // Heaving is given as the reason only in the last stage; earlier stages show their own
        // note even when heaving moved the support.
        const QString reason =
            c.r.Heaving.SupportMoved && stage == in.StageCount() ? Utf("ヒービングより") : st.SupportNote;
        support += Utf("   ∴ ｈk＝ ") + Fmt(st.VirtualSupportDepth, "0.000 m") + Utf(" ･･･ \\Z08") + reason +
                   QStringLiteral("%Z");
    }
    c.Line(support, 10);
}

}  // namespace

void PrintEmbedmentStage(ChapterContext& c, int stage, int& counter)
{
    report::ReportWriter& w = c.w;
    const CalcInput& in = c.in;
    const StageResult& st = c.r.Stages.at(static_cast<size_t>(stage - 1));
    const std::vector<PressureRow> rows = FigureRows(c, c.r.StagePressures.at(static_cast<size_t>(stage - 1)), st);
    const double s = c.r.Embedment.VerticalScale;
    const double hf = st.BalanceDepth * s + 3.5;
    double block = 2;
    // Only the first printed stage carries the headings and pressure rules, so only it asks for
    // their room. The conditions have to be kept in step with the text that is printed.
    if (counter == 1) {
        block += 9.8 + (c.UseMinActivePressure() ? 2 : 0) + (in.WallKind == kWallSoldierPile ? 4 : 0) +
                 (in.Surcharge.SurchargeKind >= 2 ? 1 : 0) +
                 (in.Structure.SuiiFlag && st.StageExcavationDepth > in.Structure.SuiiH ? 1 : 0);
    }
    // The figure's height in millimetres is turned into lines: with hf = 63.5 and a pitch of 5 mm,
    // 70.5 / 5 = 14.1, plus one line. A stage without a balance point needs only two lines for its
    // notice.
    block += st.HasBalance() ? 1 + platform::Round((hf + 7) / w.LinePitchMm, 1) : 2;
    if (in.DesignStandard == 4)
        block += 3 + (in.Structure.SuiiFlag && st.StageExcavationDepth > in.Structure.SuiiH ? 1 : 0);
    c.Reserve(block);
    if (counter == 1) {
        c.Blank();
        report::PrintHeading(w, Utf("３. ") + WallWord(in.WallKind) + Utf("の根入長さの算定"), 1, 2, 0);
        report::PrintHeading(w, Utf("３-1 モーメントによる釣合い深さ"), 1, 3, 0);
        PrintPressureRules(c, false, false);
    }
    c.Blank();
    const int stages = in.StageCount();
    // Stages are named after the strut about to be placed. With four stages, stage 1 names strut
    // 2, stage 3 the lowest strut and stage 4 the finished excavation.
    const QString name = stage == stages       ? Utf("掘削完了時")
                         : stage == stages - 1 ? Utf("最下段切梁設置直前")
                                               : FullWidthNumber(stage + 1) + Utf("段切梁設置直前");
    c.Line(QStringLiteral("\\F1\\C19") + Fmt(counter, "(#)") + u' ' + name + QStringLiteral("%C%F"), 2);
    // Raised before the balance test, so a stage without a balance point still uses up its number
    // and the next call does not print the chapter headings again.
    ++counter;
    if (!st.HasBalance()) {
        c.Line(Utf("\\C04*** 釣り合い点が求まりませんでした ***%C\\n"), 5);
        return;
    }
    DrawStageFigure(c, stage, st, rows);
    PrintResultLines(c, stage, st);
    c.Blank();
}

}  // namespace dovrane
