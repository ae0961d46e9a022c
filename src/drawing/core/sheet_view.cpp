/*
 * Draws what the views of a sheet share: the frame, the title block, view titles and the segments
 * that hold the parts. SheetMetricsOf comes first, since OpenSheet sizes the frame from its
 * result. Layer, pen and text colour are state held in the PlotSub, so the title functions set
 * their own and end with ResetViewAttributes. PartPlacementRefusal draws nothing and only judges
 * the stored positions.
 */
#include "drawing/core/sheet_view.h"

#include "drawing/core/annotation_draw.h"
#include "platform/vb/format.h"

namespace drawing {

void ResetViewAttributes(PlotSub& plot)
{
    plot.SetMojiColorNmb(11);
    plot.SetPenNmb(1);
    plot.SetLayer(1);
    plot.SetPenStyle(kStyleSolid);
}

void ViewTitle(PlotSub& plot, double x, double y, double halfLength, const QString& title, double textSize,
               double pitch, bool upperFirst)
{
    plot.SetLayer(3);
    plot.SetMojiColorNmb(12);
    // Only the order of the strokes changes: the lines lie at y and y - 1 either way.
    const double first = upperFirst ? y : y - 1;
    const double second = upperFirst ? y - 1 : y;
    DrawStroke(plot, x - halfLength, first, x + halfLength, first);
    DrawStroke(plot, x + halfLength, second, x - halfLength, second);
    WriteText(plot, x, y + 1, title, textSize, 0, pitch, 1);
    ResetViewAttributes(plot);
}

double TitlePitch(int characters, double size)
{
    // At size 5 the pitch is 0.75 for 10 characters, 0.25 for 11 and 0 from 17 on.
    return characters <= 10 ? 0.15 * size : characters <= 16 ? 0.05 * size : 0.0;
}

double TitleHalfWidth(const QString& title, double size)
{
    const int n = static_cast<int>(title.size());
    // n characters have n - 1 gaps: 4 at size 5 give (20 + 0.75 * 3) / 2 = 11.125. An empty title
    // would give a negative half width.
    return (size * n + TitlePitch(n, size) * (n - 1)) / 2;
}

void DrawSheetTitle(PlotSub& plot, const QString& title, double size, int scaleN, double scaleSize,
                    bool centreUnderShortTitle)
{
    const int n = static_cast<int>(title.size());
    const double pitch = TitlePitch(n, size);
    const double h = TitleHalfWidth(title, size);
    plot.SetPenNmb(7);
    plot.SetLayer(3);
    plot.SetMojiColorNmb(9);
    WriteText(plot, -h, 1, title, size, 0, pitch, 0);
    DrawStroke(plot, -h - 1, 0, h + 1, 0);
    const QString scale = QStringLiteral("S=1:%1").arg(scaleN);
    // The scale's width is taken without its pitch: "S=1:50" at size 3 counts as 18, so a title
    // with h up to 9 gets it centred.
    if (centreUnderShortTitle && 2 * h <= scale.size() * scaleSize)
        WriteText(plot, 0, -1, scale, scaleSize, 0, 0.1, 21);
    else
        WriteText(plot, h, -1, scale, scaleSize, 0, 0.1, 22);
    ResetViewAttributes(plot);
}

SheetMetrics SheetMetricsOf(const DrawingOptionValues& o)
{
    SheetMetrics m;
    const common::PaperSize& paper = o.DrawingPaper;
    m.PlotAreaW = paper.Width - paper.LeftMargin - paper.RightMargin;
    m.PlotAreaH = paper.Height - paper.TopMargin - paper.BottomMargin;
    m.TextSize1 = o.MjhMainTitle;
    m.TextSize2 = o.MjhSubTitle;
    m.TextSize3 = o.MjhBuzai;
    m.TextSize4 = o.MjhSunpo;
    // A negative pitch draws the characters together: at height 2.5 it is -0.5.
    m.TextPitch4 = -0.2 * m.TextSize4;
    return m;
}

void OpenSheet(PlotSub& plot, const DrawingDisplay& display, const DrawingOptionValues& o, const SheetMetrics& m)
{
    // A stored shade wins even when it is 0, as only its absence selects the default.
    const int gridShade = display.gridShade.value_or(display.lowColour ? 3 : 1);
    plot.GpOpen(false, display.lowColour ? 1 : 0, gridShade, false, 1.0);
    DrawFrame(plot, o.FrameLine, m.PlotAreaW, m.PlotAreaH, o.StampW, o.StampH);
}

void DrawTitlePart(PlotSub& plot, const PlotPosition& position, const QString& title, double size, int scaleN,
                   double scaleSize, bool centreUnderShortTitle)
{
    if (title.isEmpty())
        return;
    // DrawSheetTitle draws around x = 0, so the shift by half the width brings the title's left
    // end to the part's origin.
    AddPartSegment(plot, 2, position, TitleHalfWidth(title, size), 0);
    DrawSheetTitle(plot, title, size, scaleN, scaleSize, centreUnderShortTitle);
}

void AddPartSegment(PlotSub& plot, int part, const PlotPosition& position, double shiftX, double shiftY)
{
    // A hidden part still gets its segment, with the flag passed along.
    plot.GpAddSegment(part, position.flg, shiftX, shiftY, position.XOgn, position.YOgn, true);
}

QString PartPlacementRefusal(std::span<const PlotPosition> positions, std::span<const char* const> names)
{
    // names[i - 1] belongs to positions[i]; the loop ends with the shorter list, and the first
    // part out of range decides the message.
    for (std::size_t i = 1; i < positions.size() && i - 1 < names.size(); ++i) {
        const PlotPosition& p = positions[i];
        if (p.flg && !PartOriginInRange(p))
            return QStringLiteral(
                       "%1 の作図位置（%2, %3）が用紙から離れすぎているため作図できません。|"
                       "作図位置は用紙の隅から ±%4㎜ 以内です。")
                .arg(QString::fromUtf8(names[i - 1]))
                .arg(platform::CStr(p.XOgn), platform::CStr(p.YOgn))
                .arg(kPartOriginLimit);
    }
    return {};
}

}  // namespace drawing
