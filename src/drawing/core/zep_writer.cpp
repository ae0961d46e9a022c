/*
 * Turns plot segments into CAD text records and returns them as bytes or saves them to a file.
 * WriteZep sets the order: the opening records with the line type table, the picture and its
 * layers, one record for each line, circle or text, then the closing record. Before each primitive
 * it sets the segment's origin, which X and Y add to the stored coordinates.
 */
#include "drawing/core/zep_writer.h"

#include "drawing/core/plot_sub.h"
#include "platform/text/cp932.h"
#include "platform/vb/format.h"
#include "platform/vb/numbers.h"

#include <cmath>
#include <numbers>

namespace drawing {

namespace {

// Pen number to the format's colour and width class.
struct ZepPen {
    int colour;
    int width;
};

ZepPen PenOf(int pen)
{
    switch (pen) {
    case 1: return {4, 1};
    case 2: return {26, 2};
    case 3: return {3, 1};
    case 4: return {1, 1};
    case 5: return {0, 2};
    case 6: return {0, 1};
    case 7: return {8, 2};
    default:
        // Pens the drawing modules do not use: thin, colour 0.
        return {0, 1};
    }
}

// The result, 0 to 4, is the place of the pattern within a block of five in the line type table
// that OpenZEP writes.
int LineTypeBase(int style)
{
    switch (style) {
    case kStyleDashed:
    case kStyleHidden: return 1;
    case kStyleDotted: return 2;
    case kStyleCentre:
    case kStyleDashDot: return 3;
    case kStylePhantom: return 4;
    default: return 0;
    }
}

}  // namespace

QByteArray ZepReal(double value)
{
    QByteArray text;
    platform::AppendPlain(text, value);
    return text;
}

QByteArray ZepInt(int value)
{
    return QByteArray::number(value);
}

QByteArray ZepString(const QString& text)
{
    return '"' + platform::ToCp932(text) + '"';
}

void ZEPClass::Record(const char* keyword, std::initializer_list<QByteArray> fields)
{
    // With no fields the record is the quoted keyword alone, as for ZEP_CLOSE.
    QByteArray line;
    line.reserve(96);
    line += '"';
    line += keyword;
    line += '"';
    for (const QByteArray& field : fields) {
        line += ',';
        line += field;
    }
    out_.Line(line);
}

void ZEPClass::OpenZEP(const QString& title, int maxPic)
{
    Record("ZEP_OPEN", {ZepString(title)});
    // Entries 0 to 14 run through five types for each of three widths: index 7 is type 2, width 2.
    // Entry 15 stands apart as type 0, width 4. SetZEPPen computes its index by the same layout,
    // so the two must change together.
    for (int index = 0; index < 16; ++index) {
        const int type = index == 15 ? 0 : index % 5;
        const int width = index == 15 ? 4 : index / 5 + 1;
        Record("ZEP_LTYPE_TABLE", {ZepInt(index), ZepInt(type), ZepInt(width)});
    }
    Record("ZEP_PICTURE_MAX", {ZepInt(maxPic)});
}

void ZEPClass::PictureOpenZEP(const QString& pageTitle, const QStringList& lyr)
{
    Record("ZEP_PICTURE", {ZepString(pageTitle)});
    Record("ZEP_LAYER_MAX", {ZepInt(lyr.size())});
    for (qsizetype i = 0; i < lyr.size(); ++i) {
        // Layers are numbered from 1 in the order of the list.
        Record("ZEP_LAYER", {ZepInt(i + 1), QByteArray("1"), QByteArray("1"), QByteArray("0"), QByteArray("0"),
                             QByteArray("0"), QByteArray("0"), ZepString(lyr[i])});
    }
}

void ZEPClass::CloseZEP()
{
    Record("ZEP_CLOSE", {});
}

void ZEPClass::SetZEPPen(int pen, int style)
{
    const ZepPen zp = PenOf(pen);
    colour_ = zp.colour;
    // Pen 2 has width class 2, so dashed gives 1 + 5 = 6, the table entry of type 1 and width 2.
    lineType_ = LineTypeBase(style) + (zp.width - 1) * 5;
}

void ZEPClass::SetOrigin(double x, double y)
{
    originX_ = x;
    originY_ = y;
}

QByteArray ZEPClass::X(double x) const
{
    // The origin is added before rounding, so the five decimals apply to the position on the
    // sheet, not to the offset within the segment.
    return ZepReal(platform::Round(originX_ + x, 5));
}

QByteArray ZEPClass::Y(double y) const
{
    return ZepReal(platform::Round(originY_ + y, 5));
}

void ZEPClass::Line(const PlotPrimitive& p)
{
    SetZEPPen(p.PenNmb, p.PenStyle);
    const auto& c = p.Coords;
    Record("ZEP_LINE", {ZepInt(p.Layer), ZepInt(colour_), ZepInt(lineType_), X(c[0]), Y(c[1]), X(c[2]), Y(c[3])});
}

void ZEPClass::Circle(const PlotPrimitive& p)
{
    SetZEPPen(p.PenNmb, p.PenStyle);
    const auto& c = p.Coords;
    const double cx = c[0];
    const double cy = c[1];
    // The circle's coordinates are centre x, centre y, start angle and end angle in degrees, then
    // the radius.
    const double r = c[4];
    if (p.IsFullCircle()) {
        Record("ZEP_CIRCLE", {ZepInt(p.Layer), ZepInt(colour_), ZepInt(lineType_), X(cx), Y(cy), ZepReal(r)});
        return;
    }
    // The format measures y downwards from the centre and gives the box from upper left to lower right.
    const double s = c[2] * std::numbers::pi / 180.0;
    const double e = c[3] * std::numbers::pi / 180.0;
    Record("ZEP_ARC",
           {ZepInt(p.Layer), ZepInt(colour_), ZepInt(lineType_), X(cx - r), Y(cy + r), X(cx + r), Y(cy - r),
            X(cx + r * std::cos(s)), Y(cy - r * std::sin(s)), X(cx + r * std::cos(e)), Y(cy - r * std::sin(e))});
}

void ZEPClass::Text(const PlotPrimitive& p, const QString& text, bool doubleByte)
{
    // A text keeps its position in c[3] and c[4], where a line has its start in c[0] and c[1]. It
    // does not go through SetZEPPen: the field after the layer is the pen number less one, and the
    // colour and line type last set stay as they were. Text with a double-byte character gets the
    // factor 1.0, other text 0.8.
    const auto& c = p.Coords;
    Record("ZEP_TEXT",
           {ZepInt(p.Layer), ZepInt(p.PenNmb - 1), QByteArray("1"), X(c[3]), Y(c[4]), ZepReal(platform::Round(c[0], 5)),
            ZepReal(doubleByte ? 1.0 : 0.8), ZepReal(platform::Round(c[2], 5)), ZepReal(c[1]), ZepString(text)});
}

bool WriteZep(const std::vector<PlotSegment>& segments, long total, const QString& title, const QString& pageTitle,
              int maxPic, const QStringList& layerName, ExportJob& job, ExportText& out)
{
    // About 60 bytes a record.
    out.Reserve(2048 + 80 * total);
    ZEPClass zep(out);
    zep.OpenZEP(title, maxPic);
    zep.PictureOpenZEP(pageTitle, layerName);
    const bool complete =
        ForEachExportedPrimitive(segments, total, job, [&](const PlotSegment& seg, const PlotPrimitive& p) {
            // Set for each primitive because its coordinates are relative to its own segment.
            zep.SetOrigin(seg.OriginX, seg.OriginY);
            switch (p.Kind) {
            case kPrimLine: zep.Line(p); break;
            case kPrimCircle: zep.Circle(p); break;
            case kPrimText: {
                const QString text = seg.TextOf(p);
                zep.Text(p, text, platform::HasDoubleByteChar(text));
                break;
            }
            // Primitives of other kinds leave no record.
            default: break;
            }
        });
    // The closing record is written even when the run did not complete; the caller learns of that
    // only through the return value.
    zep.CloseZEP();
    return complete;
}

void PlotSub::MakeZEPFile(const QString& fileName, const QString& title, const QString& pageTitle, int maxPic,
                          const QStringList& layerName, ExportJob& job) const
{
    ExportText text;
    const bool complete = WriteZep(segments_, TotalPrimitiveCount(), title, pageTitle, maxPic, layerName, job, text);
    SaveExport(fileName, text, !complete);
}

QByteArray PlotSub::ZEPBytes(const QString& title, const QString& pageTitle, int maxPic,
                             const QStringList& layerName) const
{
    // A job of its own, and the result of WriteZep is not looked at: the bytes come back as far as
    // they were written.
    ExportJob job;
    ExportText text;
    WriteZep(segments_, TotalPrimitiveCount(), title, pageTitle, maxPic, layerName, job, text);
    return text.Bytes();
}

}  // namespace drawing
