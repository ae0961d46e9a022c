/*
 * Turns a recorded canvas document into plain text that two runs can be compared by. DumpDocument
 * joins the DumpPage output of each page; DumpPage visits the page's items in drawing order with
 * ItemDumper, which appends a line per item, then adds the page's heading tags. The document is
 * only read.
 */
#include "platform/canvas/document_dump.h"

#include <QStringList>
#include <cmath>

namespace platform {
namespace {

// Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3.
QString N(double v)
{
    return QString::number(std::lround(v));
}

// The mask drops the alpha byte and the padding keeps six digits: opaque blue, 0xff0000ff, gives
// #0000ff.
QString Color(QRgb c)
{
    return QStringLiteral("#%1").arg(c & 0xFFFFFF, 6, 16, QLatin1Char('0'));
}

// The style is written as the enum's number, so reordering PenStyle changes existing dumps; the
// same holds for the two enums in Brush.
QString Pen(const PenSpec& p)
{
    return QStringLiteral("pen=%1/%2/%3").arg(static_cast<int>(p.style)).arg(p.width).arg(Color(p.color));
}

QString Brush(const BrushSpec& b)
{
    return QStringLiteral("brush=%1/%2/%3")
        .arg(static_cast<int>(b.style))
        .arg(static_cast<int>(b.hatch))
        .arg(Color(b.color));
}

struct ItemDumper {
    QStringList& out;

    void operator()(const TextItem& t) const
    {
        QString flags;
        if (t.font.bold)
            flags += u'B';
        if (t.font.italic)
            flags += u'I';
        if (t.font.underline)
            flags += u'U';
        if (t.font.strikeOut)
            flags += u'S';
        // A single arg call with all the strings fills the places in one pass, so a %1 inside the
        // text or font name stays as it is.
        out << QStringLiteral("T %1 %2 \"%3\" %4 [%5] %6 a=%7 \"%8\"")
                   .arg(N(t.topLeft.x()), N(t.topLeft.y()), t.font.name, QString::number(t.font.size), flags,
                        Color(t.color), QString::number(t.angle), t.text);
    }
    void operator()(const LineItem& l) const
    {
        out << QStringLiteral("L %1 %2 %3 %4 %5")
                   .arg(N(l.from.x()), N(l.from.y()), N(l.to.x()), N(l.to.y()), Pen(l.pen));
    }
    void operator()(const PolygonItem& g) const
    {
        QStringList pts;
        for (const QPointF& p : g.points)
            pts << N(p.x()) + u',' + N(p.y());
        // An open polyline has an empty brush field, so its line ends with a space.
        out << QStringLiteral("%1 %2 %3 %4 %5")
                   .arg(g.closed ? QStringLiteral("G") : QStringLiteral("P"))
                   .arg(g.points.size())
                   .arg(pts.join(u' '), Pen(g.pen), g.closed ? Brush(g.brush) : QString());
    }
    void operator()(const RectItem& r) const
    {
        out << QStringLiteral("R %1 %2 %3 %4 %5 %6")
                   .arg(N(r.rect.x()), N(r.rect.y()), N(r.rect.width()), N(r.rect.height()), Pen(r.pen),
                        Brush(r.brush));
    }
    void operator()(const EllipseItem& e) const
    {
        out << QStringLiteral("E %1 %2 %3 %4 %5 %6 %7 %8")
                   .arg(N(e.rect.x()), N(e.rect.y()), N(e.rect.width()), N(e.rect.height()), N(e.startDeg),
                        N(e.spanDeg), Pen(e.pen), Brush(e.brush));
    }
    void operator()(const PictureItem& i) const
    {
        out << QStringLiteral("I %1 %2 %3 %4").arg(N(i.rect.x()), N(i.rect.y()), N(i.rect.width()), N(i.rect.height()));
    }
};

}  // namespace

QString DumpPage(const CanvasDocument& doc, int pageIndex)
{
    QStringList out;
    out << QStringLiteral("page %1").arg(pageIndex + 1);
    // at() throws std::out_of_range for a bad index; a negative one becomes a huge size_t and is
    // caught too.
    for (const DisplayItem& item : doc.pages.at(static_cast<size_t>(pageIndex)).items)
        std::visit(ItemDumper{out}, item);
    for (const HeadingTag& tag : doc.tags) {
        if (tag.page == pageIndex)
            out << QStringLiteral("#tag %1 \"%2\"").arg(N(tag.y), tag.text);
    }
    return out.join(u'\n') + u'\n';
}

QString DumpDocument(const CanvasDocument& doc)
{
    QString out;
    for (int i = 0; i < static_cast<int>(doc.pages.size()); ++i)
        out += DumpPage(doc, i);
    return out;
}

}  // namespace platform
