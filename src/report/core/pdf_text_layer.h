#pragma once

#include "platform/canvas/display_list.h"
#include "report/core/truetype_subset.h"

#include <QHash>
#include <QRawFont>
#include <QString>
#include <QTransform>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

class QPaintDevice;
class QTextLayout;
class QPDF;
class QPDFObjectHandle;

namespace report {

class MappedFontFile;

// The text items of the page whose box a fill or a picture drawn after them covers in part: they have to
// be painted in turn with everything else, or they would show through.
std::set<const platform::TextItem*> TextsUnderLaterFills(const platform::CanvasPage& page);

// The text of a PDF written by our own code rather than by the painter: each face embedded once as a
// subset that keeps the face's own glyph ids, the glyphs placed where the painter would have placed them.
class PdfTextLayer {
public:
    // The device the text would have been painted on: the layout follows its resolution.
    explicit PdfTextLayer(const QPaintDevice* device);

    // Takes the text item of the page (0-based) when every face it needs can be embedded; false leaves the
    // item to the painter.
    bool Take(int page, const platform::TextItem& item);

    bool HasText() const { return !pages_.empty(); }

    // Adds the fonts, and to each page that took text a content stream drawing it over the page's own.
    // subsetName gives the name of an embedded subset from the font's name (both PDF names). Throws when a
    // face's tables turn out to be damaged; the document is then left half-written.
    void WriteTo(QPDF& pdf, const std::vector<QPDFObjectHandle>& pages,
                 const std::function<std::string(const std::string&)>& subsetName);

private:
    struct Face {
        QRawFont font;
        // The face's file when it is a report font: its tables are then read in place, not copied whole.
        const MappedFontFile* file = nullptr;
        bool embeddable = false;
        TrueTypeMetrics metrics;
        std::map<std::string, QByteArray> tables;
        std::set<quint32> glyphs;
        std::map<quint32, QString> text;

        const QByteArray& Table(const char* tag);
    };
    struct Run {
        int face = 0;
        double size = 0;
        QTransform place;  // the item's own coordinates to the page's, in twips with y down
        QRgb color = 0;
        bool syntheticBold = false;
        bool syntheticItalic = false;
        double boldShift = 0;
        std::vector<quint32> glyphs;
        std::vector<QPointF> positions;
        std::vector<QLineF> rules;  // underline and strike-out, drawn after the glyphs
        double ruleWidth = 0;
    };

    // An item's text as laid out in its font, its glyphs' places from the baseline.
    struct Shaped {
        bool embeddable = true;
        std::vector<Run> runs;
        double advance = 0;
    };

    const Shaped& Shape(const platform::TextItem& item);
    int FaceOf(const QRawFont& font);
    int FaceByName(const QRawFont& font);
    void MapText(Face& face, const Run& run, const QString& text, const QTextLayout& layout);
    // The advance of a glyph of a face in thousandths of the font size, as the font's widths give it.
    using Widths = std::function<double(int face, quint32 glyph)>;
    QByteArray PageContent(const std::vector<Run>& runs, double pageHeightPt, const std::vector<std::string>& fontNames,
                           const Widths& widths) const;

    const QPaintDevice* device_;
    std::vector<Face> faces_;
    std::map<QString, int> faceIndex_;
    std::vector<std::pair<QRawFont, int>> rawFaces_;
    std::map<int, std::vector<Run>> pages_;
    QHash<QString, Shaped> shaped_;
};

}  // namespace report
