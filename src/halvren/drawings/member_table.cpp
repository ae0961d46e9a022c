/*
 * Draws the table of shoring members for an oval shaft: name, length and number of the wales,
 * struts and vertical beams. MemberTableGeometry turns text sizes, level count and the presence of
 * wales into column edges and a total height, and DrawMemberTable fills that frame downward from y
 * = 0. A running block top y0 places the wale rows, the strut rows and the closing beam row, so
 * the height and the rows drawn must change together.
 */
#include "halvren/drawings/lining_helpers.h"
#include "halvren/drawings/sheet.h"

#include "platform/vb/format.h"

#include <algorithm>
#include <cmath>

namespace halvren {

namespace {

// "#0.###"; a whole length is written without the bare decimal point the format leaves.
QString LengthText(double metres)
{
    QString text = platform::Format(metres, QStringLiteral("#0.###"));
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

QString CountText(int count)
{
    return QString::number(count).rightJustified(3, QLatin1Char(' '));
}

}  // namespace

TableGeometry MemberTableGeometry(const SheetValues& v, int levels, bool wales)
{
    TableGeometry t;
    const double s4 = v.TextSize4;
    t.ft = 1.2 * v.TextSize3;
    // The 1e-9 keeps rounding noise from lifting a whole result one step. Text size 4 gives ft
    // 4.8, then 6.2 and so a row height of 7; size 3 gives 5, raised to the minimum of 6.
    t.a = std::max(6.0, std::ceil(t.ft + 1.4 - 1e-9));
    t.x1 = 0;
    // With one level the level column has no width, since levelText writes nothing then.
    if (levels == 1) {
        t.x2 = t.x3 = 15;
    } else {
        t.x2 = 10;
        t.x3 = 25;
    }
    t.x4 = std::ceil(t.x3 + 16 * 0.8 * s4 + 4 - 1e-9);
    t.x5 = std::ceil(t.x4 + std::max(6 * 0.8 * s4, 3 * t.ft) + 4 - 1e-9);
    t.x6 = std::ceil(t.x5 + std::max(3 * 0.8 * s4, 2 * t.ft) + 4 - 1e-9);
    // Header, one row per level (two with wales) and the beam row: 2 levels with wales at a = 6
    // give 6 + 24 + 6 = 36.
    t.G = t.a + levels * t.a * (wales ? 2 : 1) + t.a;
    return t;
}

void DrawMemberTable(const Sheet& sheet)
{
    const ShaftInputData& d = sheet.d;
    const int n = std::clamp<int>(d.LevelCount, 0, kMaxLevels);
    if (n < 1 || !sheet.IsOval())
        return;
    drawing::PlotSub& plot = sheet.plot;
    const bool wales = sheet.HasWales();
    const TableGeometry t = MemberTableGeometry(sheet.v, n, wales);
    const double a = t.a;
    const double s3 = sheet.v.TextSize3;
    const double s4 = sheet.v.TextSize4;

    sheet.AddPartSegment(8, 0, 0);
    sheet.ResetAttributes();
    plot.SetPenNmb(5);
    drawing::DrawRectSymbol(plot, 0, 0, t.x6, t.G, 0, 0);
    plot.SetPenNmb(1);
    sheet.Line(0, -a, t.x6, -a);

    plot.SetLayer(3);
    const double hl = ((sheet.v.TextSize2 + 2) * 6 + 4) / 2;
    sheet.Line(t.x6 / 2 - hl, 5, t.x6 / 2 + hl, 5);
    plot.SetMojiColorNmb(12);
    sheet.Text(t.x6 / 2, 6, QStringLiteral("支保工部材表"), sheet.v.TextSize2, 0, 2, 1);
    plot.SetMojiColorNmb(11);
    plot.SetLayer(1);

    // Stops one row above the bottom, because the last row's name runs across both left columns.
    sheet.Line(t.x2, -a, t.x2, -(t.G - a));
    for (const double x : {t.x3, t.x4, t.x5})
        sheet.Line(x, 0, x, -t.G);
    sheet.Line(t.x3, -a, 0, 0);
    sheet.Text((t.x3 + t.x4) / 2, -a + 1.5, QStringLiteral("部材"), t.ft, 0, 6, 1);
    sheet.Text((t.x4 + t.x5) / 2, -a + 1.5, QStringLiteral("部材長"), t.ft, 0, 0, 1);
    sheet.Text((t.x5 + t.x6) / 2, -a + 1.5, QStringLiteral("本数"), t.ft, 0, 0, 1);

    const double tb = d.TB.H;
    const int minZone = sheet.v.MinReinforcedZone;
    const double rr = minZone > 0 ? d.Hky[minZone].H : 0;
    const auto row = [&](double yr, const QString& member, const QString& length, const QString& count) {
        drawing::DrawLabelText(plot, t.x3 + 2, yr, member, 0, s4, 0);
        sheet.Text(t.x4 + 2, yr, length, s4, 0, sheet.v.TextPitch4, 0);
        sheet.Text(t.x5 + 2, yr, count, s4, 0, sheet.v.TextPitch4, 0);
    };
    const auto rowLine = [&](double yr, bool lastOfBlock) {
        // A line that would fall on the frame's bottom edge is skipped.
        if (std::fabs(yr - 1 + t.G) < 0.0001)
            return;
        sheet.Line(t.x6, yr - 1, lastOfBlock ? t.x1 : t.x2, yr - 1);
    };
    const auto levelText = [&](int level, double y) {
        if (n > 1)
            sheet.Text((t.x2 + t.x3) / 2, y, QStringLiteral("第%1段").arg(level), s3, 0, 0.4, 1);
    };

    double y0 = -a;
    if (wales) {
        drawing::DrawCellText(plot, n, QStringLiteral("腹起し"), y0, a, s3, t.x1, t.x2);
        for (int k = 1; k <= n; ++k) {
            const double yr = y0 - (k - 1) * a - a + 1;
            levelText(k, yr + a / 2 - s3 / 2 - 1.3);
            // B is divided by 1000 to match lengths in metres: 3 m with B = 150 gives 3.15 m. With
            // HariL = 0.5 and a strut B of 200 it is 3 + 1 + 0.2 = 4.2 m, and HariL takes
            // precedence over TBIch.
            double length = sheet.v.StraightLength + d.TB.B / 1000.0;
            if (d.HariL > 0)
                length = sheet.v.StraightLength + 2 * d.HariL + d.KR[k].B / 1000.0;
            else if (d.TBIch == 2)
                length = sheet.v.StraightLength;
            row(yr, drawing::FormatSectionName(d.HR[k]), LengthText(length), CountText(2 * d.HR[k].Count));
            rowLine(yr, k == n);
        }
        // Without wales the strut rows start directly below the header.
        y0 -= n * a;
    }
    drawing::DrawCellText(plot, n, QStringLiteral("切梁"), y0, a, s3, t.x1, t.x2);
    for (int i = 1; i <= n; ++i) {
        const double yr = y0 - (i - 1) * a - a + 1;
        levelText(i, yr);
        row(yr, drawing::FormatSectionName(d.KR[i]), LengthText(GetStrutLength(d, sheet.o, sheet.catalogue, i, tb, rr)),
            CountText(2));
        rowLine(yr, i == n);
    }
    const double yr = y0 - n * a - a + 1;
    sheet.Text((t.x1 + t.x3) / 2, yr, QStringLiteral("縦  梁"), s3, 0, 0.4, 1);
    row(yr, drawing::FormatSectionName(d.TB), LengthText(sheet.DrawnLining()), CountText(2 * d.NTBr));
}

}  // namespace halvren
