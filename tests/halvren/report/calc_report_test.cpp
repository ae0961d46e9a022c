/*
 * Checks the finished calculation report for an oval and a circular shaft: its chapters, progress
 * texts, numbers, colours and units. A test builds a ReportRun, whose constructor already
 * calculates the results, then calls Write and reads the outline and the text dump back. Shaft
 * data must therefore be changed before the ReportRun is built, while results and report options
 * are changed between construction and Write. The dump is plain text, one item per line, and the
 * helpers here cut it into text runs or look up the position of a text.
 */
#include "report_fixture.h"

#include "platform/vb/format.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace halvren::test {
namespace {

using Steps = std::vector<std::pair<QString, int>>;

// Converts the UTF-8 literals to the pair type that RecordingProgress stores, so that one
// comparison covers the texts, the percentages, their order and repeated steps.
Steps StepsOf(std::initializer_list<std::pair<const char*, int>> list)
{
    Steps steps;
    for (const auto& [text, percent] : list)
        steps.emplace_back(QString::fromUtf8(text), percent);
    return steps;
}

// Gives a braced list its type inside EXPECT_EQ. The call's parentheses also keep the commas of
// the list from splitting the macro's arguments.
QStringList Texts(const QStringList& list)
{
    return list;
}

// The text runs of the document dump with their colours.
struct TextRun {
    QString text;
    // Lower-case "#rrggbb" as the dump writes it, so tests can compare it as a string.
    QString color;
};

std::vector<TextRun> Runs(const QString& dump)
{
    // Group 1 is the colour and group 2 the text, taken up to the last quote on the line, so
    // quotes within the text survive. A line ending in #ff0000 a=0 "987.65" gives the text 987.65
    // and the colour #ff0000. Lines of other kinds do not match and are skipped.
    static const QRegularExpression line(QString::fromUtf8(R"re(^T .* (#[0-9a-f]{6}) a=-?\d+ "(.*)"$)re"));
    std::vector<TextRun> runs;
    for (const QString& l : dump.split(u'\n')) {
        const auto m = line.match(l);
        if (m.hasMatch())
            runs.push_back({m.captured(2), m.captured(1)});
    }
    return runs;
}

// Matches part of a run, so a number is found beside its label or unit. A text that the report
// draws as two runs is not found.
bool HasRun(const std::vector<TextRun>& runs, const QString& text)
{
    for (const TextRun& r : runs) {
        if (r.text.contains(text))
            return true;
    }
    return false;
}

TEST(CalcReportTest, OvalShaftGetsEveryChapterInOrder)
{
    ReportRun run(OvalShaft());
    ASSERT_TRUE(run.Write());
    EXPECT_EQ(run.Headings(),
              Texts({QStringLiteral("１. 設計条件"), QStringLiteral("２. 側圧"), QStringLiteral("３. 外枠の設計"),
                     QStringLiteral("４. 座屈に対する検討"), QStringLiteral("５. 発生応力度の検討"),
                     QStringLiteral("６. 縦梁材の設計"), QStringLiteral("７. 腹起し材の設計"),
                     QStringLiteral("８. 切梁材の設計"), QStringLiteral("９. 計算結果一覧表")}));
    // The vectors must be equal, so a step that is missing, repeated or moved fails, as does a
    // changed percentage.
    EXPECT_EQ(run.progress.steps, StepsOf({{"設計条件確認中...", 0},
                                           {"側圧計算中...", 6},
                                           {"外枠断面計算中...", 13},
                                           {"座屈応力計算中...", 40},
                                           {"縦梁計算中...", 46},
                                           {"腹起し計算中...", 63},
                                           {"切梁計算中...", 70},
                                           {"計算結果集計中...", 75},
                                           {"計算終了", 100}}));
    EXPECT_TRUE(run.progress.messages.isEmpty());
    EXPECT_FALSE(run.canvas.IsDocOpen());
    // Headings() leaves out the first outline entry, which holds the project title, so it is
    // checked here.
    EXPECT_EQ(run.w.outline.front().text, QStringLiteral("試験工事 発進立坑"));
}

// Without bracing there are no beam, wale or strut chapters, and the summary moves up from 9 to 6.
// The fixture sets ConSjF, yet no concrete chapter is expected here, unlike in the oval test
// below.
TEST(CalcReportTest, CircularShaftEndsWithTheSummaryAsChapterSix)
{
    ReportRun run(CircularShaft());
    ASSERT_TRUE(run.Write());
    EXPECT_EQ(run.Headings(), Texts({QStringLiteral("１. 設計条件"), QStringLiteral("２. 側圧"),
                                     QStringLiteral("３. 外枠の応力度の検討"), QStringLiteral("４. 座屈に対する検討"),
                                     QStringLiteral("５. 発生応力度の検討"), QStringLiteral("６. 計算結果一覧表")}));
    EXPECT_EQ(run.progress.steps, StepsOf({{"設計条件確認中...", 0},
                                           {"側圧計算中...", 6},
                                           {"外枠断面計算中...", 21},
                                           {"座屈応力計算中...", 40},
                                           {"計算結果集計中...", 60},
                                           {"計算終了", 100}}));
}

TEST(CalcReportTest, OvalChaptersFollowBracingAndConcrete)
{
    // All changes to the shaft come before ReportRun is constructed, because the constructor
    // calculates from them.
    ShaftInputData d = OvalShaft();
    d.NTBr = 2;
    d.HariL = 0;
    d.Chki = 3.0 + 1.5;
    d.ConSjF = true;
    d.sgca = 4.5;
    d.Lambda = 1;
    // Held by value, since the catalogue is a temporary that ends with this statement.
    const MemberSection h300 = SmallCatalogue().hSections(3);
    SetLevels(d, 3, h300, h300, h300);
    ReportRun run(d);
    ASSERT_TRUE(run.Write());
    const QStringList headings = run.Headings();
    EXPECT_FALSE(headings.contains(QStringLiteral("７. 腹起し材の設計")));
    // mid(5) drops chapters 1 to 5. With the wales gone the struts move from 8 to 7, the concrete
    // chapter takes 8, and the summary stays at 9.
    EXPECT_EQ(headings.mid(5), Texts({QStringLiteral("６. 縦梁材の設計"), QStringLiteral("７. 切梁材の設計"),
                                      QStringLiteral("８. コンクリートの設計"), QStringLiteral("９. 計算結果一覧表")}));
    // Without wales the strut carries the vertical beam's reaction.
    EXPECT_TRUE(HasRun(Runs(run.Dump()), QStringLiteral("縦梁")));
}

TEST(CalcReportTest, CancelKeepsTheChaptersWrittenSoFarWithoutAMessage)
{
    ReportRun run(OvalShaft());
    // The cancel request is raised when the second chapter reports its progress, so only the first
    // chapter is in the outline.
    run.progress.cancelAt = QStringLiteral("側圧計算中...");
    EXPECT_FALSE(run.Write());
    EXPECT_EQ(run.Headings(), Texts({QStringLiteral("１. 設計条件")}));
    EXPECT_TRUE(run.progress.messages.isEmpty());
    EXPECT_TRUE(run.w.CalcCancelFlag);
    // A cancelled run must still end the document, leaving the pages written so far readable.
    EXPECT_FALSE(run.canvas.IsDocOpen());
    EXPECT_GE(run.canvas.PageCount(), 1);
}

TEST(CalcReportTest, AnErrorShowsItsNumberOnceAndEndsTheDocument)
{
    ReportRun run(OvalShaft());
    // Set after the constructor has calculated. Write does not calculate again, so the zero
    // reaches the report, which fails with 11, the Visual Basic number for division by zero.
    run.results.MaxSupportMoment = 0;  // the frame diagram cannot be scaled
    EXPECT_FALSE(run.Write());
    ASSERT_EQ(run.progress.messages.size(), 1);
    // RecordingProgress puts the first bar between title and message; the later bars belong to the
    // message itself. Only the start is compared, which leaves the wording after the error number
    // open.
    EXPECT_TRUE(run.progress.messages[0].startsWith(QStringLiteral(
        "ライナープレート|計算中に予期せぬエラーが発生しました。|データを確認して見て下さい。| |Error 11 : ")))
        << run.progress.messages[0].toStdString();
    // An error and a cancel both make Write return false; this flag and the message tell them
    // apart.
    EXPECT_FALSE(run.w.CalcCancelFlag);
    EXPECT_FALSE(run.canvas.IsDocOpen());
    EXPECT_TRUE(run.Headings().contains(QStringLiteral("２. 側圧")));
}

// Every result the summary prints appears in the document at its printed format.
TEST(CalcReportTest, PrintedNumbersEqualTheResults)
{
    for (const bool oval : {true, false}) {
        ReportRun run(oval ? OvalShaft() : CircularShaft());
        ASSERT_TRUE(run.Write());
        const std::vector<TextRun> runs = Runs(run.Dump());
        const PlateCalcResults& r = run.results;
        auto expect = [&](double value, const char* pattern, const char* what) {
            // The value goes through the same kind of pattern as in print, so 4.567 with "0.00" is
            // looked for as 4.57.
            const QString text = platform::Format(value, QString::fromUtf8(pattern)).trimmed();
            EXPECT_TRUE(HasRun(runs, text)) << what << " " << text.toStdString() << (oval ? " oval" : " circular");
        };
        for (int i = 0; i < run.data.PlateZoneCount; ++i) {
            // Rings counts zones from 0, while Hky, PtLoc and the other zone inputs count from 1:
            // Rings[0] belongs to Hky[1].
            const RingResult& z = r.Rings[static_cast<size_t>(i)];
            expect(z.Pressure, "0.00", "Pressure");
            expect(z.AllowBuckling, "0.00", "AllowBuckling");
            expect(z.Moment, "0.00", "Moment");
            expect(z.AxialForce, "0.00", "AxialForce");
            expect(z.PlateMoment, "0.00", "PlateMoment");
            expect(z.PlateAxial, "0.00", "PlateAxial");
            expect(z.PlateStress, "0.00", "PlateStress");
            expect(z.PlateA, "0.00", "PlateA");
            expect(z.PlateZ, "0.00", "PlateZ");
            // A zone with H = 0 has no reinforcement, so its reinforcement values are not looked
            // for. Zone 1 of the circular shaft is such a case.
            if (run.data.Hky[i + 1].H >= 1) {
                expect(z.ReinfStress, "0.00", "ReinfStress");
                expect(z.ReinfI, "0.00", "ReinfI");
            }
        }
        if (!oval)
            continue;
        expect(r.FixedEndMoment, "0.0000", "FixedEndMoment");
        expect(r.RotationA, "0.0000", "RotationA");
        expect(r.RotationB, "0.0000", "RotationB");
        expect(r.ArcEndMoment, "0.0000", "ArcEndMoment");
        expect(r.ArcThrust, "0.0000", "ArcThrust");
        expect(r.ReactionA, "0.0000", "ReactionA");
        expect(r.ReactionB, "0.0000", "ReactionB");
        expect(r.CrownMoment, "0.0000", "CrownMoment");
        expect(r.SpanMoment1, "0.0000", "SpanMoment1");
        expect(r.MaxReaction, "0.0000", "MaxReaction");
        expect(r.WaleEndCoef, "0.0000", "WaleEndCoef");
        expect(r.BeamZ, "0.0", "BeamZ");
        expect(r.BeamMoment, "0.00", "BeamMoment");
        expect(r.BeamStress, "0.00", "BeamStress");
        // Unlike Rings, Levels is read from index 1.
        for (int j = 1; j <= run.data.LevelCount; ++j) {
            const LevelResult& l = r.Levels[static_cast<size_t>(j)];
            expect(l.Depth, "0.000", "Depth");
            expect(l.Reaction, "0.00", "Reaction");
            expect(l.StrutForce, "0.00", "StrutForce");
            expect(l.WaleMoment, "0.00", "WaleMoment");
            expect(l.WaleStress, "0.00", "WaleStress");
            expect(l.StrutStress, "0.0", "StrutStress");
            // The sum is formatted, not its parts: 1.004 + 1.004 prints as 2.01, though each part
            // alone prints as 1.00.
            expect(l.StrutForce + r.TempForce, "0.00", "strut axial force");
        }
    }
}

TEST(CalcReportTest, FailingSummaryValuesAreRedAndEqualityPasses)
{
    ReportRun run(CircularShaft());
    RingResult& z1 = run.results.Rings[0];
    z1.AllowBuckling = z1.Pressure;  // exactly at the allowable: passes
    RingResult& z2 = run.results.Rings[1];
    z2.PlateStress = 987.65;  // above σpa: fails
    ASSERT_TRUE(run.Write());
    QStringList red;
    for (const TextRun& r : Runs(run.Dump())) {
        // The list is searched for whole strings, unlike HasRun, so the padding has to be trimmed
        // off.
        if (r.color == QStringLiteral("#ff0000"))
            red << r.text.trimmed();
    }
    EXPECT_TRUE(red.contains(QStringLiteral("987.65"))) << red.join(u',').toStdString();
    EXPECT_FALSE(red.contains(platform::Format(z1.AllowBuckling, QStringLiteral("0.00"))));
}

// Page and y of the first text run that contains the text; page 0 when none does.
std::pair<int, int> Where(const QString& dump, const QString& text)
{
    // Text lines do not name their page, so the number of the last "page" line is carried along.
    int page = 0;
    for (const QString& l : dump.split(u'\n')) {
        if (l.startsWith(QStringLiteral("page ")))
            page = l.mid(5).toInt();
        // Fields are separated by blanks and the third is y: "T 100 250 ..." gives 250.
        if (l.startsWith(QStringLiteral("T ")) && l.contains(text))
            return {page, l.section(u' ', 2, 2).toInt()};
    }
    return {0, 0};
}

// With ground water the beam's section forces are integrals; their legend stands beside them, before
// the section check.
TEST(CalcReportTest, IntegralLegendStandsBesideItsFormulas)
{
    ReportRun run(OvalShaft());
    ASSERT_TRUE(run.Write());
    const QString dump = run.Dump();
    const auto forces = Where(dump, QStringLiteral("(2) 断面力"));
    const auto legend = Where(dump, QStringLiteral("スパン内荷重による支点反力"));
    const auto legendEnd = Where(dump, QStringLiteral("曲げモーメント (kN"));
    const auto check = Where(dump, QStringLiteral("(3) 断面の決定"));
    // Where returns page 0 for a missing text, and two missing texts would compare as equal below.
    ASSERT_GT(legend.first, 0);
    EXPECT_EQ(legend.first, forces.first);
    EXPECT_GT(legend.second, forces.second);
    EXPECT_LT(legend.second - forces.second, 8.5 * run.w.LinePitchTw);  // seven lines below the sub-heading
    // The section check may fall on a later page, where y starts small again, so a later page is
    // enough.
    EXPECT_TRUE(check.first > legendEnd.first || check.second > legendEnd.second);
}

TEST(CalcReportTest, OldUnitsAndColourFollowTheOptions)
{
    ShaftInputData d = CircularShaft();
    d.PlateZoneCount = 1;
    d.PtLoc[1] = 6.0;
    d.Hky[1].H = 0;
    {
        ReportRun run(d);
        run.options.BothUnit = true;
        run.options.SICnvrt = 10;
        ASSERT_TRUE(run.Write());
        const std::vector<TextRun> runs = Runs(run.Dump());
        // With 10 N to 1 kgf, 210 N/mm² is 21000 N/cm², or 2100 kgf/cm².
        EXPECT_TRUE(HasRun(runs, QStringLiteral("(2100 kgf/cm")));  // σpa = 210 N/mm²
        bool colouredVerdict = false;
        for (const TextRun& r : runs) {
            if ((r.text == QStringLiteral("ok") || r.text == QStringLiteral("out")) && r.color != "#000000") {
                colouredVerdict = true;
            }
        }
        EXPECT_TRUE(colouredVerdict);
    }
    {
        ReportRun run(d);
        run.options.page.Color = false;
        ASSERT_TRUE(run.Write());
        const std::vector<TextRun> runs = Runs(run.Dump());
        EXPECT_FALSE(HasRun(runs, QStringLiteral("kgf/cm")));
        int verdicts = 0;
        for (const TextRun& r : runs) {
            if (r.text == QStringLiteral("ok") || r.text == QStringLiteral("out")) {
                ++verdicts;
                EXPECT_EQ(r.color, QStringLiteral("#000000"));
            }
        }
        // Without a verdict in the document the colour check in the loop would pass without
        // testing anything.
        EXPECT_GT(verdicts, 0);
    }
}

// The design conditions state the unit weight the water pressures are calculated with: 1.0 tf/m³ at the
// conversion factor, in both unit systems.
TEST(CalcReportTest, TheWaterUnitWeightIsTheOneOfTheWaterPressures)
{
    for (const double g : {10.0, 9.80665}) {
        SCOPED_TRACE(g);
        ReportRun run(OvalShaft());  // water at 3 m
        run.options.BothUnit = true;
        run.options.SICnvrt = g;
        // The constructor calculated with the earlier factor. The water pressures depend on it, so
        // the results are calculated again before the report is written.
        ExecuteCalc(kCheckMode, run.data, run.options, run.catalogue, run.results);
        ASSERT_TRUE(run.Write());
        const std::vector<TextRun> runs = Runs(run.Dump());
        std::size_t i = 0;
        while (i < runs.size() && !runs[i].text.contains(QStringLiteral("水の単位体積重量 γ")))
            ++i;
        // Stops the test when the label was not found, and keeps the indexes i + 2 and i + 5
        // inside the list.
        ASSERT_LT(i + 5, runs.size());
        // The run ends at "kN/m", so the exponent is not part of it. The factors print as 10.0 and
        // 9.8.
        EXPECT_EQ(runs[i + 2].text,
                  QStringLiteral("＝ ") + platform::Format(g, QStringLiteral("0.0")) + QStringLiteral("  kN/m"));
        EXPECT_EQ(runs[i + 5].text, QStringLiteral("(1.00 tf/m"));
        const RingResult& below = RingAt(run.results, run.data.PlateZoneCount);
        // The head is the depth below the water level: 9 m for Depth + TpSpc with water at 3 m and
        // g = 10 gives 60.
        EXPECT_NEAR(below.WaterPressure, (below.Depth + run.data.TpSpc - run.data.SuiiH) * g, 0.005);
    }
}

// The summary repeats its values in old units unless the option keeps it to SI units.
TEST(CalcReportTest, SummaryOldUnitsFollowResultOff)
{
    for (const bool resultOff : {false, true}) {
        ReportRun run(OvalShaft());
        run.options.BothUnit = true;
        run.options.SICnvrt = 10;
        run.options.ResultOff = resultOff;
        ASSERT_TRUE(run.Write());
        const QString dump = run.Dump();
        // The search starts at the summary because BothUnit also puts old units into earlier
        // chapters, such as the water's unit weight.
        const QString summary = dump.mid(dump.indexOf(QStringLiteral("計算結果一覧表")));
        ASSERT_FALSE(summary.isEmpty());
        // Comparing with !resultOff demands the old units in one pass and forbids them in the
        // other.
        EXPECT_EQ(summary.contains(QStringLiteral("(kgf/cm")), !resultOff) << "ResultOff " << resultOff;
        EXPECT_EQ(summary.contains(QStringLiteral("(tf/m")), !resultOff) << "ResultOff " << resultOff;
    }
}

}  // namespace
}  // namespace halvren::test
