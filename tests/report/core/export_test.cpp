/*
 * Exports canvas documents to PDF and Word and examines the files from outside with qpdf, the
 * pdftotext family and a Python script, so those programs have to be installed. Some tests use the
 * sample report, others build small pages by hand from text, line and fill items. PDF text is also
 * compared with RenderPdf's output, both as extracted text and as rendered pixels. Files go into
 * temporary folders that vanish with the test. The last test needs no files: it asks directly
 * which texts later fills cover.
 */
#include "report/core/docx_export.h"
#include "platform/canvas/text_metrics.h"
#include "report/core/pdf_export.h"
#include "report/core/pdf_text_layer.h"
#include "report/core/report_outline.h"
#include "report_fixture.h"
#include "sample_report.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <set>
#include <gtest/gtest.h>

namespace report {
namespace {

struct ToolRun {
    int code;
    QString out;
};

// Runs a program to its end, for at most two minutes, and returns its output with the errors
// appended, so that a failed check can print the reason. Arguments go straight to the program
// without a shell, so Japanese paths need no quoting.
ToolRun Tool(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(120000);
    // A crashed process has no exit code of its own; -1 keeps it from looking like success.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError())};
}

// Owns the fixture that the sample report is written into. Doc() returns a reference into that
// canvas, so the object has to outlive its use.
struct SampleDocument {
    testing::ReportFixture f{true};
    SampleDocument()
    {
        // Set before the report is written, since the title becomes a first-level heading in it.
        f.w.ReportTitle = QStringLiteral("○○地区 ライナープレート立坑工事");
        testing::WriteSampleReport(f.w, f.canvas, 4);
    }
    const platform::CanvasDocument& Doc() const { return f.canvas.Document(); }
};

// Titles of the outline as nested "level:title" lines, depth first.
void Flatten(const QJsonArray& items, int level, QStringList& out)
{
    for (const QJsonValue& v : items) {
        // The same form as the expected list built from the canvas tags, so the two lists can be
        // compared as they are.
        out << QStringLiteral("%1:%2").arg(level).arg(v.toObject().value(QStringLiteral("title")).toString());
        // The children follow their parent at once, which is the order in which the headings stand
        // in the report.
        Flatten(v.toObject().value(QStringLiteral("kids")).toArray(), level + 1, out);
    }
}

TEST(ExportPdf, SampleReportIsAValidPdfWithOutlineTextAndEmbeddedFonts)
{
    SampleDocument sample;
    ASSERT_GE(sample.Doc().pages.size(), 4u);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("計算書.pdf"));
    const ExportResult result = ExportPdf(sample.Doc(), path, sample.f.w.ReportTitle);
    ASSERT_TRUE(result.ok) << result.message.toStdString();

    const ToolRun check = Tool(QStringLiteral("qpdf"), {QStringLiteral("--check"), path});
    EXPECT_EQ(check.code, 0) << check.out.toStdString();

    const ToolRun json =
        Tool(QStringLiteral("qpdf"), {QStringLiteral("--json"), QStringLiteral("--json-key=outlines"), path});
    ASSERT_EQ(json.code, 0) << json.out.toStdString();
    QStringList outline;
    Flatten(QJsonDocument::fromJson(json.out.toUtf8()).object().value(QStringLiteral("outlines")).toArray(), 1,
            outline);
    QStringList expected;
    // The expected outline comes from the heading tags the report left on the canvas, not from a
    // fixed list. It therefore follows changes to the sample, while the two checks after the
    // comparison make sure it is not empty of titles or deep levels.
    for (const platform::HeadingTag& tag : sample.Doc().tags) {
        const auto heading = ParsePdfHeading(tag.text);
        ASSERT_TRUE(heading.has_value());
        expected << QStringLiteral("%1:%2").arg(heading->level).arg(heading->text);
    }
    EXPECT_EQ(outline, expected);
    EXPECT_TRUE(expected.contains(QStringLiteral("1:○○地区 ライナープレート立坑工事")));
    EXPECT_TRUE(expected.filter(QStringLiteral("4:")).size() > 0);

    const ToolRun text =
        Tool(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    ASSERT_EQ(text.code, 0);
    EXPECT_TRUE(text.out.contains(QStringLiteral("設計条件と検討"))) << text.out.left(400).toStdString();
    EXPECT_TRUE(text.out.contains(QStringLiteral("安全である"))) << text.out.left(400).toStdString();
    // The extracted text may have blanks between the characters of a page number, so they are
    // removed before the search.
    EXPECT_TRUE(QString(text.out).remove(u' ').contains(QStringLiteral("-2-")));  // page numbers

    const ToolRun fonts = Tool(QStringLiteral("pdffonts"), {path});
    ASSERT_EQ(fonts.code, 0);
    // Skips the heading and the ruled line that pdffonts prints above its rows.
    const QStringList rows = fonts.out.split(u'\n', Qt::SkipEmptyParts).mid(2);
    ASSERT_FALSE(rows.isEmpty());
    for (const QString& row : rows) {
        // Two neighbouring columns of pdffonts: the font is embedded, and only as a subset.
        EXPECT_TRUE(row.contains(QStringLiteral(" yes yes "))) << "not an embedded subset: " << row.toStdString();
        EXPECT_TRUE(row.contains(QStringLiteral("IPA"))) << row.toStdString();
    }
}

TEST(ExportPdf, FailureLeavesTheFileAloneAndSaysSo)
{
    SampleDocument sample;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("既存.pdf"));
    {
        // The inner block closes the file, so its contents are on disk before the export tries the
        // same path.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old contents");
    }
    // A document without pages is refused, and the refusal must come before the existing file is
    // touched.
    const ExportResult result = ExportPdf(platform::CanvasDocument{}, path);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.caption, QStringLiteral("PDF出力"));
    EXPECT_EQ(result.message, path + QStringLiteral(" に出力できません。|出力するページがありません。"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("old contents"));
    // Still a single file: no half-written or temporary one stays beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);

    // Each failure names its cause.
    const struct {
        QString target;
        const char* cause;
    } unwritables[] = {
        {dir.filePath(QStringLiteral("無い/フォルダ/a.pdf")), "パスが見つかりません。"},
        {dir.path(), "通常のファイルではありません。"},
    };
    for (const auto& u : unwritables) {
        const ExportResult unwritable = ExportPdf(sample.Doc(), u.target);
        EXPECT_FALSE(unwritable.ok) << u.target.toStdString();
        EXPECT_EQ(unwritable.message, u.target + QStringLiteral(" に出力できません。|") + QString::fromUtf8(u.cause));
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
}

TEST(ExportWord, OnePagePicturePerReportPageOnA4WithTheReportMargins)
{
    SampleDocument sample;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("計算書.docx"));
    DocxPageSetup setup;
    // A low resolution keeps the page pictures small; the sizes checked below are those on paper.
    setup.dpi = 100;
    const ExportResult result = ExportWord(sample.Doc(), path, setup);
    ASSERT_TRUE(result.ok) << result.message.toStdString();
    // Prints the page setup and the pictures as one line, so that a single comparison covers them.
    // python-docx measures in EMU, and 635 of them make a twip.
    const QString script = QStringLiteral(R"(
import sys, docx
d = docx.Document(sys.argv[1])
s = d.sections[0]
ns = {'wp': 'http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing',
      'a': 'http://schemas.openxmlformats.org/drawingml/2006/main'}
anchors = d.element.body.findall('.//wp:anchor', ns)
blobs = [d.part.related_parts[a.find('.//a:blip', ns).get('{http://schemas.openxmlformats.org/officeDocument/2006/relationships}embed')].blob for a in anchors]
print(len(d.sections), s.page_width.twips if hasattr(s.page_width, 'twips') else s.page_width // 635,
      s.page_height // 635, s.top_margin // 635, s.bottom_margin // 635, s.left_margin // 635, s.right_margin // 635,
      s.orientation, len(anchors), sum(1 for b in blobs if b[:4] == b'\x89PNG'),
      len(d.element.body.findall('.//{http://schemas.openxmlformats.org/wordprocessingml/2006/main}br')),
      ' '.join(a.get('behindDoc') + a.find('wp:extent', ns).get('cx') + 'x' + a.find('wp:extent', ns).get('cy') for a in anchors[:1]))
)");
    const ToolRun run = Tool(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, path});
    ASSERT_EQ(run.code, 0) << run.out.toStdString();
    const int pages = static_cast<int>(sample.Doc().pages.size());
    // A4 is 11906 × 16838 twips, and the margins 1361, 567, 1191 and 567 are 24, 10, 21 and 10 mm.
    // Each page has one anchored PNG, with a break between pages and hence one break fewer than
    // pages. In the last item the leading 1 is the behindDoc flag; the rest is the picture's size,
    // the full sheet: 11906 × 635 = 7560310.
    EXPECT_EQ(run.out.trimmed(),
              QStringLiteral("1 11906 16838 1361 567 1191 567 PORTRAIT (0) %1 %1 %2 17560310x10692130")
                  .arg(pages)
                  .arg(pages - 1))
        << run.out.toStdString();
}

TEST(ExportWord, FailureLeavesNoFile)
{
    SampleDocument sample;
    QTemporaryDir dir;
    // The folder is missing and must not be created for the export.
    const QString path = dir.filePath(QStringLiteral("無い/a.docx"));
    const ExportResult result = ExportWord(sample.Doc(), path, DocxPageSetup{});
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message, path + QStringLiteral(" に出力できません。|パスが見つかりません。"));
    EXPECT_FALSE(QFile::exists(path));
}

// The dash arrays of the page's content stream in points: the stream draws in twips under a scale.
std::vector<std::vector<double>> PdfDashArraysInPoints(const QByteArray& pdf)
{
    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("in.pdf"));
    const QString out = dir.filePath(QStringLiteral("out.pdf"));
    QFile f(in);
    f.open(QIODevice::WriteOnly);
    f.write(pdf);
    // Closed here because qpdf reads the file next, and buffered bytes would be missing from it.
    f.close();
    // The qdf form writes the streams uncompressed, so that the patterns below can find the
    // drawing operators as plain text.
    Tool(QStringLiteral("qpdf"), {QStringLiteral("--qdf"), QStringLiteral("--object-streams=disable"), in, out});
    QFile q(out);
    q.open(QIODevice::ReadOnly);
    const QString text = QString::fromLatin1(q.readAll());
    // Looks for the first matrix that scales and flips the y axis, the one leading from the
    // canvas's downward twips to the page's upward points. Its first number is the scale.
    const QRegularExpressionMatch cm =
        QRegularExpression(QStringLiteral("([0-9.]+) 0 0 -[0-9.]+ 0 [0-9.]+ cm")).match(text);
    // Without a match the scale is 0, all lengths become 0 and the caller's comparison fails.
    const double scale = cm.hasMatch() ? cm.captured(1).toDouble() : 0;
    std::vector<std::vector<double>> arrays;
    // A dash operator is an array in brackets, a starting offset and the letter d.
    auto it = QRegularExpression(QStringLiteral("\\[([0-9. ]*)\\] *[0-9.]+ +d\\b")).globalMatch(text);
    while (it.hasNext()) {
        std::vector<double> a;
        for (const QString& v : it.next().captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts))
            a.push_back(v.toDouble() * scale);
        // An empty array sets a solid line and is not a dash pattern.
        if (!a.empty())
            arrays.push_back(a);
    }
    return arrays;
}

TEST(ExportPdf, DashedPensKeepTheirDashLengthsInPointsForHairlinesAndWidePens)
{
    // The lengths are expected in points and do not depend on the pen. Qt counts dash patterns in
    // pen widths, so a pattern passed on unchanged would grow with the line.
    const struct {
        platform::PenStyle style;
        std::vector<double> points;
    } cases[] = {
        {platform::PenStyle::Dash, {4.5, 1.5}},
        {platform::PenStyle::Dot, {0.75, 0.75}},
        {platform::PenStyle::DashDot, {2.25, 1.5, 0.75, 1.5}},
        {platform::PenStyle::DashDotDot, {2.25, 0.75, 0.75, 0.75, 0.75, 0.75}},
    };
    for (const auto& c : cases) {
        // A hairline of width 0 and a pen of 20 twips, which is one point.
        for (int width : {0, 20}) {
            platform::CanvasDocument doc;
            doc.pages.emplace_back();
            platform::LineItem line{QPointF(1440, 1440), QPointF(5000, 1440), {}};
            line.pen.style = c.style;
            line.pen.width = width;
            doc.pages[0].items.push_back(line);
            const auto arrays = PdfDashArraysInPoints(RenderPdf(doc, QString()));
            // Exactly one pattern is expected, as the page holds a single line.
            ASSERT_EQ(arrays.size(), 1u) << static_cast<int>(c.style) << " width " << width;
            ASSERT_EQ(arrays[0].size(), c.points.size());
            for (size_t i = 0; i < c.points.size(); ++i)
                EXPECT_NEAR(arrays[0][i], c.points[i], 1e-6) << static_cast<int>(c.style) << " width " << width;
        }
    }
}

// Builds a text item with the box its font gives it: ascent and height from the metrics, width
// from measuring the text. The angle is in tenths of a degree, so 300 turns the text by 30°.
platform::TextItem Text(QPointF topLeft, const QString& text, const platform::FontSpec& font, int angle = 0,
                        QRgb color = qRgb(0, 0, 0))
{
    const platform::FontMetricsTw& m = platform::MetricsFor(font);
    platform::TextItem t;
    t.topLeft = topLeft;
    t.ascent = m.ascent;
    t.width = platform::MeasureText(font, text);
    t.height = m.height;
    t.text = text;
    t.font = font;
    t.angle = angle;
    t.color = color;
    return t;
}

platform::FontSpec Font(const char* name, double size, bool bold = false, bool italic = false, bool underline = false,
                        bool strikeOut = false)
{
    return {QString::fromUtf8(name), size, bold, italic, underline, strikeOut};
}

// Returns the path after the QFile has closed on leaving the function, so another program can read
// the file at once.
QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

// Renders one page through pdftoppm. The singlefile option keeps the page number out of the output
// name, so the picture lies at the prefix plus ".ppm". If nothing was written the image is null,
// which DifferingShare counts as wholly different. The fixed pixel format makes two pages
// comparable.
QImage PageImage(const QString& pdf, int page, int dpi)
{
    const QString prefix = pdf + QStringLiteral(".p%1").arg(page);
    Tool(QStringLiteral("pdftoppm"),
         {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
          QString::number(page), QStringLiteral("-singlefile"), pdf, prefix});
    return QImage(prefix + QStringLiteral(".ppm")).convertToFormat(QImage::Format_RGB32);
}

// The share of pixels whose colour differs by more than anti-aliasing would make it.
double DifferingShare(const QImage& a, const QImage& b)
{
    // Images of unequal size, or none at all, count as fully different, so that a failed rendering
    // cannot pass for a match.
    if (a.size() != b.size() || a.isNull())
        return 1.0;
    qint64 differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            // The largest difference among the three channels decides. Smoothed edges shift a
            // pixel by part of the range; only more than half of it counts.
            const int d =
                std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
            differing += d > 128;
        }
    }
    return double(differing) / (double(a.width()) * a.height());
}

TEST(ExportPdf, TextLooksAndReadsAsThePainterWroteItInEveryStyle)
{
    platform::CanvasDocument doc;
    doc.pages.emplace_back();
    auto& items = doc.pages[0].items;
    // The items vary font, size, bold, italic, underline, strike-out, colour and angle, because
    // each may be written in its own way.
    items.push_back(Text({1440, 1440}, QStringLiteral("設計計算書　Ａ１ (1) 形状 ＝3.000 m"), Font("ＭＳ 明朝", 10)));
    items.push_back(Text({1440, 2000}, QStringLiteral("ライナープレート 太字"), Font("ＭＳ ゴシック", 14, true)));
    items.push_back(Text({1440, 2800}, QStringLiteral("斜体の文字 Italic"), Font("ＭＳ Ｐ明朝", 12, false, true)));
    items.push_back(Text({1440, 3600}, QStringLiteral("太字の斜体 Bold"), Font("ＭＳ Ｐゴシック", 12, true, true)));
    items.push_back(Text({1440, 4400}, QStringLiteral("下線と取消線 under"),
                         Font("ＭＳ ゴシック", 11, false, false, true, true), 0, qRgb(0, 128, 128)));
    items.push_back(Text({2000, 11000}, QStringLiteral("縦に回した文字"), Font("ＭＳ 明朝", 12), 900));
    items.push_back(Text({4000, 9000}, QStringLiteral("斜めの文字 30°"),
                         Font("ＭＳ Ｐゴシック", 12, false, false, true), 300, qRgb(200, 0, 0)));
    items.push_back(Text({1440, 5200}, QStringLiteral("雪だるま☃と記号"), Font("ＭＳ Ｐ明朝", 12)));
    // An empty text draws nothing but must not upset the export.
    items.push_back(Text({1440, 6000}, QString(), Font("ＭＳ 明朝", 10)));

    QTemporaryDir dir;
    const QString own = dir.filePath(QStringLiteral("own.pdf"));
    // The export under test; RenderPdf's version of the same page below is the reference for both
    // wording and look.
    ASSERT_TRUE(ExportPdf(doc, own).ok);
    const QString painted = WriteFile(dir, QStringLiteral("painted.pdf"), RenderPdf(doc, QString()));

    EXPECT_EQ(Tool(QStringLiteral("qpdf"), {QStringLiteral("--check"), own}).code, 0);
    // In drawing order and without the breaks: where a reader breaks slanted text hangs on fractions of a point.
    const auto text = [](const QString& pdf) {
        return Tool(QStringLiteral("pdftotext"),
                    {QStringLiteral("-raw"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")})
            .out;
    };
    EXPECT_EQ(text(own).remove(QRegularExpression(QStringLiteral("\\s"))),
              text(painted).remove(QRegularExpression(QStringLiteral("\\s"))));
    EXPECT_TRUE(text(own).contains(QStringLiteral("雪だるま☃と記号"))) << text(own).toStdString();

    const QStringList rows = Tool(QStringLiteral("pdffonts"), {own}).out.split(u'\n', Qt::SkipEmptyParts).mid(2);
    // The page uses four font families, so at least four font rows are expected.
    ASSERT_GE(rows.size(), 4);
    for (const QString& row : rows) {
        EXPECT_TRUE(row.contains(QStringLiteral("CID TrueType"))) << row.toStdString();
        // The third yes is the table that maps glyphs back to Unicode, without which text could
        // not be searched or copied.
        EXPECT_TRUE(row.contains(QStringLiteral(" yes yes yes "))) << row.toStdString();
        // A subset font's name starts with a tag of six capital letters and a plus sign.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[A-Z]{6}\\+")).match(row).hasMatch()) << row.toStdString();
    }

    const QImage a = PageImage(own, 1, 150), b = PageImage(painted, 1, 150);
    // On an image of two million pixels this allows fewer than a thousand to differ.
    EXPECT_LT(DifferingShare(a, b), 0.0005);
}

TEST(ExportPdf, TextUnderAFillDrawnAfterItStaysHidden)
{
    platform::CanvasDocument doc;
    doc.pages.resize(2);
    // The order of the items is the point: this text comes before the red cover and must vanish
    // under it, while the next one lies below the cover and comes after it.
    doc.pages[0].items.push_back(Text({1440, 1440}, QStringLiteral("隠れる文字"), Font("ＭＳ ゴシック", 20)));
    platform::RectItem cover{QRectF(1300, 1300, 4000, 800), {}, {}};
    // Without a frame the whole rectangle is plain red, so one colour can be expected throughout.
    cover.pen.style = platform::PenStyle::None;
    cover.brush = {platform::BrushStyle::Solid, {}, qRgb(255, 0, 0)};
    doc.pages[0].items.push_back(cover);
    doc.pages[0].items.push_back(Text({1440, 3000}, QStringLiteral("見える文字"), Font("ＭＳ ゴシック", 20)));
    doc.pages[1].items.push_back(Text({1440, 1440}, QStringLiteral("次の頁"), Font("ＭＳ ゴシック", 20)));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cover.pdf"));
    ASSERT_TRUE(ExportPdf(doc, path).ok);
    const QImage page = PageImage(path, 1, 72);
    ASSERT_FALSE(page.isNull());
    // 72 dpi: 20 twips a pixel; a pixel's margin inside the cover.
    for (int y = 1300 / 20 + 1; y < 2100 / 20 - 1; ++y) {
        for (int x = 1300 / 20 + 1; x < 5300 / 20 - 1; ++x)
            ASSERT_EQ(page.pixel(x, y), qRgb(255, 0, 0)) << x << "," << y;
    }
    const QString text =
        Tool(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")})
            .out;
    // Text drawn after the cover, and text on the following page, must still be found by a reader.
    EXPECT_TRUE(text.contains(QStringLiteral("見える文字"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("次の頁"))) << text.toStdString();
}

TEST(ExportPdf, TextItsOwnLayerCannotWriteGoesThroughThePainterWithTheRest)
{
    platform::CanvasDocument doc;
    doc.pages.resize(1);
    doc.pages[0].items.push_back(Text({1440, 1440}, QStringLiteral("普通の文字"), Font("ＭＳ ゴシック", 12)));
    // A place no PDF number reaches: the text layer gives up and the painter writes the whole page.
    doc.pages[0].items.push_back(Text({1e300, 2000}, QStringLiteral("遠すぎる文字"), Font("ＭＳ ゴシック", 12)));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("far.pdf"));
    const ExportResult result = ExportPdf(doc, path);
    ASSERT_TRUE(result.ok) << result.message.toStdString();
    const QString text =
        Tool(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")})
            .out;
    // Giving up must not cost the page its ordinary text.
    EXPECT_TRUE(text.contains(QStringLiteral("普通の文字"))) << text.toStdString();
    EXPECT_EQ(Tool(QStringLiteral("qpdf"), {QStringLiteral("--check"), path}).code, 0);
}

TEST(TextsUnderLaterFills, OnlyAFillOrPictureAfterATextThatCoversItsBoxCounts)
{
    using platform::BrushStyle;
    const platform::TextItem text = Text({1000, 1000}, QStringLiteral("文字"), Font("ＭＳ 明朝", 10));
    const platform::TextItem other = Text({1000, 3000}, QStringLiteral("別の文字"), Font("ＭＳ 明朝", 10));
    // Six characters of 10 points, about 200 twips each, run some 1200 twips upwards from y =
    // 1000.
    const platform::TextItem turned = Text({1000, 1000}, QStringLiteral("文字文字文字"), Font("ＭＳ 明朝", 10), 900);
    auto rect = [](QRectF r, BrushStyle brush) { return platform::RectItem{r, {}, {brush, {}, qRgb(0, 0, 0)}}; };
    // The first square lies within the upright text's box, and such a partial overlap is enough.
    // The second ends at y = 700, above the upright text, so only the turned one reaches it.
    const QRectF over(1050, 1050, 100, 100), above(1050, 600, 100, 100);
    const struct {
        const char* what;
        std::vector<platform::DisplayItem> items;
        std::set<size_t> covered;  // indexes of the items
    } cases[] = {
        {"solid fill after", {text, rect(over, BrushStyle::Solid)}, {0}},
        {"hatched fill after", {text, rect(over, BrushStyle::Hatch)}, {0}},
        {"fill before", {rect(over, BrushStyle::Solid), text}, {}},
        {"frame without fill after", {text, rect(over, BrushStyle::Transparent)}, {}},
        {"fill after elsewhere", {text, rect(QRectF(5000, 5000, 100, 100), BrushStyle::Solid)}, {}},
        {"fill with no width", {text, rect(QRectF(1050, 1050, 0, 100), BrushStyle::Solid)}, {}},
        {"picture after", {text, platform::PictureItem{over, QImage()}}, {0}},
        {"line after", {text, platform::LineItem{QPointF(1000, 1100), QPointF(2000, 1100), {}}}, {}},
        {"only the text under it", {other, text, rect(over, BrushStyle::Solid)}, {1}},
        {"fill above an upright text", {text, rect(above, BrushStyle::Solid)}, {}},
        {"fill above a text turned upwards", {turned, rect(above, BrushStyle::Solid)}, {0}},
    };
    for (const auto& c : cases) {
        platform::CanvasPage page;
        page.items = c.items;
        // The result holds pointers into page.items, so the expected addresses have to be taken
        // from that copy and not from the table.
        std::set<const platform::TextItem*> expected;
        for (size_t i : c.covered)
            expected.insert(&std::get<platform::TextItem>(page.items[i]));
        EXPECT_EQ(TextsUnderLaterFills(page), expected) << c.what;
    }
}

}  // namespace
}  // namespace report
