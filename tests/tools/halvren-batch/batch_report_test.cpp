/*
 * Runs the built halvren-batch program on example projects and checks what it writes. One test
 * compares the report with the numbers of a separate calc run, one checks that drawn strokes keep
 * to the page margins, one compares old-unit values with their SI values, and one feeds it a
 * project it must refuse. PDF text is read back through pdftotext, while numbers and strokes are
 * taken from the plain-text dump, whose lines start with a letter for the kind of item. Tests
 * share no files, as each works in its own temporary folder.
 */
#include "halvren/data/program_values.h"
#include "halvren/data/project.h"
#include "platform/vb/format.h"
#include "support/batch_run.h"
#include "support/old_unit_values.h"
#include "support/program_folder.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>

#include <gtest/gtest.h>

namespace {

using suite_testing::BatchRun;
using suite_testing::ExampleCopy;

BatchRun Batch(const QStringList& args)
{
    return suite_testing::RunBuilt(QStringLiteral("halvren-batch"), args);
}

// Depends on pdftotext being on the path. The final "-" sends the text to standard output and
// -layout keeps the arrangement of the page. If the tool can't be started the result is empty, so
// the caller's text checks fail.
QString PdfText(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The text runs of a document dump.
QStringList DumpTexts(const QString& dumpPath)
{
    QFile f(dumpPath);
    // An unreadable dump gives an empty list, which the caller must reject before it looks for
    // values.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // The closing quote has to end the line, so quotes inside a text stay part of the capture. The
    // raw string needs its own delimiter because the pattern itself contains a parenthesis
    // followed by a quote.
    static const QRegularExpression line(QString::fromUtf8(R"re(^T .* a=-?\d+ "(.*)"$)re"));
    QStringList texts;
    for (const QString& l : QString::fromUtf8(f.readAll()).split(u'\n')) {
        const auto m = line.match(l);
        if (m.hasMatch())
            texts << m.captured(1);
    }
    return texts;
}

// A match inside a longer run counts, so a number is also found when its run carries a label or
// unit, as 12.30 in "M = 12.30 kN".
bool Contains(const QStringList& texts, const QString& text)
{
    for (const QString& t : texts) {
        if (t.contains(text))
            return true;
    }
    return false;
}

// Takes two independent runs on copies of the same example: report gives the PDF, the DOCX and the
// dump, calc gives the results as JSON. Each checked JSON number, formatted, must turn up among
// the dumped texts.
TEST(BatchReportTest, ExamplesGiveCompleteReportsWhoseNumbersAreTheResults)
{
    struct Case {
        const char* file;
        QStringList headings;
    } const cases[] = {
        {"oval.hvd",
         {QStringLiteral("１. 設計条件"), QStringLiteral("２. 側圧"), QStringLiteral("３. 外枠の設計"),
          QStringLiteral("４. 座屈に対する検討"), QStringLiteral("５. 発生応力度の検討"),
          QStringLiteral("６. 縦梁材の設計"), QStringLiteral("７. 腹起し材の設計"), QStringLiteral("８. 切梁材の設計"),
          QStringLiteral("９. 計算結果一覧表")}},
        {"circle.hvd",
         {QStringLiteral("１. 設計条件"), QStringLiteral("２. 側圧"), QStringLiteral("３. 外枠の応力度の検討"),
          QStringLiteral("４. 座屈に対する検討"), QStringLiteral("５. 発生応力度の検討"),
          QStringLiteral("６. 計算結果一覧表")}},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("r.pdf"));
        const QString docx = dir.filePath(QStringLiteral("r.docx"));
        const QString dump = dir.filePath(QStringLiteral("r.txt"));
        const BatchRun run =
            Batch({QStringLiteral("report"), ExampleCopy(QString::fromLatin1(c.file)), QStringLiteral("--pdf"), pdf,
                   QStringLiteral("--docx"), docx, QStringLiteral("--dump"), dump});
        ASSERT_EQ(run.exitCode, 0) << c.file << " " << run.err.toStdString();
        EXPECT_TRUE(QFile::exists(docx));

        // Headings in order in the PDF text.
        const QString text = PdfText(pdf);
        EXPECT_TRUE(text.contains(QStringLiteral("ライナープレート設計計算書"))) << c.file;
        // The search position moves on only when a heading is found. A heading printed before its
        // predecessor is therefore missed, while one missing heading doesn't make the later ones
        // fail too.
        qsizetype at = 0;
        for (const QString& h : c.headings) {
            const qsizetype next = text.indexOf(h, at);
            EXPECT_GE(next, 0) << c.file << " " << h.toStdString();
            if (next >= 0)
                at = next;
        }

        // Every ring and level value of the calculation appears at its printed format.
        const BatchRun calc = Batch({QStringLiteral("calc"), ExampleCopy(QString::fromLatin1(c.file))});
        ASSERT_EQ(calc.exitCode, 0) << calc.err.toStdString();
        const QJsonObject results = QJsonDocument::fromJson(calc.out).object();
        const QStringList texts = DumpTexts(dump);
        // Stops here when nothing was parsed, since otherwise each value below would be reported
        // as missing.
        ASSERT_FALSE(texts.isEmpty());
        // Formats the full-precision JSON number with the pattern the report is expected to use,
        // so 12.3 with "0.00" is looked up as 12.30.
        auto expect = [&](const QJsonObject& o, const char* field, const char* pattern) {
            const QString value =
                platform::Format(o.value(QLatin1String(field)).toDouble(), QString::fromUtf8(pattern));
            EXPECT_TRUE(Contains(texts, value)) << c.file << " " << field << " " << value.toStdString();
        };
        for (const QJsonValue& ring : results.value(QStringLiteral("Rings")).toArray()) {
            const QJsonObject z = ring.toObject();
            for (const char* field : {"Pressure", "AllowBuckling", "Moment", "AxialForce", "PlateMoment", "PlateAxial",
                                      "PlateStress", "PlateA", "PlateZ", "PlateI"}) {
                expect(z, field, "0.00");
            }
        }
        const QJsonArray levels = results.value(QStringLiteral("Levels")).toArray();
        // Slot 0 of the array is passed over; the checked levels start at index 1.
        for (qsizetype j = 1; j < levels.size(); ++j) {
            const QJsonObject l = levels[j].toObject();
            for (const char* field : {"Reaction", "StrutForce", "WaleMoment", "WaleStress"})
                expect(l, field, "0.00");
        }
        // The beam values are looked for only when there is a level beyond slot 0. They are
        // expected with four decimals, except the stress with two.
        if (!levels.isEmpty() && levels.size() > 1) {
            for (const char* field : {"MaxReaction", "ReactionA", "ReactionB", "RotationA", "FixedEndMoment"}) {
                expect(results, field, "0.0000");
            }
            expect(results, "BeamStress", "0.00");
        }
    }
}

// The vertical extent of every stroke (line, polyline, polygon, rectangle, arc) per page of a dump, with
// its dump line. An arc counts with the points it passes, not its whole ellipse.
struct Stroke {
    int page;
    // Twips from the top of the page with y growing downwards, so top is the smaller number.
    double top;
    double bottom;
    // Kept only to show the offending dump line in a failure message.
    QString line;
};

// Reads the dump line by line, with the first token choosing the layout of the rest. Lines of
// other kinds, such as texts, are skipped.
std::vector<Stroke> DumpStrokes(const QString& dumpPath)
{
    QFile f(dumpPath);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    std::vector<Stroke> strokes;
    // Carried from the latest "page" line to the strokes that follow it, so the order of the lines
    // matters.
    int page = 0;
    for (const QString& l : QString::fromUtf8(f.readAll()).split(u'\n')) {
        const QStringList w = l.split(u' ', Qt::SkipEmptyParts);
        if (w.isEmpty())
            continue;
        // QStringList::value gives an empty string for an absent token, which converts to 0
        // instead of reading out of bounds.
        const auto num = [&w](int i) { return w.value(i).toDouble(); };
        if (w[0] == QLatin1String("page")) {
            page = w.value(1).toInt();
        } else if (w[0] == QLatin1String("L")) {
            // A line may be drawn upwards, so its two end points are put in order first.
            strokes.push_back({page, std::min(num(2), num(4)), std::max(num(2), num(4)), l});
        } else if (w[0] == QLatin1String("R")) {
            // Here the fourth number is a height, not a second y as for a line.
            strokes.push_back({page, num(2), num(2) + num(4), l});
        } else if (w[0] == QLatin1String("P") || w[0] == QLatin1String("G")) {
            // The token after the letter is the number of points, and each point is one "x,y"
            // token. The extreme start values are replaced by the first point.
            double top = 1e9, bottom = -1e9;
            for (int i = 2; i < 2 + w.value(1).toInt(); ++i) {
                const double y = w.value(i).section(u',', 1, 1).toDouble();
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
            strokes.push_back({page, top, bottom, l});
        } else if (w[0] == QLatin1String("E")) {
            // The box gives the centre and the vertical radius: y 100 with height 40 means centre
            // 120 and radius 20.
            const double cy = num(2) + num(4) / 2, ry = num(4) / 2;
            double top = 1e9, bottom = -1e9;
            // Walks the arc in steps of one degree, at most one full turn; the tiny addition keeps
            // rounding from dropping the last step. With centre 120 and radius 20, a start of 0
            // and a sweep of 90 pass from y 120 up to 100, so the extent is 100 to 120 although
            // the whole ellipse reaches 140.
            for (double a = num(5); a <= num(5) + std::min(360.0, num(6)) + 1e-9; a += 1) {
                // Angles run counter-clockwise while y grows downwards, hence the minus sign.
                const double y = cy - ry * std::sin(a * 3.14159265358979 / 180);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
            strokes.push_back({page, top, bottom, l});
        }
    }
    return strokes;
}

TEST(BatchReportTest, NoStrokeOfAnyExampleReportLiesOutsideTheMargins)
{
    // The examples print with the template's margins: 24 mm at the top, 10 mm at the bottom of A4.
    // The page decorations stand on the margin lines, drawn with a pen of up to 30 twips.
    constexpr double kTop = 24 * 1440 / 25.4, kBottom = 16838 - 10 * 1440 / 25.4, kPen = 15.5;
    for (const char* file : {"oval.hvd", "circle.hvd", "footing.hvd"}) {
        QTemporaryDir dir;
        const QString dump = dir.filePath(QStringLiteral("r.txt"));
        const BatchRun run =
            Batch({QStringLiteral("report"), ExampleCopy(QString::fromLatin1(file)), QStringLiteral("--pdf"),
                   dir.filePath(QStringLiteral("r.pdf")), QStringLiteral("--dump"), dump});
        ASSERT_EQ(run.exitCode, 0) << file << " " << run.err.toStdString();
        const std::vector<Stroke> strokes = DumpStrokes(dump);
        // An empty list would let the loop below pass without checking anything.
        ASSERT_FALSE(strokes.empty()) << file;
        for (const Stroke& s : strokes) {
            EXPECT_GE(s.top, kTop - kPen) << file << " page " << s.page << ": " << s.line.toStdString();
            EXPECT_LE(s.bottom, kBottom + kPen) << file << " page " << s.page << ": " << s.line.toStdString();
        }
    }
}

// With both unit systems on, every old-unit value of the report is its SI value converted as gravity does
// (1 tf = g kN, 1 kgf/cm² = g / 100 N/mm²), at the factor 10 and at 9.80665.
TEST(BatchReportTest, EveryOldUnitValueIsItsSiValueConverted)
{
    QTemporaryDir dir;
    for (const char* example : {"oval.hvd", "circle.hvd", "footing.hvd"}) {
        // The two factors tell the conversions apart: 98.0665 kN is 10 tf at 9.80665 but 9.80665
        // tf at 10.
        for (const double g : {10.0, 9.80665}) {
            // The helper returns one entry for each value that is off, so an empty list is the
            // pass and the entries are the failure message.
            const QStringList off = suite_testing::OldUnitValuesOffGravity(
                QStringLiteral("halvren-batch"), QString::fromLatin1(example),
                QString::fromLatin1(halvren::kDefaultDataFilePassword), g, QDir(dir.path()));
            EXPECT_TRUE(off.isEmpty()) << example << " at " << g << ":\n" << off.join(u'\n').toStdString();
        }
    }
}

// Makes a bad project by loading a good example, changing one field and saving it, so that field
// is the reason for the refusal. The tool must then exit with 4, say why on the error stream and
// leave no PDF.
TEST(BatchReportTest, AnInvalidProjectIsRefusedWithTheValidatorsMessage)
{
    QTemporaryDir dir;
    const QString bad = dir.filePath(QStringLiteral("bad.hvd"));
    {
        // The folder is declared first because the environment is built on it and the project on
        // the environment; they are destroyed in reverse. The block ends all three before the tool
        // is started on the saved file.
        const suite_testing::ProgramFolder program({halvren::kTableDatabaseFileName});
        halvren::ProgramEnvironment environment(program.programFolder);
        halvren::Project project(environment);
        ASSERT_TRUE(QFile::copy(ExampleCopy(QStringLiteral("circle.hvd")), bad));
        // QFile::copy carries over the permissions of its source, so a copy of a read-only example
        // couldn't be saved again.
        QFile::setPermissions(bad, QFile::ReadOwner | QFile::WriteOwner);
        project.LoadDataFile(bad);
        project.shaft.Tnki = 0;  // no shaft diameter
        project.SaveDataFile(bad);
    }
    const QString pdf = dir.filePath(QStringLiteral("r.pdf"));
    const BatchRun run = Batch({QStringLiteral("report"), bad, QStringLiteral("--pdf"), pdf});
    EXPECT_EQ(run.exitCode, 4) << run.err.toStdString();
    EXPECT_FALSE(run.err.trimmed().isEmpty());
    EXPECT_FALSE(QFile::exists(pdf));

    // A report command that names no output file ends with 1, distinct from the 4 of a refused
    // project.
    const BatchRun usage = Batch({QStringLiteral("report"), ExampleCopy(QStringLiteral("circle.hvd"))});
    EXPECT_EQ(usage.exitCode, 1);
}

}  // namespace
