/*
 * Turns a recorded plot into plain text, so that tests can compare drawings as strings. Describe
 * formats one primitive, DescribeSegment runs it over a segment in the order of Prims, and
 * DumpSheet puts a header line before those lines. OneSegmentPlot supplies the starting plot,
 * ready for drawing calls.
 */
#include "model_dump.h"

#include <QString>

#include <cstdio>

namespace drawing::testing {

namespace {

// Negative zero compares equal to 0.0 and is replaced, so it prints as 0 and not -0, which would
// break string comparisons.
std::string G(double v)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.10g", v == 0.0 ? 0.0 : v);
    return buf;
}

}  // namespace

std::string Describe(const PlotSegment& segment, const PlotPrimitive& p)
{
    // What a slot of Coords holds depends on Kind: c[2] is the end x of a line, the start angle of
    // a circle and the pitch of a text.
    const auto& c = p.Coords;
    switch (p.Kind) {
    case kPrimLine:
        return "line pen " + G(p.PenNmb) + " style " + G(p.PenStyle) + " layer " + G(p.Layer) + " (" + G(c[0]) + "," +
               G(c[1]) + ")-(" + G(c[2]) + "," + G(c[3]) + ")";
    case kPrimCircle:
        return "circle pen " + G(p.PenNmb) + " style " + G(p.PenStyle) + " layer " + G(p.Layer) + " (" + G(c[0]) + "," +
               G(c[1]) + ") r " + G(c[4]) + " " + G(c[2]) + ".." + G(c[3]);
    case kPrimText:
        return "text colour " + G(p.PenNmb) + " layer " + G(p.Layer) + " \"" + segment.TextOf(p).toStdString() +
               "\" font " + segment.FontOf(p).toStdString() + " size " + G(c[0]) + " angle " + G(c[1]) + " pitch " +
               G(c[2]) + " at (" + G(c[3]) + "," + G(c[4]) + ")";
    default: return "kind " + G(p.Kind);
    }
}

std::vector<std::string> DescribeSegment(const PlotSub& plot, int index)
{
    std::vector<std::string> lines;
    const PlotSegment& seg = plot.Segment(index);
    for (const PlotPrimitive& p : seg.Prims)
        lines.push_back(Describe(seg, p));
    return lines;
}

PlotSub OneSegmentPlot(PlotVariant variant)
{
    PlotSub plot(variant);
    plot.GpOpen(false, 1, 0);
    plot.GpAddSegment(1, true, 0, 0, 0, 0, true);
    plot.SetPenNmb(1);
    plot.SetLayer(1);
    return plot;
}

QByteArray DumpSheet(const PlotSub& plot, const std::set<int>& parts)
{
    QByteArray text;
    // Segment takes a position counted from 1, whereas parts holds ids; two segments sharing an id
    // are both written.
    for (int i = 1; i <= plot.SegmentCount(); ++i) {
        const PlotSegment& s = plot.Segment(i);
        if (!parts.empty() && !parts.count(s.Id))
            continue;
        text += QStringLiteral("segment %1 visible %2 selectable %3 shift (%4,%5) origin (%6,%7)\n")
                    .arg(s.Id)
                    .arg(s.Visible)
                    .arg(s.Selectable)
                    .arg(s.ShiftX)
                    .arg(s.ShiftY)
                    .arg(s.OriginX)
                    .arg(s.OriginY)
                    .toUtf8();
        for (const std::string& line : DescribeSegment(plot, i))
            text += QByteArray::fromStdString(line) + '\n';
    }
    return text;
}

}  // namespace drawing::testing
