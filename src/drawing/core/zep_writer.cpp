#include "drawing/core/zep_writer.h"

#include "drawing/core/plot_sub.h"
#include "platform/text/cp932.h"
#include "platform/vb/format.h"
#include "platform/vb/numbers.h"

#include <cmath>
#include <numbers>

namespace drawing {

namespace {

double Round5(double v)
{
    return platform::Round(v, 5);
}

// "1.5E-05" as "0.000015", "1E+15" as "1000000000000000".
QString WithoutExponent(const QString& text)
{
    const qsizetype e = text.indexOf(QLatin1Char('E'));
    if (e < 0)
        return text;
    QString mantissa = text.left(e);
    const int exponent = text.mid(e + 1).toInt();
    const bool negative = mantissa.startsWith(QLatin1Char('-'));
    if (negative)
        mantissa.remove(0, 1);
    qsizetype point = mantissa.indexOf(QLatin1Char('.'));
    if (point < 0)
        point = mantissa.size();
    QString digits = mantissa;
    digits.remove(QLatin1Char('.'));
    qsizetype newPoint = point + exponent;
    if (newPoint <= 0) {
        digits.prepend(QString(-newPoint, QLatin1Char('0')));
        newPoint = 0;
    }
    if (newPoint >= digits.size())
        digits.append(QString(newPoint - digits.size(), QLatin1Char('0')));
    QString result = digits.left(newPoint);
    if (result.isEmpty())
        result = QStringLiteral("0");
    if (newPoint < digits.size())
        result += QLatin1Char('.') + digits.mid(newPoint);
    return negative ? QLatin1Char('-') + result : result;
}

// Pen number to the format's colour and width class.
struct ZepPen {
    int colour;
    int width;
};

ZepPen PenOf(int pen)
{
    switch (pen) {
    case 1:
        return {4, 1};
    case 2:
        return {26, 2};
    case 3:
        return {3, 1};
    case 4:
        return {1, 1};
    case 5:
        return {0, 2};
    case 6:
        return {0, 1};
    case 7:
        return {8, 2};
    default:
        // Pens the drawing modules do not use: thin, colour 0.
        return {0, 1};
    }
}

int LineTypeBase(int style)
{
    switch (style) {
    case kStyleDashed:
    case kStyleHidden:
        return 1;
    case kStyleDotted:
        return 2;
    case kStyleCentre:
    case kStyleDashDot:
        return 3;
    case kStylePhantom:
        return 4;
    default:
        return 0;
    }
}

}  // namespace

QString ZepReal(double value)
{
    if (value == 0.0)
        return QStringLiteral("0");
    return WithoutExponent(platform::CStr(value));
}

QString ZepString(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

void ZEPClass::Record(const char* keyword, const QStringList& fields)
{
    QString line = QLatin1Char('"') + QLatin1String(keyword) + QLatin1Char('"');
    for (const QString& field : fields)
        line += QLatin1Char(',') + field;
    out_.Line(line);
}

void ZEPClass::OpenZEP(const QString& title, int maxPic)
{
    Record("ZEP_OPEN", {ZepString(title)});
    for (int index = 0; index < 16; ++index) {
        const int type = index == 15 ? 0 : index % 5;
        const int width = index == 15 ? 4 : index / 5 + 1;
        Record("ZEP_LTYPE_TABLE", {QString::number(index), QString::number(type), QString::number(width)});
    }
    Record("ZEP_PICTURE_MAX", {QString::number(maxPic)});
}

void ZEPClass::PictureOpenZEP(const QString& pageTitle, const QStringList& lyr)
{
    Record("ZEP_PICTURE", {ZepString(pageTitle)});
    Record("ZEP_LAYER_MAX", {QString::number(lyr.size())});
    for (qsizetype i = 0; i < lyr.size(); ++i) {
        Record("ZEP_LAYER", {QString::number(i + 1), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("0"),
                             QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), ZepString(lyr[i])});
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
    lineType_ = LineTypeBase(style) + (zp.width - 1) * 5;
}

void ZEPClass::SetOrigin(double x, double y)
{
    originX_ = x;
    originY_ = y;
}

QString ZEPClass::X(double x) const
{
    return ZepReal(Round5(originX_ + x));
}

QString ZEPClass::Y(double y) const
{
    return ZepReal(Round5(originY_ + y));
}

void ZEPClass::Line(const PlotPrimitive& p)
{
    SetZEPPen(p.PenNmb, p.PenStyle);
    const auto& c = p.Coords;
    Record("ZEP_LINE", {QString::number(p.Layer), QString::number(colour_), QString::number(lineType_), X(c[0]), Y(c[1]),
                        X(c[2]), Y(c[3])});
}

void ZEPClass::Circle(const PlotPrimitive& p)
{
    SetZEPPen(p.PenNmb, p.PenStyle);
    const auto& c = p.Coords;
    const double cx = c[0];
    const double cy = c[1];
    const double r = c[4];
    const QStringList head{QString::number(p.Layer), QString::number(colour_), QString::number(lineType_)};
    if (p.IsFullCircle()) {
        Record("ZEP_CIRCLE", head + QStringList{X(cx), Y(cy), ZepReal(r)});
        return;
    }
    // The format measures y downwards from the centre and gives the box from upper left to lower right.
    const double s = c[2] * std::numbers::pi / 180.0;
    const double e = c[3] * std::numbers::pi / 180.0;
    Record("ZEP_ARC", head + QStringList{X(cx - r), Y(cy + r), X(cx + r), Y(cy - r), X(cx + r * std::cos(s)),
                                         Y(cy - r * std::sin(s)), X(cx + r * std::cos(e)), Y(cy - r * std::sin(e))});
}

void ZEPClass::Text(const PlotPrimitive& p, const QString& text, bool doubleByte)
{
    const auto& c = p.Coords;
    Record("ZEP_TEXT", {QString::number(p.Layer), QString::number(p.PenNmb - 1), QStringLiteral("1"), X(c[3]), Y(c[4]),
                        ZepReal(Round5(c[0])), ZepReal(doubleByte ? 1.0 : 0.8), ZepReal(Round5(c[2])), ZepReal(c[1]),
                        ZepString(text)});
}

bool WriteZep(const std::vector<PlotSegment>& segments, long total, const QString& title, const QString& pageTitle,
              int maxPic, const QStringList& layerName, ExportJob& job, ExportText& out)
{
    ZEPClass zep(out);
    zep.OpenZEP(title, maxPic);
    zep.PictureOpenZEP(pageTitle, layerName);
    const bool complete = ForEachExportedPrimitive(segments, total, job, [&](const PlotSegment& seg, const PlotPrimitive& p) {
        zep.SetOrigin(seg.OriginX, seg.OriginY);
        switch (p.Kind) {
        case kPrimLine:
            zep.Line(p);
            break;
        case kPrimCircle:
            zep.Circle(p);
            break;
        case kPrimText: {
            const QString text = seg.TextOf(p);
            zep.Text(p, text, platform::HasDoubleByteChar(text));
            break;
        }
        default:
            break;
        }
    });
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

}  // namespace drawing
