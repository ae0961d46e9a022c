/*
 * Turns plotted primitives into the CP932 text of an ASCII DXF drawing. WriteDxf drives one
 * DXFClass: OpenDXF writes the header and tables and leaves the ENTITIES section open, the
 * callback appends entities to it, and CloseDXF ends it. The pen, line-type and layer setters only
 * store state that is read when an entity is written, so they must run before the entity's call.
 * Output goes through the Pair overloads into an ExportText. MakeDXFFile saves that text to disk,
 * while DXFBytes returns it in memory.
 */
#include "drawing/core/dxf_writer.h"

#include "drawing/core/fixed_number.h"
#include "drawing/core/plot_sub.h"
#include "platform/text/cp932.h"
#include "platform/vb/numbers.h"
#include "platform/vb/vb_error.h"

#include <cmath>
#include <cstring>
#include <numbers>

namespace drawing {

namespace {

// Copies the text, ends it with CR LF and returns the position behind it, so calls can be chained.
// The caller must already have reserved size + 2 bytes; nothing is checked here and no terminating
// zero is written.
char* Put(char* p, const char* text, std::size_t size)
{
    std::memcpy(p, text, size);
    p += size;
    *p++ = '\r';
    *p++ = '\n';
    return p;
}

// Numbers are held as text because they go into the file verbatim, leading blanks included. The
// count must equal the number of elements, since OpenDXF writes both without comparing them.
struct LineTypeRow {
    const char* name;
    const char* flags;
    const char* description;
    const char* count;
    const char* total;
    std::vector<const char*> elements;
};

// The DASHED total is written as 0.475 although its elements add up to 0.425; readers take the
// pattern from the elements.
const std::vector<LineTypeRow>& LineTypes()
{
    // These names are the ones LineType() returns, so a renamed row must be renamed there too.
    // Adding or removing a row also changes the table count in OpenDXF.
    static const std::vector<LineTypeRow> rows = {
        {"DASHED", "    64", "__ __ __ __", "     2", "0.475", {"0.3", "-0.125"}},
        {"HIDDEN", "    64", "_ _ _ _ _ _", "     2", "0.375", {"0.25", "-0.125"}},
        {"CENTER", "    64", "____ . ____", "     4", "1.5", {"1.125", "-0.125", "0.125", "-0.125"}},
        {"DASHDOT", "    64", "__ . __ . __", "     4", "1.0", {"0.5", "-0.25", "0.0", "-0.25"}},
        {"PHANTOM", "    64", "_____ _ _ _____", "     6", "1.5", {"1.0", "-0.1", "0.1", "-0.1", "0.1", "-0.1"}},
        {"DOT", "    64", "............", "     2", "0.2", {"0.05", "-0.15"}},
    };
    return rows;
}

}  // namespace

// Each pair is written straight into the text: one room for group and value, no copies on the way.
void DXFClass::Pair(const char* group, const char* value, std::size_t size)
{
    const std::size_t groupSize = std::strlen(group);
    // The 4 extra bytes are the two CR LF pairs, one after the group code and one after the value.
    char* p = out_.Room(static_cast<qsizetype>(groupSize + size + 4));
    p = Put(p, group, groupSize);
    out_.Commit(Put(p, value, size));
}

void DXFClass::Pair(const char* group, const QByteArray& value)
{
    Pair(group, value.constData(), static_cast<std::size_t>(value.size()));
}

void DXFClass::Pair(const char* group, const char* value)
{
    Pair(group, value, std::strlen(value));
}

void DXFClass::Pair(const char* group, double value)
{
    const std::size_t groupSize = std::strlen(group);
    char* p = out_.Room(static_cast<qsizetype>(groupSize) + FixedNumberRoom(value, 3) + 4);
    p = Put(p, group, groupSize);
    // An infinite or NaN value raises overflow here, before Commit, so no half-written pair
    // becomes part of the text.
    p = WriteFixedNumber(p, value, 3);
    *p++ = '\r';
    *p++ = '\n';
    out_.Commit(p);
}

// Pens 2 to 7 become colours 1 to 6, one lower each; pen 1 and every other number give colour 0.
QByteArray DXFClass::Pen() const
{
    switch (pen_) {
    case 2: return QByteArrayLiteral("  1");
    case 3: return QByteArrayLiteral("  2");
    case 4: return QByteArrayLiteral("  3");
    case 5: return QByteArrayLiteral("  4");
    case 6: return QByteArrayLiteral("  5");
    case 7: return QByteArrayLiteral("  6");
    default: return QByteArrayLiteral("  0");
    }
}

// Each name returned must be defined in the LTYPE table that OpenDXF writes, because entities
// refer to their line type by name.
QByteArray DXFClass::LineType() const
{
    switch (lineType_) {
    case kStyleDashed: return QByteArrayLiteral("DASHED");
    case kStyleDotted: return QByteArrayLiteral("DOT");
    case kStyleCentre: return QByteArrayLiteral("CENTER");
    case kStylePhantom: return QByteArrayLiteral("PHANTOM");
    case kStyleDashDot: return QByteArrayLiteral("DASHDOT");
    case kStyleHidden: return QByteArrayLiteral("HIDDEN");
    default:
        // Solid, and any code the drawing modules do not use.
        return QByteArrayLiteral("CONTINUOUS");
    }
}

// Layer numbers count from 1: with four names, layer 3 gives layers_[2]. Layer 1, anything below
// it and anything above the number of names give the first name. Before OpenDXF has filled the
// list there is no name to fall back on, so the subscript error is raised.
const QByteArray& DXFClass::Layer() const
{
    if (layers_.empty())
        platform::RaiseVbError(platform::kErrSubscript);
    if (layer_ < 2 || layer_ > static_cast<int>(layers_.size()))
        return layers_.front();
    return layers_[static_cast<std::size_t>(layer_ - 1)];
}

void DXFClass::OpenDXF(double minX, double minY, double maxX, double maxY, const QStringList& lyr)
{
    // Checked before anything is written: the header and every entity need at least one layer
    // name.
    if (lyr.isEmpty())
        platform::RaiseVbError(platform::kErrSubscript);
    // The names are converted to CP932 once here, because each entity repeats its layer name.
    layers_.clear();
    for (const QString& name : lyr)
        layers_.push_back(platform::ToCp932(name));

    Pair("0", "SECTION");
    Pair("2", "HEADER");
    // The version comes first: a reader that has to guess it may ignore the code page. The texts are CP932:
    // readers that honour the code page decode them as Japanese, not as Windows-1252.
    Pair("9", "$ACADVER");
    Pair("  1", "AC1009");
    Pair("9", "$DWGCODEPAGE");
    Pair("  3", "ANSI_932");
    Pair("9", "$EXTMIN");
    Pair(" 10", minX);
    Pair(" 20", minY);
    Pair("9", "$EXTMAX");
    Pair(" 10", maxX);
    Pair(" 20", maxY);
    Pair("9", "$LIMMIN");
    Pair(" 10", minX);
    Pair(" 20", minY);
    Pair("9", "$LIMMAX");
    Pair(" 10", maxX);
    Pair(" 20", maxY);
    Pair("9", "$CLAYER");
    Pair("8", layers_.front());
    Pair("0", "ENDSEC");

    Pair("0", "SECTION");
    Pair("2", "TABLES");
    Pair("0", "TABLE");
    Pair("2", "LTYPE");
    // Six rows from LineTypes() plus CONTINUOUS, which is written separately after the loop
    // because it has no elements.
    Pair("70", "     7");
    for (const LineTypeRow& row : LineTypes()) {
        Pair("  0", "LTYPE");
        Pair("  2", row.name);
        Pair(" 70", row.flags);
        Pair("  3", row.description);
        Pair(" 72", "    65");
        Pair(" 73", row.count);
        Pair(" 40", row.total);
        for (const char* element : row.elements)
            Pair(" 49", element);
    }
    Pair("  0", "LTYPE");
    Pair("  2", "CONTINUOUS");
    Pair("70", "64");
    Pair("3", "SOLID LINE");
    Pair(" 72", "    65");
    Pair(" 73", "     0");
    Pair(" 40", "0.0");
    Pair("  0", "ENDTAB");

    Pair("  0", "TABLE");
    Pair("  2", "LAYER");
    Pair(" 70", "   255");
    for (const QByteArray& name : layers_) {
        Pair("  0", "LAYER");
        Pair("  2", name);
        Pair(" 70", " 64");
        Pair(" 62", "  7");
        Pair("  6", "CONTINUOUS");
    }
    Pair("  0", "ENDTAB");

    Pair("  0", "TABLE");
    Pair("  2", "STYLE");
    Pair(" 70", "100");
    // TextEntity picks one of these two styles by name. Their width factors, 0.8 for STANDARD and
    // 1.0 for KANJI, are the same ones WriteDxf passes for single-byte and double-byte texts.
    Pair("  0", "STYLE");
    Pair("  2", "STANDARD");
    Pair(" 70", "  0");
    Pair(" 40", "0.0");
    Pair(" 41", "0.8");
    Pair(" 42", "1.0");
    Pair(" 50", "0.0");
    Pair(" 71", "0");
    Pair("  3", "TXT");
    Pair("  0", "STYLE");
    Pair("  2", "KANJI");
    Pair(" 70", "    64");
    Pair(" 40", "0.0");
    Pair(" 41", "1.0");
    Pair(" 42", "1.0");
    Pair(" 50", "0.0");
    Pair(" 71", "0");
    Pair("  3", "TXT");
    Pair("  4", "BIGFONT");
    Pair("  0", "ENDTAB");
    Pair("  0", "ENDSEC");

    Pair("  0", "SECTION");
    Pair(" 2", "BLOCKS");
    Pair("  0", "ENDSEC");
    Pair("  0", "SECTION");
    // The section stays open on purpose: every entity call appends to it until CloseDXF writes its
    // ENDSEC.
    Pair("  2", "ENTITIES");

    pen_ = 0;
    lineType_ = 1;
    layer_ = 1;
}

// Ends the ENTITIES section opened by OpenDXF, then the file. No entity may be written after it.
void DXFClass::CloseDXF()
{
    Pair("  0", "ENDSEC");
    Pair("  0", "EOF");
}

// Group 0 must come first, as it is what starts a new entity in DXF. Layer and colour are taken
// from the state set at this moment.
void DXFClass::EntityHead(const char* kind)
{
    Pair("  0", kind);
    Pair("  8", Layer());
    Pair(" 62", Pen());
}

// Works like a pen plotter: (10, 20, 0) followed by (30, 20, -1) writes one line from 10,20 to
// 30,20, and a further -1 call continues from 30,20. Any zf other than -1 only moves.
void DXFClass::LineDXF(double x, double y, int zf)
{
    if (zf == -1) {
        EntityHead("LINE");
        Pair("  6", LineType());
        Pair(" 10", lastX_);
        Pair(" 20", lastY_);
        Pair(" 11", x);
        Pair(" 21", y);
    }
    lastX_ = x;
    lastY_ = y;
}

void DXFClass::ArcDXF(double x, double y, double r, double s, double e)
{
    const double a1 = std::min(s, e);
    const double a2 = std::max(s, e);
    // The comparison is exact and follows the sorting, so 360 to 0 is a circle as well, while 0 to
    // 359.999 remains an ARC.
    const bool circle = a1 == 0.0 && a2 == 360.0;
    EntityHead(circle ? "CIRCLE" : "ARC");
    Pair("  6", LineType());
    Pair(" 10", x);
    Pair(" 20", y);
    Pair(" 40", r);
    if (!circle) {
        Pair(" 50", a1);
        Pair(" 51", a2);
    }
}

// Groups 11 and 21 hold the second alignment point. With fitted, group 72 is 5 and the reader fits
// the text between the two points; otherwise group 73 is 0 and the text simply starts at x, y.
void DXFClass::TextEntity(double x, double y, const QString& text, double sv, double sh, double r, bool mk, double endX,
                          double endY, bool fitted)
{
    EntityHead("TEXT");
    Pair("  6", "CONTINUOUS");
    Pair(" 40", sv);
    // Width factor 1 and angle 0 are what a reader assumes when groups 41 and 50 are absent, so
    // they are left out.
    if (sh != 1.0)
        Pair(" 41", sh);
    if (r != 0.0)
        Pair(" 50", r);
    Pair(" 10", x);
    Pair(" 20", y);
    Pair(fitted ? " 72" : " 73", fitted ? "5" : "0");
    Pair(" 11", endX);
    Pair(" 21", endY);
    Pair("  1", platform::ToCp932(text));
    Pair("  7", mk ? "KANJI" : "STANDARD");
}

void DXFClass::MojiDxf(double x, double y, const QString& mj, double sv, double sh, double p0, double r, bool mk,
                       int /*mf*/)
{
    const double a = r * std::numbers::pi / 180.0;
    const double ca = std::cos(a);
    const double sa = std::sin(a);
    const auto n = static_cast<double>(mj.size());
    // Without a positive pitch the string stays one entity, and the reader spreads the characters
    // over the computed length. Four characters of height 3 with pitch -0.5 give 3 × 4 + 3 × -0.5
    // = 10.5 mm, measured along the text angle.
    if (p0 <= 0.0) {
        if (mj.size() >= 2) {
            const double len = sv * n + (n - 1.0) * p0;
            TextEntity(x, y, mj, sv, sh, r, mk, x + len * ca, y + len * sa, true);
        } else {
            // A single character has no gap to adjust, so it is not fitted. An empty string also
            // lands here and writes a TEXT with an empty value.
            TextEntity(x, y, mj, sv, sh, r, mk, x, y, false);
        }
        return;
    }
    // Each character is placed on the slanted baseline by its index: with height 3 and pitch 1 the
    // step is 4, so the third one starts 8 mm along. An empty string writes nothing here.
    for (qsizetype i = 0; i < mj.size(); ++i) {
        const double t = (sv + p0) * static_cast<double>(i);
        TextEntity(x + t * ca, y + t * sa, mj.mid(i, 1), sv, sh, r, mk, x, y, false);
    }
}

bool WriteDxf(const std::vector<PlotSegment>& segments, long total, const QStringList& layerName, double xmax,
              double ymax, ExportJob& job, ExportText& out)
{
    // About 150 bytes an entity.
    out.Reserve(4096 + 160 * total);
    DXFClass dxf(out);
    // Must precede the first primitive, since it fills the layer names that EntityHead needs.
    dxf.OpenDXF(0.0, 0.0, xmax, ymax, layerName);
    const bool complete =
        ForEachExportedPrimitive(segments, total, job, [&](const PlotSegment& seg, const PlotPrimitive& p) {
            const auto& c = p.Coords;
            switch (p.Kind) {
            case kPrimLine:
                dxf.SetLineType(p.PenStyle);
                dxf.SetLayer(p.Layer);
                dxf.SetPen(p.PenNmb);
                // Coordinates are relative to their segment, so its origin is added before
                // rounding. Five decimals let WriteFixedNumber round with whole numbers: 100 +
                // 0.123456 becomes 100.12346 and prints as 100.123.
                dxf.LineDXF(platform::Round(seg.OriginX + c[0], 5), platform::Round(seg.OriginY + c[1], 5), 0);
                dxf.LineDXF(platform::Round(seg.OriginX + c[2], 5), platform::Round(seg.OriginY + c[3], 5), -1);
                break;
            case kPrimCircle:
                dxf.SetLineType(p.PenStyle);
                dxf.SetLayer(p.Layer);
                dxf.SetPen(p.PenNmb);
                // The radius is the last coordinate of the primitive, behind both angles, but
                // ArcDXF takes it before them.
                dxf.ArcDXF(platform::Round(seg.OriginX + c[0], 5), platform::Round(seg.OriginY + c[1], 5), c[4], c[2],
                           c[3]);
                break;
            case kPrimText: {
                dxf.SetLineType(1);
                dxf.SetLayer(p.Layer);
                dxf.SetPen(p.PenNmb);
                const QString text = seg.TextOf(p);
                // One double-byte character is enough to put the whole string in KANJI at full
                // width.
                const bool doubleByte = platform::HasDoubleByteChar(text);
                // The primitive stores height, angle, pitch, then the start point; MojiDxf wants
                // the pitch before the angle, hence c[2] ahead of c[1].
                dxf.MojiDxf(platform::Round(seg.OriginX + c[3], 5), platform::Round(seg.OriginY + c[4], 5), text,
                            platform::Round(c[0], 5), doubleByte ? 1.0 : 0.8, c[2], c[1], doubleByte, 0);
                break;
            }
            // Other kinds write nothing, yet they still count towards the progress.
            default: break;
            }
        });
    // Also runs after a cancel, so the text is closed properly even when it is cut short.
    dxf.CloseDXF();
    return complete;
}

void PlotSub::MakeDXFFile(const QString& fIlename, const QStringList& layerName, double xmax, double ymax,
                          ExportJob& job) const
{
    ExportText text;
    const bool complete = WriteDxf(segments_, TotalPrimitiveCount(), layerName, xmax, ymax, job, text);
    // An incomplete text is passed on as cancelled, which makes SaveExport raise its error instead
    // of replacing the file.
    SaveExport(fIlename, text, !complete);
}

// Uses a plain ExportJob of its own, so no progress is shown. The bytes are returned by value
// because the ExportText holding them ends with this call.
QByteArray PlotSub::DXFBytes(const QStringList& layerName, double xmax, double ymax) const
{
    ExportJob job;
    ExportText text;
    WriteDxf(segments_, TotalPrimitiveCount(), layerName, xmax, ymax, job, text);
    return text.Bytes();
}

}  // namespace drawing
