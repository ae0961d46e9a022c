// The pointer-holder compatibility layer of the PDF library is not used.
#define POINTERHOLDER_TRANSITION 4

#include "report/core/pdf_export.h"

#include "platform/canvas/page_renderer.h"
#include "platform/files/atomic_file.h"
#include "platform/vb/vb_error.h"
#include "report/core/pdf_text_layer.h"
#include "report/core/report_outline.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <map>
#include <set>
#include <memory>

namespace report {
namespace {

struct OutlineNode {
    QString title;
    int page = 0;
    double y = 0;
    std::vector<std::unique_ptr<OutlineNode>> children;
};

// Nests the tags by level: a tag goes under the nearest earlier tag of a lower level.
OutlineNode BuildTree(const platform::CanvasDocument& doc)
{
    OutlineNode root;
    std::vector<std::pair<int, OutlineNode*>> stack{{0, &root}};
    for (const platform::HeadingTag& tag : doc.tags) {
        const auto heading = ParsePdfHeading(tag.text);
        const int level = heading ? std::max(1, heading->level) : 1;
        const QString title = heading ? heading->text : tag.text;
        while (stack.size() > 1 && stack.back().first >= level)
            stack.pop_back();
        auto node = std::make_unique<OutlineNode>();
        node->title = title;
        node->page = tag.page;
        node->y = tag.y;
        OutlineNode* raw = node.get();
        stack.back().second->children.push_back(std::move(node));
        stack.emplace_back(level, raw);
    }
    return root;
}

int AddChildren(QPDF& pdf, QPDFObjectHandle parent, const OutlineNode& node, const std::vector<QPDFObjectHandle>& pages,
                double pageHeightPt)
{
    std::vector<QPDFObjectHandle> items;
    int total = 0;
    for (const auto& child : node.children) {
        QPDFObjectHandle item = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
        item.replaceKey("/Title", QPDFObjectHandle::newUnicodeString(child->title.toStdString()));
        item.replaceKey("/Parent", parent);
        const size_t page = std::min(static_cast<size_t>(std::max(0, child->page)), pages.size() - 1);
        QPDFObjectHandle dest = QPDFObjectHandle::newArray();
        dest.appendItem(pages[page]);
        dest.appendItem(QPDFObjectHandle::newName("/XYZ"));
        dest.appendItem(QPDFObjectHandle::newNull());
        dest.appendItem(QPDFObjectHandle::newReal(pageHeightPt - child->y / 20.0, 2));
        dest.appendItem(QPDFObjectHandle::newNull());
        item.replaceKey("/Dest", dest);
        const int below = AddChildren(pdf, item, *child, pages, pageHeightPt);
        if (below > 0)
            item.replaceKey("/Count", QPDFObjectHandle::newInteger(-below));
        items.push_back(item);
        total += 1 + below;
    }
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            items[i].replaceKey("/Prev", items[i - 1]);
        if (i + 1 < items.size())
            items[i].replaceKey("/Next", items[i + 1]);
    }
    if (!items.empty()) {
        parent.replaceKey("/First", items.front());
        parent.replaceKey("/Last", items.back());
    }
    return total;
}

// The fonts of a PDF carry only the glyphs it uses; readers expect such a subset's name to start with a
// six-letter tag, a different one for each font in the order they are named.
class SubsetTags {
public:
    std::string operator()(const std::string& name)
    {
        auto it = tagged_.find(name);
        if (it != tagged_.end())
            return it->second;
        return tagged_[name] = Fresh(name);
    }

    // A tag of its own, for a subset of a font that may be embedded again under the same name.
    std::string Fresh(const std::string& name)
    {
        std::string prefix = "/";
        for (size_t n = next_++, i = 0; i < 6; ++i, n /= 26)
            prefix += static_cast<char>('A' + n % 26);
        return prefix + "+" + name.substr(1);
    }

private:
    std::map<std::string, std::string> tagged_;
    size_t next_ = 0;
};

// The PDF writer embeds only the glyphs a font uses but names the font as if whole.
void TagFontSubsets(QPDF& pdf, SubsetTags& tag)
{
    for (QPDFObjectHandle& object : pdf.getAllObjects()) {
        if (!object.isDictionary())
            continue;
        for (const char* key : {"/BaseFont", "/FontName"}) {
            QPDFObjectHandle name = object.getKey(key);
            if (!name.isName() || name.getName().find('+') != std::string::npos)
                continue;
            const bool isFont = object.getKey("/Type").isNameAndEquals("/Font") ||
                                object.getKey("/Type").isNameAndEquals("/FontDescriptor");
            const bool embedded = object.hasKey("/FontFile2") || object.getKey("/Subtype").isNameAndEquals("/Type0") ||
                                  object.getKey("/Subtype").isNameAndEquals("/CIDFontType2");
            if (isFont && embedded)
                object.replaceKey(key, QPDFObjectHandle::newName(tag(name.getName())));
        }
    }
}

// Adds the outline and the text layer, when there is one, to the painted pages.
QByteArray AddOutline(const QByteArray& bytes, const platform::CanvasDocument& doc, PdfTextLayer* text)
{
    QPDF pdf;
    pdf.processMemoryFile("report", bytes.constData(), static_cast<size_t>(bytes.size()));
    SubsetTags tags;
    TagFontSubsets(pdf, tags);
    std::vector<QPDFObjectHandle> pages;
    for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(pdf).getAllPages())
        pages.push_back(page.getObjectHandle());
    if (text && text->HasText())
        text->WriteTo(pdf, pages, [&tags](const std::string& name) { return tags.Fresh(name); });
    if (!pages.empty() && !doc.tags.empty()) {
        QPDFObjectHandle outlines = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
        outlines.replaceKey("/Type", QPDFObjectHandle::newName("/Outlines"));
        const OutlineNode tree = BuildTree(doc);
        const int count = AddChildren(pdf, outlines, tree, pages, doc.pageHeight / 20.0);
        outlines.replaceKey("/Count", QPDFObjectHandle::newInteger(count));
        QPDFObjectHandle root = pdf.getRoot();
        root.replaceKey("/Outlines", outlines);
        root.replaceKey("/PageMode", QPDFObjectHandle::newName("/UseOutlines"));
    }
    QPDFWriter writer(pdf);
    // The page streams go out as the PDF writer made them: no inflating and deflating them again.
    writer.setDecodeLevel(qpdf_dl_none);
    writer.setCompressStreams(false);
    writer.setOutputMemory();
    writer.write();
    std::shared_ptr<Buffer> out = writer.getBufferSharedPointer();
    return QByteArray(reinterpret_cast<const char*>(out->getBuffer()), static_cast<qsizetype>(out->getSize()));
}

struct PaintedPdf {
    QByteArray bytes;
    std::unique_ptr<PdfTextLayer> text;
};

// ownText: the text goes to a layer of its own instead of through the painter, but for text that a fill
// drawn later covers.
PaintedPdf PaintPdf(const platform::CanvasDocument& doc, const QString& title, bool ownText)
{
    PaintedPdf out;
    QBuffer buffer(&out.bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QSizeF(doc.pageWidth / 20.0, doc.pageHeight / 20.0), QPageSize::Point));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setResolution(1440);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Vessor report engine"));
        if (ownText)
            out.text = std::make_unique<PdfTextLayer>(&writer);
        QPainter painter;
        if (!painter.begin(&writer))
            return {};
        for (int i = 0; i < static_cast<int>(doc.pages.size()); ++i) {
            if (i > 0)
                writer.newPage();
            platform::TakeText take;
            std::set<const platform::TextItem*> underFills;
            if (out.text) {
                underFills = TextsUnderLaterFills(doc.pages[static_cast<size_t>(i)]);
                take = [&out, &underFills, i](const platform::TextItem& t) {
                    return !underFills.count(&t) && out.text->Take(i, t);
                };
            }
            platform::RenderPage(doc, i, painter, 1.0, QPointF(), take);
        }
        painter.end();
    }
    return out;
}

}  // namespace

QByteArray RenderPdf(const platform::CanvasDocument& doc, const QString& title)
{
    return PaintPdf(doc, title, false).bytes;
}

ExportResult MakePdf(const platform::CanvasDocument& doc, const QString& path, const QString& title, QByteArray& bytes)
{
    const QString caption = QStringLiteral("PDF出力");
    if (doc.pages.empty())
        return ExportFailed(caption, path, kNoPagesToExport);
    bytes.clear();
    // Should our own text fail, the painter's text still makes a whole PDF.
    for (const bool ownText : {true, false}) {
        try {
            PaintedPdf painted = PaintPdf(doc, title, ownText);
            bytes = AddOutline(painted.bytes, doc, painted.text.get());
        } catch (const std::exception&) {
            bytes.clear();
        }
        if (!bytes.isEmpty())
            break;
    }
    if (bytes.isEmpty())
        return ExportFailed(caption, path);
    return {true, caption, {}};
}

ExportResult ExportPdf(const platform::CanvasDocument& doc, const QString& path, const QString& title)
{
    QByteArray bytes;
    const ExportResult made = MakePdf(doc, path, title, bytes);
    return made.ok ? WriteExport(made.caption, path, bytes) : made;
}

}  // namespace report
