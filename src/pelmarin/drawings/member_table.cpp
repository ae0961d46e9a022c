/*
 * Collects and draws the table of wales, struts, corner struts and wall piles. MemberTableGroups
 * works out names, lengths and counts without drawing; DrawMemberTable adds up their rows per
 * stage, since the grid needs the total to fix the height before the frame is drawn. It then walks
 * downwards from the heading, lowering one running y by a row height per row, so the rows drawn
 * must match the rows counted. A continuous type gets names without lengths or counts, and no wall
 * rows.
 */
#include "pelmarin/drawings/member_table.h"

#include "pelmarin/drawings/designations.h"
#include "platform/vb/format.h"
#include "platform/vb/numbers.h"

#include <algorithm>
#include <cmath>

namespace pelmarin {

namespace {

// Whole millimetres upwards; a value a hair above a whole number stays on it.
double CeilMm(double v)
{
    // 12.0000000001 stays 12, while 12.01 becomes 13.
    return std::ceil(v - 1e-9);
}

double MemberH(const MemberSpec& m)
{
    drawing::SectionSizes sizes;
    FormatSectionName(m, false, &sizes);
    return sizes.H;
}

int MemberCount(const MemberSpec& m)
{
    drawing::SectionSizes sizes;
    // The count is the record's own even though withCount is false, because FormatSectionName
    // writes it back into sizes.
    FormatSectionName(m, false, &sizes);
    return sizes.count;
}

// The length of a text n characters long: n × size + (n - 1) × pitch.
double TextLength(const QString& text, double size, double pitch)
{
    // Three characters of size 2 at pitch 0.5 take 3 × 2 + 2 × 0.5 = 7. Empty text gives 0 rather
    // than a negative pitch.
    const auto n = static_cast<double>(text.size());
    return n > 0 ? n * size + (n - 1) * pitch : 0;
}

// The name of a corner-strut group: plain when it is the only kind, else named apart from the others.
QString CornerGroupName(int kind, const BoundedArray<bool, 1, 3>& kinds)
{
    // Kinds 2 and 3 get separate names when both are present; when just one of them stands beside
    // kind 1, either takes the same name.
    switch (kind) {
    case 1: return kinds[2] || kinds[3] ? QStringLiteral("端火打") : QStringLiteral("火打");
    case 2:
        if (!kinds[1] && !kinds[3])
            return QStringLiteral("火打");
        return kinds[3] ? QStringLiteral("縦火打") : QStringLiteral("中火打");
    default:
        if (!kinds[1] && !kinds[2])
            return QStringLiteral("火打");
        return kinds[2] ? QStringLiteral("横火打") : QStringLiteral("中火打");
    }
}

}  // namespace

double CornerStrutLength(double sizeH, double sizeV, int refPoint, double depthH, double depthV)
{
    const double diagonal = std::sqrt(sizeH * sizeH + sizeV * sizeV);
    double less = 0;
    // Reference point 2 takes the full diagonal. Otherwise half of each member's depth is taken
    // off, measured along the slope; 0.0005 halves the depth and turns mm into m. Sizes of 1.5 by
    // 1.5 with depths of 300 give 2.1213 - 2 × 0.2121 = 1.697.
    if (refPoint != 2) {
        const double theta = std::atan2(std::fabs(sizeH), std::fabs(sizeV));
        const double c = std::cos(theta);
        const double s = std::sin(theta);
        // A strut lying along one axis makes the sine or cosine practically zero; that deduction
        // is skipped instead of dividing by it.
        if (c > 1e-12)
            less += depthH * 0.0005 / c;
        if (s > 1e-12)
            less += depthV * 0.0005 / s;
    }
    return platform::Round(diagonal - less, 3);
}

MemberTableGrid ComputeMemberTableGrid(const ShaftPlotParams& p, int wallRows, int groupRowsPerStage)
{
    MemberTableGrid g;
    const int n = p.StageCount;
    const double s4 = p.TextSize4;
    g.wallRows = wallRows;
    g.headingSize = 1.2 * p.TextSize3;
    // A heading size of 3.6 needs 5 and gets the minimum of 6; 4.8 needs 6.2 and gets 7.
    g.rowHeight = std::max(6.0, CeilMm(g.headingSize + 1.4));
    g.c1 = 0;
    // A single stage needs no stage column, so c2 and c3 coincide; DrawMemberTable leaves out the
    // stage labels to match.
    if (n == 1) {
        g.c2 = wallRows < 2 ? 15 : 25;
        g.c3 = g.c2;
    } else {
        g.c2 = 10;
        g.c3 = g.c2 + 15;
    }
    g.c4 = g.c3 + 16 * 0.8 * s4 + 4;
    if (p.IsShaft()) {
        g.c4 = CeilMm(g.c4);
        // Each column takes the wider of its figures and its heading, which is three characters
        // long here and two in the next.
        g.c5 = CeilMm(g.c4 + 4 + std::max(6 * 0.8 * s4, 3 * g.headingSize));
        g.c6 = CeilMm(g.c5 + 4 + std::max(3 * 0.8 * s4, 2 * g.headingSize));
        g.c7 = wallRows < 2 ? 15 : 10;
    } else {
        // The length and count columns shrink to nothing, so c6 is still the right edge of the
        // frame.
        g.c5 = g.c6 = g.c4;
        g.c7 = 15;
    }
    // Two stages with three group rows each, one wall row and the heading, at 6 per row: 36 + 6 +
    // 6 = 48.
    g.height = n * g.rowHeight * groupRowsPerStage + g.rowHeight * wallRows + g.rowHeight;
    return g;
}

std::vector<MemberTableGroup> MemberTableGroups(const Sheet& sheet)
{
    const ShaftPlotParams& p = sheet.p;
    const ShaftDrawingData& d = sheet.d;
    const int n = p.StageCount;
    const bool shaft = p.IsShaft();
    const BoundedArray<bool, 1, 3>& kinds = p.CornerKinds;
    std::vector<MemberTableGroup> groups;
    const auto name = [](const MemberSpec& m) { return FormatSectionName(m, false); };

    // A shaft has two wale rows per stage, lengthwise first and then across. The drawing loop
    // finds a row's place in its stage from this order, so both must be pushed together.
    MemberTableGroup wales{QStringLiteral("腹起し"), shaft ? 2 : 1, {}};
    for (int a = 1; a <= n; ++a) {
        const MemberSpec& w = sheet.Wale(a);
        wales.rows.push_back({a, name(w), p.Length, 2 * MemberCount(w)});
        if (shaft) {
            // Unless struts run both ways, the cross wales fit between the lengthwise ones: 5 m
            // less twice a depth of 300 mm is 4.4 m. The factor 0.002 doubles the depth and turns
            // mm into m.
            const double width = p.BothDirections ? p.Width : p.Width - MemberH(w) * 0.002;
            wales.rows.push_back({a, name(w), width, 2 * MemberCount(w)});
        }
    }
    groups.push_back(std::move(wales));

    const int vStruts = DrawnVerticalStruts(p);
    if (vStruts > 0) {
        MemberTableGroup g{p.BothDirections && shaft ? QStringLiteral("縦切梁") : QStringLiteral("切梁"), 1, {}};
        for (int a = 1; a <= n; ++a) {
            const MemberSpec& m = sheet.VStrut(a);
            // A strut spans the clear distance between the two wales of its own stage, hence the
            // same double deduction.
            g.rows.push_back({a, name(m), p.Width - MemberH(sheet.Wale(a)) * 0.002, MemberCount(m) * vStruts});
        }
        groups.push_back(std::move(g));
    }
    const int hStruts = shaft ? DrawnHorizontalStruts(p) : 0;
    if (hStruts > 0) {
        MemberTableGroup g{p.BothDirections ? QStringLiteral("横切梁") : QStringLiteral("切梁"), 1, {}};
        for (int a = 1; a <= n; ++a) {
            const MemberSpec& m = sheet.HStrut(a);
            g.rows.push_back({a, name(m), p.Length - MemberH(sheet.Wale(a)) * 0.002, MemberCount(m) * hStruts});
        }
        groups.push_back(std::move(g));
    }
    for (int kind = 1; kind <= 3; ++kind) {
        // A continuous type has no end walls or lengthwise struts to brace, so kind 2 is the one
        // it can show.
        if (!kinds[kind] || (!shaft && kind != 2))
            continue;
        const CornerStrutKind& size = d.Hiuchi[kind];
        const int placed = DrawnCornerStruts(d, p, kind);
        MemberTableGroup g{CornerGroupName(kind, kinds), 1, {}};
        for (int a = 1; a <= n; ++a) {
            const MemberSpec& m = kind == 1   ? sheet.EndCornerStrut(a)
                                  : kind == 2 ? sheet.VCornerStrut(a)
                                              : sheet.HCornerStrut(a);
            const double wale = MemberH(sheet.Wale(a));
            // The horizontal size runs along the wale, except at a horizontal strut.
            const double depthH = kind == 1 ? wale : kind == 2 ? wale : MemberH(sheet.HStrut(a));
            const double depthV = kind == 1 ? wale : kind == 2 ? MemberH(sheet.VStrut(a)) : wale;
            g.rows.push_back({a, name(m), CornerStrutLength(size.Szh, size.SzV, p.CornerRefPoint, depthH, depthV),
                              MemberCount(m) * placed});
        }
        groups.push_back(std::move(g));
    }
    return groups;
}

void DrawMemberTable(const Sheet& sheet)
{
    const ShaftPlotParams& p = sheet.p;
    const ShaftDrawingData& d = sheet.d;
    const int n = p.StageCount;
    if (n < 1)
        return;
    drawing::PlotSub& plot = sheet.plot;
    const bool shaft = p.IsShaft();
    const bool soldier = !p.IsSheetPile();
    // None for a continuous type, one for soldier piles or sheet piles without corner pieces, two
    // when corner pieces get a row of their own.
    const int wallRows = !shaft ? 0 : soldier || d.CnrTp == kCornerNone ? 1 : 2;
    const std::vector<MemberTableGroup> groups = MemberTableGroups(sheet);
    int rowsPerStage = 0;
    for (const MemberTableGroup& g : groups)
        rowsPerStage += g.stageRows;
    const MemberTableGrid t = ComputeMemberTableGrid(p, wallRows, rowsPerStage);
    const double a = t.rowHeight;
    const double s3 = p.TextSize3;
    const double s4 = p.TextSize4;
    const double pileLength = p.Depth + d.YtL - p.TopSpace;
    const auto lengthText = [](double metres) { return platform::Format(metres, QStringLiteral("#0.000")); };

    // What follows goes into segment 7, with the table's top left corner as origin and y negative
    // downwards.
    sheet.AddPartSegment(7, 0, 0);
    sheet.ResetAttributes();
    plot.SetPenNmb(5);
    drawing::DrawRectSymbol(plot, 0, 0, t.c6, t.height, 0, 0);
    plot.SetPenNmb(1);
    sheet.Line(t.c1, -a, t.c6, -a);
    sheet.Line(t.c3, -a, 0, 0);

    // Layer and text colour stay set on the plot until changed, so both are put back after the
    // title.
    plot.SetLayer(3);
    sheet.Line(t.c6 / 2 - 20, 5, t.c6 / 2 + 20, 5);
    plot.SetMojiColorNmb(12);
    sheet.Text(t.c6 / 2, 6, QStringLiteral("部材表"), p.TextSize1, 0, 6, 1);
    plot.SetMojiColorNmb(11);
    plot.SetLayer(1);

    // Stops one row short for soldier piles in a shaft, whose closing row uses the group and stage
    // columns as one cell.
    sheet.Line(t.c2, -a, t.c2, -t.height + (soldier && shaft ? a : 0));
    sheet.Line(t.c3, 0, t.c3, -t.height);
    if (shaft) {
        sheet.Line(t.c4, 0, t.c4, -t.height);
        sheet.Line(t.c5, 0, t.c5, -t.height);
    }
    sheet.Text((t.c3 + t.c4) / 2, -a + 1.5, QStringLiteral("部材"), t.headingSize, 0, 6, 1);
    if (shaft) {
        sheet.Text((t.c4 + t.c5) / 2, -a + 1.5, QStringLiteral("部材長"), t.headingSize, 0, 0, 1);
        sheet.Text((t.c5 + t.c6) / 2, -a + 1.5, QStringLiteral("本数"), t.headingSize, 0, 0, 1);
    }

    // A row's texts stand 1 above its bottom line; the rule under it closes the row.
    double top = -a;
    const auto values = [&](double y, double length, int count) {
        if (!shaft)
            return;
        sheet.Text(t.c4 + 2, y, lengthText(length), s4, 0, p.TextPitch4, 0);
        // A negative count leaves the cell blank. Otherwise the number is placed by the end of a
        // three-digit field, so the figures line up.
        if (count >= 0) {
            const double field = TextLength(QStringLiteral("000"), s4, p.TextPitch4);
            sheet.Text(t.c5 + 2 + field, y, QString::number(count), s4, 0, p.TextPitch4, 2);
        }
    };
    const auto rule = [&](double y, double from) {
        // The frame already draws the bottom edge. The tolerance is needed because y comes from
        // repeated subtraction.
        if (std::fabs(y + t.height) > 0.0001)
            sheet.Line(t.c6, y, from, y);
    };
    for (std::size_t gi = 0; gi < groups.size(); ++gi) {
        const MemberTableGroup& g = groups[gi];
        drawing::DrawCellText(plot, n * g.stageRows, g.name, top, a, s3, t.c1, t.c2);
        for (std::size_t r = 0; r < g.rows.size(); ++r) {
            const MemberTableRow& row = g.rows[r];
            const int inStage = static_cast<int>(r) % g.stageRows;
            if (inStage == 0 && n > 1)
                sheet.Text((t.c2 + t.c3) / 2, top - g.stageRows * a / 2, QStringLiteral("第%1段").arg(row.stage), s3, 0,
                           0.4, 11);
            const double y = top - a + 1;
            drawing::DrawLabelText(plot, t.c3 + 2, y, row.member, 0, s4, 0);
            values(y, row.length, row.count);
            const bool stageEnds = inStage == g.stageRows - 1;
            const bool groupEnds = r + 1 == g.rows.size();
            // Inside a stage the rule starts at the member column, between stages at the stage
            // column, and after a group at the table's left edge.
            rule(top - a, !stageEnds ? t.c3 : groupEnds ? t.c1 : t.c2);
            top -= a;
        }
    }
    if (!shaft)
        return;

    if (soldier) {
        const double y = top - a + 1;
        // The word keeps its spacing where its cell has room; a narrow cell closes it up.
        const QString word = QStringLiteral("親  杭");
        // Four characters leave three gaps. In a cell 15 wide, size 3 leaves (14 - 12) / 3 = 0.67,
        // so the pitch stays 0.4; size 3.5 leaves 0.
        const double room = (t.c3 - t.c1 - 1 - TextLength(word, s3, 0)) / (word.size() - 1);
        sheet.Text((t.c1 + t.c3) / 2, y, word, s3, 0, std::min(0.4, room), 1);
        drawing::DrawLabelText(plot, t.c3 + 2, y, FormatSectionName(d.OY, true), 0, s4, 0);
        const int piles = SoldierPileCount(p, sheet.plan.soldier);
        values(y, pileLength, piles > 0 ? piles : -1);
        return;
    }
    // With a single stage the stage column is wide: the wall group keeps to the narrow c1..c7.
    const double groupEnd = wallRows == 2 && n == 1 ? t.c7 : t.c2;
    // Here the stage column is 25 wide and c7 is 10, so the group and kind cells need a dividing
    // line of their own.
    if (groupEnd != t.c2)
        sheet.Line(t.c7, top, t.c7, -t.height);
    drawing::DrawCellText(plot, wallRows, QStringLiteral("矢板"), top, a, s3, t.c1, groupEnd);
    const int piles = SheetPileCount(d, p);
    for (int r = 1; r <= wallRows; ++r) {
        const double y = top - a + 1;
        // A single stage with one wall row leaves no stage column for the kind: the designation says it.
        const QString kind = r == 1 ? QStringLiteral("Ｕ型") : QStringLiteral("端部");
        // With one stage and one wall row the space is 0 and the label is left out; with several
        // stages it is 15.
        if (TextLength(kind, s3, 0.4) < t.c3 - groupEnd)
            sheet.Text((groupEnd + t.c3) / 2, top - a / 2, kind, s3, 0, 0.4, 11);
        double x = t.c3 + 2;
        // Each piece moves x past its own text and gap, so the calls must stay in reading order.
        const auto piece = [&](const QString& text, double gap) {
            sheet.Text(x, y, text, s4, 0, p.TextPitch4, 0);
            x += TextLength(text, s4, p.TextPitch4) + gap;
        };
        piece(d.YtNm, 0.5);
        piece(QStringLiteral("型"), 1.5);
        if (r == 1) {
            piece(QStringLiteral("W") + drawing::FormatNumber(p.PileWidthMm, -1), 1.5);
            piece(QStringLiteral("h") + drawing::FormatNumber(p.PileHeightMm, -1), 0);
        }
        // A pile count of zero or less is left blank; the end row has a fixed count of 4.
        values(y, pileLength, r == 1 ? (piles > 0 ? piles : -1) : 4);
        rule(top - a, r < wallRows ? groupEnd : t.c1);
        top -= a;
    }
}

}  // namespace pelmarin
