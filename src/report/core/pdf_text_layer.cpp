// The pointer-holder compatibility layer of the PDF library is not used.
#define POINTERHOLDER_TRANSITION 4

#include "report/core/pdf_text_layer.h"

#include "platform/canvas/text_metrics.h"
#include "platform/vb/format.h"
#include "report/core/font_file.h"
#include "report/core/truetype_subset.h"

#include <QGlyphRun>
#include <QTextLayout>
#include <cmath>
#include <cstring>
#include <iterator>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <stdexcept>

namespace report {
namespace {

// Maps an item's own coordinates, with the origin at its top left, to the page. The angle is in
// tenths of a degree and turns counterclockwise about that corner: at (100, 200) with an angle of
// 900, the item's point (50, 0) lands at (100, 150). The rotation has to follow the translation,
// or the corner itself would move.
QTransform PlaceOf(const platform::TextItem& t)
{
    QTransform place = QTransform::fromTranslate(t.topLeft.x(), t.topLeft.y());
    if (t.angle != 0)
        place.rotate(-t.angle / 10.0);
    return place;
}

// What an item paints over; box counts only when covers is set.
struct Filled {
    bool covers = false;
    QRectF box;
};

// Judges by bounding boxes, so the empty corners of an ellipse count as covered. That errs towards
// leaving text to the painter, which keeps the drawing order right.
Filled FillOf(const platform::DisplayItem& item)
{
    using platform::BrushStyle;
    if (const auto* r = std::get_if<platform::RectItem>(&item))
        return {r->brush.style != BrushStyle::Transparent, r->rect.normalized()};
    if (const auto* g = std::get_if<platform::PolygonItem>(&item))
        return {g->closed && g->brush.style != BrushStyle::Transparent, g->points.boundingRect()};
    // An open arc encloses no filled area; a full turn or a pie does.
    if (const auto* e = std::get_if<platform::EllipseItem>(&item))
        return {(e->spanDeg >= 360 || e->pie) && e->brush.style != BrushStyle::Transparent, e->rect.normalized()};
    if (const auto* i = std::get_if<platform::PictureItem>(&item))
        return {true, i->rect.normalized()};
    return {};
}

// PDF numbers rounded to `places` decimals (3: a thousandth of a twip is far below what a page shows),
// written without trailing zeros.
void Num(QByteArray& out, double v, int places = 3)
{
    // With 3 places 12.34567 becomes 12346 and then 12.346. The range test below is written
    // negated so that NaN fails it as well; MakePdf catches the throw and paints the text the
    // ordinary way.
    const double scale = std::pow(10.0, places);
    const double scaled = std::round(v * scale);
    // Far beyond any page, and beyond what readers take as a number: the layer gives up.
    if (!(std::abs(scaled) <= 9e15))
        throw std::runtime_error("number out of range");
    platform::AppendPlain(out, scaled / scale);
    // The space ends the number, so callers can append an operator or another number directly.
    out.append(' ');
}

// Four hex digits, the highest first: 0x1a2 gives "01a2". Bits above the sixteenth are dropped.
// The fonts' two-byte codes depend on the fixed length.
void Hex4(QByteArray& out, quint32 v)
{
    static const char digits[] = "0123456789abcdef";
    for (int shift = 12; shift >= 0; shift -= 4)
        out.append(digits[(v >> shift) & 0xf]);
}

// A character beyond the 16-bit range goes out as its two surrogates, so U+1F600 gives "d83dde00",
// the UTF-16 form a ToUnicode map expects.
void Utf16Hex(QByteArray& out, const QString& text)
{
    for (QChar c : text)
        Hex4(out, c.unicode());
}

// The operator picks what is coloured: "rg" the fill, which paints glyphs, "RG" the stroke, which
// draws rules. Alpha is not written.
void Colour(QByteArray& out, QRgb rgb, const char* op)
{
    Num(out, qRed(rgb) / 255.0);
    Num(out, qGreen(rgb) / 255.0);
    Num(out, qBlue(rgb) / 255.0);
    out.append(op).append('\n');
}

// Packs the data here because AddOutline turns off the PDF writer's own compression.
QPDFObjectHandle FlateStream(QPDF& pdf, const QByteArray& data)
{
    // qCompress puts the length in front of the zlib stream. The fastest level: the stream is written
    // once and read once, and the next level buys a few percent for twice the time.
    const QByteArray packed = qCompress(data, 1).mid(4);
    QPDFObjectHandle stream = QPDFObjectHandle::newStream(&pdf);
    stream.replaceStreamData(packed.toStdString(), QPDFObjectHandle::newName("/FlateDecode"),
                             QPDFObjectHandle::newNull());
    return stream;
}

// Tells readers which text a glyph stands for, so that it can be searched and copied. Glyphs
// without a known text, or with an empty one, get no entry.
QByteArray ToUnicodeCMap(const std::map<quint32, QString>& text, const std::set<quint32>& glyphs)
{
    QByteArray entries;
    int count = 0;
    QByteArray out =
        "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
        "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
        "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
        "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
    // The count stands in front of its block, so entries are gathered first and written when the
    // block is full or the glyphs end. A block may hold at most 100 entries: 250 glyphs give
    // blocks of 100, 100 and 50.
    auto flush = [&] {
        if (count == 0)
            return;
        out.append(QByteArray::number(count)).append(" beginbfchar\n").append(entries).append("endbfchar\n");
        entries.clear();
        count = 0;
    };
    for (quint32 g : glyphs) {
        const auto it = text.find(g);
        if (it == text.end() || it->second.isEmpty())
            continue;
        entries.append('<');
        Hex4(entries, g);
        entries.append("> <");
        Utf16Hex(entries, it->second);
        entries.append(">\n");
        if (++count == 100)
            flush();
    }
    flush();
    out.append("endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n");
    return out;
}

}  // namespace

// Walks the items in drawing order and tests each fill against the texts before it. The layer is
// drawn after the page's own content, so a text meant to lie under a fill would show on top of it.
// The pointers refer into page.items and hold while that list is unchanged.
std::set<const platform::TextItem*> TextsUnderLaterFills(const platform::CanvasPage& page)
{
    std::set<const platform::TextItem*> covered;
    std::vector<std::pair<QRectF, const platform::TextItem*>> texts;
    for (const platform::DisplayItem& item : page.items) {
        if (const auto* t = std::get_if<platform::TextItem>(&item)) {
            // For turned text this is the upright box around it, larger than the text itself.
            texts.emplace_back(PlaceOf(*t).mapRect(QRectF(0, 0, t->width, t->height)), t);
            continue;
        }
        const Filled fill = FillOf(item);
        if (!fill.covers)
            continue;
        // Boxes that merely touch at an edge do not intersect, so a fill ending where the text
        // begins leaves it to the layer.
        for (const auto& [box, text] : texts) {
            if (box.intersects(fill.box))
                covered.insert(text);
        }
    }
    return covered;
}

// The device is needed for laying text out, during painting. PaintPdf destroys its writer before
// WriteTo runs, so WriteTo must not shape text.
PdfTextLayer::PdfTextLayer(const QPaintDevice* device) : device_(device) {}

// Reads a table on first use and keeps it, from the font file when one was found, else from the
// raw font. WriteTo holds two of the returned references at once, so adding a table must not move
// those already kept.
const QByteArray& PdfTextLayer::Face::Table(const char* tag)
{
    auto it = tables.find(tag);
    if (it == tables.end())
        it = tables.emplace(tag, file ? file->Table(tag) : font.fontTable(tag)).first;
    return it->second;
}

// The index of the font's face in faces_, or -1 when it cannot be embedded. Refusals are
// remembered too, so the font is not examined again.
int PdfTextLayer::FaceOf(const QRawFont& font)
{
    // The same face at another size is another raw font.
    for (const auto& [raw, index] : rawFaces_) {
        if (raw == font)
            return index;
    }
    const int index = FaceByName(font);
    rawFaces_.emplace_back(font, index);
    return index;
}

// Finds or adds the face by family and style name, so all sizes share one entry and one subset. A
// face that cannot be embedded keeps its place in faces_, which holds the other indexes steady and
// lets later lookups answer -1 at once.
int PdfTextLayer::FaceByName(const QRawFont& font)
{
    const QString key = font.familyName() + u'\n' + font.styleName();
    if (const auto it = faceIndex_.find(key); it != faceIndex_.end())
        return faces_[static_cast<size_t>(it->second)].embeddable ? it->second : -1;
    Face face;
    face.font = font;
    // Must be set before the checks below, since Table prefers the file once it is there.
    face.file = ReportFontFileOf(font.fontTable("head"), font.fontTable("name"));
    face.embeddable = CanEmbedTrueType([&face](const char* tag) { return face.Table(tag); });
    if (face.embeddable)
        face.metrics = ReadTrueTypeMetrics([&face](const char* tag) { return face.Table(tag); });
    else
        face.tables.clear();
    const int index = static_cast<int>(faces_.size());
    faces_.push_back(std::move(face));
    faceIndex_.emplace(key, index);
    return faces_.back().embeddable ? index : -1;
}

// Lays out a text once per text and font. Place, colour and page are not in the key, so the result
// holds none of them: positions count from the baseline, and Take fills in the rest on its own
// copies.
const PdfTextLayer::Shaped& PdfTextLayer::Shape(const platform::TextItem& item)
{
    const platform::FontSpec& spec = item.font;
    QString key = item.text + QChar(0x1f) + spec.name + QChar(0x1f);
    // The size enters the key as its raw bits, so sizes that differ by the least amount stay apart
    // without rounding through text.
    char16_t size[sizeof spec.size / sizeof(char16_t)];
    std::memcpy(size, &spec.size, sizeof size);
    key.append(QStringView(size, std::size(size)));
    // The four styles as bits in one character: bold and underline give 1 + 4, the character '5'.
    key.append(QChar(u'0' + (spec.bold | spec.italic << 1 | spec.underline << 2 | spec.strikeOut << 3)));
    if (const auto it = shaped_.constFind(key); it != shaped_.constEnd())
        return it.value();
    // Entered before shaping, so a text that fails below is remembered as refused and not laid out
    // again.
    Shaped& shaped = shaped_[key];

    QTextLayout layout(item.text, platform::MetricsFor(spec).font, device_);
    QTextOption option;
    // Without wrapping, the single line created below takes the whole text.
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (!line.isValid()) {
        layout.endLayout();
        shaped.embeddable = false;
        return shaped;
    }
    line.setPosition(QPointF(0, 0));
    layout.endLayout();
    shaped.advance = line.horizontalAdvance();
    // A text can need several fonts, each giving runs of its own. One font that cannot be embedded
    // refuses the whole text, so it is not split between painter and layer.
    for (const QGlyphRun& glyphRun : line.glyphRuns()) {
        const QRawFont raw = glyphRun.rawFont();
        const int face = FaceOf(raw);
        if (face < 0) {
            shaped.embeddable = false;
            return shaped;
        }
        // FaceOf may grow faces_ and move its elements, so this reference is taken after the call
        // and must not outlive the pass.
        const TrueTypeMetrics& metrics = faces_[static_cast<size_t>(face)].metrics;
        Run run;
        run.face = face;
        run.size = raw.pixelSize();
        // The layout asked for bold but the face has none, so PageContent has to thicken it; the
        // slant below works the same way.
        run.syntheticBold = raw.weight() >= QFont::Bold && !metrics.bold;
        run.syntheticItalic = raw.style() != QFont::StyleNormal && !metrics.italic;
        run.boldShift = 0.5 * raw.lineThickness();
        const QList<quint32> glyphs = glyphRun.glyphIndexes();
        const QList<QPointF> positions = glyphRun.positions();
        run.glyphs.assign(glyphs.begin(), glyphs.end());
        // From the baseline: the painter puts it the item's ascent below its top.
        for (const QPointF& p : positions)
            run.positions.emplace_back(p.x(), p.y() - line.ascent());
        shaped.runs.push_back(std::move(run));
    }
    // A second pass, reached when every run was accepted: a refused text adds no glyphs to the
    // subsets.
    for (const Run& run : shaped.runs) {
        Face& face = faces_[static_cast<size_t>(run.face)];
        face.glyphs.insert(run.glyphs.begin(), run.glyphs.end());
        MapText(face, run, item.text, layout);
    }
    return shaped;
}

// Returns true when the layer has dealt with the text and the painter must skip it, false when the
// painter must draw it. Nothing is added to the page before a refusal.
bool PdfTextLayer::Take(int page, const platform::TextItem& item)
{
    if (item.text.isEmpty())
        return true;
    // Reports repeat their labels, units and numbers: each is laid out once.
    const Shaped& shaped = Shape(item);
    if (!shaped.embeddable)
        return false;
    if (shaped.runs.empty())
        return true;
    std::vector<Run>& pageRuns = pages_[page];
    const QTransform place = PlaceOf(item);
    for (const Run& from : shaped.runs) {
        // A copy, because the cached shape serves later items at other places.
        Run& run = pageRuns.emplace_back(from);
        run.place = place;
        run.color = item.color;
        // Moves the baseline to the item's ascent below its top, the origin PlaceOf uses.
        for (QPointF& p : run.positions)
            p.ry() += item.ascent;
    }

    const QFont& font = platform::MetricsFor(item.font).font;
    if (font.underline() || font.strikeOut()) {
        // Where the painter draws them: the underline rounded down from the font's position but kept within
        // the descent, the strike-out a third of the ascent up; both from whole device units.
        const QFontMetricsF& fm = platform::MetricsFor(item.font).metrics;
        // Upright text is rounded in page units. With a left edge of 100.4 and an advance of 50.3,
        // x1 is -0.4 and x2 is 49.6, so the rule runs from 100 to 150 on the page. Turned text is
        // rounded from its own origin.
        const double originX = item.angle == 0 ? item.topLeft.x() : 0;
        const double x1 = std::floor(originX) - originX;
        const double x2 = std::floor(originX + shaped.advance) - originX;
        const double baseline = item.ascent;
        // The rules span the whole text, so one run carries them and they are drawn once. It
        // exists because a text without runs has returned above.
        Run& last = pageRuns.back();
        last.ruleWidth = fm.lineWidth();
        if (font.underline()) {
            // With a position of 22.3 and a descent of 23 the offset is first 23.5 and then
            // limited to 22.5. A font that puts its underline below the descent is not limited.
            double offset = std::ceil(fm.underlinePos()) + 0.5;
            if (fm.underlinePos() <= fm.descent())
                offset = std::min(offset, fm.descent() - 0.5);
            last.rules.emplace_back(x1, baseline + offset, x2, baseline + offset);
        }
        if (font.strikeOut())
            last.rules.emplace_back(x1, baseline - fm.ascent() / 3.0, x2, baseline - fm.ascent() / 3.0);
    }
    return true;
}

// Records the text behind the run's glyphs in two steps, the second taken only when the first
// leaves a glyph unknown. Since emplace keeps an existing entry, the first text found for a glyph
// holds for the whole document.
void PdfTextLayer::MapText(Face& face, const Run& run, const QString& text, const QTextLayout& layout)
{
    auto known = [&face, &run] {
        for (quint32 g : run.glyphs) {
            if (!face.text.count(g))
                return false;
        }
        return true;
    };
    if (known())
        return;
    // Most glyphs stand for one character: the face's own character map says which.
    for (qsizetype i = 0; i < text.size();) {
        // A surrogate pair is looked up as one character; a lone surrogate counts as one unit.
        const int n = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
        quint32 glyph = 0;
        int count = 1;
        // Glyph 0 is the font's missing-character glyph and must not be tied to a text.
        if (face.font.glyphIndexesForChars(text.constData() + i, n, &glyph, &count) && count == 1 && glyph != 0)
            face.text.emplace(glyph, text.mid(i, n));
        i += n;
    }
    if (known())
        return;
    // What shaping made of the text: the glyphs of each character cluster stand for all of it.
    for (int i = 0; i < text.size();) {
        // At least one step forward, so the loop ends even if the layout reports no later cursor
        // position.
        const int next = std::max(i + 1, layout.nextCursorPosition(i));
        for (const QGlyphRun& cluster : layout.glyphRuns(i, next - i)) {
            const QRawFont raw = cluster.rawFont();
            // A cluster may hold glyphs of other fonts, whose numbers mean nothing in this face.
            // The names compared are those FaceByName keys on.
            if (raw.familyName() != face.font.familyName() || raw.styleName() != face.font.styleName())
                continue;
            bool first = true;
            for (quint32 g : cluster.glyphIndexes()) {
                // The first glyph takes the cluster's text, the rest an empty one: two characters
                // shown by two glyphs are copied once, not twice. The empty entry also marks the
                // glyph as known.
                face.text.emplace(g, first ? text.mid(i, next - i) : QString());
                first = false;
            }
        }
        i = next;
    }
}

// Writes the runs as one content stream. The widths must equal those in the font's widths array,
// because readers advance by that array and the pen position is tracked here to match.
QByteArray PdfTextLayer::PageContent(const std::vector<Run>& runs, double pageHeightPt,
                                     const std::vector<std::string>& fontNames, const Widths& widths) const
{
    QByteArray out;
    out.reserve(static_cast<qsizetype>(runs.size()) * 400);
    // The page's own drawing left its transformation behind; it was saved before it.
    out.append("Q\nq\n0.05 0 0 -0.05 0 ");
    // The matrix turns twips with y downwards into points with y upwards: on a page 842 points
    // high, (1440, 1440) lands at (72, 770).
    Num(out, pageHeightPt);
    out.append("cm\n");
    for (const Run& run : runs) {
        out.append("q\n");
        const QTransform& m = run.place;
        // Six decimals, since these factors multiply whole distances: an error of 0.0005 would
        // shift a glyph 10000 twips out by 5 twips.
        for (double v : {m.m11(), m.m12(), m.m21(), m.m22()})
            Num(out, v, 6);
        Num(out, m.dx());
        Num(out, m.dy());
        out.append("cm\n");
        Colour(out, run.color, "rg");
        out.append("BT\n").append(fontNames[static_cast<size_t>(run.face)].c_str()).append(' ');
        Num(out, run.size);
        // The page matrix turned y downwards, so the -1 sets the glyphs upright again; the .3
        // leans them for a missing italic.
        const char* matrix = run.syntheticItalic ? "Tf 1 0 .3 -1 0 0 Tm\n" : "Tf 1 0 0 -1 0 0 Tm\n";
        out.append(matrix);
        // As the painter does it: the glyphs where the layout put them, a slanted face's places slanted too, and
        // a face without a bold one drawn a second time half a stroke to the left, invisible to text search.
        // A glyph's own width moves to the next one; a place is written only where the layout's differs.
        auto glyphs = [&](double startX) {
            constexpr double kTolerance = 0.02;  // twips
            bool open = false;
            // The line start begins at startX while the glyph places do not, so the first Td, and
            // with it the whole pass, moves left by startX.
            double lineX = startX, lineY = 0, penX = 0;
            for (size_t i = 0; i < run.glyphs.size(); ++i) {
                double x = run.positions[i].x();
                const double y = run.positions[i].y();
                // Offsets the slant of the matrix: for a glyph 10 below the baseline, Td gets x +
                // 3 and -10, and the matrix takes the 3 off again. On the baseline nothing
                // changes.
                if (run.syntheticItalic)
                    x += .3 * y;
                if (!open || y != lineY) {
                    if (open)
                        out.append("] TJ\n");
                    // Td counts from the start of the previous line, not from the pen, hence lineX
                    // and lineY beside penX.
                    Num(out, x - lineX);
                    Num(out, lineY - y);
                    out.append("Td [");
                    lineX = penX = x;
                    lineY = y;
                    open = true;
                } else if (std::abs(x - penX) > kTolerance) {
                    // TJ numbers are thousandths of the size and are subtracted: at size 200, a
                    // glyph 4 twips right of the pen needs -20. Differences within the tolerance
                    // stay in penX, so they add up until they are corrected here.
                    Num(out, -(x - penX) * 1000 / run.size);
                    penX = x;
                }
                out.append('<');
                Hex4(out, run.glyphs[i]);
                out.append('>');
                penX += widths(run.face, run.glyphs[i]) * run.size / 1000;
            }
            if (open)
                out.append("] TJ\n");
        };
        glyphs(0);
        if (run.syntheticBold) {
            // Skips "Tf " and repeats the matrix alone, which takes the pen back to the origin for
            // the second pass.
            out.append(matrix + 3);
            out.append("/Span << /ActualText () >> BDC\n");
            glyphs(run.boldShift);
            out.append("EMC\n");
        }
        // Lines may not be drawn inside a text object, so it ends before the rules.
        out.append("ET\n");
        if (!run.rules.empty()) {
            Colour(out, run.color, "RG");
            Num(out, run.ruleWidth);
            out.append("w 0 J [] 0 d\n");
            for (const QLineF& rule : run.rules) {
                Num(out, rule.x1());
                Num(out, rule.y1());
                out.append("m ");
                Num(out, rule.x2());
                Num(out, rule.y2());
                out.append("l S\n");
            }
        }
        // Drops the run's place and colour, so the next run starts from the page's scale.
        out.append("Q\n");
    }
    out.append("Q\n");
    return out;
}

// Works out the widths, embeds a subset per used face, then adds the runs to their pages. The
// pages must be in painting order, as Take's page numbers index them. A throw leaves the document
// half changed; MakePdf then discards it and starts afresh.
void PdfTextLayer::WriteTo(QPDF& pdf, const std::vector<QPDFObjectHandle>& pages,
                           const std::function<std::string(const std::string&)>& subsetName)
{
    // In thousandths of the size, rounded as the widths array writes them.
    std::vector<std::map<quint32, double>> advances(faces_.size());
    for (size_t i = 0; i < faces_.size(); ++i) {
        Face& face = faces_[i];
        if (!face.embeddable)
            continue;
        const QByteArray& hhea = face.Table("hhea");
        const QByteArray& hmtx = face.Table("hmtx");
        for (quint32 g : face.glyphs) {
            // An advance of 1229 at 2048 units per em gives 600.098. The same rounded value goes
            // into the widths array and the pen position, so the two cannot drift apart.
            const double exact = TrueTypeAdvance(hhea, hmtx, g) * 1000.0 / face.metrics.unitsPerEm;
            advances[i].emplace_hint(advances[i].end(), g, std::round(exact * 1000) / 1000);
        }
    }
    const Widths widths = [&advances](int face, quint32 glyph) {
        const auto& of = advances[static_cast<size_t>(face)];
        const auto it = of.find(glyph);
        return it == of.end() ? 0.0 : it->second;
    };
    // Faces that are refused or unused keep an empty slot, so a run's face index fits here too.
    std::vector<QPDFObjectHandle> fonts(faces_.size());
    for (size_t i = 0; i < faces_.size(); ++i) {
        Face& face = faces_[i];
        if (!face.embeddable || face.glyphs.empty())
            continue;
        const FontTables tables = [&face](const char* tag) { return face.Table(tag); };
        // The page content writes the face's original glyph numbers and the font maps codes
        // straight to glyphs, so the subset must keep the numbering.
        const QByteArray file = SubsetTrueType(tables, face.glyphs);
        if (file.isEmpty())
            throw std::runtime_error("font tables unreadable");
        const TrueTypeMetrics& m = face.metrics;
        QByteArray psName = TrueTypePostScriptName(face.Table("name"));
        if (psName.isEmpty())
            psName = "Font" + QByteArray::number(static_cast<qulonglong>(i));
        // The name goes in and comes back with its leading slash. AddOutline gives it a tag of its
        // own, as the painter may have embedded the same font for text it drew.
        const std::string name = subsetName("/" + psName.toStdString());
        const double unit = 1000.0 / m.unitsPerEm;

        QPDFObjectHandle fontFile = FlateStream(pdf, file);
        // Length1 is the size of the font before compression.
        fontFile.getDict().replaceKey("/Length1", QPDFObjectHandle::newInteger(file.size()));

        QByteArray descriptor =
            "<< /Type /FontDescriptor /FontName " + QByteArray::fromStdString(name) + " /Flags 4 /FontBBox [ ";
        for (int v : {m.xMin, m.yMin, m.xMax, m.yMax})
            Num(descriptor, v * unit);
        descriptor.append("] /ItalicAngle ");
        Num(descriptor, m.italicAngle);
        descriptor.append("/Ascent ");
        Num(descriptor, m.ascender * unit);
        descriptor.append("/Descent ");
        Num(descriptor, m.descender * unit);
        descriptor.append("/CapHeight ");
        Num(descriptor, m.ascender * unit);
        descriptor.append("/StemV ");
        Num(descriptor, m.underlineThickness * unit);
        descriptor.append(">>");
        QPDFObjectHandle fd = pdf.makeIndirectObject(QPDFObjectHandle::parse(descriptor.toStdString()));
        fd.replaceKey("/FontFile2", fontFile);

        QByteArray w = "[ ";
        // The largest value means that no group is open yet. Consecutive glyphs share a group: 3,
        // 4, 5 and 9 give one group starting at 3 with three widths and one at 9 with a single
        // width.
        quint32 next = UINT32_MAX;
        for (quint32 g : face.glyphs) {
            if (g != next) {
                if (next != UINT32_MAX)
                    w.append("] ");
                w.append(QByteArray::number(g)).append(" [ ");
            }
            Num(w, widths(static_cast<int>(i), g));
            next = g + 1;
        }
        w.append("] ]");

        QPDFObjectHandle cid = pdf.makeIndirectObject(QPDFObjectHandle::parse(
            "<< /Type /Font /Subtype /CIDFontType2 /BaseFont " + name +
            " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >> /CIDToGIDMap /Identity >>"));
        cid.replaceKey("/W", QPDFObjectHandle::parse(w.toStdString()));
        cid.replaceKey("/FontDescriptor", fd);

        // Identity-H reads two-byte codes as they stand, which is why glyphs are written with
        // Hex4.
        QPDFObjectHandle type0 = pdf.makeIndirectObject(
            QPDFObjectHandle::parse("<< /Type /Font /Subtype /Type0 /BaseFont " + name + " /Encoding /Identity-H >>"));
        QPDFObjectHandle descendants = QPDFObjectHandle::newArray();
        descendants.appendItem(cid);
        type0.replaceKey("/DescendantFonts", descendants);
        type0.replaceKey("/ToUnicode", FlateStream(pdf, ToUnicodeCMap(face.text, face.glyphs)));
        fonts[i] = type0;
    }

    for (const auto& [pageIndex, runs] : pages_) {
        if (pageIndex < 0 || static_cast<size_t>(pageIndex) >= pages.size() || runs.empty())
            continue;
        QPDFPageObjectHelper page(pages[static_cast<size_t>(pageIndex)]);
        QPDFObjectHandle resources = page.getAttribute("/Resources", false);
        // Resources may be shared between pages or inherited, so they are copied before this
        // page's fonts are added; the font dictionary likewise.
        resources = resources.isDictionary() ? resources.shallowCopy() : QPDFObjectHandle::newDictionary();
        QPDFObjectHandle fontResources = resources.getKey("/Font");
        fontResources = fontResources.isDictionary() ? fontResources.shallowCopy() : QPDFObjectHandle::newDictionary();
        std::vector<std::string> names(faces_.size());
        for (const Run& run : runs) {
            std::string& n = names[static_cast<size_t>(run.face)];
            if (!n.empty())
                continue;
            // Starts at the face's index and counts up to a free name. If the page already has
            // "/TF0", face 0 becomes "/TF1" and face 1 then moves on to "/TF2".
            for (int k = run.face;; ++k) {
                n = "/TF" + std::to_string(k);
                if (!fontResources.hasKey(n))
                    break;
            }
            fontResources.replaceKey(n, fonts[static_cast<size_t>(run.face)]);
        }
        resources.replaceKey("/Font", fontResources);
        page.getObjectHandle().replaceKey("/Resources", resources);

        double heightPt = 0;
        QPDFObjectHandle box = page.getAttribute("/MediaBox", false);
        if (box.isArray() && box.getArrayNItems() == 4 && box.getArrayItem(3).isNumber())
            heightPt = box.getArrayItem(3).getNumericValue();
        // Goes in front of the page's content and pairs with the Q that opens PageContent, so the
        // layer starts from the untouched page coordinates.
        page.addPageContents(QPDFObjectHandle::newStream(&pdf, "q\n"), true);
        page.addPageContents(FlateStream(pdf, PageContent(runs, heightPt, names, widths)), false);
    }
}

}  // namespace report
