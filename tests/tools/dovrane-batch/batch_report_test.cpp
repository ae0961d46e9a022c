/*
 * Runs the batch program's report and calc commands on example projects and looks up the numbers
 * of the calculation's JSON in the printed report, each at its printed format. The report of a
 * project is written once, as PDF, Word file and text dump, and kept for the tests that share it.
 * From the dump come the value lookups, the golden comparison and the layout checks; the PDF goes
 * through qpdf, pdffonts and pdfinfo for its validity, outline, fonts and page count. Other tests
 * recompute printed formulas from their printed inputs, ask for a line for a failed check, compare
 * old-unit values with SI values and try arguments that must be refused. A test has to check the
 * ok flag of a report before it reads the rest, because a failed run can leave the texts and the
 * JSON empty.
 */
#include "dovrane/data/program_values.h"
#include "platform/vb/format.h"
#include "platform/vb/numbers.h"
#include "support/batch_run.h"
#include "support/golden.h"
#include "support/old_unit_values.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace {

using suite_testing::BatchRun;
using suite_testing::ExampleCopy;

BatchRun Batch(const QStringList& args)
{
    return suite_testing::RunBuilt(QStringLiteral("dovrane-batch"), args);
}

// The text runs of a document dump.
QStringList DumpTexts(const QString& dumpPath)
{
    QFile f(dumpPath);
    // An unreadable dump gives an empty list, which the constructor of Printed turns into ok =
    // false, so the lookups are not run against nothing.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // This pattern accepts a run with whatever number follows a=, while the two layout readers
    // below take a=0 alone. A value printed with another a= is therefore found by the lookups but
    // takes no part in the overlap and box checks.
    static const QRegularExpression line(QString::fromUtf8(R"re(^T .* a=-?\d+ "(.*)"$)re"));
    QStringList texts;
    for (const QString& l : QString::fromUtf8(f.readAll()).split(u'\n')) {
        const auto m = line.match(l);
        if (m.hasMatch())
            texts << m.captured(1);
    }
    return texts;
}

// Number and level labels and the " GL" captions of the figures that print over one another: two labels
// of a page whose lines are closer than the smaller font's size and whose runs (half-width characters,
// half an em each) meet.
QStringList OverlappingLabels(const QString& dumpPath)
{
    QFile f(dumpPath);
    // The callers expect an empty list, so a dump that cannot be opened has to return an entry; an
    // empty list here would pass as a report without overlaps.
    if (!f.open(QIODevice::ReadOnly))
        return {QStringLiteral("no dump")};
    static const QRegularExpression text(
        QString::fromUtf8(R"re(^T (-?\d+) (-?\d+) ".*?" ([\d.]+) \[\w*\] \S+ a=0 "(.*)"$)re"));
    // A number needs a decimal point to count as a label, and GL alone needs its leading blank:
    // "3.50", "-1.25" and "GL-3.500" match, "12" and "GL" do not.
    static const QRegularExpression label(QStringLiteral("^((GL[+-])?-?\\d+\\.\\d+| GL)$"));
    struct Label {
        double x, y, points;
        QString text;
        // Positions in the dump are twips, 20 to the point, so half an em is points * 10: "12.50"
        // at 9 points is 5 × 9 × 10 = 450 wide.
        double Width() const { return static_cast<double>(text.size()) * points * 10; }
    };
    QStringList overlaps;
    std::vector<Label> page;
    int number = 0;
    auto check = [&] {
        for (std::size_t i = 0; i < page.size(); ++i) {
            for (std::size_t j = i + 1; j < page.size(); ++j) {
                const Label& a = page[i];
                const Label& b = page[j];
                // The line distance is measured against nine tenths of the smaller font's height
                // in twips. At 9 points that is 9 × 20 × 0.9 = 162: tops 160 apart count as the
                // same row, tops 165 apart do not.
                const bool rows = std::abs(a.y - b.y) < std::min(a.points, b.points) * 20 * 0.9;
                const bool runs = a.x < b.x + b.Width() && b.x < a.x + a.Width();
                // Two runs with the same text at the same height are let through, since one label
                // drawn twice over itself still reads correctly. The same text at slightly
                // different heights is reported.
                if (rows && runs && (a.y != b.y || a.text != b.text)) {
                    overlaps << QStringLiteral("page %1: %2 / %3").arg(number).arg(a.text, b.text);
                }
            }
        }
        page.clear();
    };
    for (const QString& l : QString::fromUtf8(f.readAll()).split(u'\n')) {
        if (l.startsWith(QStringLiteral("page "))) {
            // The collected page is checked before the number moves on, so an overlap is reported
            // under the page it belongs to. The check also empties the collection; without that,
            // labels of different pages would be compared with each other.
            check();
            number = l.mid(5).toInt();
            continue;
        }
        const auto m = text.match(l);
        if (m.hasMatch() && label.match(m.captured(4)).hasMatch()) {
            page.push_back(
                {m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(), m.captured(4)});
        }
    }
    // No further page line follows the last page, so it needs its own check here.
    check();
    return overlaps;
}

// A report dump read page by page: the text runs with their extent (twips, y down), the rectangles and the
// outline headings.
struct DumpText {
    double x, y, points;
    QString text;
    // Half-width characters take half an em, the others a whole one.
    double Right() const
    {
        double width = 0;
        for (const QChar ch : text) {
            // The range below U+2E80 and the half-width katakana from U+FF61 to U+FF9F count as
            // half an em. "Ｌ＝12.5" at 10 points has two wide characters of 200 twips and four
            // narrow ones of 100, so it ends 800 to the right of x.
            const char16_t u = ch.unicode();
            width += (u < 0x2E80 || (u >= 0xFF61 && u <= 0xFF9F)) ? points * 10 : points * 20;
        }
        return x + width;
    }
    // The height is the font size alone, without any line spacing, so a box that touches the
    // spacing between two lines does not count as touching text.
    double Bottom() const { return y + points * 20; }
};
struct DumpBox {
    double x, y, w, h;
};
struct DumpPage {
    int number = 0;
    std::vector<DumpText> texts;
    std::vector<DumpBox> boxes;
    std::vector<std::pair<double, QString>> headings;
    // The start value of -1 lies above any heading on the page, so a page without figure items
    // never counts as having a figure below its heading.
    double lowestFigureItem = -1;  // the bottom of the lowest line, rectangle or picture
};

// Sorts the dump's lines by their first characters into the page that was opened last. Lines of
// other kinds are passed over, and so are text runs whose a= is not 0. A file that cannot be
// opened gives no pages, and the layout checks then report nothing; the ok flag of Printed is what
// catches that case.
std::vector<DumpPage> ReadDump(const QString& dumpPath)
{
    QFile f(dumpPath);
    std::vector<DumpPage> pages;
    if (!f.open(QIODevice::ReadOnly))
        return pages;
    static const QRegularExpression text(
        QString::fromUtf8(R"re(^T (-?\d+) (-?\d+) ".*?" ([\d.]+) \[\w*\] \S+ a=0 "(.*)"$)re"));
    static const QRegularExpression rect(QStringLiteral("^R (-?\\d+) (-?\\d+) (\\d+) (\\d+) "));
    static const QRegularExpression line(QStringLiteral("^L (-?\\d+) (-?\\d+) (-?\\d+) (-?\\d+) "));
    static const QRegularExpression tag(QStringLiteral("^#tag (-?\\d+) \"(.*)\"$"));
    for (const QString& l : QString::fromUtf8(f.readAll()).split(u'\n')) {
        if (l.startsWith(QStringLiteral("page "))) {
            pages.push_back({});
            pages.back().number = l.mid(5).toInt();
            continue;
        }
        // Lines before the first page line belong to no page, and back() on an empty vector would
        // be undefined.
        if (pages.empty())
            continue;
        DumpPage& page = pages.back();
        if (const auto m = text.match(l); m.hasMatch()) {
            page.texts.push_back(
                {m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(), m.captured(4)});
        } else if (const auto r = rect.match(l); r.hasMatch()) {
            page.boxes.push_back({r.captured(1).toDouble(), r.captured(2).toDouble(), r.captured(3).toDouble(),
                                  r.captured(4).toDouble()});
            // A rectangle reaches down to its y plus its height, as y grows downwards: one at 3000
            // with height 450 ends at 3450. The maximum over the page is kept, whatever the order
            // in which the items are drawn.
            page.lowestFigureItem =
                std::max(page.lowestFigureItem, r.captured(2).toDouble() + r.captured(4).toDouble());
        } else if (const auto g = line.match(l); g.hasMatch()) {
            // A line may be drawn upwards or downwards, so both of its end points are compared.
            page.lowestFigureItem =
                std::max({page.lowestFigureItem, g.captured(2).toDouble(), g.captured(4).toDouble()});
        } else if (const auto t = tag.match(l); t.hasMatch()) {
            page.headings.push_back({t.captured(1).toDouble(), t.captured(2)});
        }
    }
    return pages;
}

// Rectangles whose top or bottom edge runs through the body of a text run: a box smaller than its text, or
// one that cuts the next line.
QStringList BoxesCuttingText(const std::vector<DumpPage>& pages)
{
    QStringList cuts;
    for (const DumpPage& page : pages) {
        for (const DumpBox& b : page.boxes) {
            for (const DumpText& t : page.texts) {
                if (t.text.trimmed().isEmpty())
                    continue;
                // Horizontal overlap is required first: a box beside the text may have its edge at
                // any height without cutting it. The width of the text is the estimate of Right(),
                // not a measured one.
                const bool across = t.x < b.x + b.w && b.x < t.Right();
                for (const double edge : {b.y, b.y + b.h}) {
                    // One twip at the top and at the bottom is left free, so an edge that just
                    // touches the text is no cut. For a run at y = 1000 with 10 points, which ends
                    // at 1200, edges from 1002 to 1198 are reported and 1001 or 1199 are not. A
                    // run cut by both edges of a box is listed twice.
                    if (across && edge > t.y + 1 && edge < t.Bottom() - 1) {
                        cuts << QStringLiteral("page %1: %2").arg(page.number).arg(t.text);
                    }
                }
            }
        }
    }
    return cuts;
}

// The text lines of a page: runs whose tops lie within a few points of each other, left to right.
QStringList PageLines(const DumpPage& page)
{
    // Works on a sorted copy, because the dump's order is the drawing order, which need not be the
    // reading order. The runs are first put in order from the top, then cut into lines, and each
    // line is ordered from left to right when it is closed.
    std::vector<DumpText> runs = page.texts;
    std::sort(runs.begin(), runs.end(),
              [](const DumpText& a, const DumpText& b) { return a.y < b.y || (a.y == b.y && a.x < b.x); });
    QStringList lines;
    std::vector<DumpText> current;
    auto flush = [&] {
        if (current.empty())
            return;
        std::sort(current.begin(), current.end(), [](const DumpText& a, const DumpText& b) { return a.x < b.x; });
        QString joined;
        for (const DumpText& t : current)
            joined += t.text;
        // The runs are joined without a separator. A label that is searched in these lines must
        // therefore be written as the runs meet, with just the blanks that the runs themselves
        // hold.
        lines << joined;
        current.clear();
    };
    for (const DumpText& t : runs) {
        // The distance is taken from the topmost run of the line, not from the previous one, so
        // small steps cannot chain several lines together. With tops at 1000, 1060 and 1120 the
        // third starts a new line, as 120 is over 80, although it is just 60 below the second.
        // front() is the topmost run because the sort by x happens in flush alone.
        if (!current.empty() && t.y - current.front().y > 80)
            flush();
        current.push_back(t);
    }
    flush();
    return lines;
}

// Headings that end their page: the outline's headings and the "(n) " sub-headings with nothing of their
// own below them but the page footer.
QStringList OrphanHeadings(const std::vector<DumpPage>& pages)
{
    static const QRegularExpression footer(QStringLiteral("^- \\d+ -$"));
    static const QRegularExpression subheading(QStringLiteral("^\\(\\d\\) "));
    QStringList orphans;
    for (const DumpPage& page : pages) {
        // A copy, since the sub-headings found among the texts are added to it. They have no entry
        // in the outline, so the heading lines of the dump alone would miss them.
        std::vector<std::pair<double, QString>> headings = page.headings;
        for (const DumpText& t : page.texts) {
            if (subheading.match(t.text).hasMatch())
                headings.push_back({t.y, t.text});
        }
        for (const auto& [y, title] : headings) {
            // A figure must end more than 300 twips (15 points) below the top of the heading to
            // count as its body, so a rule or box drawn around the heading itself is not taken for
            // one.
            bool body = page.lowestFigureItem > y + 300;
            for (const DumpText& t : page.texts) {
                // Text counts as body when it starts more than 150 twips (7.5 points) lower, which
                // leaves out the heading itself and runs on its own line. A following sub-heading
                // counts as body too, but it is in the list as well: when nothing comes after it,
                // the sub-heading is the one reported.
                body = body || (t.y > y + 150 && !footer.match(t.text.trimmed()).hasMatch());
            }
            if (!body)
                orphans << QStringLiteral("page %1: %2").arg(page.number).arg(title);
        }
    }
    return orphans;
}

// Searches inside each run, so a number is found although its caption or unit is printed in the
// same run. A text that the report splits over two runs is not found.
bool Contains(const QStringList& texts, const QString& text)
{
    for (const QString& t : texts) {
        if (t.contains(text))
            return true;
    }
    return false;
}

// Titles of the PDF outline, depth first, each with its depth (0 at the top).
void Flatten(const QJsonArray& items, QStringList& out, std::vector<int>& depths, int depth = 0)
{
    for (const QJsonValue& v : items) {
        out << v.toObject().value(QStringLiteral("title")).toString();
        depths.push_back(depth);
        // The children follow directly after their parent, which gives the order in which the
        // headings stand in the report. A title without kids yields an empty array and ends the
        // recursion. The titles and the depths are appended in pairs, so one index serves both
        // lists.
        Flatten(v.toObject().value(QStringLiteral("kids")).toArray(), out, depths, depth + 1);
    }
}

// A key that is absent or holds no number reads as 0. The tests use this to tell whether an
// optional record such as heaving, boiling or soil cement is there, so after renaming a JSON field
// its name must be changed here too, or its lookups compare with 0 or are skipped.
double Field(const QJsonObject& o, const char* name)
{
    return o.value(QLatin1String(name)).toDouble();
}

// A project's report written to PDF, Word and a dump, and the JSON of its calculation: the printed numbers
// are looked up in the dump at their printed format. The dump is also the project's golden, so that any
// change of any page shows.
struct Printed {
    std::string name;
    // Must stay declared before the two paths below, whose initialisers call it. The folder and
    // its files are removed together with this object, so the PDF and the Word file can be read
    // only as long as the object lives.
    QTemporaryDir dir;
    QString pdf = dir.filePath(QStringLiteral("r.pdf"));
    QString docx = dir.filePath(QStringLiteral("r.docx"));
    QJsonObject results;
    QStringList texts;
    QStringList overlappingLabels;
    std::vector<DumpPage> pages;
    bool ok = false;

    explicit Printed(const QString& file) : name(file.toStdString())
    {
        const QString dump = dir.filePath(QStringLiteral("r.txt"));
        // The report and the JSON come from two separate runs on the same file. The lookups thus
        // also show that both commands arrive at the same numbers.
        const BatchRun run = Batch({QStringLiteral("report"), file, QStringLiteral("--pdf"), pdf,
                                    QStringLiteral("--docx"), docx, QStringLiteral("--dump"), dump});
        // A constructor cannot use the ASSERT macros, which return from the function, so failures
        // are recorded and the work goes on; the tests stop at ok instead. As a report is shared,
        // these failures appear under the test that asks for the file first.
        EXPECT_EQ(run.exitCode, 0) << name << " " << run.err.toStdString();
        const BatchRun calc = Batch({QStringLiteral("calc"), file});
        EXPECT_EQ(calc.exitCode, 0) << calc.err.toStdString();
        results = QJsonDocument::fromJson(calc.out).object();
        texts = DumpTexts(dump);
        overlappingLabels = OverlappingLabels(dump);
        pages = ReadDump(dump);
        QFile made(dump);
        EXPECT_TRUE(made.open(QIODevice::ReadOnly)) << name;
        // The golden is named after the project file without its extension: braced_smw.qd2 is
        // compared with tools/dovrane-batch/braced_smw.txt. Two projects with the same base name
        // would share one golden.
        suite_testing::ExpectGolden(
            QStringLiteral("tools/dovrane-batch/%1.txt").arg(QFileInfo(file).completeBaseName()), made.readAll());
        // A difference from the golden does not clear ok, so that the value and layout tests still
        // run and show what has changed.
        ok = run.exitCode == 0 && calc.exitCode == 0 && !texts.isEmpty();
    }
    void Expect(double value, const char* pattern, const char* what) const
    {
        // Patterns are passed as the report uses them, some with leading or trailing blanks that
        // fill a column. These are trimmed after formatting, and the rest, a unit included where
        // the pattern has one, must stand together in one run.
        const QString text = platform::Format(value, QString::fromUtf8(pattern)).trimmed();
        EXPECT_TRUE(Contains(texts, text)) << name << " " << what << " " << text.toStdString();
    }
    QStringList Outline(std::vector<int>* depths = nullptr) const
    {
        const BatchRun json = suite_testing::RunProgram(
            QStringLiteral("qpdf"), {QStringLiteral("--json"), QStringLiteral("--json-key=outlines"), pdf});
        QStringList outline;
        std::vector<int> levels;
        Flatten(QJsonDocument::fromJson(json.out).object().value(QStringLiteral("outlines")).toArray(), outline,
                levels);
        // The depths are handed out only on request; they have one entry for each title, in the
        // same order.
        if (depths)
            *depths = levels;
        return outline;
    }
    // Every font of the PDF embedded; the word-processor copy holds one picture per page.
    void ExpectEmbeddedFontsAndOnePicturePerPage() const
    {
        const BatchRun fonts = suite_testing::RunProgram(QStringLiteral("pdffonts"), {pdf});
        // The first two rows printed by pdffonts are the column heads and their underline. In the
        // rows after them the columns for embedded and subset stand side by side, which gives the
        // "yes yes" that is looked for.
        for (const QString& row : QString::fromUtf8(fonts.out).split(u'\n', Qt::SkipEmptyParts).mid(2)) {
            EXPECT_TRUE(row.contains(QStringLiteral(" yes yes "))) << name << " not embedded: " << row.toStdString();
        }
        // python3 is one of the suite's own dependencies; unzip is not.
        const BatchRun list = suite_testing::RunProgram(
            QStringLiteral("/usr/bin/python3"),
            {QStringLiteral("-c"),
             QStringLiteral("import sys, zipfile; print('\\n'.join(zipfile.ZipFile(sys.argv[1]).namelist()))"), docx});
        // This local hides the member of the same name, which holds the pages read from the dump.
        // The page count is taken from the PDF, so that the Word file is compared with the
        // finished document.
        const BatchRun pages = suite_testing::RunProgram(QStringLiteral("pdfinfo"), {pdf});
        const auto pageCount =
            QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(QString::fromUtf8(pages.out));
        // Leaves this method alone, not the test that called it.
        ASSERT_TRUE(pageCount.hasMatch()) << name;
        // A Word file is a zip archive whose pictures lie under word/media/, so the number of such
        // names is the number of pictures. A picture shared by two pages would be stored once and
        // make the count too small.
        const qsizetype pictures =
            QString::fromUtf8(list.out).split(u'\n').filter(QStringLiteral("word/media/")).size();
        EXPECT_EQ(pictures, pageCount.captured(1).toInt()) << name;
    }
    // The PDF outline nests as the headings do: the title alone at the top, every chapter under it, every
    // section under its own chapter.
    void ExpectOutlineNesting() const
    {
        // Chapter numbers are full-width digits followed by a point, and section titles carry the
        // same full-width digits before a hyphen and an ordinary digit. The chapter number can
        // therefore be compared as text: "３. …" leaves "３", and "３-1 …" captures "３".
        static const QRegularExpression chapter(QStringLiteral("^[０-９]+\\. "));
        static const QRegularExpression section(QStringLiteral("^([０-９]+)-\\d"));
        std::vector<int> depths;
        const QStringList outline = Outline(&depths);
        ASSERT_FALSE(outline.isEmpty()) << name;
        EXPECT_EQ(depths.front(), 0) << name;
        QString current;
        // The first title is the report's own and stands at depth 0, so the chapters begin at
        // index 1.
        for (qsizetype i = 1; i < outline.size(); ++i) {
            const QString& title = outline[i];
            const auto s = section.match(title);
            if (chapter.match(title).hasMatch()) {
                EXPECT_EQ(depths[static_cast<std::size_t>(i)], 1) << name << " " << title.toStdString();
                current = title.left(title.indexOf(u'.'));
            } else {
                // A title that is no chapter must be a section. One that comes before the first
                // chapter fails as well, because the current chapter is still empty then.
                EXPECT_TRUE(s.hasMatch()) << name << " " << title.toStdString();
                EXPECT_EQ(depths[static_cast<std::size_t>(i)], 2) << name << " " << title.toStdString();
                EXPECT_EQ(s.captured(1), current) << name << " " << title.toStdString();
            }
        }
    }
};

// Each file's report is written once for all the tests that read it: writing one takes seconds.
const Printed& PrintedOnce(const QString& file)
{
    static std::map<QString, std::unique_ptr<Printed>> printed;
    // Keyed by the file name without its folder, so copies of one example in different folders
    // share a report; different projects must therefore have different file names. The map owns
    // the objects through pointers, and the reference that is returned stays valid until the
    // program ends. A report that failed is kept too and is not tried again.
    std::unique_ptr<Printed>& p = printed[QFileInfo(file).fileName()];
    if (!p)
        p = std::make_unique<Printed>(file);
    return *p;
}

// Takes the values from the JSON and asks for each at the format of its place in the report. A
// value is searched in the whole report, not at a position; where a page puts it is left to the
// golden. A failed ASSERT ends the test for the examples that follow, an EXPECT does not.
TEST(DovraneBatchReport, BracedExamplesPrintTheirRecordsAsTheCalculationLeftThem)
{
    for (const char* name :
         {"braced_sheet_pile.qd2", "braced_soldier_pile.qd2", "braced_smw.qd2", "braced_stability.qd2"}) {
        const Printed& printed = PrintedOnce(ExampleCopy(QString::fromLatin1(name)));
        ASSERT_TRUE(printed.ok) << name;
        const QJsonObject& results = printed.results;
        const QStringList& texts = printed.texts;
        const QString& pdf = printed.pdf;
        auto expect = [&](double value, const char* pattern, const char* what) {
            printed.Expect(value, pattern, what);
        };

        expect(Field(results.value(QStringLiteral("StructureConditions")).toObject(), "Depth"), "###0.000", "H");
        for (const QJsonValue& v : results.value(QStringLiteral("SoilLayer")).toArray()) {
            const QJsonObject l = v.toObject();
            expect(Field(l, "Thickness"), "0.000", "Thickness");
            expect(Field(l, "BottomDepth"), "0.000", "BottomDepth");
            expect(Field(l, "SGamma"), "##0.0", "SGamma");
            expect(Field(l, "SfrictAng"), "0.0", "SfrictAng");
        }
        const QJsonArray stages = results.value(QStringLiteral("StageResult")).toArray();
        ASSERT_FALSE(stages.isEmpty());
        for (const QJsonValue& v : stages) {
            const QJsonObject s = v.toObject();
            expect(Field(s, "RequiredEmbedment"), "0.000", "RequiredEmbedment");
            // The sum is formed from the unrounded values and formatted once. Adding the two
            // printed figures could differ in the last digit.
            expect(Field(s, "StageExcavationDepth") + Field(s, "RequiredEmbedment"), "0.000", "stage wall length");
        }
        const QJsonArray moments = results.value(QStringLiteral("PressureResultants")).toArray();
        for (qsizetype j = 0; j < stages.size(); ++j) {
            const QJsonObject s = stages[j].toObject();
            // Both depths count from the top of the wall, while the report prints the part below
            // the excavation: a balance depth of 9.2 with an excavation of 7.5 is looked up as
            // 1.700.
            expect(Field(s, "BalanceDepth") - Field(s, "StageExcavationDepth"), "###0.000", "Z");
            expect(Field(s, "ComputedSupportDepth"), "###0.000", "hk");
            // The resultants are paired with the stages by index, so both arrays must keep the
            // same order.
            expect(Field(moments[j].toObject(), "PassiveMoment"), " 0.0", "Ma = Mp");
        }
        const QJsonArray forces = results.value(QStringLiteral("SectionForces")).toArray();
        // Looks at the last two records, or at the one there is: with a single record size() - 2
        // is -1 and is raised to 0. The index is signed, so the subtraction does not wrap.
        for (qsizetype j = std::max<qsizetype>(forces.size() - 2, 0); j < forces.size(); ++j) {
            const QJsonObject f = forces[j].toObject();
            expect(Field(f, "MaxMoment"), "###0.0", "stage maximum moment");
            // One shear value is looked up for a stage, the larger of the two in the record.
            expect(std::max(Field(f, "Resultant"), Field(f, "MaxShear")), "###0.0", "stage maximum shear");
        }
        const QJsonArray checks = results.value(QStringLiteral("StressCheckResult")).toArray();
        ASSERT_FALSE(checks.isEmpty());
        // One printed σ among the records is enough, because the array can hold more checks than
        // the report shows.
        bool stressPrinted = false;
        for (const QJsonValue& v : checks) {
            const QJsonObject k = v.toObject();
            stressPrinted = stressPrinted ||
                            Contains(texts, platform::Format(Field(k, "Sigma"), QStringLiteral(" 0.00")).trimmed());
        }
        EXPECT_TRUE(stressPrinted) << name << " bending stress";
        const QJsonObject d = results.value(QStringLiteral("DisplacementResult")).toObject();
        expect(Field(d, "Delta1"), " #0.000", "δ1");
        // The record holds twice δ2, so it is halved before the lookup. The next values are scaled
        // as well: an L of 350 is printed as 3.500 and a q of 125 as 12.50.
        expect(Field(d, "TwoDelta2") / 2, " #0.000", "δ2");
        expect(Field(d, "Kh"), "######0", "Kh");
        expect(Field(d, "L") / 100, "##0.000", "span");
        expect(Field(d, "q") / 10, " 0.00", "q");
        for (const QJsonValue& v : results.value(QStringLiteral("LaggingRowPrinted")).toArray()) {
            const QJsonObject l = v.toObject();
            expect(Field(l, "Loc"), "###0.000 ", "lagging depth");
            expect(Field(l, "W"), "####0.0", "lagging pressure");
            expect(Field(l, "T"), "####0.0  ", "lagging thickness");
        }
        const QJsonArray levels = results.value(QStringLiteral("ReactionPass"))
                                      .toObject()
                                      .value(QStringLiteral("StageSupportMembers"))
                                      .toArray();
        ASSERT_FALSE(levels.isEmpty()) << name;
        // The levels store the depth at which their share ends, and the report prints the length
        // of the share. Starting from 0, ends at 2.5 and 4.75 give 2.500 and 2.250. This needs the
        // levels in order from the top, and the previous end may be replaced only after the
        // lookup.
        double shareTop = 0;
        for (const QJsonValue& v : levels) {
            const QJsonObject m = v.toObject();
            expect(Field(m, "Reaction"), "##0.00", "strut reaction");
            expect(Field(m, "ShareEndDepth") - shareTop, "0.000", "share length");
            shareTop = Field(m, "ShareEndDepth");
        }
        // The support chapters print each level's member with the values its search left.
        auto expectMember = [&](const QJsonObject& k, const char* what) {
            const QJsonArray names = k.value(QStringLiteral("Designations")).toArray();
            EXPECT_TRUE(Contains(texts, names.at(1).toString())) << name << " " << what << " designation";
            const QJsonObject a = k.value(QStringLiteral("Allowables")).toObject();
            expect(Field(a, "SigmaC"), "####0.00", "σc");
            expect(Field(a, "SigmaCaz"), "####0.00", "σcaz");
            expect(Field(a, "LambdaZ"), " #0.0", "λz");
            expect(Field(k, "OutOfPlane"), " 0.00", "out-of-plane check");
        };
        for (const QJsonValue& v : levels) {
            const QJsonObject m = v.toObject();
            for (const QJsonValue& wale : m.value(QStringLiteral("Wales")).toArray()) {
                const QJsonObject k = wale.toObject();
                // A wale case without axial force checks its bending alone, against σba.
                if (Field(k, "OutOfPlane") > 0) {
                    expectMember(k, "wale");
                } else {
                    const QJsonObject a = k.value(QStringLiteral("Allowables")).toObject();
                    EXPECT_TRUE(Contains(texts, k.value(QStringLiteral("Designations")).toArray().at(1).toString()))
                        << name << " wale designation";
                    expect(Field(a, "SigmaBa"), "##0.00", "σba");
                    expect(Field(a, "SigmaBcy"), "###0.00", "σb");
                }
                expect(Field(k, "W"), "0.00", "wale load");
                expect(Field(k, "M"), "#####0.0", "wale moment");
                expect(Field(k, "N"), "#####0.0", "wale axial force");
                expect(Field(k, "Tau"), " 0.00", "wale shear stress");
                if (k.value(QStringLiteral("BearingChecked")).toBool()) {
                    expect(Field(k, "BearingForce"), "###0.0", "bearing force");
                    expect(Field(k, "BearingStress"), " 0.00", "bearing stress");
                }
            }
            for (const QJsonValue& strut : m.value(QStringLiteral("Struts")).toArray()) {
                const QJsonObject k = strut.toObject();
                expectMember(k, "strut");
                expect(Field(k, "W"), "####0.00", "strut load");
                expect(Field(k, "M"), "###0.0", "strut moment");
                expect(Field(k, "N"), "###0.0", "strut axial force");
                expect(Field(k, "InPlane"), " 0.00", "strut in-plane check");
            }
            // A level without corner braces has no such key, and looking up its zeros would ask
            // for values that are not printed.
            if (m.contains(QStringLiteral("Corner"))) {
                const QJsonObject k = m.value(QStringLiteral("Corner")).toObject();
                expectMember(k, "corner brace");
                expect(Field(k, "N"), "####0.0", "corner brace axial force");
            }
        }
        const QJsonObject heaving = results.value(QStringLiteral("HeavingResult")).toObject();
        // A project without this check has no radius, or 0, and the block is skipped. The patterns
        // below include the unit, so that short figures like these are not mistaken for others in
        // the report.
        if (Field(heaving, "Radius") > 0.0001) {
            expect(Field(heaving, "DrivingMoment"), "0.0 kN･m", "heaving driving moment");
            expect(Field(heaving, "ResistingMoment"), " 0.0 kN･m", "heaving resisting moment");
            expect(Field(heaving, "Weight"), " 0.0 kN", "heaving weight");
            expect(Field(heaving, "Radius"), "###0.000 m", "heaving radius");
        }
        const QJsonObject boiling = results.value(QStringLiteral("BoilingResult")).toObject();
        if (Field(boiling, "GammaSub") > 0)
            expect(Field(boiling, "GammaSub"), "###0.00", "boiling γ'");
        if (Field(boiling, "U") > 0) {
            expect(Field(boiling, "U"), "##0.00", "boiling u");
            expect(Field(boiling, "W"), "0.00", "boiling W");
            expect(Field(boiling, "FsTip"), " 0.000", "boiling Fs");
        }
        const QJsonObject cement = results.value(QStringLiteral("SoilCementResult")).toObject();
        if (Field(cement, "Omega") > 0) {
            // The forces and the two lengths are stored a thousand times larger than printed:
            // 12500 is looked up as 12.50 kN. The diameters de1 and de2 are printed in mm as
            // stored.
            expect(Field(cement, "Q1") / 1000, "###0.00 kN", "soil cement Q1");
            expect(Field(cement, "Q2") / 1000, "###0.00 kN", "soil cement Q2");
            expect(Field(cement, "N") / 1000, "###0.00 kN", "soil cement N");
            expect(Field(cement, "Omega"), "##0.00", "soil cement ω");
            expect(Field(cement, "L2") / 1000, "##0.000 m", "soil cement ℓ2");
            expect(Field(cement, "L3") / 1000, "##0.000 m", "soil cement ℓ3");
            expect(Field(cement, "De1"), "###0.0 mm", "soil cement de1");
            expect(Field(cement, "De2"), "###0.0 mm", "soil cement de2");
            expect(Field(cement, "Tau1"), "##0.00", "soil cement τ1");
            expect(Field(cement, "Sigma"), "##0.00", "soil cement σ");
            expect(Field(results.value(QStringLiteral("EmbedmentResult")).toObject(), "InsertableCoreLength"), " 0.0",
                   "insertable core length");
        }
        const double length = Field(results.value(QStringLiteral("EmbedmentResult")).toObject(), "WallLength");
        EXPECT_TRUE(Contains(texts, QStringLiteral("Ｌ＝") + platform::Format(length, QStringLiteral("#0.000")) + u'm'))
            << name;

        // A valid PDF whose outline is the report's headings in their order, its fonts embedded.
        EXPECT_EQ(suite_testing::RunProgram(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf}).exitCode, 0)
            << name;
        const QStringList outline = printed.Outline();
        // Must be an ASSERT, as the entry at index 1 is read next. Index 0 is the report's title.
        ASSERT_GE(outline.size(), 3) << name;
        EXPECT_EQ(outline[1], QStringLiteral("１. 設計条件")) << name;
        EXPECT_TRUE(outline.contains(QStringLiteral("３-1 モーメントによる釣合い深さ"))) << name;
        EXPECT_TRUE(outline.contains(QStringLiteral("６. 反力の計算"))) << name;
        // The difference of one means that no section stands between the two chapters. The line
        // above has already made sure that chapter 6 is found, since a missing title has the index
        // -1.
        EXPECT_EQ(outline.indexOf(QStringLiteral("７. 腹起しの算定")),
                  outline.indexOf(QStringLiteral("６. 反力の計算")) + 1)
            << name;
        EXPECT_EQ(outline.indexOf(QStringLiteral("８. 切梁の算定")),
                  outline.indexOf(QStringLiteral("７. 腹起しの算定")) + 1)
            << name;
        EXPECT_TRUE(outline.last().endsWith(QStringLiteral(". 鋼材リスト"))) << name;
        EXPECT_TRUE(outline.contains(QStringLiteral("５-1 掘削完了時"))) << name;
        EXPECT_TRUE(outline.contains(QStringLiteral("４-1 掘削時の断面力"))) << name;
        EXPECT_EQ(outline.filter(QRegularExpression(QStringLiteral("^４-2 .*の応力度の照査$"))).size(), 1) << name;
        EXPECT_LT(outline.indexOf(QStringLiteral("１. 設計条件")),
                  outline.indexOf(QStringLiteral("３-1 モーメントによる釣合い深さ")));
        EXPECT_EQ(outline.filter(QRegularExpression(QStringLiteral("^３-\\d.*の決定$"))).size(), 1) << name;
        printed.ExpectOutlineNesting();
        EXPECT_TRUE(printed.overlappingLabels.isEmpty())
            << name << " " << printed.overlappingLabels.join(u'|').toStdString();
        printed.ExpectEmbeddedFontsAndOnePicturePerPage();
    }
}

// The self-supporting example (a sheet pile under the characteristic-value rule) and a soldier-pile wall
// balanced below the excavation: every chapter of the method in order, every value found in the JSON.
TEST(DovraneBatchReport, SelfSupportingReportsPrintTheirRecordsAsTheCalculationLeftThem)
{
    const QString files[] = {ExampleCopy(QStringLiteral("self_supporting.qd2")),
                             QStringLiteral(SUITE_TEST_DATA_DIR "/dovrane-batch/self_supporting_balance.qd2")};
    for (const QString& file : files) {
        const Printed& printed = PrintedOnce(file);
        ASSERT_TRUE(printed.ok) << printed.name;
        const std::string& name = printed.name;
        const QJsonObject& results = printed.results;
        auto expect = [&](double value, const char* pattern, const char* what) {
            printed.Expect(value, pattern, what);
        };
        const int standard = results.value(QStringLiteral("DesignStandard")).toInt();
        const int wallKind = results.value(QStringLiteral("WallKind")).toInt();
        // Decides which of two sets of values the report holds. With these standards the length
        // comes from β and has no balance of moments; with the others it comes from the balance
        // and an additional embedment.
        const bool beta = standard == 1 || standard == 2 || standard == 6;
        const QJsonObject s = results.value(QStringLiteral("StageResult")).toArray().at(0).toObject();
        const double h = Field(s, "StageExcavationDepth");
        const double zo = Field(s, "BalanceDepth");
        const QJsonObject e = results.value(QStringLiteral("EmbedmentResult")).toObject();
        expect(Field(e, "WallLength"), "###0.000", "wall length");
        expect(Field(s, "RequiredEmbedment"), "###0.000", "adopted embedment");
        const QJsonObject d = results.value(QStringLiteral("DisplacementResult")).toObject();
        const QJsonArray sums = results.value(QStringLiteral("PressureResultants")).toArray();
        const QJsonObject first = sums.at(0).toObject();
        const double p = platform::Round(Field(first, "PassiveForce"), 2);
        // Each part is rounded to two digits before the sum, as the printed total is built from
        // rounded parts. With 10.024, 5.014 and 2.014 the rounded parts give 17.04 and print 17.0,
        // while the plain sum 17.052 would print 17.1.
        const double a = platform::Round(Field(first, "ActiveForce"), 2) +
                         platform::Round(Field(first, "WaterForce"), 2) +
                         platform::Round(Field(first, "SurchargeForce"), 2);
        if (beta) {
            // 3-2: L = H + ℓ, ℓ = π/β or 2.5/β, and the derivation of β.
            expect(zo, "#0.000", "L");
            // The JSON has metres and this figure is in centimetres: L = 6.5 with an excavation of
            // 3.0 is looked up as 350.0.
            expect((zo - h) * 100, "###0.0", "ℓ in cm");
            expect(Field(d, "Beta"), "##0.00000", "β");
            expect(Field(d, "Kh"), "########0", "Kh");
            expect(Field(d, "B"), "######0.0", "B");
            expect(Field(d, "I"), "#####0.0", "I");
        } else {
            // 3-1: the balance of moments; 3-2: the additional embedment.
            const double z = Field(s, "ComputedSupportDepth");
            // Here the moment is not printed as stored, as it is for the braced walls, but shifted
            // to the balance depth: a force of 100, a depth of 6.5 and a stored moment of 550 give
            // 650 - 550 = 100.0.
            expect(Field(first, "PassiveForce") * zo - Field(first, "PassiveMoment"), " 0.0", "Ma = Mp");
            expect(zo - h, " 0.000", "Zo");
            expect(p, " 0.0", "ΣPp");
            expect(a, "0.0", "ΣPa");
            expect(p - a, " 0.0", "R");
            expect(platform::Round(Field(sums.at(1).toObject(), "PassiveForce"), 2), " 0.0", "ΔPp");
            // With an excavation of 3.0, a balance depth of 5.0 and a computed depth of 6.0 the
            // report must show 1.000 for the addition, 3.000 for the embedment and 3.600 for 1.2
            // times it.
            expect(z - zo, "###0.000", "Δℓ");
            expect(z - h, "##0.000", "Z");
            expect((z - h) * 1.2, "##0.000", "1.2 Z");
        }
        // The pressure figure of 3-1: every active value of the rows down to its bottom, per pile.
        const QJsonObject widths = results.value(QStringLiteral("CandidateWidths")).toObject();
        const double limit = beta ? h : zo;
        for (const QJsonValue& v : results.value(QStringLiteral("StagePressure"))
                                       .toArray()
                                       .at(0)
                                       .toObject()
                                       .value(QStringLiteral("PressureTable"))
                                       .toArray()) {
            const QJsonObject row = v.toObject();
            // The rows run downwards, so the first one that ends below the limit ends the search.
            // The small margin keeps a row whose bottom lies on the limit itself and differs just
            // by its binary rounding.
            if (Field(row, "BottomDepth") > limit + 0.0001)
                break;
            if (Field(row, "Thickness") < 0.0001)
                continue;
            // The stored pressures are per metre of width, the figure shows them per pile, so they
            // are multiplied by the width that acts. It changes at the excavation: a row that ends
            // on it still takes the upper width. Under the β rule the limit is the excavation
            // itself, and the lower width is not reached.
            const double width = Field(row, "BottomDepth") > h + 0.0001 ? Field(widths, "LowerActiveWidth")
                                                                        : Field(widths, "UpperWidth");
            for (const char* field : {"ActiveTop", "ActiveBottom"}) {
                // A pressure of 0 has no figure of its own in the drawing, so it is not looked up.
                if (Field(row, field) > 0.0001)
                    expect(Field(row, field) * width, "###0.00", field);
            }
        }
        // Chapter 4: the section forces and the stresses; chapter 5: the displacement.
        const QJsonObject f = results.value(QStringLiteral("SectionForces")).toArray().at(0).toObject();
        expect(Field(f, "MaxMoment"), "###0.0", "Mmax");
        if (beta) {
            expect(Field(f, "Resultant"), "###0.00", "P");
            expect(Field(f, "ResultantHeight"), "###0.000", "h");
            expect(Field(d, "BetaE"), "#0.00000", "β of the effective second moment");
        } else {
            expect(Field(f, "MaxShear"), "###0.0", "Smax");
            expect(Field(f, "MaxMomentDepth"), "0.000", "depth of Mmax");
            for (const QJsonValue& v : results.value(QStringLiteral("StagePressure"))
                                           .toArray()
                                           .at(0)
                                           .toObject()
                                           .value(QStringLiteral("DiagramPoint"))
                                           .toArray()) {
                const QJsonObject pt = v.toObject();
                // Kinds is a set of bits and a point can carry several at once, so the bit is
                // masked out and not compared as a whole.
                if (pt.value(QStringLiteral("Kinds")).toInt() & 1024)
                    expect(Field(pt, "Moment"), "####0.00", "moment at Mmax");
            }
        }
        const QJsonObject k = results.value(QStringLiteral("StressCheckResult")).toArray().at(0).toObject();
        expect(Field(k, "Sigma"), " 0.00", "σ");
        // The β rule's report has no τ for the wall.
        if (!beta)
            expect(Field(k, "Tau"), " 0.00", "τ");
        const QJsonObject self = d.value(QStringLiteral("SelfStanding")).toObject();
        expect(Field(self, "Delta"), " 0.00", "δ");
        expect(Field(self, "Allowable"), " 0.00", "δa");
        expect(Field(self, "Delta1"), "##0.00", "δ1");
        expect(Field(self, "Delta2"), "##0.00", "δ2");
        expect(Field(self, "Delta3"), "##0.00", "δ3");
        expect(Field(self, "Load"), "####0.00", "Pa");
        expect(Field(self, "Height"), "####0.000", "h");
        if (standard == 2)
            expect(Field(self, "TriangleLoad") / 1000, "####0.00", "P2'");
        expect(Field(d, "BetaE"), "##0.00000", "β of the displacement");

        // The outline: the method's chapters in the driver's order.
        EXPECT_EQ(suite_testing::RunProgram(QStringLiteral("qpdf"), {QStringLiteral("--check"), printed.pdf}).exitCode,
                  0)
            << name;
        const QStringList outline = printed.Outline();
        // The same kind decides the word used in the titles and, further down, whether the lagging
        // has a chapter, which moves the steel list from chapter 6 to chapter 7.
        const QString wall = wallKind == 2 ? QStringLiteral("土留杭") : QStringLiteral("土留壁");
        QStringList expected{QStringLiteral("１. 設計条件"),
                             QStringLiteral("２. 計画断面図"),
                             QStringLiteral("３. 側圧と") + wall + QStringLiteral("の根入長さの算定"),
                             beta ? QStringLiteral("３-1 側  圧") : QStringLiteral("３-1 モーメントによる釣合い深さ"),
                             beta ? QStringLiteral("３-2 矢板長") : QStringLiteral("３-2 付加根入長"),
                             QStringLiteral("４. ") + wall + QStringLiteral("の断面の算定"),
                             QStringLiteral("４-1 壁体の断面力"),
                             QStringLiteral("４-2 ") + wall + QStringLiteral("の応力度の照査"),
                             QStringLiteral("５. 変位量の計算")};
        if (wallKind == 2)
            expected << QStringLiteral("６. 横矢板の算定") << QStringLiteral("７. 鋼材リスト");
        else
            expected << QStringLiteral("６. 鋼材リスト");
        // The whole list after the title is compared, so a heading too many, one missing or two
        // exchanged fail alike.
        EXPECT_EQ(outline.mid(1), expected) << name;
        printed.ExpectOutlineNesting();
        printed.ExpectEmbeddedFontsAndOnePicturePerPage();
        EXPECT_TRUE(printed.overlappingLabels.isEmpty())
            << name << " " << printed.overlappingLabels.join(u'|').toStdString();
    }
}

// A number as printed: its value and half a unit of its last digit.
struct PrintedNumber {
    double value = 0;
    // Half a unit of the last printed digit is the most that rounding can have taken away, so the
    // true value lies between value - half and value + half.
    double half = 0;
    bool found = false;
};

// The first number after `label` on the first line that holds it (from line `from` on).
PrintedNumber NumberAfter(const QStringList& lines, const QString& label, qsizetype from = 0)
{
    static const QRegularExpression number(QStringLiteral("-?\\d+(?:\\.(\\d+))?"));
    for (qsizetype i = from; i < lines.size(); ++i) {
        const qsizetype at = lines[i].indexOf(label);
        if (at < 0)
            continue;
        const auto m = number.match(lines[i], at + label.size());
        // A line that holds the label with no number after it does not end the search; a later
        // line may have both. The number need not follow the label directly, since units or
        // symbols may stand between them.
        if (!m.hasMatch())
            continue;
        // The digits after the point give the interval: "12.50" has two and gives 0.005, "1000"
        // has none and gives 0.5.
        return {m.captured(0).toDouble(), 0.5 * std::pow(10.0, -static_cast<double>(m.captured(1).size())), true};
    }
    return {};
}

// Whether a formula of printed numbers can give its printed result: the formula's range over its inputs'
// rounding intervals meets the result's rounding interval.
::testing::AssertionResult Reproduces(const std::vector<PrintedNumber>& inputs,
                                      const std::function<double(const std::vector<double>&)>& formula,
                                      const PrintedNumber& result)
{
    for (const PrintedNumber& n : inputs) {
        // A label that is not found fails the check. Counted as 0, it would hide that a caption in
        // the report has changed.
        if (!n.found)
            return ::testing::AssertionFailure() << "an input is not printed";
    }
    if (!result.found)
        return ::testing::AssertionFailure() << "the result is not printed";
    double low = 1e300;
    double high = -1e300;
    // Tries every combination of lower and upper ends, 2 to the power of the number of inputs; bit
    // k of the counter chooses the end of input k. That gives the full range as long as the
    // formula rises or falls steadily in each input over its interval, which a new formula must do
    // too. A divisor's interval must not contain 0.
    const std::size_t corners = std::size_t{1} << inputs.size();
    for (std::size_t corner = 0; corner < corners; ++corner) {
        std::vector<double> x;
        for (std::size_t k = 0; k < inputs.size(); ++k) {
            x.push_back(inputs[k].value + ((corner >> k) & 1 ? inputs[k].half : -inputs[k].half));
        }
        const double v = formula(x);
        low = std::min(low, v);
        high = std::max(high, v);
    }
    // The two intervals must at least touch, with a little room for binary rounding. For 45.2 /
    // 30.1 the inputs allow 1.4975 to 1.5058: a printed 1.502 is accepted, and 1.52, which stands
    // for 1.515 at the least, is not.
    if (high < result.value - result.half - 1e-9 || low > result.value + result.half + 1e-9) {
        return ::testing::AssertionFailure() << "gives " << low << " … " << high << ", printed " << result.value;
    }
    return ::testing::AssertionSuccess();
}

// The index of the first line that holds `text`, -1 when none does.
qsizetype LineWith(const QStringList& lines, const QString& text)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].contains(text))
            return i;
    }
    return -1;
}

// The boiling and heaving blocks: every formula, with the figures it prints, gives the result it prints.
void ExpectStabilityFormulasReproduced(const QStringList& lines, const std::string& name)
{
    const qsizetype boiling = LineWith(lines, QStringLiteral("Ｌd＝────────＝"));
    if (boiling >= 0 && LineWith(lines, QStringLiteral("ボイリングの検討（テルツァーギの方法）")) >= 0) {
        // The inputs are printed above the formula that uses them, so their search starts eight
        // lines before it. Starting at the top could pick up the same symbol from another chapter.
        const qsizetype block = boiling - 8;
        const PrintedNumber gb = NumberAfter(lines, QStringLiteral("γb＝"), block);
        const PrintedNumber gw = NumberAfter(lines, QStringLiteral("γw＝"), block);
        const PrintedNumber hw = NumberAfter(lines, QStringLiteral("ｈw＝"), block);
        const PrintedNumber fs = NumberAfter(lines, QStringLiteral("Ｆs＝"), block);
        const PrintedNumber ld = NumberAfter(lines, QStringLiteral("Ｌd＝────────＝"), boiling);
        // The order in the braces is the order of x in the formula, here Fs, hw, γw and γb. With
        // 1.2, 3.0, 10.0 and 8.0 it gives 36 / 16 = 2.25.
        EXPECT_TRUE(Reproduces(
            {fs, hw, gw, gb}, [](const std::vector<double>& x) { return x[0] * x[1] * x[2] / (2 * x[3]); }, ld))
            << name << " boiling Ld";
    }
    const qsizetype lambda = LineWith(lines, QStringLiteral("ボイリングに対する安全率"));
    if (lambda >= 0) {
        // The labels repeat the printed captions with their wide and narrow blanks and rules. When
        // a caption in the report changes, its label here must change with it, or the number
        // counts as not printed.
        const PrintedNumber fs = NumberAfter(lines, QStringLiteral("Ｆs＝ ── ＝"), lambda);
        const PrintedNumber w = NumberAfter(lines, QStringLiteral("Ｗ ＝ γ'・ℓ ＝"), lambda);
        const PrintedNumber u = NumberAfter(lines, QStringLiteral("ｕ ＝ λ─────── ＝"), lambda);
        const PrintedNumber l = NumberAfter(lines, QStringLiteral("λ ＝ λ1･λ2 ＝"), lambda);
        const PrintedNumber l1 = NumberAfter(lines, QStringLiteral("0.7(Ｂ/ℓ)-0.45 ＝"), lambda);
        const PrintedNumber l2 = NumberAfter(lines, QStringLiteral("(Ｌ/Ｂ)＋0.37}-2 ＝"), lambda);
        const PrintedNumber g = NumberAfter(lines, QStringLiteral("土の水中単位体積重量　＝"), lambda);
        const PrintedNumber gw = NumberAfter(lines, QStringLiteral("水の単位体積重量　　　＝"), lambda);
        const PrintedNumber hw = NumberAfter(lines, QStringLiteral("水　位　差　　　　　　＝"), lambda);
        const PrintedNumber ld = NumberAfter(lines, QStringLiteral("根　入　長　　　　　  ＝"), lambda);
        const auto product = [](const std::vector<double>& x) { return x[0] * x[1]; };
        EXPECT_TRUE(Reproduces(
            {w, u}, [](const std::vector<double>& x) { return x[0] / x[1]; }, fs))
            << name << " boiling Fs";
        EXPECT_TRUE(Reproduces({g, ld}, product, w)) << name << " boiling W";
        // The factor 1.57 is part of the formula as printed and has no interval of its own. With λ
        // = 1.5, γw = 10 and hw = 3 the result is 1.5 × 1.57 × 30 / 4 = 17.66.
        EXPECT_TRUE(Reproduces(
            {l, gw, hw}, [](const std::vector<double>& x) { return x[0] * 1.57 * x[1] * x[2] / 4; }, u))
            << name << " boiling u";
        EXPECT_TRUE(
            Reproduces({std::max(l1.value, 1.5) == l1.value ? l1 : PrintedNumber{1.5, 0, true}, l2}, product, l))
            << name << " boiling λ";
    }
    const qsizetype critical = LineWith(lines, QStringLiteral("ボイリングの検討（限界動水勾配の方法）"));
    if (critical >= 0) {
        const PrintedNumber gb = NumberAfter(lines, QStringLiteral("γb＝"), critical);
        const PrintedNumber gw = NumberAfter(lines, QStringLiteral("γw＝"), critical);
        const PrintedNumber hw = NumberAfter(lines, QStringLiteral("ｈw＝"), critical);
        const PrintedNumber fs = NumberAfter(lines, QStringLiteral("Ｆs＝"), critical);
        const PrintedNumber ld = NumberAfter(lines, QStringLiteral("－１）＝"), critical);
        // With hw = 3.0, Fs = 1.2, γw = 10.0 and γb = 8.0 this gives 1.5 × (1.5 - 1) = 0.75.
        EXPECT_TRUE(Reproduces(
            {hw, fs, gw, gb}, [](const std::vector<double>& x) { return x[0] / 2 * (x[1] * x[2] / x[3] - 1); }, ld))
            << name << " boiling Ld";
    }
    const qsizetype number = LineWith(lines, QStringLiteral("安定数の照査"));
    if (number >= 0) {
        const PrintedNumber nb = NumberAfter(lines, QStringLiteral("Ｎb ＝ ─────＝"), number);
        const PrintedNumber g = NumberAfter(lines, QStringLiteral("土の平均湿潤単位体積重量   ＝"), number);
        const PrintedNumber q = NumberAfter(lines, QStringLiteral("上　載　加　重"), number);
        const PrintedNumber h = NumberAfter(lines, QStringLiteral("掘　削　深　さ             ＝"), number);
        const PrintedNumber c = NumberAfter(lines, QStringLiteral("地盤の粘着力          　　 ＝"), number);
        // The surcharge may be absent from the block, and the formula is then the one without it.
        // With γ = 18, h = 7, q = 10 and c = 40 the first form gives 136 / 40 = 3.4.
        if (q.found) {
            EXPECT_TRUE(Reproduces(
                {g, h, q, c}, [](const std::vector<double>& x) { return (x[0] * x[1] + x[2]) / x[3]; }, nb))
                << name << " Nb";
        } else {
            EXPECT_TRUE(Reproduces(
                {g, h, c}, [](const std::vector<double>& x) { return x[0] * x[1] / x[2]; }, nb))
                << name << " Nb";
        }
    }
    const qsizetype circle = LineWith(lines, QStringLiteral("Ｍd＝ Ｗ・ｒ/2 ＝"));
    if (circle >= 0) {
        const PrintedNumber md = NumberAfter(lines, QStringLiteral("Ｍd＝ Ｗ・ｒ/2 ＝"), circle);
        const PrintedNumber mr = NumberAfter(lines, QStringLiteral("Ｍr＝"), circle);
        const PrintedNumber fs = NumberAfter(lines, QStringLiteral("Ｍr／Ｍd   ＝"), circle);
        EXPECT_TRUE(Reproduces(
            {mr, md}, [](const std::vector<double>& x) { return x[0] / x[1]; }, fs))
            << name << " heaving Fs";
        const PrintedNumber w = NumberAfter(lines, QStringLiteral("Ｗ ＝(Σγｈ＋ｑ)･ｒ ＝"), circle);
        const PrintedNumber r = NumberAfter(lines, QStringLiteral("となる半径     ｒ＝"), circle);
        // The weight and the radius are not printed in each form of this block, so their absence
        // is no failure. Where both stand, 400 and 5 must give a moment of 1000.
        if (w.found && r.found) {
            EXPECT_TRUE(Reproduces(
                {w, r}, [](const std::vector<double>& x) { return x[0] * x[1] / 2; }, md))
                << name << " heaving Md";
        }
        const PrintedNumber tip = NumberAfter(lines, QStringLiteral("必要根入長              ℓ ＝"), circle);
        const PrintedNumber length = NumberAfter(lines, QStringLiteral("Ｌ ＝"), circle);
        // Searched from the first line and not from the circle, as this caption belongs to the
        // block of the stability number, which is read above.
        const PrintedNumber depth = NumberAfter(lines, QStringLiteral("掘　削　深　さ             ＝"));
        if (tip.found && depth.found) {
            EXPECT_TRUE(Reproduces(
                {depth, tip}, [](const std::vector<double>& x) { return x[0] + x[1]; }, length))
                << name << " heaving L";
        }
    }
}

// Every shipped example, the failing one included, and two failing variants of the examples.
QStringList AllExamples()
{
    QStringList files;
    for (const char* name : {"braced_sheet_pile.qd2", "braced_soldier_pile.qd2", "braced_smw.qd2",
                             "braced_stability.qd2", "self_supporting.qd2", "braced_fails.qd2"}) {
        files << ExampleCopy(QString::fromLatin1(name));
    }
    // Files from this folder are recognised by their path in the test of the failed checks and are
    // expected to fail there, so a design that passes does not belong among them.
    files << QStringLiteral(SUITE_TEST_DATA_DIR "/dovrane-batch/braced_soldier_pile_light.qd2")
          << QStringLiteral(SUITE_TEST_DATA_DIR "/dovrane-batch/braced_heaving_moves_support.qd2");
    return files;
}

bool AnyLine(const QStringList& lines, const std::function<bool(const QString&)>& test)
{
    return std::any_of(lines.begin(), lines.end(), test);
}

// A failed check of the calculation is never printed as if it passed: each warning has its line in the
// report (the displacement by its verdict line, the others by their own text), and each member or stability
// check that failed has its "out". The braced examples are designs that pass everything; the failing one
// says why.
TEST(DovraneBatchReport, EveryFailedCheckHasItsLineInTheReport)
{
    for (const QString& file : AllExamples()) {
        const Printed& printed = PrintedOnce(file);
        const std::string& name = printed.name;
        ASSERT_TRUE(printed.ok) << name;
        QStringList lines;
        // The lines of the pages follow one another in one list, so a search that starts at a
        // heading goes on over the page break.
        for (const DumpPage& page : printed.pages)
            lines << PageLines(page);
        ExpectStabilityFormulasReproduced(lines, name);
        // A stability number over 3.14 only sends the check on to the slip circle: its "out" is no failure.
        const auto outs = std::count_if(lines.begin(), lines.end(), [](const QString& l) {
            // Lines are counted, not words: a line with both marks, or with one of them twice,
            // counts once.
            return (l.contains(QStringLiteral("out")) || l.contains(QStringLiteral("NG"))) &&
                   !l.contains(QStringLiteral("Ｎb"));
        });
        int failures = 0;
        for (const QJsonValue& v : printed.results.value(QStringLiteral("Messages")).toArray()) {
            const QJsonObject m = v.toObject();
            const int code = m.value(QStringLiteral("code")).toInt();
            const QString text = m.value(QStringLiteral("text")).toString().trimmed();
            // Messages with other codes are no failed checks and need no line in the report.
            if (code != 512 && code != 1024)
                continue;
            ++failures;
            // This message is not printed in its own words. The verdict on the displacement stands
            // for it, so one line with δ and "out" is looked for.
            if (text.contains(QStringLiteral("変位量が許容値以上"))) {
                EXPECT_TRUE(AnyLine(
                    lines, [](const QString& l) { return l.contains(u'δ') && l.contains(QStringLiteral("out")); }))
                    << name << " " << text.toStdString();
            } else {
                // The text of the message must stand in one line; broken over two lines in the
                // report it would not be found.
                EXPECT_TRUE(AnyLine(lines, [&](const QString& l) { return l.contains(text); }))
                    << name << " " << text.toStdString();
            }
        }
        const QJsonArray levels = printed.results.value(QStringLiteral("ReactionPass"))
                                      .toObject()
                                      .value(QStringLiteral("StageSupportMembers"))
                                      .toArray();
        qsizetype failedMembers = 0;
        for (const QJsonValue& level : levels) {
            for (const char* kind : {"Wales", "Struts"}) {
                for (const QJsonValue& k : level.toObject().value(QLatin1String(kind)).toArray()) {
                    // A record without this field counts as failed, so if it disappears from the
                    // JSON, the braced examples that must pass show it.
                    if (!k.toObject().value(QStringLiteral("Passed")).toBool())
                        ++failedMembers;
                }
            }
        }
        // At least as many and not exactly as many, since wall, displacement and stability checks
        // add marks of their own. Each failed wale or strut needs a line to itself.
        EXPECT_GE(outs, failedMembers) << name;
        for (const QJsonValue& v : printed.results.value(QStringLiteral("StressCheckResult")).toArray()) {
            const QJsonObject k = v.toObject();
            if (Field(k, "Sigma") > Field(k, "SigmaA") || Field(k, "Tau") > Field(k, "TauA")) {
                EXPECT_GT(outs, 0) << name << " wall stress";
            }
        }
        const QString base = QFileInfo(file).fileName();
        // The order of these branches matters. The two variants in the data folder and
        // braced_fails.qd2 also begin with "braced_" and would otherwise be held to the rule for
        // designs that pass everything. The self-supporting example matches none of the branches,
        // and nothing is asked of its number of failures.
        if (file.startsWith(QStringLiteral(SUITE_TEST_DATA_DIR))) {
            EXPECT_GT(failures, 0) << name;
        } else if (base == QStringLiteral("braced_fails.qd2")) {
            EXPECT_GT(failures, 0) << name;
            EXPECT_GT(outs, 0) << name;
        } else if (base.startsWith(QStringLiteral("braced_"))) {
            EXPECT_EQ(failures, 0) << name;
            EXPECT_EQ(failedMembers, 0) << name;
            EXPECT_EQ(outs, 0) << name << " " << lines.filter(QStringLiteral("out")).join(u'|').toStdString();
        }
    }
}

// Page by page: no box edge runs through a text, no heading ends its page without its first block.
TEST(DovraneBatchReport, BoxesClearOfTextAndHeadingsKeptWithTheirBodies)
{
    for (const QString& file : AllExamples()) {
        const Printed& printed = PrintedOnce(file);
        const std::string& name = printed.name;
        ASSERT_TRUE(printed.ok) << name;
        // The joined list is compared with an empty text, so that a failure shows the pages and
        // texts concerned.
        EXPECT_EQ(BoxesCuttingText(printed.pages).join(u'|').toStdString(), "") << name;
        EXPECT_EQ(OrphanHeadings(printed.pages).join(u'|').toStdString(), "") << name;
        // The doubled particle appears when a title is put together from two parts that both bring
        // it.
        EXPECT_FALSE(Contains(printed.texts, QStringLiteral("のの"))) << name;
    }
}

// The check of the old-unit values holds each pair of units to its own power of ten: a value ten times off
// fails, and so does a pair of units it does not know.
TEST(DovraneBatchReport, AnOldUnitValueConvertsByItsUnitPairOnly)
{
    // In the first row 426.4 / 9.80665 = 43.48 holds, and the second row is the same pair ten
    // times off. The last row is right as a number, 57.84 kN/m being 58.98 kgf/cm, and must still
    // fail, because that pair of units is not one the check knows.
    const struct {
        const char* si;
        double siValue;
        const char* old;
        double oldValue;
        bool converts;
    } cases[] = {
        {"N/cm/m", 426.4, "kgf/cm/m", 43.48, true},
        {"N/cm/m", 426.4, "kgf/cm/m", 434.84, false},
        {"N/cm/", 551.1, "kgf/cm/", 56.20, true},
        {"kN", 259.8, "tf", 26.49, true},
        {"kN", 259.8, "tf", 264.92, false},
        {"N/mm²", 270.0, "kgf/cm²", 2753.2, true},
        {"kN/m²", 22400, "kgf/cm²", 228.42, true},
        {"kN/m²", 22400, "kgf/cm²", 2284.2, false},
        {"kN/m³", 18.0, "tf/m³", 1.84, true},
        {"kN/m³", 18.0, "kgf/cm³", 0.0018, true},
        {"m", 10.00, "cm", 1000, true},
        {"kN/m", 57.84, "kgf/cm", 58.98, false},
    };
    for (const auto& c : cases) {
        // Rebuilds the number of decimals from the value: 270.0 gives 0, 426.4 gives 1 and 43.48
        // gives 2. A closing zero is lost, so 56.20 counts as one decimal. The function stops at
        // 2, which is why the very small old value 0.0018 is given its 4 separately.
        const auto decimals = [](double v) { return v == std::floor(v) ? 0 : v * 10 == std::floor(v * 10) ? 1 : 2; };
        suite_testing::OldUnitPair p;
        p.si = {c.siValue, decimals(c.siValue)};
        p.old = {c.oldValue, c.oldValue < 0.01 ? 4 : decimals(c.oldValue)};
        p.siUnit = QString::fromUtf8(c.si);
        p.oldUnit = QString::fromUtf8(c.old);
        EXPECT_EQ(suite_testing::ConvertsAsGravityDoes(p, 9.80665), c.converts)
            << c.si << " " << c.siValue << " → " << c.old << " " << c.oldValue;
    }
}

// With both unit systems on, every old-unit value of every chapter, table and check line is its SI value
// converted as gravity does between its units (1 tf = g kN, 1 kgf/cm² = g / 100 N/mm²), at the factor 10
// and at 9.80665.
TEST(DovraneBatchReport, EveryOldUnitValueIsItsSiValueConverted)
{
    QTemporaryDir dir;
    for (const char* example : {"braced_sheet_pile.qd2", "braced_soldier_pile.qd2", "braced_smw.qd2",
                                "braced_stability.qd2", "braced_fails.qd2", "self_supporting.qd2"}) {
        // Two factors are needed to show that the printed values follow the setting: 259.8 kN is
        // 25.98 tf at 10 and 26.49 tf at 9.80665.
        for (const double g : {10.0, 9.80665}) {
            const QStringList off = suite_testing::OldUnitValuesOffGravity(
                QStringLiteral("dovrane-batch"), QString::fromLatin1(example),
                QString::fromLatin1(dovrane::kDefaultDataFilePassword), g, QDir(dir.path()));
            EXPECT_TRUE(off.isEmpty()) << example << " at " << g << ":\n" << off.join(u'\n').toStdString();
        }
    }
}

TEST(DovraneBatchReport, RefusesWhatItCannotWrite)
{
    QTemporaryDir dir;
    const QString file = ExampleCopy(QStringLiteral("braced_sheet_pile.qd2"));
    EXPECT_EQ(Batch({QStringLiteral("report"), file}).exitCode, 1);  // --pdf is required
    // The output names the input file itself. That is refused as a wrong argument with code 1,
    // like the missing --pdf.
    EXPECT_EQ(Batch({QStringLiteral("report"), file, QStringLiteral("--pdf"), file}).exitCode, 1);
    const BatchRun missing = Batch({QStringLiteral("report"), dir.filePath(QStringLiteral("無い.qd2")),
                                    QStringLiteral("--pdf"), dir.filePath(QStringLiteral("r.pdf"))});
    // A project that is not there has a code of its own, 2, and a message. The PDF path of this
    // call can be written, so the input is the sole reason for the refusal.
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_TRUE(missing.err.contains(QStringLiteral("ファイルが見つかりません。")));
}

}  // namespace
