/*
 * Turns the pages of a canvas document into a word-processor file in which each page is one
 * full-page PNG. MakeWord adds the fixed parts, the document XML and its relationships to a
 * MemoryZip, then renders and adds the pictures one by one, and takes the finished archive as
 * bytes. ExportWord passes those bytes to WriteExport only when MakeWord succeeded, so a failed
 * build never touches the file under the path. The parts refer to each other by name and id, so
 * Anchor, DocumentRels and MakeWord must number the pages alike, from 1.
 */
#include "report/core/docx_export.h"

#include "platform/canvas/page_renderer.h"
#include "platform/files/atomic_file.h"
#include "platform/vb/vb_error.h"

#include <QBuffer>
#include <cmath>
#include <list>
#include <zip.h>

namespace report {
namespace {

// A4 in twentieths of a point: 210 mm * 1440 / 25.4 = 11905.5, rounded to 11906, and 297 mm gives
// 16838. Drawings measure in EMU, 914400 to the inch, hence 914400 / 1440 = 635 for each twip.
constexpr long long kA4WidthTw = 11906;
constexpr long long kA4HeightTw = 16838;
constexpr long long kEmuPerTwip = 635;

// The png default covers every page picture by its extension, so this text does not depend on the
// number of pages. The document and the styles need overrides because the xml default is too
// general for them.
const char* const kContentTypes =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
    R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
    R"(<Default Extension="xml" ContentType="application/xml"/>)"
    R"(<Default Extension="png" ContentType="image/png"/>)"
    R"(<Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/>)"
    R"(<Override PartName="/word/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml"/>)"
    R"(</Types>)";

const char* const kPackageRels =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="word/document.xml"/>)"
    R"(</Relationships>)";

// The normal style: no automatic right indent, no line grid, left aligned.
const char* const kStyles =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<w:styles xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">)"
    R"(<w:style w:type="paragraph" w:default="1" w:styleId="a"><w:name w:val="Normal"/>)"
    R"(<w:pPr><w:adjustRightInd w:val="0"/><w:snapToGrid w:val="0"/><w:jc w:val="left"/></w:pPr></w:style>)"
    R"(</w:styles>)";

// The picture is placed from the page's corner, not from the margins, and has no wrapping, so it
// covers the whole sheet whatever margins the section has. cx and cy are in EMU and appear twice,
// as the anchor's extent and as the picture's own size; the two must agree. The index serves as
// drawing id, stacking height and the tail of the relationship id rIdPage.
QString Anchor(int index, long long cx, long long cy)
{
    return QStringLiteral(
               R"(<w:drawing><wp:anchor distT="0" distB="0" distL="0" distR="0" simplePos="0" relativeHeight="%1" )"
               R"(behindDoc="1" locked="0" layoutInCell="1" allowOverlap="1"><wp:simplePos x="0" y="0"/>)"
               R"(<wp:positionH relativeFrom="page"><wp:posOffset>0</wp:posOffset></wp:positionH>)"
               R"(<wp:positionV relativeFrom="page"><wp:posOffset>0</wp:posOffset></wp:positionV>)"
               R"(<wp:extent cx="%2" cy="%3"/><wp:effectExtent l="0" t="0" r="0" b="0"/><wp:wrapNone/>)"
               R"(<wp:docPr id="%1" name="Page %1"/><wp:cNvGraphicFramePr/>)"
               R"(<a:graphic xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main">)"
               R"(<a:graphicData uri="http://schemas.openxmlformats.org/drawingml/2006/picture">)"
               R"(<pic:pic xmlns:pic="http://schemas.openxmlformats.org/drawingml/2006/picture">)"
               R"(<pic:nvPicPr><pic:cNvPr id="%1" name="page%1.png"/><pic:cNvPicPr/></pic:nvPicPr>)"
               R"(<pic:blipFill><a:blip r:embed="rIdPage%1"/><a:stretch><a:fillRect/></a:stretch></pic:blipFill>)"
               R"(<pic:spPr><a:xfrm><a:off x="0" y="0"/><a:ext cx="%2" cy="%3"/></a:xfrm>)"
               R"(<a:prstGeom prst="rect"><a:avLst/></a:prstGeom></pic:spPr></pic:pic></a:graphicData></a:graphic>)"
               R"(</wp:anchor></w:drawing>)")
        .arg(index)
        .arg(cx)
        .arg(cy);
}

// Writes one paragraph for each page, holding its anchored picture, and one section at the end
// that sets paper size and margins for the whole document.
QByteArray DocumentXml(int pages, const DocxPageSetup& setup)
{
    // Millimetres to whole twentieths of a point: a margin of 24 mm gives 1360.6, rounded to 1361.
    auto tw = [](double mm) { return QString::number(std::lround(mm * 1440 / 25.4)); };
    QString body;
    for (int i = 1; i <= pages; ++i) {
        body += QStringLiteral("<w:p><w:r>") + Anchor(i, kA4WidthTw * kEmuPerTwip, kA4HeightTw * kEmuPerTwip) +
                QStringLiteral("</w:r>");
        // The break follows the picture in the same paragraph, so the next paragraph starts on the
        // next page. One after the last picture would add an empty page.
        if (i < pages)
            body += QStringLiteral(R"(<w:r><w:br w:type="page"/></w:r>)");
        body += QStringLiteral("</w:p>");
    }
    // The arg calls apply to the section text alone; the body is joined in afterwards and is not
    // searched for place markers.
    const QString xml =
        QStringLiteral(
            R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
            R"(<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main" )"
            R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships" )"
            R"(xmlns:wp="http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing"><w:body>)") +
        body +
        QStringLiteral(
            R"(<w:sectPr><w:pgSz w:w="%1" w:h="%2"/>)"
            R"(<w:pgMar w:top="%3" w:right="%4" w:bottom="%5" w:left="%6" w:header="0" w:footer="0" w:gutter="0"/>)"
            R"(</w:sectPr></w:body></w:document>)")
            .arg(kA4WidthTw)
            .arg(kA4HeightTw)
            .arg(tw(setup.topMm), tw(setup.rightMm), tw(setup.bottomMm), tw(setup.leftMm));
    return xml.toUtf8();
}

// Ties the ids used in Anchor to the picture parts. The targets are relative to the word folder,
// so media/page1.png is the part that MakeWord adds as word/media/page1.png.
QByteArray DocumentRels(int pages)
{
    QString xml = QStringLiteral(
        R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
        R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
        R"(<Relationship Id="rIdStyles" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/>)");
    for (int i = 1; i <= pages; ++i) {
        xml +=
            QStringLiteral(
                R"(<Relationship Id="rIdPage%1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/image" Target="media/page%1.png"/>)")
                .arg(i);
    }
    return (xml + QStringLiteral("</Relationships>")).toUtf8();
}

// A zip archive built in memory, so that nothing is written until it is complete.
class MemoryZip {
public:
    // An opened archive takes over the reference to its source and drops it on closing. The extra
    // reference taken here keeps the buffer alive, so that Finish can read the result after
    // zip_close.
    MemoryZip()
    {
        zip_error_init(&error_);
        source_ = zip_source_buffer_create(nullptr, 0, 0, &error_);
        if (source_)
            archive_ = zip_open_from_source(source_, ZIP_TRUNCATE, &error_);
        if (archive_)
            zip_source_keep(source_);
    }
    // Discarding drops the archive's own reference without writing anything; the second release
    // gives back the one this object holds. After a successful Finish only the second is left.
    ~MemoryZip()
    {
        if (archive_)
            zip_discard(archive_);
        if (source_)
            zip_source_free(source_);
        zip_error_fini(&error_);
    }
    MemoryZip(const MemoryZip&) = delete;
    MemoryZip& operator=(const MemoryZip&) = delete;

    bool Add(const char* name, QByteArray data, bool store = false)
    {
        if (!archive_)
            return false;
        // libzip neither copies nor frees this buffer and reads it only in zip_close, so the bytes
        // must live as long as the archive. Adding to a list does not move its earlier elements.
        const QByteArray& kept = data_.emplace_back(std::move(data));
        zip_source_t* s = zip_source_buffer(archive_, kept.constData(), static_cast<zip_uint64_t>(kept.size()), 0);
        if (!s)
            return false;
        // On success the archive owns the source; on failure it still belongs to the caller and
        // must be freed here.
        const zip_int64_t index = zip_file_add(archive_, name, s, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (index < 0) {
            zip_source_free(s);
            return false;
        }
        // PNG data is already compressed, so packing it again would cost time and gain next to
        // nothing.
        if (store)
            zip_set_file_compression(archive_, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
        return true;
    }

    // Works once: after a success the archive is gone, and a second call returns empty bytes, as
    // every failure does.
    QByteArray Finish()
    {
        if (!archive_)
            return {};
        // The added parts are read and packed here. A failed close leaves the archive open, so
        // archive_ stays set and the destructor discards it.
        const int closed = zip_close(archive_);
        if (closed != 0)
            return {};
        archive_ = nullptr;
        QByteArray out;
        if (zip_source_open(source_) != 0)
            return {};
        zip_source_seek(source_, 0, SEEK_END);
        const zip_int64_t size = zip_source_tell(source_);
        zip_source_seek(source_, 0, SEEK_SET);
        if (size > 0) {
            out.resize(static_cast<qsizetype>(size));
            // A short read gives an empty result rather than a cut-off archive.
            if (zip_source_read(source_, out.data(), static_cast<zip_uint64_t>(size)) != size)
                out.clear();
        }
        zip_source_close(source_);
        return out;
    }

private:
    zip_error_t error_{};
    zip_source_t* source_ = nullptr;
    zip_t* archive_ = nullptr;
    std::list<QByteArray> data_;
};

// An image that cannot be saved, such as a null one, leaves the bytes empty, which MakeWord takes
// as a failure.
QByteArray Png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

}  // namespace

ExportResult MakeWord(const platform::CanvasDocument& doc, const QString& path, const DocxPageSetup& setup,
                      QByteArray& bytes)
{
    const int pages = static_cast<int>(doc.pages.size());
    if (pages == 0)
        return ExportFailed(setup.caption, path, kNoPagesToExport);
    const ExportResult failed = ExportFailed(setup.caption, path, QStringLiteral("文書を作成できませんでした。"));
    MemoryZip zip;
    // The chain stops at the first part that cannot be added, and ok then keeps the page loop from
    // rendering at all.
    bool ok = zip.Add("[Content_Types].xml", QByteArray(kContentTypes)) &&
              zip.Add("_rels/.rels", QByteArray(kPackageRels)) && zip.Add("word/styles.xml", QByteArray(kStyles)) &&
              zip.Add("word/document.xml", DocumentXml(pages, setup)) &&
              zip.Add("word/_rels/document.xml.rels", DocumentRels(pages));
    // Pages are rendered by index from 0 but named from 1. Just one rendered image is held at a
    // time, while the PNG bytes of all pages stay in memory until the archive is finished.
    for (int i = 0; ok && i < pages; ++i) {
        const QByteArray png = Png(platform::RenderPageImage(doc, i, setup.dpi));
        ok = !png.isEmpty() &&
             zip.Add(QStringLiteral("word/media/page%1.png").arg(i + 1).toUtf8().constData(), png, true);
    }
    if (!ok)
        return failed;
    bytes = zip.Finish();
    if (bytes.isEmpty())
        return failed;
    return {true, setup.caption, {}};
}

// A failure from MakeWord is returned as it is, with its caption and message; otherwise the
// outcome is that of the write.
ExportResult ExportWord(const platform::CanvasDocument& doc, const QString& path, const DocxPageSetup& setup)
{
    QByteArray bytes;
    const ExportResult made = MakeWord(doc, path, setup, bytes);
    return made.ok ? WriteExport(made.caption, path, bytes) : made;
}

}  // namespace report
