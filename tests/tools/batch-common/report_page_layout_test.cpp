// The reports of every example of both calculating programs, written under the report options and margins a
// user can pick, read page by page as a checking engineer reads them: no two words print over one another,
// nothing crosses the frame, old-unit values look as the options say, no value wraps and no line is split over
// pages.

#include "dovrane/calc/project_calculation.h"
#include "dovrane/data/program_values.h"
#include "dovrane/data/project.h"
#include "dovrane/report/calc_report.h"
#include "halvren/calc/calc_session.h"
#include "halvren/calc/execute_calc.h"
#include "halvren/data/project.h"
#include "halvren/report/calc_report.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/text_metrics.h"
#include "platform/files/temp_files.h"
#include "platform/fonts/font_registry.h"
#include "support/built_files.h"

#include <QPainterPath>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTransform>

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

namespace {

using suite_testing::BinPath;

struct Look {
    const char* name;
    bool bothUnits, colour, italic, small;
    std::int16_t top, bottom, left, right;  // mm
    double factor = 10;                     // SI to old units
};

// The margins of a new project, the smallest and the largest the page setup takes.
const Look kLooks[] = {
    {"SI units, new-project margins", false, true, false, false, 24, 10, 21, 10},
    {"SI units, largest margins", false, true, false, false, 30, 20, 30, 20},
    {"both units in colour, italic and small, largest margins", true, true, true, true, 30, 20, 30, 20},
    {"both units in colour, upright and full size, largest margins", true, true, false, false, 30, 20, 30, 20},
    {"both units in colour, italic and small, new-project margins", true, true, true, true, 24, 10, 21, 10},
    {"both units in black, smallest margins", true, false, true, true, 5, 1, 5, 3},
    {"both units at 9.80665 in colour, italic and small, largest margins", true, true, true, true, 30, 20, 30, 20,
     9.80665},
};

// The look on either program's options, whose old-unit style switches have their own names.
template <typename Options>
void ApplyLook(const Look& look, Options& options, bool Options::*italic, bool Options::*small)
{
    common::PageSetupValues& page = options.page;
    page.Color = look.colour;
    page.Border = 3;
    page.PRTopMgn = look.top;
    page.PRBtmMgn = look.bottom;
    page.PRLftMgn = look.left;
    page.PRRgtMgn = look.right;
    options.BothUnit = look.bothUnits;
    options.SICnvrt = look.factor;
    options.*italic = look.italic;
    options.*small = look.small;
}

double Twips(double mm)
{
    return std::round(mm * platform::kTwipsPerMm);
}

// The outline of each glyph of a text run as it stands on the page, turned with the run.
std::vector<QPainterPath> GlyphOutlines(const platform::TextItem& t)
{
    const platform::FontMetricsTw& m = platform::MetricsFor(t.font);
    QTransform turn;
    turn.translate(t.topLeft.x(), t.topLeft.y());
    turn.rotate(-t.angle / 10.0);
    std::vector<QPainterPath> glyphs;
    double x = 0;
    for (const QChar c : t.text) {
        if (!c.isSpace()) {
            QPainterPath outline;
            outline.addText(x, t.ascent, m.font, QString(c));
            if (!outline.isEmpty())
                glyphs.push_back(turn.map(outline));
        }
        x += m.Advance(QString(c));
    }
    return glyphs;
}

// An old-unit value or unit: bracketed numbers, ditto marks and the gravitational units.
bool IsOldUnitText(const QString& text)
{
    static const QRegularExpression old(QStringLiteral("kgf|\\btf\\b|^\\(\\s*[-\\d.〃 ]+\\s*\\)$|^\\(\\d+ cm\\)$"),
                                        QRegularExpression::UseUnicodePropertiesOption);
    return old.match(text).hasMatch();
}

// Characters set into one sign on purpose: the centre-line mark (c over L), an integral sign and its limits.
bool ComposedSign(const QString& a, const QString& b)
{
    const QString pair = a.trimmed() + u'|' + b.trimmed();
    return a.trimmed() == QStringLiteral("∫") || b.trimmed() == QStringLiteral("∫") || pair == QStringLiteral("c|L") ||
           pair == QStringLiteral("L|c");
}

QString Describe(int page, const platform::TextItem& t)
{
    return QStringLiteral("p%1 (%2,%3) \"%4\"")
        .arg(page)
        .arg(std::lround(t.topLeft.x()))
        .arg(std::lround(t.topLeft.y()))
        .arg(t.text.trimmed());
}

// The lines of text inside the frame; runs whose heights overlap are one line, so a fraction's numerator, bar
// and denominator count once.
int LinesOnPage(const platform::CanvasPage& page, double top, double bottom)
{
    std::vector<std::pair<double, double>> spans;
    for (const platform::DisplayItem& item : page.items) {
        const auto* t = std::get_if<platform::TextItem>(&item);
        if (t && !t->text.trimmed().isEmpty() && t->topLeft.y() >= top - 1 && t->topLeft.y() < bottom)
            spans.emplace_back(t->topLeft.y(), t->topLeft.y() + t->height);
    }
    std::sort(spans.begin(), spans.end());
    int lines = 0;
    double end = -1e9;
    for (const auto& [from, to] : spans) {
        if (from >= end)
            ++lines;
        end = std::max(end, to);
    }
    return lines;
}

// A value wrapped by the line's end: a run ending in a digit at the frame's right edge whose digits go on at
// the start of a line below.
QStringList WrappedValues(const platform::CanvasPage& page, int number, double right)
{
    static const QRegularExpression valueEnd(QStringLiteral("[\\d.-]$"));
    static const QRegularExpression digitStart(QStringLiteral("^\\d"));
    QStringList faults;
    const platform::TextItem* before = nullptr;
    for (const platform::DisplayItem& item : page.items) {
        const auto* t = std::get_if<platform::TextItem>(&item);
        if (!t || t->angle != 0)
            continue;
        if (before && before->text.contains(valueEnd) && t->text.contains(digitStart) &&
            before->topLeft.x() + before->width > right - before->height && t->topLeft.x() < before->topLeft.x() &&
            t->topLeft.y() > before->topLeft.y()) {
            faults << QStringLiteral("a value wraps: ") + Describe(number, *before) + QStringLiteral(" / ") +
                          Describe(number, *t);
        }
        before = t;
    }
    return faults;
}

// What a checking engineer would mark on the pages of a report: words printed over one another, text and
// boxes (tables, frames of headings) across the frame, old units that do not look as the options say, values
// wrapped by the line's end, and lines split over pages, which leave pages all but empty.
QStringList PageFaults(const platform::CanvasDocument& doc, const Look& look)
{
    QStringList faults;
    const double left = Twips(look.left);
    const double right = doc.pageWidth - Twips(look.right);
    const double top = Twips(look.top);
    const double bottom = doc.pageHeight - Twips(look.bottom);
    constexpr double kPen = 15;  // half the widest frame and table pen
    auto crosses = [&](const QRectF& r) {
        const bool across = r.top() < bottom && r.bottom() > top;
        const bool straddles = (r.top() < top - kPen && r.bottom() > top + kPen) ||
                               (r.top() < bottom - kPen && r.bottom() > bottom + kPen);
        return (across && (r.left() < left - kPen || r.right() > right + kPen)) || straddles;
    };
    for (std::size_t p = 0; p < doc.pages.size(); ++p) {
        const int page = static_cast<int>(p) + 1;
        faults << WrappedValues(doc.pages[p], page, right);
        if (p > 0 && LinesOnPage(doc.pages[p - 1], top, bottom) <= 3 && LinesOnPage(doc.pages[p], top, bottom) <= 3)
            faults << QStringLiteral("pages %1 and %2 hold three lines or fewer").arg(page - 1).arg(page);
        struct Word {
            std::vector<QPainterPath> glyphs;
            QRectF ink;
            const platform::TextItem* item;
        };
        std::vector<Word> words;
        for (const platform::DisplayItem& item : doc.pages[p].items) {
            if (const auto* t = std::get_if<platform::TextItem>(&item)) {
                std::vector<QPainterPath> glyphs = GlyphOutlines(*t);
                QRectF ink;
                for (const QPainterPath& g : glyphs)
                    ink |= g.boundingRect();
                if (ink.isEmpty())
                    continue;
                words.push_back({std::move(glyphs), ink, t});
                if (crosses(ink))
                    faults << QStringLiteral("crosses the frame: ") + Describe(page, *t);
                if (look.bothUnits && IsOldUnitText(t->text)) {
                    const QRgb c = t->color & 0xFFFFFF;
                    const bool styled = look.colour
                                            ? (c == 0x000080 || c == 0xFF00FF) && t->font.italic == look.italic &&
                                                  (t->font.size < 7 || (t->font.size <= 8) == look.small)
                                            : c == 0;
                    if (!styled)
                        faults << QStringLiteral("old unit not as the options say: ") + Describe(page, *t);
                }
            } else if (const auto* r = std::get_if<platform::RectItem>(&item)) {
                if (crosses(r->rect) && r->rect.width() < right - left + 2 * kPen)
                    faults << QStringLiteral("box crosses the frame: p%1 (%2,%3)")
                                  .arg(page)
                                  .arg(std::lround(r->rect.x()))
                                  .arg(std::lround(r->rect.y()));
            }
        }
        // Ink over ink is an overprint.
        for (std::size_t i = 0; i < words.size(); ++i) {
            for (std::size_t j = i + 1; j < words.size(); ++j) {
                if (!words[i].ink.intersects(words[j].ink) || ComposedSign(words[i].item->text, words[j].item->text))
                    continue;
                bool hit = false;
                for (const QPainterPath& a : words[i].glyphs) {
                    for (const QPainterPath& b : words[j].glyphs)
                        hit = hit || (a.boundingRect().intersects(b.boundingRect()) && a.intersects(b));
                }
                if (hit) {
                    faults << QStringLiteral("overprint: ") + Describe(page, *words[i].item) + QStringLiteral(" / ") +
                                  Describe(page, *words[j].item);
                }
            }
        }
    }
    return faults;
}

// Collects the faults of every look; the report names each one with its look.
class PageJudge {
public:
    void Add(const Look& look, const QStringList& faults)
    {
        for (const QString& f : faults)
            faults_ << QString::fromUtf8(look.name) + QStringLiteral(": ") + f;
    }
    void Expect() const
    {
        EXPECT_TRUE(faults_.isEmpty()) << faults_.size() << " faults\n" << faults_.join(u'\n').toStdString();
    }

private:
    QStringList faults_;
};

// The example's name in the test's name.
std::string ExampleName(const testing::TestParamInfo<const char*>& info)
{
    return info.param;
}

class DovraneReportPages : public testing::TestWithParam<const char*> {};

TEST_P(DovraneReportPages, UnderEveryLook)
{
    platform::RegisterReportFonts();
    QTemporaryDir dir;
    platform::PrivateTempFolder temp(dir.path());
    dovrane::Project project(QString::fromLatin1(dovrane::kDefaultDataFilePassword), QString(), temp);
    QStringList notes;
    const QString file =
        suite_testing::CopyOfExample(QString::fromLatin1(GetParam()) + QStringLiteral(".qd2"), QDir(dir.path()));
    ASSERT_EQ(project.OpenDataFile(file, false, notes).check, dovrane::kVersionAccepted);
    dovrane::CalcInput in;
    dovrane::CalcResults results;
    dovrane::CalcMessageSink messages;
    dovrane::CalcMemory memory;
    const dovrane::CalcOutcome outcome = dovrane::RunProjectCalculation(
        project, BinPath(dovrane::kMemberDatabaseFileName), [](const QString&) { return dovrane::QuestionAnswer::No; },
        notes, in, results, messages, memory);
    ASSERT_TRUE(outcome.Completed);

    PageJudge judge;
    for (const Look& look : kLooks) {
        dovrane::OptionSettings options = project.options;
        ApplyLook(look, options, &dovrane::OptionSettings::SIItalicOn, &dovrane::OptionSettings::SISmallOn);
        platform::ReportCanvas canvas;
        report::ReportWriter w;
        dovrane::SetReportOptions(w, options);
        report::ReportProgress progress;
        ASSERT_TRUE(dovrane::RunCalcReport(w, canvas, dovrane::CalcReportInput{in, results, options}, progress))
            << look.name;
        judge.Add(look, PageFaults(canvas.Document(), look));
    }
    judge.Expect();
}

INSTANTIATE_TEST_SUITE_P(Examples, DovraneReportPages,
                         testing::Values("braced_sheet_pile", "braced_soldier_pile", "braced_stability", "braced_smw",
                                         "self_supporting", "braced_fails"),
                         ExampleName);

class HalvrenReportPages : public testing::TestWithParam<const char*> {};

TEST_P(HalvrenReportPages, UnderEveryLook)
{
    platform::RegisterReportFonts();
    QTemporaryDir dir;
    halvren::ProgramEnvironment environment(QStringLiteral(SUITE_BIN_DIR));
    halvren::Project project(environment);
    const QString file =
        suite_testing::CopyOfExample(QString::fromLatin1(GetParam()) + QStringLiteral(".hvd"), QDir(dir.path()));
    ASSERT_TRUE(project.LoadDataFile(file).isEmpty());
    project.CopyCurrentValues();
    project.CopyOptionGlobals();
    const halvren::CalcCatalogue catalogue =
        halvren::LoadCalcCatalogue(environment.tableDatabase, project.shaft.HKBzKd);

    PageJudge judge;
    for (const Look& look : kLooks) {
        halvren::OptionSettings options = project.options;
        ApplyLook(look, options, &halvren::OptionSettings::ItalicOn, &halvren::OptionSettings::SmallOn);
        options.ResultOff = false;
        halvren::ShaftInputData shaft = project.shaft;
        halvren::PlateCalcResults results;
        halvren::ExecuteCalc(halvren::kCheckMode, shaft, options, catalogue, results);
        platform::ReportCanvas canvas;
        report::ReportWriter w;
        halvren::SetReportOptions(w, environment, options);
        report::ReportProgress progress;
        const halvren::CalcReportInput input{shaft, options, results, catalogue.PlateAllowable,
                                             catalogue.SteelAllowable};
        ASSERT_TRUE(halvren::RunCalcReport(w, canvas, input, progress)) << look.name;
        judge.Add(look, PageFaults(canvas.Document(), look));
    }
    judge.Expect();
}

INSTANTIATE_TEST_SUITE_P(Examples, HalvrenReportPages, testing::Values("oval", "circle"), ExampleName);

}  // namespace
