#include "halvren/drawings/section_components.h"
#include "drawing/core/dimension_chain.h"
#include "drawing/core/text_placement.h"

#include "platform/vb/format.h"

#include <QtMath>

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <numeric>
#include <optional>
#include <tuple>

namespace halvren {

using drawing::DrawDimensionLine;
using drawing::FormatNumber;

namespace {

const QString kRowPitch = QStringLiteral("@500");
// The pitch of a level's value beside its mark.
constexpr double kLevelPitch = -0.2;

}  // namespace

QString StoneName(int kind)
{
    return kind == 1 ? QStringLiteral("砕石基礎") : QStringLiteral("栗石基礎");
}

std::vector<double> GetVerticalBeamPositions(double sideLength, double flangeWidth, int count, int mode)
{
    std::vector<double> positions;
    if (count < 1)
        return positions;
    double first = 0;
    double length = sideLength;
    if (mode == 2) {
        first = flangeWidth / 2000;
        length = sideLength - flangeWidth / 1000;
    }
    positions.push_back(first);
    if (count == 1)
        return positions;
    // In millimetres, so that the leftover is counted in whole millimetres.
    const double lengthMm = length * 1000;
    double spacing = 0;
    if (mode == 2 && count < 4 && std::llround(flangeWidth) % 2 != 0)
        spacing = lengthMm / 2;
    else
        spacing = std::floor(QString::number(lengthMm / (count - 1), 'g', 15).toDouble());
    std::vector<double> spacings(static_cast<std::size_t>(count - 1), spacing);
    long long left = std::llround(lengthMm - spacing * (count - 1));
    int front = 0;
    int back = count - 2;
    for (bool fromFront = true; left > 0; fromFront = !fromFront, --left) {
        if (fromFront) {
            spacings[static_cast<std::size_t>(front)] += 1;
            front = front + 1 > count - 2 ? 0 : front + 1;
        } else {
            spacings[static_cast<std::size_t>(back)] += 1;
            back = back - 1 < 0 ? count - 2 : back - 1;
        }
    }
    double sum = 0;
    for (double s : spacings)
        positions.push_back(first + (sum += s) / 1000);
    return positions;
}

void DrawTopWidthDimension(const Sheet& sheet, double leftX, double rightX, const SectionFrame& frame, double valueMm)
{
    const double y = frame.groundY;
    sheet.Line(leftX, y + 1, leftX, y + 49);
    sheet.Line(rightX, y + 1, rightX, y + 49);
    DrawDimensionLine(sheet.plot, leftX, y + 48, rightX, y + 48);
    sheet.Text((leftX + rightX) / 2, y + 49, FormatNumber(valueMm, -1), sheet.v.TextSize4, 0, sheet.v.TextPitch4, 1);
}

double SideChainsStepOut(const Sheet& sheet, double column, bool thicknesses)
{
    return std::max(0.0, column - SideChainsRoom(sheet, thicknesses));
}

double SideChainsRoom(const Sheet& sheet, bool thicknesses)
{
    // The innermost chain is the foundation's or the removal length's where there is one, else the levels'; 2
    // clear of the shelves.
    const double innermost = thicknesses || sheet.d.PtTekkyo > 0 ? 28 : 41;
    return innermost - 2;
}

void DrawDepthDimensions(const Sheet& sheet, double outerFaceX, double deckEndX, const SectionFrame& frame,
                         double stepOut)
{
    const ShaftInputData& d = sheet.d;
    const double k = sheet.v.PlotScale;
    const double s4 = sheet.v.TextSize4;
    const double c = d.TpSpc;
    const bool symbols = sheet.o.SunpoType == 2;
    drawing::PlotSub& plot = sheet.plot;
    // Stepped out, the extension lines still reach the wall.
    const double chainX = outerFaceX - stepOut;

    // The level column's spans (an oval's levels) with their values, the top clearance's above them.
    const int n = sheet.IsOval() ? std::clamp<int>(d.LevelCount, 0, kMaxLevels) : -1;
    std::vector<drawing::ChainBay> spans;
    for (int i = 1; i <= n + 1; ++i) {
        const double from = i > 1 ? d.Depth[i - 1].Value() : 0;
        const double to = i <= n ? d.Depth[i].Value() : d.Dpth - c;
        const double y1 = frame.groundY - c * k;
        const QString text = symbols ? QStringLiteral("h%1").arg(i) : FormatNumber((to - from) * 1000, -1);
        spans.push_back({y1 - from * k, y1 - to * k, 0, text});
    }
    const QString clearance = FormatNumber(c * 1000, -1);
    // The overall depth steps out by two rows for each row of the level column's band past the first, so
    // that the values there still read as the level column's.
    drawing::ChainText levels = {s4, sheet.v.TextPitch4, true, chainX - 42, -(s4 + 0.8), 2};
    std::vector<drawing::ChainBay> written = spans;
    if (c > 0)
        written.insert(written.begin(), {frame.groundY, frame.groundY - c * k, 0, clearance});
    levels.rows = drawing::LevelSpanRows(plot, written, levels);
    const double x = chainX - 48 - (levels.rows - 1) * 2 * std::fabs(levels.away);

    if (c < 0)
        sheet.Line(deckEndX - 1, frame.groundY - c * k, x - 1, frame.groundY - c * k);

    DrawDimensionLine(sheet.plot, x, frame.groundY, x, frame.bottomY);
    sheet.Line(x - 1, frame.bottomY, outerFaceX - 1, frame.bottomY);
    sheet.Value(x - 1, (frame.groundY + frame.bottomY) / 2,
                symbols ? QStringLiteral("H") : FormatNumber(d.Dpth * 1000, -1), 90, 1);

    if (c > 0) {
        const double yt = frame.groundY - c * k;
        sheet.Line(deckEndX - 1, yt, chainX - 42, yt);
        if (c * k > 6) {
            DrawDimensionLine(sheet.plot, chainX - 41, 0, chainX - 41, yt);
        } else {
            sheet.Line(chainX - 41, frame.groundY, chainX - 41, yt);
            DrawDimensionLine(sheet.plot, chainX - 41, 0, chainX - 41, 7, 2);
        }
        // Longer than a short bay, the value reaches up past the ground: where a text stands there (the ground level's
        // value before its mark), it moves down its line clear of it by more than a hairline, its middle in the bay.
        const auto boxAt = [&](double shift, double margin) {
            return drawing::TextBox(plot, chainX - 42, -c * k / 2 + shift, clearance, s4, 90, sheet.v.TextPitch4, 1)
                .adjusted(-margin, -margin, margin, margin);
        };
        double shift = 0;
        if (!drawing::TextPlaceFree(plot, boxAt(0, 0), 90))
            shift = drawing::NearestShift(-std::max(0.0, c * k / 2 - 0.5), 0, 0.25, [&](double down) {
                        return drawing::TextPlaceFree(plot, boxAt(down, 0.1), 90);
                    }).value_or(0);
        sheet.Value(chainX - 42, -c * k / 2 + shift, clearance, 90, 1);
    }

    for (std::size_t i = 0; i < spans.size(); ++i) {
        DrawDimensionLine(sheet.plot, chainX - 41, spans[i].a, chainX - 41, spans[i].b);
        if (i + 1 < spans.size())
            sheet.Line(chainX - 42, spans[i].b, outerFaceX - 1, spans[i].b);
        drawing::WriteLevelSpanValue(plot, spans[i].a, spans[i].b, spans[i].text, levels);
    }

    if (d.PtTekkyo > 0) {
        const double u = c * k;
        const double t = d.PtTekkyo * k;
        bool onLevel = false;
        for (int j = 1; j <= std::clamp<int>(d.LevelCount, 0, kMaxLevels); ++j)
            onLevel = onLevel || d.Depth[j].Value() == d.PtTekkyo;
        if (!onLevel)
            sheet.Line(chainX - 29, frame.groundY - u - t, outerFaceX - 1, frame.groundY - u - t);
        DrawDimensionLine(sheet.plot, chainX - 28, frame.groundY - u, chainX - 28, frame.groundY - u - t);
        // Where the word or the value would cover a text (the ground level's mark above a short removal
        // length), by the fit rule beside the length.
        const double s3 = sheet.v.TextSize3;
        const double y1 = frame.groundY - u;
        const double wordX = chainX - 28 - s4 - 0.5;
        drawing::WritePlacedValue(plot, wordX, -u - t / 2, 1, y1, y1 - t, QStringLiteral("撤去長"),
                                  {s3, 0, true, wordX, -(s3 + 0.8)}, true, true);
        drawing::WritePlacedValue(plot, chainX - 28, -u - t / 2, 1, y1, y1 - t,
                                  platform::Format(d.PtTekkyo * 1000, QStringLiteral("0")),
                                  {s4, 0, true, chainX - 28, -(s4 + 0.8)}, true, true);
    }
}

void DrawFoundationThicknesses(const Sheet& sheet, double wallX, double halfPlateDepth, const SectionFrame& frame,
                               double concrete, double stone, double foundationTop, double stepOut)
{
    const ShaftInputData& d = sheet.d;
    const double s4 = sheet.v.TextSize4;
    const double a = wallX - halfPlateDepth;
    // Stepped out, the extension lines still reach the wall.
    const double c = a - stepOut;
    drawing::PlotSub& plot = sheet.plot;
    if (concrete > 0.0001) {
        sheet.Line(c - 29, foundationTop, a - 1, foundationTop);
        DrawDimensionLine(plot, c - 28, foundationTop, c - 28, foundationTop + 8, 2);
        if (stone < 0.0001) {
            DrawDimensionLine(plot, c - 28, frame.bottomY, c - 28, frame.bottomY - 8, 2);
        } else {
            sheet.Line(c - 28, foundationTop, c - 28, frame.bottomY);
            plot.GpCircle(c - 28, foundationTop - concrete, 0.32, 0, 360);
        }
        drawing::WritePlacedValue(plot, c - 29, foundationTop - concrete / 2, 1, foundationTop,
                                  foundationTop - concrete, FormatNumber(d.KsCnT * 1000, -1),
                                  {s4, 0, true, c - 29, -(s4 + 0.8)}, true, true);
    }
    if (stone > 0) {
        const double ys = frame.bottomY + stone;
        sheet.Line(c - 29, ys, a - 1, ys);
        if (concrete <= 0.0001)
            DrawDimensionLine(plot, c - 28, ys, c - 28, ys + 8, 2);
        DrawDimensionLine(plot, c - 28, frame.bottomY, c - 28, frame.bottomY - 8, 2);
        const double tx = concrete > 0.0001 ? c - 29 + s4 + 2 : c - 29;
        drawing::WritePlacedValue(plot, tx, ys - stone / 2, 1, ys, frame.bottomY,
                                  FormatNumber(std::fabs(d.KsIsT) * 1000, -1), {s4, 0, true, tx, -(s4 + 0.8)}, true,
                                  true);
    }
}

void DrawFoundationDimensions(const Sheet& sheet, const SectionFrame& frame, double concrete, double stone,
                              double concreteLabelX, double stoneLabelX, const std::vector<FoundationLevel>& levels,
                              drawing::LabelStack& labels, int side)
{
    const ShaftInputData& d = sheet.d;
    const double s4 = sheet.v.TextSize4;
    const double s3 = sheet.v.TextSize3;
    drawing::PlotSub& plot = sheet.plot;
    // A level's value stands beside its mark where the texts written before it leave it clear, else on the
    // mark's other side; never off the mark's row, where it would read as another level's.
    for (const FoundationLevel& l : levels) {
        drawing::DrawTriangleMark(plot, l.x, l.y, l.height);
        const QRectF own = drawing::TextBox(plot, l.x + 3, l.textY, l.text, s4, 0, kLevelPitch, 0);
        const double other = l.x - 3 - own.width();
        const bool turn = !drawing::TextPlaceClear(plot, own, 0) &&
                          drawing::TextPlaceClear(plot, own.translated(other - own.left(), 0), 0);
        drawing::WriteText(plot, turn ? other : l.x + 3, l.textY, l.text, s4, 0, kLevelPitch, 0);
    }
    // A label over a text already written (a level's label gone below the bottom), or out of the order of
    // the levels' labels, moves on down its leader.
    const auto label = [&](double x, double y, double layer, double rise, double run, double back, double below,
                           const QString& text, double pitch) {
        const double slope = std::tan(qDegreesToRadians(60.0));
        // The text starts `back` from the shelf's end on the left, as far from its start on the right.
        double tip = x;
        const auto textX = [&](double w) { return side < 0 ? tip - w - back : tip + w + run - back; };
        const auto boxes = [&](double shift) {
            return std::vector<QRectF>{drawing::TextBox(plot, textX((rise + shift) / slope + 1),
                                                        frame.bottomY - below - shift, text, s3, 0, pitch, 0)};
        };
        const auto placed = [&](double shift) {
            const QPointF foot(tip + side * (rise + shift) / slope, y - rise - shift);
            return drawing::LabelStack::Label{y, drawing::LeaderPath(QPointF(tip, y), foot, foot.x() + side * run),
                                              boxes(shift), layer / 2};
        };
        // Where no place keeps the order, it at least covers no text.
        const double shift = drawing::NearestFreeShift(plot, boxes, 0, kStackReach, 0.5, [&](double s) {
                                 return labels.Fits(placed(s));
                             }).value_or(drawing::NearestFreeShift(plot, boxes, 0, kLabelReach).value_or(0));
        // Its leader runs close beside the layer above's, whose texts end at it: where it would strike them
        // out, its tip moves along its own layer, away from its shelf, until it reads clear.
        if (drawing::StrikesText(plot, placed(shift))) {
            constexpr double kSlide = 3;
            constexpr double kClearGap = 0.5;
            const auto clear = [&](double d) {
                tip = x - side * d;
                const std::vector<QRectF> texts = boxes(shift);
                return !drawing::StrikesText(plot, placed(shift)) &&
                       std::all_of(texts.begin(), texts.end(),
                                   [&](const QRectF& t) { return drawing::TextPlaceFree(plot, t, 0); });
            };
            // Just clear, it would still read as touching them: on by a gap where that holds.
            double slide = drawing::NearestShift(0, kSlide, 0.1, clear).value_or(0);
            if (slide > 0 && clear(std::min(slide + kClearGap, kSlide)))
                slide = std::min(slide + kClearGap, kSlide);
            tip = x - side * slide;
        }
        labels.Add(placed(shift));
        const double w = drawing::DrawLeaderLine(plot, tip, y, rise + shift, run, drawing::LeaderTurn(side, -1), 60);
        sheet.Text(textX(w), frame.bottomY - below - shift, text, s3, 0, pitch, 0);
    };
    if (concrete > 0.0001)
        label(concreteLabelX, frame.bottomY + stone + concrete / 2, concrete, stone + concrete / 2 + 15, 30, 27, 14.5,
              QStringLiteral("コンクリート基礎"), 0.2);
    if (stone > 0.0001) {
        const double r = std::fabs(d.KsIsT) * sheet.v.PlotScale / 2;
        label(stoneLabelX, frame.bottomY + r, stone, 23 + r, 28, 25, 22.5, StoneName(d.KsIsKd), 2.5);
    }
}

std::vector<FoundationLevel> FoundationLevels(const Sheet& sheet, double wallX, double halfPlateDepth,
                                              const SectionFrame& frame, double concrete, double stone,
                                              double foundationTop)
{
    const ShaftInputData& d = sheet.d;
    if (d.GLHig == -999 || sheet.o.SunpoType == 2)
        return {};
    const double s4 = sheet.v.TextSize4;
    const double xl = wallX - halfPlateDepth - 22;
    std::vector<FoundationLevel> levels{{xl, foundationTop, 2.5,
                                         FormatNumber(d.GLHig - d.Dpth + std::fabs(d.KsIsT) + d.KsCnT, 3),
                                         foundationTop + 0.5}};
    if (concrete + stone > 0)
        levels.push_back({xl, frame.bottomY, -2.5, FormatNumber(d.GLHig - d.Dpth, 3), frame.bottomY - s4 - 0.7});
    return levels;
}

std::vector<QRectF> FoundationLevelPlaces(const Sheet& sheet, const std::vector<FoundationLevel>& levels)
{
    std::vector<QRectF> places;
    for (const FoundationLevel& l : levels) {
        const QRectF value =
            drawing::TextBox(sheet.plot, l.x + 3, l.textY, l.text, sheet.v.TextSize4, 0, kLevelPitch, 0);
        places.push_back(QRectF(QPointF(l.x - 1.25, std::min(l.y, l.y + l.height)),
                                QPointF(l.x + 1.25, std::max(l.y, l.y + l.height))) |
                         value);
    }
    return places;
}

namespace {

struct ThicknessRun {
    double thickness;
    double bottom;
};

std::vector<ThicknessRun> ThicknessRuns(const ShaftInputData& d)
{
    std::vector<ThicknessRun> runs;
    for (int i = 1; i <= std::clamp<int>(d.PlateZoneCount, 0, kMaxPlateZones); ++i) {
        if (!runs.empty() && runs.back().thickness == d.ptt[i])
            runs.back().bottom = d.PtLoc[i].Value();
        else
            runs.push_back({d.ptt[i], d.PtLoc[i].Value()});
    }
    return runs;
}

// The rings stand from the zone's top at every pitch, so its whole bays come first and a shorter bay
// closes the zone: "3@1000+500=3500". A zone shorter than one pitch is its length alone.
QString RingZoneText(double length, double pitch)
{
    const QString total = FormatNumber(length * 1000, -1);
    const int bays = static_cast<int>(std::floor((length + 0.0001) / pitch));
    if (bays < 1)
        return total;
    QString text = QString::number(bays) + u'@' + FormatNumber(pitch * 1000, -1);
    const double rest = length - bays * pitch;
    if (rest > 0.0001)
        text += u'+' + FormatNumber(rest * 1000, -1);
    return text + u'=' + total;
}

}  // namespace

void DrawPlateDimensions(const Sheet& sheet, double outerFaceX, double deckEndX, const SectionFrame& frame)
{
    const ShaftInputData& d = sheet.d;
    drawing::PlotSub& plot = sheet.plot;
    const double k = sheet.v.PlotScale;
    const double s4 = sheet.v.TextSize4;
    const double s3 = sheet.v.TextSize3;
    const double c = d.TpSpc;
    const bool symbols = sheet.o.SunpoType == 2;
    const double L = sheet.DrawnLining();
    const double yt = frame.groundY - c * k;
    const std::vector<ThicknessRun> runs = ThicknessRuns(d);
    // Values up the right-hand columns, by the drawing's fit rule. The thickness runs' values stand left of
    // their column and their thicknesses right of it; where either crowd they stagger on two rows, and the
    // columns further out step out by two rows, so that a second row still reads as its own column. A run's value
    // that two rows hold nowhere (at 1:200 one outreaches two short runs either side; a third row would read as
    // no line's) stands beside the line's other side, the thicknesses a row further out.
    const auto column = [&](double at, double size, double pitch, double side, int rows) {
        return drawing::ChainText{size, pitch, true, at, side * (size + 0.8), rows};
    };
    const double w = 0.9 * s4;
    const auto thicknessText = [](double t) { return QStringLiteral("(t=") + FormatNumber(t, 1) + u')'; };
    std::vector<drawing::ChainBay> runBays;
    std::vector<drawing::ChainBay> thicknessBays;
    if (runs.size() > 1) {
        double A = 0;
        double previousBottom = 0;
        for (std::size_t j = 0; j < runs.size(); ++j) {
            const bool last = j + 1 == runs.size();
            const double z = runs[j].bottom - (last && d.PtEndOmit ? 0.5 : 0.0);
            const double Z = z * k;
            if (Z - A > 0.0001) {
                const double D = z - previousBottom;
                const QString text = symbols
                                         ? QStringLiteral("n") + kRowPitch
                                         : FormatNumber(D / 0.5, -1) + kRowPitch + u'=' + FormatNumber(D * 1000, -1);
                runBays.push_back({yt - A, yt - Z, 0, text});
                thicknessBays.push_back({yt - A, yt - Z, 0, thicknessText(runs[j].thickness)});
            }
            previousBottom = runs[j].bottom;
            A = Z;
        }
    }
    // The lines at the runs' ends, from the plate height's column to the wall, cross their values' column.
    std::vector<double> runEnds;
    for (const drawing::ChainBay& run : runBays)
        runEnds.push_back(run.a);
    if (!runBays.empty())
        runEnds.push_back(runBays.back().b);
    drawing::ChainText runColumn = column(outerFaceX + 51.7, s4, 0, -1, 2);
    bool runsPlaced = true;
    runColumn.rows = drawing::ChainValueRows(plot, runBays, runColumn, false, runEnds, &runsPlaced);
    runColumn.otherSide = !runsPlaced;
    const double runs52 = outerFaceX + 52 + (runColumn.rows - 1) * 2 * (s4 + 0.8);
    const double across = runColumn.otherSide ? s4 + 0.8 : 0;
    const int thicknessRows =
        drawing::ChainValueRows(plot, thicknessBays, column(runs52 + 1 + w + across, w, -0.32, 1, 2), false);
    const double x59 = runs52 + 7 + across + (thicknessRows - 1) * 2 * (w + 0.8);
    if (c < 0) {
        sheet.Line(deckEndX + 1, yt, x59 + 1, yt);
        if (std::fabs(c) * k < 5) {
            DrawDimensionLine(plot, outerFaceX + 39, yt, outerFaceX + 39, yt + 8, 2);
            DrawDimensionLine(plot, outerFaceX + 39, frame.groundY, outerFaceX + 39, frame.groundY - 8, 2);
            sheet.Text(outerFaceX + 38, yt + 2, FormatNumber(-c * 1000, -1), s4, 90, 0, 0);
        } else {
            DrawDimensionLine(plot, outerFaceX + 39, frame.groundY, outerFaceX + 39, yt);
            sheet.Text(outerFaceX + 38, frame.groundY - c * k / 2, FormatNumber(-c * 1000, -1), s4, 90, 0, 1);
        }
    }
    if (c > 0) {
        if (c * k < 10) {
            // Arrows outside (the plate height's below), with the line still through the bay: without it the
            // value between the arrows reads as the plate height's bay.
            DrawDimensionLine(plot, x59, frame.groundY, x59, frame.groundY + 8, 2);
            sheet.Line(x59, yt, x59, frame.groundY);
        } else
            DrawDimensionLine(plot, x59, frame.groundY, x59, yt);
        sheet.Line(x59 + 1, yt, outerFaceX + 1, yt);
        sheet.Text(x59 - 0.5, frame.groundY - c * k / 2, FormatNumber(c * 1000, -1), s4, 90, 0, 1);
    }
    const double yb = yt - L * k;
    DrawDimensionLine(plot, x59, yt, x59, yb);
    sheet.Line(x59 + 1, yb, outerFaceX + 1, yb);
    QString height;
    if (symbols)
        height = QStringLiteral("n") + kRowPitch;
    else if (runs.size() == 1)
        height = FormatNumber(L / 0.5, -1) + kRowPitch + u'=' + FormatNumber(L * 1000, -1);
    else
        height = FormatNumber(L * 1000, -1);
    drawing::WriteSpanValue(plot, yt, yb, height, column(x59 - 0.5, s4, 0, 1, 1), false, false);

    if (runs.size() == 1) {
        sheet.Text(x59 + 1 + w, yt - L * k / 2, thicknessText(runs[0].thickness), w, 90, -0.32, 1);
    } else if (runs.size() > 1) {
        // Every run's lines first, so that each value finds its place among all of them.
        for (std::size_t j = 0; j < runBays.size(); ++j) {
            DrawDimensionLine(plot, runs52, runBays[j].a, runs52, runBays[j].b);
            if (j + 1 < runBays.size())
                sheet.Line(runs52 + 1, runBays[j].b, outerFaceX + 1, runBays[j].b);
        }
        // The end runs' values stand past the column's ends only where its band holds them nowhere else. Where the
        // band holds them only with the line's other side, the shortest runs, whose values have least room to slide,
        // take their places first, and the thicknesses follow them.
        const auto writeThickness = [&](std::size_t j) {
            drawing::WriteSpanValue(plot, runBays[j].a, runBays[j].b, thicknessBays[j].text,
                                    column(runs52 + 1 + w + across, w, -0.32, 1, thicknessRows), j == 0,
                                    j + 1 == runBays.size(), false);
        };
        std::vector<std::size_t> order(runBays.size());
        std::iota(order.begin(), order.end(), std::size_t{0});
        if (runColumn.otherSide)
            std::stable_sort(order.begin(), order.end(), [&](std::size_t p, std::size_t q) {
                return std::fabs(runBays[p].b - runBays[p].a) < std::fabs(runBays[q].b - runBays[q].a);
            });
        for (const std::size_t j : order) {
            const drawing::ChainBay& run = runBays[j];
            drawing::ChainText runValue = runColumn;
            runValue.at = runs52 - 0.3;
            drawing::WriteSpanValue(plot, run.a, run.b, run.text, runValue, j == 0, j + 1 == runBays.size(), false);
            if (!runColumn.otherSide)
                writeThickness(j);
        }
        for (std::size_t j = 0; runColumn.otherSide && j < runBays.size(); ++j)
            writeThickness(j);
    }

    if (sheet.v.MaxReinforcedZone >= 1) {
        const int zones = std::clamp<int>(d.PlateZoneCount, 0, kMaxPlateZones);
        const auto bottom = [&](int j) { return d.PtLoc[j].Value() - (j == zones && d.PtEndOmit ? 0.5 : 0.0); };
        struct Zone {
            int j;
            double top;
            double bottom;
            bool labelled;
            // Made once: every trial writes them again.
            QString value;
            QString section;
            bool worded = false;
            // How far its value reaches past its zone's ends, a clear gap included.
            double overhang = 0;
        };
        const drawing::ChainText style = column(outerFaceX + 44.5, s4, 0, -1, 2);
        std::vector<Zone> zoneList;
        for (int j = 1; j <= zones; ++j) {
            const double top = zoneList.empty() ? 0 : zoneList.back().bottom;
            const double z = bottom(j);
            if (z - top <= 0.0001)
                continue;
            const MemberSpec& m = d.Hky[j];
            const double pitch = d.Pich[j].Value();
            Zone zone{j, top, z, m.H >= 1 && (z - top) * k >= 18,
                      m.H < 1 || pitch <= 0 ? FormatNumber((z - top) * 1000, -1) : RingZoneText(z - top, pitch)};
            if (zone.labelled)
                zone.section =
                    QStringLiteral("H-") + drawing::JoinNumbers({double(m.H), double(m.B), m.Tw * 0.1, m.Tf * 0.1})
                                               .replace(u'*', QChar(0x00D7));
            zone.overhang =
                (drawing::ValueLength(plot, zone.value, style) - (z - top) * k) / 2 + drawing::kClearGapHeights * s3;
            zoneList.push_back(std::move(zone));
        }
        // The end zones' values stand past the column's ends only where its band holds them nowhere else. With other,
        // one that its side holds nowhere stands beside the other side. One that no place holds is left to step out
        // once the column is drawn.
        const auto writeValueIn = [&](drawing::PlotSub& on, const Zone& zone, const drawing::ChainText& placed) {
            return drawing::WriteSpanValue(on, yt - zone.top * k, yt - zone.bottom * k, zone.value, placed,
                                           zone.top == 0, zone.j == zones, false);
        };
        const auto writeValue = [&](drawing::PlotSub& on, const Zone& zone, bool other) {
            drawing::ChainText placed = style;
            placed.otherSide = other;
            placed.leaveStray = true;
            return writeValueIn(on, zone, placed);
        };
        // The ring's section beside the column's other side, where it would run into another zone's by the fit rule.
        const auto writeName = [&](drawing::PlotSub& on, const Zone& zone) {
            if (!zone.labelled)
                return;
            const double p = drawing::kLabelTextPitch * s4;
            const double ym = yt - (zone.top + zone.bottom) * k / 2;
            drawing::WritePlacedValue(on, outerFaceX + 45 + s4 + 0.5, ym - s4 * zone.section.size() * 0.4, 0,
                                      yt - zone.top * k, yt - zone.bottom * k, zone.section,
                                      {s4, p, true, outerFaceX + 45 + s4 + 0.5, s4 + 0.8, 0, true}, true, true);
        };
        const auto drawLines = [&](drawing::PlotSub& on, const Zone& zone) {
            DrawDimensionLine(on, outerFaceX + 45, yt - zone.top * k, outerFaceX + 45, yt - zone.bottom * k);
            bool runEnd = false;
            for (const ThicknessRun& r : runs)
                runEnd = runEnd || r.bottom == d.PtLoc[zone.j].Value();
            if (!runEnd)
                drawing::DrawStroke(on, outerFaceX + 46, yt - zone.bottom * k, outerFaceX + 1, yt - zone.bottom * k);
        };
        // Where a word or a section of a zone stands, written by writeBesideZone: centred on its zone at the first of
        // these base lines where it stands clear of the texts, slid along the zone while its middle stays inside it
        // (and the whole of a word that fits it), below the ground line; none where none is clear. Past the words' row
        // the room beside a level is its labels' leaders': there only clear of the levels by two words' heights.
        const double word = outerFaceX + 45 - s4 - 1;
        const int levels = std::clamp<int>(d.LevelCount, 0, kMaxLevels);
        const auto placeBesideZone = [&](const drawing::PlotSub& on, const Zone& zone, const QString& text, double size,
                                         double pitch, const std::vector<double>& at) -> std::optional<QPointF> {
            const double length = drawing::TextBox(on, 0, 0, text, size, 0, pitch, 0).width();
            const double span = (zone.bottom - zone.top) * k;
            const double slack = length + 1 <= span ? (span - length) / 2 - 0.5 : span / 2 - 0.5;
            const double ym = yt - (zone.top + zone.bottom) * k / 2;
            for (const double x : at) {
                const std::optional<double> shift = drawing::NearestShift(-slack, slack, 0.25, [&](double s) {
                    const QRectF box = drawing::TextBox(on, x, ym + s, text, size, 90, pitch, 1);
                    if (box.bottom() > frame.groundY)
                        return false;
                    const QRectF reach = box.adjusted(0, -2 * s3, 0, 2 * s3);
                    for (int i = 1; x < word - 0.01 && i <= levels; ++i)
                        if (const double y = yt - d.Depth[i].Value() * k; y > reach.top() && y < reach.bottom())
                            return false;
                    return drawing::TextPlaceFree(on, box, 90);
                });
                if (shift)
                    return QPointF(x, ym + *shift);
            }
            return std::nullopt;
        };
        const auto writeBesideZone = [&](drawing::PlotSub& on, const Zone& zone, const QString& text, double size,
                                         double pitch, const std::vector<double>& at) {
            const std::optional<QPointF> place = placeBesideZone(on, zone, text, size, pitch, at);
            if (place)
                drawing::WriteText(on, place->x(), place->y(), text, size, 90, pitch, 1);
            return place.has_value();
        };
        // A zone's word on its row beside the column, where it stands clear there or further out by its zone; else
        // where it would stand, centred on its row.
        const double past = s3 + 0.8;
        const std::vector<double> wordRows{word, word - past, word - 2 * past};
        const QString ringWord = QStringLiteral("補強リング");
        const double wordLength = drawing::TextBox(plot, 0, 0, ringWord, s3, 0, 0.1, 0).width();
        // How far past its zone's top a word may start at most, slid as placeBesideZone slides it.
        const auto wordRoom = [&](const Zone& zone) {
            const double span = (zone.bottom - zone.top) * k;
            return wordLength + 1 <= span ? span - wordLength - 0.5 : span - 0.5 - wordLength / 2;
        };
        const auto writeWord = [&](drawing::PlotSub& on, const Zone& zone) {
            if (!writeBesideZone(on, zone, ringWord, s3, 0.1, wordRows))
                drawing::WriteText(on, word, yt - (zone.top + zone.bottom) * k / 2, ringWord, s3, 90, 0.1, 1);
        };
        // Whether the zone's word finds a clear place of its own there.
        const auto wordClear = [&](const drawing::PlotSub& on, const Zone& zone) {
            return placeBesideZone(on, zone, ringWord, s3, 0.1, wordRows).has_value();
        };
        // The column drawn with its values first, each beside its own zone, and the words and sections after them
        // where they stand clear by their zones: a word on its row, else a value's row, the column's other side or
        // past its row; a section beside the other side, else on a value's row or past the words'. False where one
        // of them finds no clear place.
        const auto writeLabels = [&](drawing::PlotSub& on, const std::vector<Zone>& list, bool outer) {
            for (const Zone& zone : list) {
                if (!zone.labelled)
                    continue;
                const std::vector<double> outerRows{word - past, word - 2 * past};
                if (!writeBesideZone(on, zone, QStringLiteral("補強リング"), s3, 0.1,
                                     outer ? outerRows
                                           : std::vector<double>{word, outerFaceX + 44.5, outerFaceX + 45.5 + s3,
                                                                 word - past, word - 2 * past}))
                    return false;
                if (!writeBesideZone(
                        on, zone, zone.section, s4, drawing::kLabelTextPitch * s4,
                        outer ? outerRows
                              : std::vector<double>{outerFaceX + 45 + s4 + 0.5, outerFaceX + 44.5,
                                                    outerFaceX + 44.5 - s4 - 0.8, word - past, word - 2 * past}))
                    return false;
            }
            return true;
        };
        // Tried only where, as quickly told, the words and sections would stand clear past the values' rows at least,
        // and the values that found no place before find one with their neighbours' (two before, one after) and
        // the lines alone.
        const auto drawValuesFirst = [&](drawing::PlotSub& on, const std::vector<Zone>& list,
                                         const std::vector<std::size_t>& strays) {
            for (const Zone& zone : list)
                drawLines(on, zone);
            const std::size_t first = strays.front() > 1 ? strays.front() - 2 : 0;
            const std::size_t last = std::min(strays.back() + 1, list.size() - 1);
            drawing::PlotSub near = on;
            // From the first zone on, the values written so far are the column's own; the trial past the rows then
            // needs no copy of its own, as those values replace the sheet it was made on.
            if (first == 0) {
                if (!writeLabels(on, list, true))
                    return false;
            } else if (drawing::PlotSub outerOnly = on; !writeLabels(outerOnly, list, true)) {
                return false;
            }
            for (std::size_t i = first; i <= last; ++i)
                if (writeValue(near, list[i], true) == drawing::SpanPlace::View)
                    return false;
            std::size_t from = 0;
            if (first == 0) {
                on = std::move(near);
                from = last + 1;
            }
            for (std::size_t i = from; i < list.size(); ++i)
                if (writeValue(on, list[i], true) == drawing::SpanPlace::View)
                    return false;
            return writeLabels(on, list, false);
        };
        // Whether zone n's word is still to be written.
        const auto wordPending = [](const std::vector<Zone>& list, std::size_t n) {
            return n < list.size() && list[n].labelled && !list[n].worded;
        };
        // Zone i's lines, words, value and name, the words of the zones before `reach` past the next one going first
        // too; whether its value found no place in its band in any trial, and whether it found one at last. Where it
        // found one in its band in every trial, it is drawn as it would be without the other side.
        const auto drawZone = [&](drawing::PlotSub& on, std::vector<Zone>& list, std::size_t i, bool other,
                                  std::size_t reach) {
            const auto pending = [&](std::size_t n) { return wordPending(list, n); };
            Zone& zone = list[i];
            const double A = zone.top;
            const double z = zone.bottom;
            bool fell = false;
            bool placed = false;
            const auto value = [&](drawing::PlotSub& in) {
                const drawing::SpanPlace place = writeValue(in, zone, other);
                placed = place != drawing::SpanPlace::View;
                fell = fell || place != drawing::SpanPlace::Band;
                return placed;
            };
            drawLines(on, zone);
            // The words of this zone and the next go first, for the values to keep clear of, where this zone's value
            // and the next one's still find a place with them; else this zone's word alone where its value does;
            // else a value longer than its zone stands beside the column after its own word, and one that fits
            // before it. A trial that holds is kept as drawn; one the words of the next zone did not change is
            // not drawn again.
            std::vector<std::size_t> tried;
            std::optional<drawing::PlotSub> clearTrial;
            std::optional<drawing::PlotSub> crowdedTrial;
            for (const std::size_t ahead : {reach - i, std::size_t{1}}) {
                std::vector<std::size_t> words;
                for (std::size_t n = i; n < i + ahead; ++n)
                    if (pending(n))
                        words.push_back(n);
                if (words.empty())
                    continue;
                const bool again = words == tried;
                if (again && !clearTrial)
                    continue;
                if (!again) {
                    clearTrial.reset();
                    crowdedTrial.reset();
                    drawing::PlotSub trial = on;
                    for (const std::size_t n : words)
                        writeWord(trial, list[n]);
                    if (value(trial)) {
                        writeName(trial, zone);
                        clearTrial = std::move(trial);
                    } else {
                        crowdedTrial = std::move(trial);
                    }
                    tried = words;
                }
                if (!clearTrial)
                    continue;
                bool holds = ahead == 1 || i + 1 == list.size();
                if (!holds) {
                    drawing::PlotSub next = *clearTrial;
                    holds = writeValue(next, list[i + 1], true) != drawing::SpanPlace::View;
                }
                if (holds) {
                    on = std::move(*clearTrial);
                    for (const std::size_t n : words)
                        list[n].worded = true;
                    placed = true;
                    // Its own band left the words it reaches no place: no own side to weigh the other side against.
                    return std::pair{fell && ahead <= 2, placed};
                }
            }
            const bool crowded = !drawing::ValueFits(on, zone.value, style, (z - A) * k);
            const bool word = pending(i);
            if (word && crowded && crowdedTrial && tried == std::vector<std::size_t>{i}) {
                on = std::move(*crowdedTrial);
                placed = false;
            } else {
                if (word && crowded)
                    writeWord(on, zone);
                value(on);
                if (word && !crowded)
                    writeWord(on, zone);
                // Written without the next zone's word, the value may have taken the word's only place: then the
                // word stands as it was tried, first, and the value as it fared with it.
                if (!word && pending(i + 1) && !wordClear(on, list[i + 1])) {
                    list[i + 1].worded = true;
                    placed = clearTrial.has_value();
                    on = std::move(placed ? *clearTrial : *crowdedTrial);
                    if (placed)
                        return std::pair{fell, placed};
                }
            }
            zone.worded = true;
            writeName(on, zone);
            return std::pair{fell, placed};
        };
        // A zone drawn on from a sheet: the sheet and zones after it, whether its value found no place in its band
        // and whether it found one at last.
        struct Drawn {
            drawing::PlotSub plot;
            std::vector<Zone> list;
            bool fell = false;
            bool placed = false;
        };
        const auto drawnOn = [&](const drawing::PlotSub& from, const std::vector<Zone>& list, std::size_t i,
                                 bool other) {
            Drawn drawn{from, list};
            std::tie(drawn.fell, drawn.placed) = drawZone(drawn.plot, drawn.list, i, other, i + 2);
            // A value longer than its zone that reaches past the next zone over every place of a word on the word's row
            // there, and so drawn left it no place, is drawn again after that word and those before it, the value
            // having the other side to go to.
            const Zone& zone = list[i];
            std::size_t reach = i + 2;
            for (std::size_t n = i + 2; other && n < list.size() && (list[n].top - zone.bottom) * k < zone.overhang;
                 ++n)
                if (wordPending(list, n) && zone.overhang - (list[n].top - zone.bottom) * k > wordRoom(list[n]) &&
                    !wordClear(drawn.plot, list[n]))
                    reach = n + 1;
            if (reach > i + 2) {
                drawn = Drawn{from, list};
                std::tie(drawn.fell, drawn.placed) = drawZone(drawn.plot, drawn.list, i, other, reach);
            }
            return drawn;
        };
        // The zones from i on drawn on from a sheet as they would be, each value beside either side, until `most`
        // values found no place; how many found none.
        const auto drawnAhead = [&](const drawing::PlotSub& from, const std::vector<Zone>& list, std::size_t i,
                                    std::deque<Drawn>& steps, int most) {
            int stray = 0;
            for (std::size_t n = i; n < zoneList.size() && stray < most; ++n) {
                Drawn next = steps.empty() ? drawnOn(from, list, n, true)
                                           : drawnOn(steps.back().plot, steps.back().list, n, true);
                stray += next.placed ? 0 : 1;
                steps.push_back(std::move(next));
            }
            return stray;
        };
        // The zones after the sheet drawn so far as they would be drawn on from it, each value beside either side.
        // The sheet itself stays unzoned, for the values to go first on it.
        const std::vector<Zone> zonesToDraw = zoneList;
        std::optional<drawing::PlotSub> zoned;
        std::vector<std::size_t> strays;
        std::deque<Drawn> ahead;
        for (std::size_t i = 0; i < zoneList.size(); ++i) {
            const drawing::PlotSub& drawnSoFar = zoned ? *zoned : plot;
            if (ahead.empty())
                ahead.push_back(drawnOn(drawnSoFar, zoneList, i, true));
            Drawn beside = std::move(ahead.front());
            ahead.pop_front();
            Drawn* taken = &beside;
            std::optional<Drawn> own;
            if (beside.fell) {
                // The other side only where it pushes no later value of the column out of its place.
                if (ahead.empty())
                    drawnAhead(beside.plot, beside.list, i + 1, ahead, std::numeric_limits<int>::max());
                const int stray = static_cast<int>(
                    std::count_if(ahead.begin(), ahead.end(), [](const Drawn& s) { return !s.placed; }));
                std::deque<Drawn> fromOwn;
                if (stray > 0) {
                    own = drawnOn(drawnSoFar, zoneList, i, false);
                    if (drawnAhead(own->plot, own->list, i + 1, fromOwn, stray) < stray) {
                        taken = &*own;
                        ahead = std::move(fromOwn);
                    }
                }
            }
            if (!taken->placed)
                strays.push_back(i);
            zoned = std::move(taken->plot);
            zoneList = std::move(taken->list);
        }
        // Where a value found no place of its own, the values go first, each beside its own zone, and the words
        // and sections after them, wherever they stand clear by their zone: kept only where all of them do.
        if (zoned && (strays.empty() || !drawValuesFirst(plot, zonesToDraw, strays))) {
            plot = std::move(*zoned);
            // A value the column holds nowhere, stepped out on a line of its own over its zone, whose lines cross there
            // on to the wall, clear of the wall; where not even that is clear, where the view puts it.
            for (const std::size_t i : strays) {
                const Zone& zone = zoneList[i];
                if (!drawing::WriteSteppedOutValue(plot, yt - zone.top * k, yt - zone.bottom * k, zone.value, style,
                                                   outerFaceX + 2 + s4))
                    writeValueIn(plot, zone, style);
            }
        }
    }
}

}  // namespace halvren
