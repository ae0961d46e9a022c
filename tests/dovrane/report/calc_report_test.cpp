/*
 * Runs the calculation report on records built by hand and checks what it draws, without running a
 * calculation. Records holds the input, results and options of a braced run, and helpers such as
 * WithSupports and SelfStanding turn it into other kinds of run. A test changes the fields it is
 * about, then constructs Written, whose constructor prints the whole report, and reads the
 * outline, the text dump or the canvas items. Because the records are plain numbers, many of them
 * need not follow from one another; the tests rely on the report printing what is stored.
 */
#include "dovrane/report/calc_report.h"

#include "../../report/core/report_fixture.h"
#include "dovrane/calc/self_supporting_section.h"
#include "dovrane/report/report_dialect.h"
#include "platform/canvas/document_dump.h"

#include <QRegularExpression>

#include <map>

#include <gtest/gtest.h>

namespace dovrane {
namespace {

// A stage's support record with its reaction and the depth its share ends at; no members chosen.
StageSupportMembers Support(double reaction, double shareEndDepth)
{
    StageSupportMembers members;
    members.Reaction = reaction;
    members.ShareEndDepth = shareEndDepth;
    return members;
}

// Records of a finished braced run, built in the test: a sheet-pile wall, two strut levels, two layers.
struct Records {
    // Input, results and options are held together so that one object can be changed and handed to
    // Written. The three have to agree where the report joins them, such as strut levels with
    // support records.
    CalcInput in;
    CalcResults r;
    OptionSettings opt;

    Records()
    {
        in.ReportTitle = QStringLiteral("試験工事 土留め");
        in.CalcMethod = kMethodBraced;
        in.WallKind = kWallSheetPile;
        in.DesignStandard = 1;
        in.Structure.Depth = 6;
        // KhKind 1 means that Kh is given, here 15000. Tests of the derived value switch it to 2.
        in.Wall.KhKind = 1;
        in.Wall.Kh = 15000;
        in.Wall.rz = 60;
        in.Wall.Ri = 45;
        in.Wall.SgmU = 270;
        in.Wall.TauU = 150;
        in.Wall.AllowableDisp = 3;
        for (const double bottom : {4.0, 12.0}) {
            SoilLayer l;
            // The thickness follows from the bottom of the layer before: the first layer is 4 − 0
            // = 4 m thick, the second 12 − 4 = 8 m. A test that moves a bottom or inserts a layer
            // has to keep this by hand.
            l.Thickness = bottom - (in.SoilLayers.empty() ? 0 : in.SoilLayers.back().BottomDepth);
            l.BottomDepth = bottom;
            l.SGamma = l.JGamma = 18;
            l.SfrictAng = l.JfrictAng = 30;
            in.SoilLayers.push_back(l);
        }
        in.StrutLevels = {StrutLevel{1.0, 0.5}, StrutLevel{3.5, 0.5}};
        // One excavation depth per stage. The last one equals Structure.Depth, 6 m, as the final
        // stage digs to the bottom.
        const double excavation[] = {4.0, 6.0};
        // Every pass appends one entry to Stages, Resultants, StagePressures, Forces, Extremes and
        // SupportMembers, so index j means the same stage in all of them. A test that replaces one
        // of these lists must keep the lengths in step.
        for (int j = 0; j < 2; ++j) {
            StageResult s;
            s.StrutDepth = in.StrutLevels[static_cast<size_t>(j)].Depth;
            s.StageExcavationDepth = excavation[j];
            // The balance point lies 2.5 m below the excavation, at 6.5 m and 8.5 m. BalanceDepth
            // counts from the ground, while the virtual support depth of 1.25 m counts from the
            // excavation level, as the last diagram point shows.
            s.BalanceDepth = excavation[j] + 2.5;
            s.RequiredEmbedment = 3.0;
            s.ComputedSupportDepth = s.VirtualSupportDepth = 1.25;
            r.Stages.push_back(s);
            PressureResultants m;
            // 123.45 for the first stage and 124.45 for the second. The two print differently, so
            // the text 123.5 in a dump belongs to the first stage alone.
            m.PassiveMoment = 123.45 + j;
            r.Resultants.push_back(m);
            StagePressure p;
            // Two rows meet at the excavation level. The upper one carries active pressure rising
            // from 0 to 20; the lower one continues it from 20 to 30 and adds the passive side
            // from 0 to 80. Loaded lengths equal thicknesses, so neither row has a tension part.
            PressureRow a;
            a.BottomDepth = excavation[j];
            a.Thickness = excavation[j];
            a.ActiveLoadedLength = excavation[j];
            a.ActiveBottom = 20;
            a.ActiveWidth = 2;
            PressureRow b;
            b.BottomDepth = s.BalanceDepth;
            b.Thickness = 2.5;
            b.ActiveLoadedLength = 2.5;
            b.ActiveTop = 20;
            b.ActiveBottom = 30;
            b.PassiveBottom = 80;
            b.ActiveWidth = 2;
            b.PassiveWidth = 2;
            p.PressureTable = {a, b};
            // The design diagram: ground, strut, excavation level, virtual support.
            const double depths[] = {0, s.StrutDepth, excavation[j], excavation[j] + 1.25};
            // Kinds is a set of flag bits, which is why the last point can join two with |. The
            // four entries match the four depths above by index.
            const std::int16_t kinds[] = {8, 128, 64, 512 | 16};
            for (int i = 0; i < 4; ++i) {
                DiagramPoint d;
                d.Depth = depths[i];
                d.Kinds = kinds[i];
                d.LoadingAbove = d.LoadingBelow = d.TotalAbove = d.TotalBelow = d.ActiveAbove = d.ActiveBelow = 25;
                // The moment is non-zero only at the excavation level, and the shear has its peak
                // of 60 at the strut, so the diagrams have a single clear extreme each.
                d.Moment = i == 2 ? 45.5 : 0;
                d.Shear = i == 1 ? 60 : -20;
                p.Diagram.push_back(d);
            }
            r.StagePressures.push_back(p);
            SectionForces f;
            f.Resultant = 60.25;
            f.MaxShear = 20;
            f.MaxMoment = 45.5 + j;
            f.MaxMomentDepth = excavation[j];
            r.Forces.push_back(f);
            PressureExtremes x;
            x.UnitWeight = 18;
            x.K = 0.5;
            x.Intensity = 54;
            r.Extremes.push_back(x);
            r.SupportMembers.push_back(Support(70.5 + j, s.StrutDepth + 2));
        }
        // A copy of the last stage, taken after the loop. A later change to StagePressures does
        // not reach it; the strut share test sets this record itself.
        r.ReactionPass = r.StagePressures.back();
        // Scales are in mm on paper per unit: a design pressure of 25 at 0.5 is drawn 12.5 mm
        // wide. The maxima next to them are stored figures and are not worked out from the
        // diagrams.
        r.Embedment.DesignPressureScale = 0.5;
        r.Embedment.MomentScale = 0.2;
        r.Embedment.ShearScale = 0.2;
        r.Embedment.MaxDesignPressure = 25;
        r.Embedment.MaxMoment = 47;
        r.Embedment.MaxShear = 60;
        YaitaSection y;
        y.Name = QStringLiteral("III");
        y.Z = 1340;
        y.A = 191;
        in.Candidates.SheetPiles.push_back(y);
        // Candidates are counted from 1, so this is the sheet pile III just added at index 0.
        r.ChosenCandidate = 1;
        // The figures fit together: 46.5 is the second stage's moment, and 46.5 / (1340 × 0.60) ×
        // 1000 = 57.84. In the same way 60.25 / (191 × 0.60) × 10 = 5.26. The next two repeat the
        // allowables SgmU and TauU, and the last is the 60 percent of rz.
        r.StressChecks = {StressCheckResult{46.5, 60.25, 57.84, 5.26, 270, 150, 60}};
        // 8 mm on paper per metre of depth. The position checks in the tests below multiply by
        // this 8, so changing it here breaks them.
        r.Embedment.VerticalScale = 8;
        r.Embedment.VerticalScaleSurcharge = 8;
        r.Embedment.PressureScale = 0.2;
        r.Embedment.MaxActivePressure = 30;
        r.Embedment.MaxPassivePressure = 80;
        // The excavation of 6 m and an embedment of 3 m. It is printed as 9.000m and is also the
        // length held against the insertable core length of an SMW wall.
        r.Embedment.WallLength = 9;
        opt.page = common::NewProjectPageSetup();
        opt.page.Border = 1;
    }
};

struct Written {
    // The whole run happens in the constructor, so a temporary Records may be passed. What the
    // tests read afterwards lives in this fixture's writer and canvas.
    report::testing::ReportFixture f;
    report::ReportProgress progress;
    bool ok = false;

    explicit Written(const Records& records)
    {
        // The options go to the writer before the run, because the report is laid out while it is
        // being printed and could not pick them up later.
        SetReportOptions(f.w, records.opt);
        ok = RunCalcReport(f.w, f.canvas, CalcReportInput{records.in, records.r, records.opt}, progress);
    }
    // The dump has one line per drawn item, and the tests search it by form. T starts a text with
    // its x and y, L a line with two end points, P an open polyline and G a closed polygon, both
    // with a point count first, and R a box. A line starting with page opens a page. Positions are
    // in twips and y grows downwards.
    QString Dump() const { return platform::DumpDocument(f.canvas.Document()); }
    // Titles in the order the report wrote them. Comparing the whole list catches a missing, extra
    // or misplaced chapter in one step.
    QStringList Outline() const
    {
        QStringList out;
        for (const report::OutlineRow& row : f.w.outline)
            out << row.text;
        return out;
    }
    // The title is the outline's root, every chapter one level under it and every section under its chapter.
    void ExpectOutlineLevels() const
    {
        // Chapters read like "７. " and sections like "３-1", with full-width digits before the
        // hyphen or dot. The + lets "１０. " count as a chapter. A section written "３-2. " is still
        // a section, since the hyphen stops the chapter pattern from matching.
        static const QRegularExpression chapter(QStringLiteral("^[０-９]+\\. "));
        static const QRegularExpression section(QStringLiteral("^[０-９]+-\\d"));
        // ASSERT macros return from the function they stand in, so this helper has to return void,
        // and a failure here ends the helper and not the calling test.
        ASSERT_FALSE(f.w.outline.empty());
        EXPECT_EQ(f.w.outline.front().level, 0);
        for (std::size_t i = 1; i < f.w.outline.size(); ++i) {
            const report::OutlineRow& row = f.w.outline[i];
            // A title that fits neither pattern gets -1, which no proper row has, so an unknown
            // form of heading fails instead of being passed over.
            const int expected = chapter.match(row.text).hasMatch() ? 1 : section.match(row.text).hasMatch() ? 2 : -1;
            EXPECT_EQ(row.level, expected) << row.text.toStdString();
        }
    }
};

TEST(DovraneCalcReport, ChaptersFollowTheDriverOrder)
{
    Written r{Records{}};
    ASSERT_TRUE(r.ok);
    // The titles are compared letter by letter, including the uneven spacing, such as the missing
    // blank in ３-2矢板長 の決定.
    EXPECT_EQ(r.Outline(),
              (QStringList{QStringLiteral("試験工事 土留め"), QStringLiteral("１. 設計条件"),
                           QStringLiteral("２. 計画断面図"), QStringLiteral("３. 土留壁の根入長さの算定"),
                           QStringLiteral("３-1 モーメントによる釣合い深さ"), QStringLiteral("３-2矢板長 の決定"),
                           QStringLiteral("４. 土留壁の断面の算定"), QStringLiteral("４-1 掘削時の断面力"),
                           QStringLiteral("４-2 土留壁の応力度の照査"), QStringLiteral("５. 変位量の計算"),
                           QStringLiteral("５-1 掘削完了時"), QStringLiteral("６. 反力の計算"),
                           QStringLiteral("７. 鋼材リスト")}));
    r.ExpectOutlineLevels();
    const QString dump = r.Dump();
    EXPECT_TRUE(dump.contains(QStringLiteral("(1) 最下段切梁設置直前")));
    EXPECT_TRUE(dump.contains(QStringLiteral("(2) 掘削完了時")));
    // The stored 123.45 prints with one decimal as 123.5.
    EXPECT_TRUE(dump.contains(QStringLiteral("＝ 123.5 kN･m")));
    EXPECT_TRUE(dump.contains(QStringLiteral("Ｌ＝9.000m")));
    EXPECT_TRUE(dump.contains(QStringLiteral("・鋼矢板 III 型 使用")));
    EXPECT_TRUE(dump.contains(QStringLiteral("57.84")));
    EXPECT_TRUE(dump.contains(QStringLiteral("R\"")) || dump.contains(QStringLiteral("=70.50")));
}

TEST(DovraneCalcReport, AStageWithoutABalancePointPrintsItsTitleAndTheRedLine)
{
    Records records;
    // Only the first stage loses its balance point, so the second still prints in full. The same
    // report therefore holds both forms.
    records.r.Stages[0].BalanceDepth = kNotFound;
    records.r.Stages[0].RequiredEmbedment = kNotFound;
    Written r{records};
    ASSERT_TRUE(r.ok);
    const QString dump = r.Dump();
    EXPECT_TRUE(dump.contains(QStringLiteral("(1) 最下段切梁設置直前")));
    // The asterisks are escaped because the text is a pattern here. The colour in front ties the
    // message to the red print.
    const QRegularExpression red(QStringLiteral("#ff0000 a=0 \"\\*\\*\\* 釣り合い点が求まりませんでした \\*\\*\\*"));
    EXPECT_TRUE(red.match(dump).hasMatch()) << dump.toStdString();
    EXPECT_TRUE(dump.contains(QStringLiteral("******")));  // the length table keeps the row
    // 123.5 is the first stage's moment and must be gone; the second stage's 124.45 cannot be
    // mistaken for it.
    EXPECT_FALSE(dump.contains(QStringLiteral("＝ 123.5 kN･m")));
}

// Without a virtual support in the last stage its section forces and both displacement sections print
// their headings and the red line, and nothing of their figures or values.
TEST(DovraneCalcReport, ChaptersWithoutTheLastVirtualSupportPrintTheirHeadingsAndTheRedLine)
{
    Records records;
    // Switches the sequential displacement section on. Without it chapter 5 has no ５-2 and the
    // count of two red lines below could not be reached.
    records.in.Wall.ChikHeni = true;
    records.r.Stages.back().VirtualSupportDepth = kNotFound;
    records.r.SequentialRows = {SequentialDisplacementRow{{12.5, 80, 0.41, 0.37, 0.05, 4200, 15000}},
                                SequentialDisplacementRow{{31.2, 350, 0.88, 2.5, 0.2, 4300, 16000}},
                                SequentialDisplacementRow{{35.4, 330, 1.27, 1.4, 0.2, 4400, 17000}}};
    Written r{records};
    ASSERT_TRUE(r.ok);
    const QString dump = r.Dump();
    const qsizetype from = dump.indexOf(QStringLiteral("５. 変位量の計算"));
    const qsizetype to = dump.indexOf(QStringLiteral("６. 反力の計算"));
    ASSERT_GE(from, 0);
    ASSERT_GT(to, from);
    const QString chapter = dump.mid(from, to - from);
    // The stage title also stands in chapter 3, so the search for it starts at the heading of
    // chapter 4.
    const qsizetype forces =
        dump.indexOf(QStringLiteral("(2) 掘削完了時"), dump.indexOf(QStringLiteral("４. 土留壁の断面の算定")));
    ASSERT_GT(forces, 0);
    // Runs from the last stage's title to chapter 5, so it also takes in the stress check that
    // follows. One red line is expected in it, and no moment diagram.
    const QString lastForces = dump.mid(forces, from - forces);
    EXPECT_EQ(lastForces.count(QStringLiteral("#ff0000 a=0 \"*** 釣り合い点が求まりませんでした ***")), 1)
        << lastForces.toStdString();
    EXPECT_FALSE(lastForces.contains(QStringLiteral("<ﾓｰﾒﾝﾄ図>")));
    EXPECT_TRUE(chapter.contains(QStringLiteral("５-1 掘削完了時")));
    EXPECT_TRUE(chapter.contains(QStringLiteral("５-2 逐次計算法による変位")));
    // One line for ５-1 and one for ５-2. The section headings are checked separately, so a section
    // that drops out as a whole is noticed as well.
    EXPECT_EQ(chapter.count(QStringLiteral("#ff0000 a=0 \"*** 釣り合い点が求まりませんでした ***")), 2)
        << chapter.toStdString();
    EXPECT_FALSE(chapter.contains(QStringLiteral("総荷重")));
    EXPECT_FALSE(chapter.contains(QStringLiteral("頂　　部")));
    EXPECT_FALSE(QRegularExpression(QStringLiteral("\nP \\d+ ")).match(chapter).hasMatch()) << "no deflected line";
}

// A thin layer under the excavation bottom: its text on the excavation side stands below the ground hatch
// of the bottom, not through it.
TEST(DovraneCalcReport, ThePlanSectionsFirstPassiveLayerTextClearsTheHatch)
{
    Records records;
    // Copies the second layer in front of itself; vector::insert allows the copied element to be
    // one of its own. The middle copy is then cut down to 4.0 to 6.2 m, and the last layer keeps
    // the rest, 12 − 6.2 = 5.8 m. With the excavation at 6 m only 0.2 m of the middle layer lies
    // below the bottom.
    records.in.SoilLayers.insert(records.in.SoilLayers.begin() + 1, records.in.SoilLayers[1]);
    records.in.SoilLayers[1].BottomDepth = 6.2;
    records.in.SoilLayers[1].Thickness = 2.2;
    // This is the one layer with 35 degrees; the others have 30. The text φ=35.0 in the figure can
    // therefore only come from it.
    records.in.SoilLayers[1].JfrictAng = 35;
    records.in.SoilLayers[2].Thickness = 5.8;
    const QString dump = Written{records}.Dump();
    const QString page = dump.mid(dump.indexOf(QStringLiteral("２. 計画断面図")));
    // Cut at the next page line, so that strokes of later pages with the same pen are not taken
    // for the hatch.
    const QString figure = page.left(page.indexOf(QStringLiteral("\npage ")));
    // The hatch: thin brown strokes hanging from the excavation bottom's thick line.
    static const QRegularExpression thick(QStringLiteral("\nL (-?\\d+) (\\d+) (-?\\d+) \\2 pen=0/18/#704000"));
    double bottom = 0;
    // The ground behind the wall has a thick line too. Since y grows downwards, the largest y is
    // the excavation bottom.
    for (auto m = thick.globalMatch(figure); m.hasNext();)
        bottom = std::max(bottom, m.next().captured(2).toDouble());
    ASSERT_GT(bottom, 0) << figure.toStdString();
    static const QRegularExpression hatch(QStringLiteral("\nL -?\\d+ (\\d+) -?\\d+ (\\d+) pen=0/0/#704000"));
    double hatchBottom = 0;
    for (auto m = hatch.globalMatch(figure); m.hasNext();) {
        const auto h = m.next();
        // Strokes that start above the excavation bottom belong to the upper ground line and are
        // left out.
        if (h.captured(1).toDouble() >= bottom)
            hatchBottom = std::max(hatchBottom, h.captured(2).toDouble());
    }
    ASSERT_GT(hatchBottom, bottom);
    static const QRegularExpression text(QStringLiteral("\nT -?\\d+ (\\d+) [^\n]*\"φ=35.0"));
    const auto t = text.match(figure);
    ASSERT_TRUE(t.hasMatch()) << figure.toStdString();
    // The recorded y of the layer text may touch the end of the longest hatch stroke but not lie
    // above it.
    EXPECT_GE(t.captured(1).toDouble(), hatchBottom);
}

// A last row wholly in tension (a cohesive row split above the start of its loaded length) is drawn
// within the row: nothing of the figure reaches below its captions into the result lines.
TEST(DovraneCalcReport, AStageFigureStaysAboveItsCaptions)
{
    Records records;
    // The last row of the last stage becomes tension alone: no active pressure, a loaded length of
    // 0, and −20 to −30 over the full thickness. The start of the loaded length then falls on the
    // row's lower edge, the limit case for drawing the tension part.
    PressureRow& last = records.r.StagePressures.back().PressureTable.back();
    last.ActiveTop = 0;
    last.ActiveBottom = 0;
    last.ActiveLoadedLength = 0;
    last.TensionTop = -20;
    last.TensionBottom = -30;
    const QString dump = Written{records}.Dump();
    const qsizetype from = dump.indexOf(QStringLiteral("(2) 掘削完了時"));
    ASSERT_GE(from, 0);
    // The first occurrence of this stage title is the one in chapter 3, whose figure is under
    // test.
    const QString block = dump.mid(from);
    // The captions under the diagrams mark the figure's foot.
    static const QRegularExpression results(QStringLiteral("\nT -?\\d+ (\\d+) [^\n]*《主働土圧》"));
    const auto r = results.match(block);
    ASSERT_TRUE(r.hasMatch());
    const double top = r.captured(1).toDouble();
    static const QRegularExpression shape(QStringLiteral("\n[PG] \\d+ ([^a-z\n]*) pen="));
    // Takes the shapes drawn before the caption line and compares the y of each vertex. Points are
    // written as x,y and separated by blanks, so the second part of each piece is its y.
    for (auto m = shape.globalMatch(block.left(r.capturedStart())); m.hasNext();) {
        for (const QString& point : m.next().captured(1).split(u' ', Qt::SkipEmptyParts)) {
            EXPECT_LT(point.section(u',', 1, 1).toDouble(), top) << point.toStdString();
        }
    }
}

// The water-level line of a stage's section forces stands clear of the design pressure, the moment axis
// and every value printed at its level, even where the pressure there is the figure's largest.
// The first stage block of the section-force chapter.
QString FirstSectionForceBlock(const Records& records)
{
    const QString dump = Written{records}.Dump();
    // The search begins at the section heading because chapter 3 uses the same stage numbers. The
    // block ends where the second stage begins, and a missing mark gives an empty string that the
    // callers assert on.
    const qsizetype from = dump.indexOf(QStringLiteral("(1) "), dump.indexOf(QStringLiteral("４-1 掘削時の断面力")));
    const qsizetype to = dump.indexOf(QStringLiteral("(2) "), from);
    return from < 0 || to < from ? QString() : dump.mid(from, to - from);
}

TEST(DovraneCalcReport, TheSectionForcesWaterLineCrossesNeitherTheDiagramsNorTheirValues)
{
    Records records;
    // Water at 2.5 m, between the strut at 1.0 m and the excavation level at 4.0 m, so that the
    // line has to cross the body of the diagram.
    records.in.Structure.SuiiFlag = true;
    records.in.Structure.SuiiH = 2.5;
    std::vector<DiagramPoint>& diagram = records.r.StagePressures.front().Diagram;
    // Copying the strut point keeps its pressure of 25, the largest in the figure. The point goes
    // in at index 2, which keeps the depths in order: 0, 1.0, 2.5, 4.0, 5.25.
    DiagramPoint water = diagram[1];
    water.Depth = 2.5;
    water.Kinds = 2;
    water.Moment = 30;
    diagram.insert(diagram.begin() + 2, water);
    const QString block = FirstSectionForceBlock(records);
    ASSERT_FALSE(block.isEmpty());
    // Again \2 selects a horizontal line; blue is the colour by which the water line is found.
    static const QRegularExpression blue(QStringLiteral("\nL (-?\\d+) (-?\\d+) (-?\\d+) \\2 pen=\\d+/\\d+/#0000ff\n"));
    const auto line = blue.match(block);
    ASSERT_TRUE(line.hasMatch());
    const double left = std::min(line.captured(1).toDouble(), line.captured(3).toDouble());
    const double right = std::max(line.captured(1).toDouble(), line.captured(3).toDouble());
    const double y = line.captured(2).toDouble();
    // One twip is allowed at each end, so a vertex that just touches the line counts as on it.
    const auto onLine = [&](double x) { return x > left - 1 && x < right + 1; };
    static const QRegularExpression shape(QStringLiteral("\n[PG] \\d+ ([^a-z\n]*) pen="));
    for (auto m = shape.globalMatch(block); m.hasNext();) {
        for (const QString& point : m.next().captured(1).split(u' ', Qt::SkipEmptyParts)) {
            // Vertices are tested, not the edges between them. The water point put into the
            // diagram gives the pressure and moment outlines a vertex at the line's own level,
            // which makes this enough.
            const bool atLevel = std::abs(point.section(u',', 1, 1).toDouble() - y) < 2;
            EXPECT_FALSE(atLevel && onLine(point.section(u',', 0, 0).toDouble())) << point.toStdString();
        }
    }
    // Value runs: half an em per character.
    static const QRegularExpression text(
        QStringLiteral("\nT (-?\\d+) (-?\\d+) \"[^\"]*\" ([\\d.]+) .* a=0 \"([^\"]*)\"(?=\n)"));
    for (auto m = text.globalMatch(block); m.hasNext();) {
        const auto t = m.next();
        const double x = t.captured(1).toDouble();
        const double points = t.captured(3).toDouble();
        // A point is 20 twips, so points × 20 is one em: texts within one line height of the water
        // line count as level with it. The width is estimated as half an em per character, so
        // 25.00 at 8 pt takes 5 × 80 = 400 twips.
        const bool atLevel = std::abs(t.captured(2).toDouble() - y) < points * 20;
        const bool meets = x < right && left < x + static_cast<double>(t.captured(4).size()) * points * 10;
        EXPECT_FALSE(atLevel && meets) << t.captured(4).toStdString();
    }
}

TEST(DovraneCalcReport, TheUsersTitleIsText)
{
    Records records;
    // The title contains a backslash code and percent signs that could be read as layout or format
    // marks. They have to reach the page unchanged.
    records.in.ReportTitle = QStringLiteral("工事\\Z20%C 100%");
    records.opt.page.NoHeadTitle = true;
    Written r{records};
    ASSERT_TRUE(r.ok);
    EXPECT_TRUE(r.Dump().contains(QStringLiteral("工事\\Z20%C 100%"))) << r.Dump().left(2000).toStdString();
}

TEST(DovraneCalcReport, OldUnitsFollowTheProjectsFactor)
{
    Records records;
    records.opt.BothUnit = true;
    // With this factor 9.80665 kN/m³ becomes exactly 1.00 tf/m³, and the soil's 18 / 9.80665 =
    // 1.8355 prints as 1.84. A fixed factor of 10 would give 1.80 and fail.
    records.opt.SICnvrt = 9.80665;
    records.in.Structure.SuiiFlag = true;
    records.in.Structure.SuiiH = 2;
    records.in.Structure.WaterPressureGamma = 9.80665;
    Written r{records};
    ASSERT_TRUE(r.ok);
    const QString dump = r.Dump();
    EXPECT_TRUE(dump.contains(QStringLiteral("#000080 a=0 \"(1.00 tf/m"))) << "9.80665 kN/m³ = 1.00 tf/m³";
    EXPECT_TRUE(dump.contains(QStringLiteral("(1.84)"))) << "γ 18 kN/m³ in the soil table" << dump.toStdString();
}

// The soil table's unit row prints below the size of its names; the old units below that with the option
// of small old units.
TEST(DovraneCalcReport, TheSoilTablesUnitsPrintSmallerThanTheirNames)
{
    // The units and not the names shrink. The old unit takes 8.5 pt like the SI unit beside it and
    // drops to 7.5 pt with SISmallOn; the degree sign stays at 8 pt in all three rows.
    const struct {
        bool both;
        bool small;
        QList<std::pair<const char*, const char*>> sizes;  // text, point size
    } cases[] = {
        {false, false, {{"層厚", "9"}, {"kN/m³", "8.5"}, {"ﾟ[度]", "8"}}},
        {true, false, {{"層厚", "9"}, {"kN/m³", "8.5"}, {"(tf/m³)", "8.5"}, {"ﾟ[度]", "8"}}},
        {true, true, {{"kN/m²", "8.5"}, {"(tf/m²)", "7.5"}, {"ﾟ[度]", "8"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.both << c.small);
        Records records;
        records.opt.BothUnit = c.both;
        records.opt.SISmallOn = c.small;
        records.opt.SICnvrt = 10.19716;
        Written r{records};
        ASSERT_TRUE(r.ok);
        const QString dump = r.Dump();
        for (const auto& [text, size] : c.sizes) {
            // The text is escaped because names such as (tf/m³) contain brackets that mean
            // something in a pattern. match() returns the first hit in the dump, so the size is
            // that of the text's first appearance in this typeface.
            const QRegularExpression line(QStringLiteral("\"ＭＳ 明朝\" ([0-9.]+) [^\n]* \"") +
                                          QRegularExpression::escape(QString::fromUtf8(text)) + QStringLiteral("\"\n"));
            const QRegularExpressionMatch m = line.match(dump);
            ASSERT_TRUE(m.hasMatch()) << text;
            EXPECT_EQ(m.captured(1), QString::fromLatin1(size)) << text;
        }
    }
}

TEST(DovraneCalcReport, PerPileLoadsAreScaledOnCopies)
{
    Records records;
    records.in.WallKind = kWallSoldierPile;
    // 2 m of wall per pile, which doubles the pressures printed for one pile. It equals the widths
    // set on the pressure rows.
    records.r.Widths.UpperWidth = 2;
    HBeamSection h;
    h.h = h.b = 300;
    h.WT = 10;
    h.FT = 15;
    h.zy = 1360;
    records.in.Candidates.HBeams.push_back(h);
    const std::vector<StagePressure> before = records.r.StagePressures;
    // Printing the same records twice shows a scaling that writes back: the second report would
    // start from doubled pressures and differ from the first. The member compared below checks the
    // stored 30 directly.
    Written first{records};
    Written second{records};
    ASSERT_TRUE(first.ok);
    EXPECT_EQ(first.Dump(), second.Dump());
    EXPECT_EQ(records.r.StagePressures[1].PressureTable[1].ActiveBottom, before[1].PressureTable[1].ActiveBottom);
    EXPECT_TRUE(first.Dump().contains(QStringLiteral("\"60.00\"")));  // 30 kN/m² × 2 m
}

// A soldier-pile wall under the road standard: the displacement is held to its allowable and the section to
// the standard's minimum; the report says both as the calculation does. Without rounding to the displayed
// digits a pressure at a tie prints the same for the pile as for the metre.
TEST(DovraneCalcReport, SoldierPileChecksAndTiesPrintAsTheCalculationSaysThem)
{
    struct Case {
        double intensity;
        const char* printed;  // Pa and Pa per pile at a spacing of 1 m
        double delta;
        const char* verdict;
        std::int16_t flange;
        bool minimum;
    };
    // 10.125 is exact in binary, and halving to even would print 10.12. 10.375 gives 10.38 under
    // either rule. 2.675 is stored slightly below the tie, so plain formatting would print 2.67
    // where 2.68 is expected.
    const Case cases[] = {
        {10.125, "10.13", 2.5, "ok", 300, false},  // a tie in binary and in decimal
        {10.375, "10.38", 3.5, "out", 250, true},  // a tie whose halving to even would agree
        {2.675, "2.68", 3.0, "ok", 200, true},     // a decimal tie stored just below it in binary
    };
    for (const Case& t : cases) {
        Records records;
        records.in.WallKind = kWallSoldierPile;
        records.in.DesignStandard = 2;
        // At a spacing of 1 m the value per pile equals the value per metre, so both lines must
        // print the same digits and a difference can only come from rounding.
        records.in.SoldierPile.KuiPich = 1;
        HBeamSection h;
        h.h = h.b = t.flange;
        h.WT = 10;
        h.FT = 15;
        h.zy = 1360;
        records.in.Candidates.HBeams.push_back(h);
        // The kind and the intensity go to both stages, so whichever of them the report prints
        // shows the value under test.
        for (PressureExtremes& x : records.r.Extremes) {
            x.DiagramKind = 3;
            x.Intensity = t.intensity;
        }
        // The deltas 2.5, 3.5 and 3.0 are held against the allowable 3. The third is equal to it
        // and still passes.
        records.r.Displacement.Delta = t.delta;
        records.r.Displacement.L = 500;
        records.r.Displacement.q = 100;
        Written r{records};
        ASSERT_TRUE(r.ok);
        const QString dump = r.Dump();
        const QString value = QString::fromLatin1(t.printed);
        EXPECT_TRUE(dump.contains(QStringLiteral("＝") + value)) << t.intensity;
        EXPECT_TRUE(dump.contains(QStringLiteral("＝ ") + value + QStringLiteral(" kN/m/"))) << t.intensity;
        // The allowable is 3 cm; the wall's stresses pass, so an "out" is the displacement's.
        EXPECT_EQ(dump.contains(QStringLiteral("a=0 \"out\"")), QLatin1String(t.verdict) == QLatin1String("out"))
            << t.delta;
        // The note about the minimum section appears for 250 and 200 and stays away at 300 itself.
        EXPECT_EQ(dump.contains(QStringLiteral("親杭部材が最小部材H-300×300以下になります。")), t.minimum) << t.flange;
    }
}

TEST(DovraneCalcReport, StandardFourNamesBothSoilsInItsNotes)
{
    Records records;
    records.in.DesignStandard = 4;
    Written r{records};
    ASSERT_TRUE(r.ok);
    const QString dump = r.Dump();
    // These lines belong to design standard 4, under which the report explains the pressure of
    // sandy soil in a note of its own.
    EXPECT_TRUE(dump.contains(QStringLiteral("砂質土･･Ｐa＝")));
    EXPECT_TRUE(dump.contains(QStringLiteral("砂質土土圧にクーロン式を用い、")));
    EXPECT_TRUE(dump.contains(QStringLiteral("受働土圧の重心点")));
}

}  // namespace
}  // namespace dovrane

namespace dovrane {
namespace {

TEST(DovraneCalcReport, AnSmwWallChecksItsCoreLengthAgainstTheInsertableLimit)
{
    // The wall is 9 m long in these records. A limit of 12 m passes and one of 8 m does not.
    for (const double limit : {12.0, 8.0}) {
        Records records;
        records.in.WallKind = kWallSmw;
        HBeamSection h;
        h.h = 400;
        h.b = 200;
        h.WT = 8;
        h.FT = 13;
        h.zy = 1170;
        records.in.Candidates.HBeams.push_back(h);
        records.r.Embedment.InsertableCoreLength = limit;
        Written r{records};
        ASSERT_TRUE(r.ok);
        EXPECT_TRUE(r.Outline().contains(QStringLiteral("４-3 挿入可能芯材の照査")));
        const QString dump = r.Dump();
        // The section is named by height, width, web and flange: h 400, b 200, WT 8 and FT 13.
        EXPECT_TRUE(dump.contains(QStringLiteral("・Ｈ鋼芯材 H-400×200×8×13 使用")));
        // The colour is part of the text searched for, so the ok of another check printed in
        // another colour does not count.
        const QString verdict =
            limit >= 9 ? QStringLiteral("#0000ff a=0 \"ok\"") : QStringLiteral("#ff0000 a=0 \"out\"");
        EXPECT_TRUE(dump.contains(verdict)) << limit;
    }
}

// The tension of a cohesive row is drawn dotted beside the active pressure of every stage, on the
// per-pile scale for a soldier-pile wall.
TEST(DovraneCalcReport, TheSectionForcesFigurePrintsTheNetPressuresOfTheRecordAndDotsTheOtherPressures)
{
    struct Case {
        int standard;
        bool water;
        bool table;
    };
    // The two rows differ in water and surcharge table together, so each dotted line that depends
    // on one of them is tested as present and as absent.
    for (const Case k : {Case{1, false, false}, Case{2, true, true}}) {
        Records records;
        records.in.DesignStandard = k.standard;
        records.in.Structure.SuiiFlag = k.water;
        records.in.Structure.SuiiH = 2;
        if (k.table)
            records.r.Surcharge.Rows = {SurchargeTableRow{5, 0}, SurchargeTableRow{3, 8}};
        std::vector<DiagramPoint>& diagram = records.r.StagePressures.front().Diagram;
        // Ground (only the value below), strut (one value), excavation level (a jump: both values).
        const double above[] = {0, 25, 30, 0};
        // At the third point the load jumps from 30 to 8, and at the first one just the lower
        // value is non-zero. These are the cases in which a point prints two values or one.
        const double below[] = {10, 25, 8, 0};
        // The arrays have four entries because the fixture's diagram has four points. Adding a
        // point there would read past their end here.
        for (size_t i = 0; i < diagram.size(); ++i) {
            diagram[i].LoadingAbove = above[i];
            diagram[i].LoadingBelow = below[i];
            diagram[i].PassiveAbove = diagram[i].PassiveBelow = i >= 2 ? 40.0 : 0.0;
            diagram[i].WaterAbove = diagram[i].WaterBelow = i >= 1 ? 5.0 : 0.0;
            diagram[i].SurchargeAbove = diagram[i].SurchargeBelow = 3;
        }
        const QString block = FirstSectionForceBlock(records);
        ASSERT_FALSE(block.isEmpty());

        // Keeps the first position of each text, because the same number may be printed again
        // further down in the block.
        std::map<QString, std::pair<double, double>> at;
        static const QRegularExpression text(QStringLiteral("\nT (-?\\d+) (-?\\d+) .* \"([^\"]*)\"(?=\n)"));
        for (auto m = text.globalMatch(block); m.hasNext();) {
            const auto t = m.next();
            if (!at.contains(t.captured(3)))
                at[t.captured(3)] = {t.captured(1).toDouble(), t.captured(2).toDouble()};
        }
        for (const char* value : {"10.00", "25.00", "30.00", "8.00"}) {
            ASSERT_TRUE(at.contains(QString::fromLatin1(value))) << value << " " << k.standard;
        }
        const double mm = platform::kTwipsPerMm;
        // 0.5 mm per kN/m² across, 8 mm per m down: the values stand at their points and pressures, the one
        // above a jump on the point's line, the one below hanging from it, single values centred on it.
        const double height = at["8.00"].second - at["30.00"].second;
        EXPECT_GT(height, 100);
        // 22 kN/m² at 0.5 mm each is 11 mm; the text positions follow the pressures.
        EXPECT_NEAR(at["30.00"].first - at["8.00"].first, (30 - 8) * 0.5 * mm, 2);
        EXPECT_NEAR(at["25.00"].first - at["8.00"].first, (25 - 8) * 0.5 * mm, 2);
        // From the strut at 1 m to the excavation level at 4 m are 3 m, or 24 mm on paper. The
        // centred 25.00 is moved by half its height first.
        EXPECT_NEAR(at["8.00"].second - (at["25.00"].second + height / 2), 3 * 8 * mm, 2);
        EXPECT_NEAR(at["25.00"].second + height / 2 - at["10.00"].second, 1 * 8 * mm, 2);
        // The last point has no pressure on either side. A 0.00 to the left of the 8.00 would be a
        // value printed for it.
        EXPECT_FALSE(at.contains(QStringLiteral("0.00")) && at["0.00"].first < at["8.00"].first)
            << "a point without pressure that is neither the first nor a zero point gets no value";

        // Pen style 2 is the dotted one. The colour is masked to its lower 24 bits and padded to
        // six hex digits, because that is how the dump writes it.
        const auto dotted = [&](int colour) {
            const QString pen = QStringLiteral(" pen=2/0/#%1")
                                    .arg(ReportPaletteColor(colour, true) & 0xFFFFFF, 6, 16, QLatin1Char('0'));
            return block.contains(pen);
        };
        EXPECT_TRUE(dotted(18)) << "acting earth pressure";
        EXPECT_TRUE(dotted(22)) << "resisting pressure";
        // The line of earth and water exists only with water, and the line that adds the surcharge
        // only with a surcharge table.
        EXPECT_EQ(dotted(9), k.water) << "earth and water";
        EXPECT_EQ(dotted(13), k.table) << "earth, surcharge and water";
    }
}

TEST(DovraneCalcReport, StageDiagramsDrawTheTensionDotted)
{
    // Collects closed four-point polygons with a dotted pen. The unchanged records have no tension
    // and must give none, which shows that the filter does not catch other shapes.
    const auto dotted = [](const Records& records) {
        QStringList quads;
        for (const QString& l : Written{records}.Dump().split(u'\n')) {
            if (l.startsWith(QStringLiteral("G 4 ")) && l.contains(QStringLiteral(" pen=2/")))
                quads << l;
        }
        return quads;
    };
    Records plain;
    EXPECT_TRUE(dotted(plain).isEmpty());
    for (const std::int16_t kind : {kWallSheetPile, kWallSoldierPile}) {
        Records records;
        records.in.WallKind = kind;
        // The width of 2 m is set for both kinds of wall but may change the drawing for the
        // soldier piles alone.
        records.r.Widths.UpperWidth = 2;
        if (kind == kWallSoldierPile) {
            HBeamSection h;
            h.h = h.b = 300;
            records.in.Candidates.HBeams.push_back(h);
        }
        for (StagePressure& p : records.r.StagePressures) {
            // A tension of 10 at the top and a loaded length 1 m shorter than the row: the first
            // metre is in tension and the active pressure starts below it.
            p.PressureTable[0].TensionTop = -10;
            p.PressureTable[0].ActiveLoadedLength = p.PressureTable[0].Thickness - 1;
        }
        const QStringList quads = dotted(records);
        ASSERT_EQ(quads.size(), 2) << "one per stage";
        // From the wall at the row top out to −10 kN/m² (0.2 mm per kN/m², twice that per pile) and down
        // to where the active pressure begins, 1 m (8 mm) below the top.
        const QStringList points = quads[0].split(u' ').mid(2, 4);
        const double x0 = points[0].section(u',', 0, 0).toDouble();
        const double y0 = points[0].section(u',', 1, 1).toDouble();
        // 10 kN/m² × 0.2 mm gives 2 mm for the sheet pile and 4 mm for a pile that carries 2 m of
        // wall. The tension reaches to the left of the wall line, hence the minus in the next
        // check.
        const double width = (kind == kWallSoldierPile ? 2 : 1) * 10 * 0.2 * platform::kTwipsPerMm;
        EXPECT_NEAR(points[1].section(u',', 0, 0).toDouble(), x0 - width, 2) << kind;
        EXPECT_NEAR(points[2].section(u',', 0, 0).toDouble(), x0, 2);
        EXPECT_NEAR(points[2].section(u',', 1, 1).toDouble(), y0 + 8 * platform::kTwipsPerMm, 2);
    }
}

// The material lines of chapter 1: automatic selection names the series, a list prints in two columns
// whose right column starts at one tab stop on every row, and a section of the other material is marked.
TEST(DovraneCalcReport, MaterialSelectionNamesTheSeriesOrListsTheCandidates)
{
    const auto section = [](std::int16_t h, std::int16_t b, const char* kind) {
        HBeamSection s;
        s.h = h;
        s.b = b;
        s.kind = QString::fromLatin1(kind);
        return s;
    };
    {
        Records records;
        // The second value chooses between automatic selection, 1, and a list, 2. The three flags
        // pick the series: {1, 1, 1} prints wide, medium and narrow, {1, 0, 1} wide and narrow.
        // With the last value 2 the wales print as leased material and with 1 the struts print as
        // raw material.
        records.in.Members.Wall = MemberChoiceGroup{1, 1, {1, 1, 0}, 1};
        records.in.Members.Wale = MemberChoiceGroup{2, 1, {1, 1, 1}, 2};
        records.in.Members.Strut = MemberChoiceGroup{2, 1, {1, 0, 1}, 1};
        records.in.Supports.Wales = {section(300, 300, "R")};
        records.in.Supports.Struts = {section(300, 300, "R")};
        const QString dump = Written{records}.Dump();
        EXPECT_TRUE(dump.contains(QStringLiteral("\"     ・ 鋼 矢 板 材 料 指 定  \"")));
        EXPECT_TRUE(dump.contains(QStringLiteral("：  自動選定  (ＦＳＰ & ＮＳＰシリーズ)")));
        EXPECT_TRUE(dump.contains(QStringLiteral("：  自動選定  (リース材)／(広中細幅全系列)"))) << "wales";
        EXPECT_TRUE(dump.contains(QStringLiteral("：  自動選定  (生材)／(広細幅系列)"))) << "struts";
        // The corner brace list is left empty, and its line then has to be missing as a whole.
        EXPECT_FALSE(dump.contains(QStringLiteral("火 打 材 料 指 定"))) << "no corner-brace candidates";
    }
    Records records;
    // Turns the wall to list selection. The fixture already holds III, so with II and IV added the
    // list has three entries in the order III, II, IV.
    records.in.Members.Wall.SelType = 2;
    for (const char* name : {"II", "IV"}) {
        YaitaSection y;
        y.Name = QString::fromLatin1(name);
        records.in.Candidates.SheetPiles.push_back(y);
    }
    records.in.Members.Wale = MemberChoiceGroup{4, 2, {1, 0, 0}, 2};
    // The list is for leased material, so the two sections of kind T are the ones to be marked.
    // The strut list below is for raw material, and there the R section gets the mark.
    records.in.Supports.Wales = {section(250, 250, "R"), section(300, 300, "T"), section(350, 350, "R"),
                                 section(400, 400, "T")};
    records.in.Members.Strut = MemberChoiceGroup{1, 2, {1, 0, 0}, 1};
    records.in.Supports.Struts = {section(300, 300, "R")};
    Written r{records};
    const QString dump = r.Dump();
    EXPECT_TRUE(dump.contains(QStringLiteral("：  指定材料からの選択\"")));
    EXPECT_TRUE(dump.contains(QStringLiteral("：  指定材料からの選択  (リース材)\"")));
    EXPECT_TRUE(dump.contains(QStringLiteral("：  指定材料からの選択  (生材)\"")));
    const QStringList lines = dump.split(u'\n');
    // The texts' x, keyed by their text.
    const auto xOf = [&](const QString& text) {
        for (const QString& l : lines) {
            if (l.startsWith(QStringLiteral("T ")) && l.endsWith(u'"' + text + u'"'))
                return l.section(u' ', 1, 1).toInt();
        }
        return -1;
    };
    // Three sheet piles: two rows, the odd one alone in the left column.
    const QString left = QString(36, u' ');
    EXPECT_GT(xOf(left + QStringLiteral("[1] III")), 0);
    EXPECT_GT(xOf(left + QStringLiteral("[2] II")), 0);
    // The numbers run down the columns: [1] and [2] stand on the left and [3] on the right. With
    // four wales [3] and [4] share the right column, which the equal x below confirms.
    EXPECT_GT(xOf(QStringLiteral("[3] IV")), xOf(left + QStringLiteral("[1] III")));
    // Lease wales: the raw sections are marked, the right column stands at one stop on both rows.
    EXPECT_EQ(dump.count(QStringLiteral("\"（生材）\"")), 2);
    EXPECT_GT(xOf(QStringLiteral("[3]  H-350×350")), 0);
    EXPECT_EQ(xOf(QStringLiteral("[3]  H-350×350")), xOf(QStringLiteral("[4]  H-400×400")));
    // A raw strut list marks the leased section.
    EXPECT_EQ(dump.count(QStringLiteral("\"（リース材）\"")), 1);
    EXPECT_TRUE(dump.contains(left + QStringLiteral("[1]  H-300×300\"")));
}

// The soil-cement chapter prints the values the check stored: one shear plane for cores in every hole,
// two for cores in every other hole, and the plan of the cores beside the text.
TEST(DovraneCalcReport, TheSoilCementChapterPrintsTheCheckedPlanesFromTheRecords)
{
    struct Case {
        std::int16_t arrangement;
        double tauA;
        int cores;
        const char* verdict;
    };
    // The third row repeats the second with an allowable of 0.04, below both stored stresses of
    // 0.0519 and 0.0418, so nothing but the verdict changes.
    for (const Case& k : {Case{1, 0.3, 3, "ok"}, Case{2, 0.3, 2, "ok"}, Case{2, 0.04, 2, "out"}}) {
        Records records;
        records.in.WallKind = kWallSmw;
        HBeamSection h;
        h.h = 340;
        h.b = 250;
        records.in.Candidates.HBeams.push_back(h);
        records.r.Embedment.InsertableCoreLength = 20;
        // The core spacing follows the arrangement: 0.45 m for a core in each hole and 0.9 m for a
        // core in every other one.
        records.in.Smw = SmwInput{650, 450, k.arrangement == 2 ? 0.9 : 0.45, k.arrangement, 1, 1, 1.0, k.tauA};
        SoilCementResult& s = records.r.SoilCement;
        s.Omega = 75.132;
        // The clear width between two cores: 900 − 250 = 650 mm or 450 − 250 = 200 mm, with 250 mm
        // the flange width of the core. The report prints it in metres.
        s.L2 = k.arrangement == 2 ? 650 : 200;
        s.L3 = 450;
        s.De1 = 470;
        s.De2 = 404.52;
        // Q1 is 75.132 × 650 / 2, about 24418 N, and Q1 / De1 gives the 0.0519 of Tau1 after
        // scaling by 1000. It stays the same for the 200 mm case because the chapter prints the
        // stored numbers and does not calculate them again.
        s.Q1 = 24418.01;
        s.Q2 = 16904.78;
        s.N = 24418.01;
        s.Tau1 = 0.0519;
        s.Tau2 = 0.0418;
        s.Sigma = 0.1953;
        Written r{records};
        ASSERT_TRUE(r.ok);
        // An SMW wall adds the soil-cement chapter, which moves the steel list from 7 to 8. Taking
        // the last two titles also shows that nothing follows the list.
        EXPECT_EQ(r.Outline().mid(r.Outline().size() - 2),
                  (QStringList{QStringLiteral("７. ソイルセメントの検討"), QStringLiteral("８. 鋼材リスト")}));
        const QString dump = r.Dump();
        const QString chapter = dump.mid(dump.indexOf(QStringLiteral("７. ソイルセメントの検討")));
        const bool two = k.arrangement == 2;
        EXPECT_TRUE(chapter.contains(QStringLiteral("＝24.42 kN"))) << "Q1 in kN";
        // The second plane is stored in all cases, so its absence with arrangement 1 is the
        // report's choice and not missing data.
        EXPECT_EQ(chapter.contains(QStringLiteral("＝16.90 kN")), two) << "Q2 only for two planes";
        EXPECT_EQ(chapter.contains(QStringLiteral("②－②面でのセン断力")), two);
        EXPECT_EQ(chapter.contains(QStringLiteral("有　効　厚")), !two);
        EXPECT_TRUE(chapter.contains(QStringLiteral("＝ 75.13 kN/m")));
        EXPECT_TRUE(chapter.contains(QStringLiteral(" 470.0 mm")));
        EXPECT_EQ(chapter.contains(QStringLiteral(" 404.5 mm")), two);
        EXPECT_TRUE(chapter.contains(two ? QStringLiteral("＝0.650 m") : QStringLiteral("＝0.200 m")));
        EXPECT_TRUE(chapter.contains(QStringLiteral("＝ 250 mm"))) << "the chosen core's flange";
        EXPECT_TRUE(chapter.contains(QStringLiteral("＝ 0.20 N/mm\""))) << "σ";
        EXPECT_TRUE(chapter.contains(QStringLiteral(" ≦ 1.00 N/mm\""))) << "σa";
        const QString red = QStringLiteral("#ff0000 a=0 \"out\"");
        EXPECT_EQ(chapter.contains(red), QString::fromLatin1(k.verdict) == QStringLiteral("out")) << k.tauA;
        // The plan: three holes tinted and outlined, the cores as three dark red strokes each.
        const QString page = chapter.left(chapter.indexOf(QStringLiteral("\npage ")));
        EXPECT_EQ(page.count(QStringLiteral("brush=1/0/#e0e0d0")), 3);
        // Three strokes per core: 9 with a core in each of the three holes, 6 when only two of the
        // holes have one.
        EXPECT_EQ(page.count(QStringLiteral("pen=0/18/#800000")), 3 * k.cores) << k.arrangement;
    }
}

}  // namespace
}  // namespace dovrane

namespace dovrane {
namespace {

// Kh from Eo under a standard with the wall-form factor: the Eo note of the option, the η cap; Kh given:
// the value alone.
TEST(DovraneCalcReport, DisplacementLinesFollowTheKhKindTheEoTypeAndTheEtaCap)
{
    // Kind 2 derives Kh and prints its factors, with the cap line when η is above 4, as 5.2 is and
    // 3.1 is not. Kind 1 is a given Kh, and then none of the factors may appear even though η is
    // stored as 5.2.
    const struct {
        std::int16_t khKind;
        std::int16_t eoType;
        double eta;
        std::vector<const char*> present;
        std::vector<const char*> absent;
    } cases[] = {
        {2, 2, 5.2, {"仮想支持点深さ×1/2位置のＥo", " > 4  ∴η=4", "連続した壁体"}, {}},
        {2, 1, 3.1, {"標準値"}, {"∴η=4"}},
        {1, 1, 5.2, {"水平方向地盤反力係数"}, {"壁体形式に関する係数", "地盤の変形係数", "換算載荷幅"}},
    };
    for (const auto& c : cases) {
        Records records;
        records.in.DesignStandard = 6;
        records.in.Wall.KhKind = c.khKind;
        records.opt.EoType = c.eoType;
        records.r.Displacement.q = 250;
        records.r.Displacement.L = 500;
        // The parts add up: 1.0 + 0.468 / 2 = 1.234, with TwoDelta2 holding twice the second part.
        // The total is what stands against the allowable.
        records.r.Displacement.Delta = 1.234;
        records.r.Displacement.Delta1 = 1.0;
        records.r.Displacement.TwoDelta2 = 0.468;
        records.r.Displacement.I = 16400;
        records.r.Displacement.B = 100;
        records.r.Displacement.WidthFactor = 1;
        records.r.Displacement.Kh = 12345;
        records.r.Displacement.Eo = 5600;
        records.r.Displacement.EtaBeforeCap = c.eta;
        Written r{records};
        ASSERT_TRUE(r.ok);
        const QString dump = r.Dump();
        for (const char* text : c.present)
            EXPECT_TRUE(dump.contains(QString::fromUtf8(text))) << text;
        for (const char* text : c.absent)
            EXPECT_FALSE(dump.contains(QString::fromUtf8(text))) << text;
        EXPECT_TRUE(dump.contains(QStringLiteral("12345"))) << "Kh";
        EXPECT_TRUE(dump.contains(QStringLiteral("1.234 cm"))) << "δ against the allowable";
    }
}

}  // namespace
}  // namespace dovrane

namespace dovrane {
namespace {

TEST(DovraneCalcReport, SequentialDisplacementTabulatesEveryExcavationStep)
{
    for (const std::int16_t eoType : {1, 2}) {
        Records records;
        records.in.Wall.ChikHeni = true;
        records.in.Wall.KhKind = 2;
        records.opt.EoType = eoType;
        records.r.Displacement.Kh = 9876;
        // Three steps for two struts: the digging before the first strut and one step below each
        // of the two. The third value is the step's displacement. The fourth is the displacement
        // of the wall top in the first row, and in the later rows the distance below the strut at
        // which the step is evaluated.
        records.r.SequentialRows = {SequentialDisplacementRow{{12.5, 80, 0.41, 0.37, 0.05, 4200, 15000}},
                                    SequentialDisplacementRow{{31.2, 350, 0.88, 2.5, 0.2, 4300, 16000}},
                                    SequentialDisplacementRow{{35.4, 330, 1.27, 1.4, 0.2, 4400, 17000}}};
        Written r{records};
        ASSERT_TRUE(r.ok);
        EXPECT_TRUE(r.Outline().contains(QStringLiteral("５-2 逐次計算法による変位")));
        const QString dump = r.Dump();
        // The evaluated depths are sums: the strut at 1.0 m plus 2.5 gives 3.500, and the strut at
        // 3.5 m plus 1.4 gives 4.900.
        for (const char* text : {"頂　　部", "１次掘削", "２次掘削", "３次掘削", "\"0.37\"", "\"0.41\"", "\"1.27\"",
                                 "\"3.500\"", "\"4.900\""}) {
            EXPECT_TRUE(dump.contains(QString::fromUtf8(text))) << text << " EoType " << eoType;
        }
        // 16000 is the second step's own Kh. With EoType 1 it is stored in the row but must not be
        // printed.
        EXPECT_EQ(dump.contains(QStringLiteral("\"16000\"")), eoType != 1) << "Kh per step only with Eo per step";
    }
}

// The figure of the sequential displacement: the wall displaced step by step down to the spring of the
// lower support, each step's displacement marked at its level, the excavation steps dimensioned.
TEST(DovraneCalcReport, SequentialDisplacementDrawsEveryStepsDeflection)
{
    Records records;
    records.in.Wall.ChikHeni = true;
    records.r.SequentialRows = {SequentialDisplacementRow{{12.5, 80, 0.41, 0.37, 0.05, 4200, 15000}},
                                SequentialDisplacementRow{{31.2, 350, 0.88, 2.5, 0.2, 4300, 16000}},
                                SequentialDisplacementRow{{35.4, 330, 1.27, 1.4, 0.2, 4400, 17000}}};
    const QString dump = Written{records}.Dump();
    const QString first = dump.mid(dump.indexOf(QStringLiteral("５-1 掘削完了時")));
    const QString section = dump.mid(dump.indexOf(QStringLiteral("５-2 逐次計算法による変位")));
    // Ends at the first label of the table below the figure, so the counts that follow do not
    // include table text.
    const QString figure = section.left(section.indexOf(QStringLiteral("壁  幅")));
    EXPECT_EQ(figure.count(QStringLiteral("a=0 \"δ\"")), 4) << "δ0 at the top, δ1 to δ3 at the steps";
    // The struts are set 0.5 m above the excavation of their step, which gives the same 500 mm
    // twice.
    EXPECT_EQ(figure.count(QStringLiteral("\"500\"")), 2) << "the excavation below each strut";
    EXPECT_TRUE(figure.contains(QStringLiteral("\"1400\""))) << "the last stage's evaluated point";
    // The deflected line starts at the top displacement, 5 mm for the largest (1.27 cm), and ends on the
    // wall at the virtual support; both figures end the line at a spring.
    QStringList line;
    // There is no break, so the last polyline with this pen wins. The line is then split at
    // blanks: index 1 is the point count, index 2 the first point and index 1 + count the last.
    for (const QString& l : figure.split(u'\n')) {
        if (l.startsWith(QStringLiteral("P ")) && l.contains(QStringLiteral(" pen=3/")))
            line = l.split(u' ');
    }
    ASSERT_GT(line.size(), 4);
    const int points = line[1].toInt();
    const double x0 = line[2].section(u',', 0, 0).toDouble();
    const double wall = line[1 + points].section(u',', 0, 0).toDouble();
    // The top displacement of 0.37 cm at 5 mm per 1.27 cm is 1.46 mm. The line ends on the wall,
    // so the x of its last point serves as the zero.
    EXPECT_NEAR(wall - x0, 0.37 * 5 / 1.27 * platform::kTwipsPerMm, 2);
    EXPECT_NEAR(line[1 + points].section(u',', 1, 1).toDouble() - line[2].section(u',', 1, 1).toDouble(),
                (6 + 1.25) * 8 * platform::kTwipsPerMm, 2);
    // Between strut 1 and the level it is evaluated at the line bows out by the simple beam's shape
    // c (ξ − 2ξ³ + ξ⁴) G / L / 4, G and L both in metres: 1.2 m below strut 1 that is 0.011 cm, 2.5 twips here.
    const double j = 5 / 1.27;
    // With ξ = 1.2 / 2.5 = 0.48 the shape term is 0.312 and the bulge 0.0111 cm. The straight part
    // between the displacements 0.41 and 0.88 is 0.636 cm there.
    const double xi = 1.2 / 2.5;
    const double bulge = 0.2 * (xi - 2 * xi * xi * xi + xi * xi * xi * xi) * 2.5 / 3.5 / 4;
    const double linear = 0.41 + (0.88 - 0.41) * xi;
    // The eighth point of the line, which is expected 1.0 + 1.2 = 2.2 m below the top.
    const QString sample = line[2 + 7];
    EXPECT_NEAR(sample.section(u',', 1, 1).toDouble() - line[2].section(u',', 1, 1).toDouble(),
                (1.0 + 1.2) * 8 * platform::kTwipsPerMm, 1);
    // The tolerance of 1 twip is smaller than the 2.5 twips of the bulge, so a straight line
    // between the two levels would fail.
    EXPECT_NEAR(sample.section(u',', 0, 0).toDouble() - x0, -j * (bulge + linear - 0.37) * platform::kTwipsPerMm, 1);
    // The spring is recognised by its point count of 11; the wanted line has to end at it in both
    // figures.
    EXPECT_TRUE(figure.contains(QStringLiteral("P 11 "))) << "the spring";
    // Everything before the total load line is the figure of ５-1, which shares the spring and the
    // strut's depth label with the sequential figure.
    const QString firstFigure = first.left(first.indexOf(QStringLiteral("総荷重")));
    EXPECT_TRUE(firstFigure.contains(QStringLiteral("P 11 ")));
    EXPECT_TRUE(firstFigure.contains(QStringLiteral("\"GL-3.500\""))) << "the strut point of the diagram is named";
    EXPECT_TRUE(firstFigure.contains(QStringLiteral("\"25.00\""))) << "the design pressure at a named point";
    EXPECT_TRUE(QRegularExpression(QStringLiteral("\nP \\d+ [^\n]* pen=2/")).match(firstFigure).hasMatch())
        << "the active pressure dotted";
    EXPECT_TRUE(figure.contains(QStringLiteral("\"GL-3.500\"")));
}

}  // namespace
}  // namespace dovrane

namespace dovrane {
namespace {

DiagramPoint Point(double depth, double above, double below, std::int16_t kinds)
{
    // The same pressure is written to the total and the active fields, and the width is 1 m, so a
    // printed value equals the value given here. Different values above and below make a jump at
    // that depth.
    DiagramPoint p;
    p.Depth = depth;
    p.TotalAbove = p.ActiveAbove = above;
    p.TotalBelow = p.ActiveBelow = below;
    p.Kinds = kinds;
    p.ActiveWidthAbove = p.ActiveWidthBelow = 1;
    return p;
}

// The second strut's share is drawn beside the first one; a pressure jump prints both values.
TEST(DovraneCalcReport, StrutSharesStandSideBySideAndJumpsShowBothValues)
{
    Records records;
    // The point at 2.0 m is the jump, 20 above and 30 below, and both texts are expected. The
    // pressure belongs to ReactionPass, so the stage diagrams of the fixture are not involved.
    records.r.ReactionPass.Diagram = {Point(0, 0, 0, 8),      Point(1.0, 10, 10, 128),
                                      Point(2.0, 20, 30, 4),  Point(3.5, 35, 35, 128 | 16),
                                      Point(4.0, 36, 36, 64), Point(6.0, 40, 40, 16)};
    // The first share ends at 3.5 m, where the second begins, and the second ends at 6.0 m.
    records.r.SupportMembers = {Support(55.5, 3.5), Support(66.25, 6.0)};
    records.in.Structure.Depth = 4.0;
    Written r{records};
    ASSERT_TRUE(r.ok);
    // Reads the canvas items and not the dump, because the shares are found by pen colour and
    // their exact corner positions are needed.
    std::vector<double> shareLeft;
    for (const platform::CanvasPage& page : r.f.canvas.Document().pages) {
        for (const auto& item : page.items) {
            // get_if gives null for items of other types, and open lines in the same grey are
            // skipped with them.
            const auto* poly = std::get_if<platform::PolygonItem>(&item);
            if (!poly || !poly->closed || poly->pen.color != qRgb(64, 64, 64))
                continue;
            double left = 1e9;
            for (const QPointF& pt : poly->points)
                left = std::min(left, pt.x());
            shareLeft.push_back(left);
        }
    }
    ASSERT_EQ(shareLeft.size(), 2u);
    // The offset between the two shares is 32 + 5 = 37 mm, turned into twips at 1440 to 25.4 mm.
    EXPECT_NEAR(shareLeft[1] - shareLeft[0], (32 + 10 / 2.0) * 1440 / 25.4, 1);
    const QString dump = r.Dump();
    EXPECT_TRUE(dump.contains(QStringLiteral("\"20.00\"")));
    EXPECT_TRUE(dump.contains(QStringLiteral("\"30.00\"")));
    EXPECT_TRUE(dump.contains(QStringLiteral("66.25")));
}

HBeamSection Beam(std::int16_t size, double web, double flange)
{
    // Height and width are both the given size, so 350 with web 12 and flange 19 prints as
    // H-350×350×12×19. The area and the section values are the same for all sizes and are not
    // meant to fit them.
    HBeamSection h;
    h.h = h.b = size;
    h.WT = web;
    h.FT = flange;
    h.A = 100;
    h.zy = 1000;
    h.ry = 12;
    h.rz = 7;
    h.Type = QStringLiteral("W");
    return h;
}

// The allowables a member search left, with σbcy (0: a pure compression member) and λz given.
SupportMemberCheck Member(double sigmaBcy, double lambdaZ)
{
    SupportMemberCheck m;
    // Candidate counts from 1, like the member numbers in the level record, so it always refers to
    // the first section of its list.
    m.Candidate = 1;
    m.Count = 1;
    m.W = 70.5;
    m.N = 250.4;
    m.M = 88.1;
    m.Q = 141.0;
    m.Tau = 52.22;
    m.TempForce = 150;
    m.Allow.SigmaC = 25.04;
    m.Allow.SigmaBcy = sigmaBcy;
    m.Allow.SigmaCal = 210;
    m.Allow.SigmaCaz = 171.37;
    m.Allow.SigmaBa = 185.06;
    m.Allow.SigmaEay = 1732.8;
    m.Allow.SigmaEay2 = 1732.8;
    m.Allow.LambdaZ = lambdaZ;
    m.Allow.FlangeRatio = 11.4;
    // The code has to agree with the slenderness: above 92 it is 230, otherwise 220. A test passes
    // 92.0 and 92.1 to reach both sides of the limit.
    m.Allow.RangeCode = lambdaZ > 92 ? 230 : 220;
    m.InPlane = 135.22;
    m.OutOfPlane = 0.74;
    m.Passed = true;
    return m;
}

// The records with a wale case, a strut case and corner braces designed at both levels.
Records WithSupports()
{
    Records records;
    CalcInput& in = records.in;
    in.WaleCaseCount = 1;
    // A wale case with its axial force switched on. Setting HrNF off or the width to 0 removes the
    // axial part.
    in.WaleCases[0] = WaleCase{true, 2.0, 4.0};
    in.StrutCaseCount = 1;
    in.StrutCases[0] = StrutCase{1, 8.0, 4.0, 4.0};
    in.CornerBrace = CornerBraceInput{true, 2.0, 4.0, 45};
    in.Supports.Wales = {Beam(350, 12, 19)};
    in.Supports.Struts = {Beam(300, 10, 15)};
    in.Supports.CornerBraces = {Beam(200, 8, 12)};
    for (StageSupportMembers& level : records.r.SupportMembers) {
        // Index 0 is the first case of the level. The member numbers count from 1 and point at the
        // single section in each list above.
        level.WaleMember[0] = level.StrutMember[0] = level.CornerMember = 1;
        level.WaleCount[0] = level.StrutCount[0] = level.CornerCount = 1;
        level.Wales[0] = Member(110.48, 45.2);
        level.Wales[0].BearingChecked = true;
        level.Wales[0].BearingForce = 658.2;
        level.Wales[0].BearingWidth = 300;
        // The bearing stress fits the wale's web: 658200 N / (300 mm × 12 mm) = 182.83 N/mm².
        level.Wales[0].BearingStress = 182.83;
        level.Struts[0] = Member(46.14, 63.6);
        // A bending stress of 0 makes the corner brace a pure compression member, while wales and
        // struts get a combined check.
        level.Corner = Member(0, 50.1);
    }
    return records;
}

int Count(const QString& dump, const QString& text)
{
    return static_cast<int>(dump.count(text));
}

TEST(DovraneCalcReport, SupportChaptersTakeTheNumbersFromSevenAndTheWallsOwnChaptersFollow)
{
    struct Case {
        const char* what;
        std::int16_t wales;
        std::int16_t struts;
        bool corner;
        std::int16_t wallKind;
        QStringList tail;
    };
    // Chapters 1 to 6 are the same for all rows. Wales, struts and corner braces take numbers from
    // 7 only when they are present, then comes the lagging of a soldier-pile wall, and the steel
    // list closes the report. With all supports it becomes chapter １０.
    const Case cases[] = {
        {"all supports",
         1,
         1,
         true,
         kWallSheetPile,
         {QStringLiteral("７. 腹起しの算定"), QStringLiteral("８. 切梁の算定"), QStringLiteral("９. 火打の算定"),
          QStringLiteral("１０. 鋼材リスト")}},
        {"struts only, soldier piles",
         0,
         1,
         false,
         kWallSoldierPile,
         {QStringLiteral("７. 切梁の算定"), QStringLiteral("８. 横矢板の算定"), QStringLiteral("９. 鋼材リスト")}},
        {"no support",
         0,
         0,
         false,
         kWallSoldierPile,
         {QStringLiteral("７. 横矢板の算定"), QStringLiteral("８. 鋼材リスト")}},
    };
    for (const Case& c : cases) {
        Records records = WithSupports();
        records.in.WaleCaseCount = c.wales;
        records.in.StrutCaseCount = c.struts;
        records.in.CornerBrace.Hiuchi = c.corner;
        records.in.WallKind = c.wallKind;
        records.in.Candidates.HBeams = {Beam(300, 10, 15)};
        // Both lagging lists are filled for every row, the sheet pile included. Its report must
        // still go without the lagging chapter.
        records.r.LaggingPrinted = records.r.Lagging = {LaggingRow{6.0, 30, 4.0, 3.5, 0}};
        Written r{records};
        ASSERT_TRUE(r.ok) << c.what;
        const QStringList outline = r.Outline();
        const int reactions = static_cast<int>(outline.indexOf(QStringLiteral("６. 反力の計算")));
        // Compares everything after chapter 6, so an additional chapter fails as well. If the
        // chapter 6 title were missing, the index of -1 would make this the whole outline, which
        // fails too.
        EXPECT_EQ(outline.mid(reactions + 1), c.tail) << c.what;
        r.ExpectOutlineLevels();
    }
}

// The lagging table keeps the rule between the pressure and its old unit, in the unit row and in the body;
// the pressure's name stands over both.
TEST(DovraneCalcReport, TheLaggingTableRulesThePressureOffItsOldUnit)
{
    Records records;
    records.in.WallKind = kWallSoldierPile;
    records.in.Candidates.HBeams = {Beam(300, 10, 15)};
    records.r.LaggingPrinted = records.r.Lagging = {LaggingRow{6.0, 30, 4.0, 3.5, 0}};
    records.opt.BothUnit = true;
    records.opt.SICnvrt = 10;
    Written r{records};
    ASSERT_TRUE(r.ok);
    const QStringList lines = r.Dump().split(u'\n');
    // Each boxed cell draws its box just before its text; the table is the report's last with these texts.
    const auto boxBefore = [&](const QString& text) {
        const qsizetype at = lines.lastIndexOf(
            QRegularExpression(QStringLiteral(".* \"") + QRegularExpression::escape(text) + QStringLiteral("\"")));
        return at > 0 && lines[at - 1].startsWith(QStringLiteral("R ")) ? lines[at - 1].split(u' ') : QStringList();
    };
    const QStringList unit = boxBefore(QStringLiteral("(tf/m)"));
    const QStringList value = boxBefore(QStringLiteral("(3.00)"));  // 30 kN/m
    const QStringList name = boxBefore(QStringLiteral("土圧強度 ｗ"));
    ASSERT_FALSE(unit.isEmpty()) << "a rule before the old unit's name";
    ASSERT_FALSE(value.isEmpty()) << "a rule before the old unit's value";
    ASSERT_FALSE(name.isEmpty());
    // Equal left edges mean that the rule in the unit row and the one in the body form a single
    // vertical line.
    EXPECT_EQ(unit[1], value[1]);
    const QStringList pressure = boxBefore(QStringLiteral("kN/m"));
    ASSERT_FALSE(pressure.isEmpty());
    EXPECT_EQ(name[1], pressure[1]);
    // The heading cell is as wide as the SI column and the old unit's column together; 1 twip is
    // left for rounding.
    EXPECT_NEAR(name[3].toDouble(), pressure[3].toDouble() + unit[3].toDouble(), 1) << "the name spans both columns";
}

TEST(DovraneCalcReport, WalesPrintTheirLoadsChecksAndBearing)
{
    Records records = WithSupports();
    // Level 2: two sections side by side, a bearing stress above its allowable.
    StageSupportMembers& second = records.r.SupportMembers[1];
    // The number of sections is held twice, in the level and in its check record, and both are set
    // so that they agree.
    second.WaleCount[0] = second.Wales[0].Count = 2;
    second.Wales[0].BearingStress = 320.5;
    Written r{records};
    ASSERT_TRUE(r.ok);
    const QString dump = r.Dump();
    // Level 1 keeps its 182.83 and needs no stiffening, so the note stands once, for the 320.5 of
    // level 2.
    EXPECT_EQ(Count(dump, QStringLiteral("《要補強》")), 1);
    EXPECT_TRUE(dump.contains(QStringLiteral("Ｈ-350･350･12･19を２本使用")));
    EXPECT_TRUE(dump.contains(QStringLiteral("＝ 320.50 N/mm")));
    EXPECT_TRUE(dump.contains(QStringLiteral("＝ 182.83 N/mm")));
    EXPECT_TRUE(dump.contains(QStringLiteral("＝658.2 kN")));
    EXPECT_TRUE(dump.contains(QStringLiteral("＝250.4 kN"))) << "the wale's axial force";
    EXPECT_FALSE(dump.contains(QStringLiteral("ＣＡＳＥ"))) << "case headings need two cases";
    // The member sketch is drawn once per chapter: wales, struts and corner braces.
    EXPECT_EQ(Count(dump, QStringLiteral("a=0 \"ｚ\"")), 3);
    // The strut chapter's first block carries the legend, and only it.
    EXPECT_EQ(Count(dump, QStringLiteral("軸力による圧縮応力度")), 1);
}

TEST(DovraneCalcReport, AWaleWithoutAxialForceChecksBendingAgainstItsAllowable)
{
    Records records = WithSupports();
    // Two ways of having no axial force are covered: the first case has the switch on but a width
    // of 0, the second has the switch off.
    records.in.WaleCases[0].HrW = 0;  // axial force switched on, but no share width
    records.in.WaleCaseCount = 2;
    records.in.WaleCases[1] = WaleCase{false, 0, 4.0};
    for (StageSupportMembers& level : records.r.SupportMembers) {
        level.WaleMember[1] = 1;
        level.WaleCount[1] = 1;
        // The stored check still contains an axial force of 250.4. The report has to go by the
        // case's input, and print the bending check alone.
        level.Wales[1] = level.Wales[0];
    }
    Written r{records};
    ASSERT_TRUE(r.ok);
    const QString dump = r.Dump();
    EXPECT_EQ(Count(dump, QStringLiteral("ＣＡＳＥ")), 2);
    // Two cases at two levels make four bending checks.
    EXPECT_EQ(Count(dump, QStringLiteral("許容曲圧縮応力度")), 4);
    EXPECT_TRUE(dump.contains(QStringLiteral("110.48")));
    // Without a combined block the wale chapter draws no sketch.
    EXPECT_EQ(Count(dump, QStringLiteral("a=0 \"ｚ\"")), 2);
}

TEST(DovraneCalcReport, CombinedBlocksFollowTheBendingAndTheSlendernessBands)
{
    struct Case {
        double lambdaZ;
        const char* band;
        bool upperFormula;
    };
    // 92.0 is the last value of the middle band and 92.1 the first above it, where the formula
    // with 6700 takes over.
    const Case cases[] = {{92.0, " 18 ＜", false}, {92.1, "＞ 92", true}};
    for (const Case& c : cases) {
        Records records = WithSupports();
        // Without wales and struts the corner braces are the only members checked, so the texts
        // below cannot come from another chapter.
        records.in.WaleCaseCount = 0;
        records.in.StrutCaseCount = 0;
        for (StageSupportMembers& level : records.r.SupportMembers)
            level.Corner = Member(0, c.lambdaZ);
        Written r{records};
        ASSERT_TRUE(r.ok);
        const QString dump = r.Dump();
        EXPECT_TRUE(dump.contains(QStringLiteral("σbcy＝ 0 であるから"))) << c.lambdaZ;
        EXPECT_FALSE(dump.contains(QStringLiteral("σbagy"))) << "a pure compression member has no bending allowable";
        EXPECT_TRUE(dump.contains(QString::fromUtf8(c.band))) << c.lambdaZ;
        EXPECT_EQ(dump.contains(QStringLiteral("(6700＋(")), c.upperFormula) << c.lambdaZ;
    }
}

TEST(DovraneCalcReport, TheMemberSketchMovesRightWithTheOldUnits)
{
    auto zLabelX = [](bool both) {
        Records records = WithSupports();
        records.opt.BothUnit = both;
        Written r{records};
        // With the multiline option ^ and $ stand for line ends inside the dump. The first label
        // found is enough, since both runs print the same chapters.
        const QRegularExpression z(QStringLiteral("^T (\\d+) \\d+ .*a=0 \"ｚ\"$"), QRegularExpression::MultilineOption);
        const auto m = z.match(r.Dump());
        return m.hasMatch() ? m.captured(1).toInt() : -1;
    };
    const int plain = zLabelX(false);
    ASSERT_GT(plain, 0);
    // The old units take more room in the text, and the sketch gives way by 15 mm, about 850
    // twips.
    EXPECT_NEAR(zLabelX(true) - plain, 15 * 1440 / 25.4, 2);
}

TEST(DovraneCalcReport, TheSteelListNamesTheMembersOfEveryLevel)
{
    Records records = WithSupports();
    records.in.StrutCaseCount = 2;
    records.in.StrutCases[1] = records.in.StrutCases[0];
    StageSupportMembers& second = records.r.SupportMembers[1];
    // At level 2 the second case found no member, which prints as a row of question marks in
    // brackets. At level 1 it has one, so the list shows both forms.
    second.StrutMember = {1, kNotFoundIndex};
    second.StrutCount = {2, 1};
    second.CornerCount = 2;
    records.r.SupportMembers[0].StrutMember[1] = 1;
    records.r.SupportMembers[0].StrutCount[1] = 1;
    // The vertical scale of the second case, needed as soon as there are two strut cases to draw.
    records.r.Embedment.SecondVerticalScale = 8;
    Written r{records};
    ASSERT_TRUE(r.ok);
    const QString dump = r.Dump();
    for (const char* text :
         {"《 腹起し 》", "《 切  梁 》", "《 火打ち 》", "()内はCASE２計算結果による部材", "鋼矢板 III 型",
          "\"   H-350×350×12×19\"", "\" 2H-300×300×10×15\"", "\" (H-300×300×10×15)\"",
          "\" (????????"
          ")\"",
          "\" 2H-200×200×8×12\"", "\"GL-6.000\"", "\"2500\"", "\"6000\"", "\"3000\""}) {
        EXPECT_TRUE(dump.contains(QString::fromUtf8(text))) << text;
    }
}

TEST(DovraneCalcReport, HeavingMethodTwoConcludesFromTheSupportAndTheFactor)
{
    struct Case {
        double xo;
        double fs;
        bool moved;
        const char* conclusion;
    };
    // The virtual support of the last stage lies at 1.25 m; the required factor is 1.2.
    const Case cases[] = {
        {1.0, 1.5, false, "仮想支持点≧Ｘo、Ｆs≧1.2 であるから、ヒービングに対しては安全となる。"},
        {2.0, 1.5, false, "Ｆs≧1.2 であるから、ヒービングに対しては安全となる。"},
        {1.0, 1.1, false, "仮想支持点≧Ｘo であるから、ヒービングに対しては安全となる。"},
        {6.0, 1.1, true, "但し、Ｘo＞ 5.0 m  ∴ Ｘo＝ 5.0 m とする。"},
    };
    for (const Case& c : cases) {
        Records records;
        records.in.Heaving = HeavingInput{2, 2.0, 10.0, 1.2, false, 0, 0};
        records.r.Heaving.Overburden = 18.0;
        records.r.Heaving.Radius = c.xo;
        records.r.Heaving.SafetyFactor = c.fs;
        records.r.Heaving.SupportMoved = c.moved;
        Written r{records};
        ASSERT_TRUE(r.ok);
        const QString dump = r.Dump();
        EXPECT_TRUE(dump.contains(QString::fromUtf8(c.conclusion))) << c.conclusion;
        // NG marks the support condition: it appears when the radius is larger than the 1.25 m of
        // the virtual support, even where the factor alone settles the conclusion.
        EXPECT_EQ(dump.contains(QStringLiteral("NG")), c.xo > 1.25) << c.xo;
        // The wall length section has to follow directly and move on to ３-3. If both titles were
        // missing this would compare 0 with -1 and fail.
        EXPECT_EQ(r.Outline().indexOf(QStringLiteral("３-2. ヒービングの検討")) + 1,
                  r.Outline().indexOf(QStringLiteral("３-3矢板長 の決定")));
    }
}

TEST(DovraneCalcReport, TheStabilityNumberDecidesWhetherTheSlipCircleFollows)
{
    struct Case {
        double nb;
        double cohesion;
        bool circle;
        const char* line;
    };
    // 3.14 itself still counts as stable, so the circle is left out there. Without cohesion the
    // number has no finite value; it is stored as 1e20 and printed as ∞.
    const Case cases[] = {
        {2.5, 40, false, "したがって、ヒービングに対しては検討を省略する。"},
        {3.14, 40, false, "したがって、ヒービングに対しては検討を省略する。"},
        {1e20, 0, true, " ∞ > 3.14 "},
    };
    for (const Case& c : cases) {
        Records records;
        records.in.Heaving = HeavingInput{1, 0, 0, 1.2, true, 1, 0};
        HeavingResult& h = records.r.Heaving;
        h.Overburden = 108;
        h.Nb = c.nb;
        h.NbCohesion = c.cohesion;
        h.Radius = 3.5;
        h.SafetyFactor = 1.1;
        h.SearchDepth = 5;
        // No depth reaches the required factor. The report then gives the radius with the largest
        // factor, and the verdict is out.
        h.RequiredTipDepth = kNoTipDepth;
        h.CurveStep = 0.2;
        h.FsCurve.assign(27, 1.0);
        // 727.7 / 661.5 = 1.10, the stored factor, which is below the required 1.2.
        h.DrivingMoment = 661.5;
        h.ResistingMoment = 727.7;
        Written r{records};
        ASSERT_TRUE(r.ok);
        const QString dump = r.Dump();
        EXPECT_TRUE(dump.contains(QString::fromUtf8(c.line))) << c.line;
        // The circle's own section, its factor curve and the heaving row of the length table come
        // and go together.
        EXPECT_EQ(dump.contains(QStringLiteral("(2) ヒービングの照査")), c.circle) << c.nb;
        EXPECT_EQ(dump.contains(QStringLiteral("\"安全率→\"")), c.circle) << c.nb;
        EXPECT_EQ(dump.contains(QStringLiteral("\"ヒービング\"")), c.circle) << "the length table's heaving row";
        if (c.circle) {
            EXPECT_TRUE(dump.contains(QStringLiteral("727.7 kN･m")));
            EXPECT_TRUE(dump.contains(QStringLiteral("最大安全率となる半径")));
            EXPECT_TRUE(dump.contains(QStringLiteral("out")));
        }
    }
}

TEST(DovraneCalcReport, TheSlipCircleFigureDrawsTheFsCurveOnlyWithACircle)
{
    // A radius of 0 stands for no circle. The curve is then left empty too, and the figure keeps
    // the strut label but has neither the radius mark nor the polygon.
    for (const double radius : {3.5, 0.0}) {
        Records records;
        records.in.Heaving = HeavingInput{1, 0, 0, 1.2, false, 0, 0};
        HeavingResult& h = records.r.Heaving;
        h.Overburden = 108;
        h.Radius = radius;
        h.SafetyFactor = 1.25;
        h.SearchDepth = 5;
        h.RequiredTipDepth = 3.5 + 3.5;
        if (radius > 0) {
            h.CurveStep = 0.2;
            h.FsCurve.assign(27, 1.3);
        }
        Written r{records};
        ASSERT_TRUE(r.ok);
        const QString dump = r.Dump();
        EXPECT_TRUE(dump.contains(QStringLiteral("\"最下段切梁\""))) << radius;
        EXPECT_EQ(dump.contains(QStringLiteral("a=0 \"ｒ\"")), radius > 0) << radius;
        // The curve: a closed polygon from the wall through the 27 factors and back to the wall.
        EXPECT_EQ(dump.contains(QRegularExpression(QStringLiteral("^G 29 "), QRegularExpression::MultilineOption)),
                  radius > 0)
            << radius;
    }
}

TEST(DovraneCalcReport, BoilingPrintsTheMethodsFormAndItsFigure)
{
    struct Case {
        std::int16_t method;
        std::int16_t standard;
        bool kijo;
        double waterLevel;
        const char* expected;
        const char* absent;
    };
    // In the third row the unlimited λ of 1.42 is below 1.5 and is raised to it, which the text
    // shows. In the last one the water stands at 6.0 m, level with the excavation bottom, and the
    // report says that nothing could be calculated.
    const Case cases[] = {
        {1, 2, false, 1.5, "平均過剰間隙水圧分布", "掘削底面からの根入"},  // standard 2 always takes λ
        {1, 1, false, 1.5, "掘削底面からの根入", "平均過剰間隙水圧分布"},
        {1, 1, true, 1.5, " < 1.5  ∴ λ", "掘削底面からの根入"},
        {2, 1, false, 1.5, "（限界動水勾配の方法）", "平均過剰間隙水圧分布"},
        {3, 1, false, 1.5, "地層境界での安全率", "平均過剰間隙水圧分布"},
        {3, 1, false, 6.0, "計算できませんでした。!!３-2 ボイリングの検討", "土留め壁下端付近の安全率"},
    };
    for (const Case& c : cases) {
        Records records;
        records.in.DesignStandard = c.standard;
        records.in.Structure.SuiiH = c.waterLevel;
        records.in.Boiling.BoilMethod = c.method;
        records.in.Boiling.KijoOn = c.kijo;
        records.in.Boiling.BiGw = 9.8;
        records.in.Boiling.BiFs = 1.2;
        records.in.Boiling.BiK1 = 0.001;
        records.in.Boiling.BiK2 = 0.01;
        BoilingResult& b = records.r.Boiling;
        b.GammaSub = 8.21;
        b.RequiredTipDepth = 9.5;
        b.Lambda1Unlimited = 1.42;
        b.Lambda1 = 1.5;
        b.FsTip = 1.25;
        b.FsBoundary = 1.3;
        Written r{records};
        ASSERT_TRUE(r.ok);
        const QString dump = r.Dump();
        EXPECT_TRUE(dump.contains(QString::fromUtf8(c.expected))) << c.expected;
        EXPECT_FALSE(dump.contains(QString::fromUtf8(c.absent))) << c.absent;
        // The heading is written once for all methods, also when the calculation was not possible.
        EXPECT_EQ(r.Outline().filter(QStringLiteral("ボイリングの検討")).size(), 1) << c.method;
    }
}

}  // namespace
}  // namespace dovrane

namespace dovrane {
namespace {

PressureRow Row(double bottom, double thickness, double activeTop, double activeBottom, double passiveTop,
                double passiveBottom)
{
    // The loaded length is set equal to the thickness, so the row has no tension part. Top and
    // bottom values are given separately, and two rows that do not meet in value make a jump.
    PressureRow row;
    row.BottomDepth = bottom;
    row.Thickness = row.ActiveLoadedLength = thickness;
    row.ActiveTop = activeTop;
    row.ActiveBottom = activeBottom;
    row.PassiveTop = passiveTop;
    row.PassiveBottom = passiveBottom;
    return row;
}

DiagramPoint Loaded(double depth, double loading, std::int16_t kinds, double moment, double shear)
{
    // All load fields get the same value above and below, so the point has no jump. The passive
    // side stays at its default and is filled in by the caller where needed.
    DiagramPoint p;
    p.Depth = depth;
    p.ActiveAbove = p.ActiveBelow = p.LoadingAbove = p.LoadingBelow = p.TotalAbove = p.TotalBelow = loading;
    p.Kinds = kinds;
    p.Moment = moment;
    p.Shear = shear;
    return p;
}

// Records of a finished self-supporting run: a sheet pile 3 m deep in two layers. Under the standards that
// balance the moments the balance point lies at 5.0 m and the additional embedment ends at 5.6 m; under the
// others the embedment is 3.5 m by the characteristic value.
Records SelfStanding(std::int16_t standard)
{
    Records records;
    CalcInput& in = records.in;
    CalcResults& r = records.r;
    // Standards 1, 2 and 6 take the embedment from the characteristic value; 3 and 4 are used
    // below as those that balance moments. This flag decides which half of the records is filled.
    const bool beta = standard == 1 || standard == 2 || standard == 6;
    in.CalcMethod = kMethodSelfStanding;
    in.DesignStandard = standard;
    // The base records come from a braced run. A cantilever has no struts, and the support records
    // at the end are cleared for the same reason.
    in.StrutLevels.clear();
    in.Structure.Depth = 3;
    in.Wall.AllowableDisp = 3;
    StageResult s;
    s.StageExcavationDepth = 3;
    // The depths agree with the other figures. By characteristic value 3 + 3.5 = 6.5 m. By balance
    // the length below the excavation is 5.6 − 3 = 2.6 m, and 2.6 × 1.2 = 3.12 m is the embedment.
    s.BalanceDepth = beta ? 6.5 : 5.0;
    s.ComputedSupportDepth = beta ? 0 : 5.6;
    s.RequiredEmbedment = beta ? 3.5 : 3.12;
    r.Stages = {s};
    // The pressures of the additional embedment: back-side passive, front-side active over the whole row.
    const auto reversed = [](PressureRow row, double passiveTop, double passiveBottom, double activeTop,
                             double activeBottom) {
        row.ReversedPassiveTop = passiveTop;
        row.ReversedPassiveBottom = passiveBottom;
        row.ReversedActiveTop = activeTop;
        row.ReversedActiveBottom = activeBottom;
        row.ReversedActiveLoadedLength = row.Thickness;
        return row;
    };
    const PressureRow c = reversed(Row(5.0, 2.0, 12, 14, 0, 100), 50, 90, 2, 3);
    const PressureRow d = reversed(Row(5.6, 0.6, 14, 14.5, 100, 110), 90, 100, 3, 3.5);
    StagePressure p;
    // At 2.5 m the pressure drops from 10 to 8, a jump that prints both values. The last row lies
    // below the balance point, from 5.0 to 5.6 m.
    p.PressureTable = {Row(2.5, 2.5, 0, 10, 0, 0), Row(3.0, 0.5, 8, 12, 0, 0), c, d};
    p.Diagram = {Loaded(0, 0, 8, 0, 0), Loaded(1.0, 4, 1, 2, 2), Loaded(2.5, 10, 4, 8, 12),
                 Loaded(3.0, 12, 64, 20, 18)};
    // Points below the excavation exist only when moments are balanced. The moment has its peak of
    // 30 at 4.2 m, where the shear is 0, and goes back to 0 at the balance point.
    if (!beta) {
        p.Diagram.push_back(Loaded(4.2, 13, 1024, 30, 0));
        p.Diagram.push_back(Loaded(5.0, 14, 16, 0, -20));
        for (DiagramPoint& pt : p.Diagram) {
            if (pt.Depth >= 3)
                pt.PassiveAbove = pt.PassiveBelow = (pt.Depth - 3) * 50;
        }
    }
    r.StagePressures = {p};
    PressureResultants first;
    // The odd thousandths show where rounding happens: 100.004 − (40.004 + 5.004) = 54.996 prints
    // as 55.0, and its parts as 100.0 and 45.0.
    first.PassiveForce = 100.004;
    first.PassiveMoment = 450;
    first.ActiveForce = 40.004;
    first.WaterForce = 5.004;
    PressureResultants second;
    // Only the passive force is stored for the additional embedment. 80.123 − 54.996 = 25.127,
    // which is the 25.1 expected in the report's difference line.
    second.PassiveForce = 80.123;
    r.Resultants = {first, second, first};
    // By characteristic value the record carries a load of 25.5 at a height of 1.1, repeated in
    // the displacement record below. By balance it carries a shear of 20 and the peak depth of 4.2
    // m.
    SectionForces f{beta ? 25.5 : 0.0, beta ? 0.0 : 20.0, 30, beta ? 0.41 : 4.2, beta ? 1.1 : 0.0};
    r.Forces = {f, SectionForces{}, SectionForces{25.5, 0, 0, 0, 1.1}};
    r.Extremes = {PressureExtremes{}};
    r.StressChecks = {StressCheckResult{30, 20, 57.84, 5.26, 270, 150, 60}};
    DisplacementResult& dr = r.Displacement;
    dr.Beta = 0.00662;
    dr.BetaE = 0.00809;
    dr.B = 100;
    dr.I = dr.CandidateI = 8740;
    dr.Kh = 13456;
    dr.Eta = dr.EtaBeforeCap = 1;
    dr.WidthFactor = 1;
    dr.SelfStanding[kSelfLoad] = 25.5;
    dr.SelfStanding[kSelfHeight] = 1.1;
    dr.SelfStanding[kSelfDelta1] = 0.1;
    dr.SelfStanding[kSelfDelta2] = 1.0;
    dr.SelfStanding[kSelfDelta3] = 0.5;
    // The sum of the three parts, 0.1 + 1.0 + 0.5. The allowable of 9 stored next is well above
    // it.
    dr.SelfStanding[kSelfDelta] = 1.6;
    dr.SelfStanding[kSelfAllowable] = 9;
    dr.SelfStanding[kSelfTriangleLoad] = 27759.27;
    EmbedmentResult& e = r.Embedment;
    e.VerticalScale = e.VerticalScaleSurcharge = 8;
    e.PressureScale = 0.5;
    e.ShearScale = 0.2;
    e.MomentScale = 0.2;
    e.MaxActivePressure = 14.5;
    e.MaxPassivePressure = 110;
    e.MaxDesignPressure = 14;
    e.MaxDesignPassive = 100;
    e.MaxMoment = 30;
    e.MaxShear = 20;
    // 3 m of excavation plus the embedment: 6.5 m or 6.12 m.
    e.WallLength = beta ? 6.5 : 6.12;
    r.SupportMembers.clear();
    return records;
}

std::vector<platform::PolygonItem> Polygons(const Written& r, QRgb pen)
{
    // Returns copies in drawing order, page by page. The tests rely on that order when they take a
    // polygon by its index.
    std::vector<platform::PolygonItem> out;
    for (const platform::CanvasPage& page : r.f.canvas.Document().pages) {
        for (const auto& item : page.items) {
            const auto* poly = std::get_if<platform::PolygonItem>(&item);
            if (poly && poly->pen.color == pen)
                out.push_back(*poly);
        }
    }
    return out;
}

double Width(const platform::PolygonItem& p)
{
    // The start values lie far outside any page, so the first point replaces both.
    double lo = 1e18;
    double hi = -1e18;
    for (const QPointF& pt : p.points) {
        lo = std::min(lo, pt.x());
        hi = std::max(hi, pt.x());
    }
    return hi - lo;
}

// Twips per millimetre: 1440 to the inch, divided by 25.4, about 56.7.
constexpr double kTw = 1440 / 25.4;

TEST(DovraneCalcReport, SelfSupportingChaptersNumberTheStabilityChecksFromThree)
{
    struct Case {
        std::int16_t heaving;
        std::int16_t boiling;
        QStringList chapter3;
    };
    // Stability sections come after the additional embedment and push the wall length back: with
    // heaving and boiling it is ３-5, with boiling alone ３-4. With neither check there is no wall
    // length section at all.
    const Case cases[] = {
        {2,
         1,
         {QStringLiteral("３-1 モーメントによる釣合い深さ"), QStringLiteral("３-2 付加根入長"),
          QStringLiteral("３-3. ヒービングの検討"), QStringLiteral("３-4 ボイリングの検討（テルツァーギの方法）"),
          QStringLiteral("３-5矢板長 の決定")}},
        {0,
         1,
         {QStringLiteral("３-1 モーメントによる釣合い深さ"), QStringLiteral("３-2 付加根入長"),
          QStringLiteral("３-3 ボイリングの検討（テルツァーギの方法）"), QStringLiteral("３-4矢板長 の決定")}},
        {0, 0, {QStringLiteral("３-1 モーメントによる釣合い深さ"), QStringLiteral("３-2 付加根入長")}},
    };
    for (const Case& c : cases) {
        Records records = SelfStanding(3);
        records.in.Heaving.HeavMethod = c.heaving;
        records.in.Heaving.HvFs = 1.2;
        records.in.Boiling.BoilMethod = c.boiling;
        records.in.Structure.SuiiFlag = true;
        records.in.Structure.SuiiH = 1.5;
        Written r{records};
        ASSERT_TRUE(r.ok);
        const QStringList outline = r.Outline();
        const qsizetype three = outline.indexOf(QStringLiteral("３. 側圧と土留壁の根入長さの算定"));
        ASSERT_GE(three, 0) << outline.join(u'|').toStdString();
        EXPECT_EQ(outline.mid(three + 1, c.chapter3.size()), c.chapter3) << outline.join(u'|').toStdString();
        // Starts right after the expected sections, so an extra section in chapter 3 would shift
        // this list and fail.
        EXPECT_EQ(outline.mid(three + 1 + c.chapter3.size()),
                  (QStringList{QStringLiteral("４. 土留壁の断面の算定"), QStringLiteral("４-1 壁体の断面力"),
                               QStringLiteral("４-2 土留壁の応力度の照査"), QStringLiteral("５. 変位量の計算"),
                               QStringLiteral("６. 鋼材リスト")}));
        r.ExpectOutlineLevels();
    }
}

// Only the braced wall's slip circle has a row of its own in the length table: a self-supporting wall whose
// stability number calls for the circle lists its excavation and boiling rows only.
TEST(DovraneCalcReport, SelfSupportingLengthTableHasNoHeavingRow)
{
    Records records = SelfStanding(3);
    records.in.Heaving = HeavingInput{1, 0, 0, 1.2, true, 1, 0};
    records.in.Boiling.BoilMethod = 1;
    records.in.Structure.SuiiFlag = true;
    records.in.Structure.SuiiH = 1.5;
    // 5 is above the limit of 3.14, so the slip circle is called for. A braced wall would get the
    // heaving row in this situation.
    records.r.Heaving.Nb = 5;
    records.r.Heaving.NbCohesion = 20;
    records.r.Heaving.Overburden = 18;
    Written r{records};
    ASSERT_TRUE(r.ok);
    const QString dump = r.Dump();
    EXPECT_TRUE(dump.contains(QStringLiteral("\"ボイリング\"")));
    EXPECT_FALSE(dump.contains(QStringLiteral("\"ヒービング\""))) << "the length table's heaving row";
}

TEST(DovraneCalcReport, SelfSupportingChaptersPrintTheirHeadingsAndTheRedLineWithoutABalancePoint)
{
    Records records = SelfStanding(4);
    StageResult& s = records.r.Stages[0];
    // All four depths are marked as not found, as a stage without a balance point has neither
    // support nor embedment.
    s.BalanceDepth = s.ComputedSupportDepth = s.RequiredEmbedment = s.VirtualSupportDepth = kNotFound;
    Written r{records};
    ASSERT_TRUE(r.ok);
    const QString dump = r.Dump();
    for (const char* heading :
         {"３-1 モーメントによる釣合い深さ", "３-2 付加根入長", "４-1 壁体の断面力", "５. 変位量の計算"}) {
        EXPECT_TRUE(r.Outline().contains(QString::fromUtf8(heading))) << heading;
    }
    // The message comes in two spellings, three times with り and once without. Together they give
    // one line for each of the four headings above.
    EXPECT_EQ(Count(dump, QStringLiteral("#ff0000 a=0 \"*** 釣り合い点が求まりませんでした ***")), 3)
        << dump.toStdString();
    EXPECT_EQ(Count(dump, QStringLiteral("#ff0000 a=0 \"*** 釣合い点が求まりませんでした ***")), 1);
    EXPECT_FALSE(dump.contains(QStringLiteral("付加根入長部土圧差")));
    EXPECT_FALSE(dump.contains(QStringLiteral("《主働土圧》")));
}

TEST(DovraneCalcReport, TheCharacteristicValueRuleFollowsItsStandardAndTheSecondMomentOption)
{
    struct Case {
        std::int16_t standard;
        bool betaIKd;
        double minimum;  // the user's minimum embedment
        double adopted;
        std::vector<const char*> present;
        std::vector<const char*> absent;
        int fractions;  // Kh·B over 4EI: the embedment section, and chapter 4 when β lacks the rate of I
    };
    // Standard 2 uses 2.5 / β and standard 1 uses π / β. The second row adopts the standard's own
    // minimum and the third names the user's 2.000 m; the two minimums have different wording. In
    // the third row the second moment is reduced: 8740.0 × 0.45 = 3933.0.
    const Case cases[] = {
        {2,
         false,
         kNoUserMinimum,
         3.5,
         {"a=0 \"2.5\"", "3000ＥＩ", "ΣＭ", "ここで用いる逆三角関数の単位はＲad"},
         {"最大ﾓｰﾒﾝﾄの発生位置", "a=0 \"π\"", "を採用する"},
         2},
        {1,
         false,
         kNoUserMinimum,
         4.0,
         {"a=0 \"π\"", "最大ﾓｰﾒﾝﾄの発生位置", "根入長が最小根入長 ･･･ ", "a=0 \"掘削深さ\"", "）以下となるため",
          "4.000 m を採用する"},
         {"3000ＥＩ", "a=0 \"2.5\""},
         2},
        {6,
         true,
         2.0,
         4.0,
         {"8740.0 × 0.45 ＝ 3933.0 cm", "根入長が指定最小根入長(2.000m）以下となるため"},
         {"根入長が最小根入長"},
         1},
    };
    for (const Case& c : cases) {
        Records records = SelfStanding(c.standard);
        records.opt.BetaIKd = c.betaIKd;
        // The 45 percent applied to the second moment when BetaIKd is on.
        records.in.Wall.Ri = 45;
        records.in.Structure.MinNeire = c.minimum;
        records.r.Stages[0].RequiredEmbedment = c.adopted;
        Written r{records};
        ASSERT_TRUE(r.ok);
        const QString dump = r.Dump();
        for (const char* text : c.present)
            EXPECT_TRUE(dump.contains(QString::fromUtf8(text))) << c.standard << " " << text;
        for (const char* text : c.absent)
            EXPECT_FALSE(dump.contains(QString::fromUtf8(text))) << c.standard << " " << text;
        // With the reduction switched on, chapter 4 has no β of its own to derive, so the fraction
        // is printed once and not twice.
        EXPECT_EQ(Count(dump, QStringLiteral("Ｋh・Ｂ")), c.fractions) << c.standard;
        EXPECT_TRUE(r.Outline().contains(QStringLiteral("３-1 側  圧")));
        EXPECT_FALSE(dump.contains(QStringLiteral("《受働土圧》"))) << "no passive side under the characteristic value";
        EXPECT_FALSE(dump.contains(QStringLiteral("・セン断力"))) << "no shear in the cantilever's stress check";
    }
}

// The balance of moments: active and passive polygons at their scales, the moment and shear diagrams of
// the cantilever, the shear check, and the derivation of β in the displacement chapter.
TEST(DovraneCalcReport, TheBalancedCantileverDrawsBothSidesAndChecksItsShear)
{
    Records records = SelfStanding(3);
    Written r{records};
    ASSERT_TRUE(r.ok);
    const QString dump = r.Dump();
    // 3-1: three active rows down to the balance point, one passive row below the excavation level.
    const std::vector<platform::PolygonItem> active = Polygons(r, qRgb(0, 64, 64));
    const std::vector<platform::PolygonItem> passive = Polygons(r, qRgb(64, 64, 0));
    ASSERT_GE(active.size(), 3u);
    EXPECT_NEAR(Width(active[2]), 14 * 0.5 * kTw, 1) << "the row 3.0–5.0 m at 14 kN/m² × 0.5 mm";
    ASSERT_GE(passive.size(), 1u);
    EXPECT_NEAR(Width(passive[0]), 100 * 0.5 * kTw, 1);
    // 3-2: ΔPp at 35 mm for its largest value.
    double widest = 0;
    // Begins at 1 because the first passive polygon belongs to the figure before. The scale of
    // section 3-2 is chosen so that its largest value is 35 mm wide.
    for (size_t i = 1; i < passive.size(); ++i)
        widest = std::max(widest, Width(passive[i]));
    EXPECT_NEAR(widest, 35 * kTw, 1);
    for (const char* text : {"\"10.00\"", "\"8.00\"", "\"12.00\"", "\"14.00\"", "\"100.00\"", "\"ｏ\"",
                             "作用&抵抗モーメント Ｍa＝Ｍp＝ 50.0 kN･m", "＝ 100.0 － 45.0 ＝ 55.0 kN",
                             "＝ ΔＰp－ΔＰa ＝ 80.1 － 25.1 ＝ 55.0 kN", "Ｚ×1.2  ＝3.120 m", "\"<ﾓｰﾒﾝﾄ図>\"",
                             "・セン断力", "Ｑmax／Ａ ＝ ", "６ＥＩ", "： 水平方向地盤反力係数　　　 ＝"}) {
        EXPECT_TRUE(dump.contains(QString::fromUtf8(text))) << text;
    }
    // Chapter 4: the moment and the shear diagrams filled grey.
    int grey = 0;
    for (const platform::PolygonItem& p : Polygons(r, qRgb(0, 0, 0))) {
        // Pen black and a solid light grey fill are the mark of the two force diagrams. Open or
        // unfilled black shapes are left out.
        if (p.closed && p.brush.style == platform::BrushStyle::Solid && p.brush.color == qRgb(192, 192, 192))
            ++grey;
    }
    EXPECT_EQ(grey, 2);
}

// An SMW wall has a core spacing and no pile spacing; its stresses and displacement are those of one core.
TEST(DovraneCalcReport, AnSmwCantileverNamesItsCoreSpacingAndNoPileSpacing)
{
    Records records = SelfStanding(1);
    records.in.WallKind = kWallSmw;
    records.in.Candidates.HBeams = {Beam(400, 8, 13)};
    records.in.Smw.CoreSpacing = 0.45;
    records.r.Displacement.CandidateI = 10700;
    // 10700 / 0.45 = 23777.8, the second moment of one core spread over its spacing. The report
    // prints this division.
    records.r.Displacement.I = 23777.8;
    Written r{records};
    ASSERT_TRUE(r.ok);
    const QString dump = r.Dump();
    EXPECT_FALSE(dump.contains(QStringLiteral("親杭間隔")));
    EXPECT_TRUE(dump.contains(QStringLiteral("10700.00／ 0.450 ＝ 23777.8 cm")));
    EXPECT_TRUE(dump.contains(QStringLiteral("\"芯材間隔 \"")));
    EXPECT_TRUE(r.Outline().contains(QStringLiteral("４-3 挿入可能芯材の照査")));
}

// The y in twips of the first text run that reads `text` exactly.
double TextY(const QString& dump, const QString& text)
{
    const QRegularExpression run(
        QStringLiteral("^T -?\\d+ (-?\\d+) .*a=0 \"") + QRegularExpression::escape(text) + QStringLiteral("\"$"),
        QRegularExpression::MultilineOption);
    const auto m = run.match(dump);
    // A missing text gives a large negative number. Two missing texts would seem to be at the same
    // height, so a test should first assert that one of them is on the page.
    return m.hasMatch() ? m.captured(1).toDouble() : -1e9;
}

// Pressure values of thin rows that follow on without a jump are labelled once each, pushed 2.54 mm apart;
// at a jump the value above and the value below stand at the same depth, one above and one below it.
TEST(DovraneCalcReport, ThePressureLabelsOfTheCantileverKeepTheirDistance)
{
    Records records = SelfStanding(2);
    std::vector<PressureRow>& table = records.r.StagePressures[0].PressureTable;
    // The first two rows are 0.1 m thick, which is 0.8 mm on paper at 8 mm per metre and too
    // little for a label. Up to 1.5 m each row starts with the value the one before ended on;
    // there 7.91 drops to 4.02.
    table = {Row(0.1, 0.1, 0, 5.17, 0, 0), Row(0.2, 0.1, 5.17, 6.23, 0, 0), Row(1.5, 1.3, 6.23, 7.91, 0, 0),
             Row(3.0, 1.5, 4.02, 10.41, 0, 0)};
    Written r{records};
    ASSERT_TRUE(r.ok);
    const QString dump = r.Dump();
    const double step = 2.54 * kTw;
    EXPECT_NEAR(TextY(dump, QStringLiteral("6.23")) - TextY(dump, QStringLiteral("5.17")), step, 1.5);
    EXPECT_NEAR(TextY(dump, QStringLiteral("5.17")) - TextY(dump, QStringLiteral("0.00")), step, 1.5);
    // 7.91 above the jump (anchored at its bottom) and 4.02 below it (anchored at its top) share the depth.
    const double above = TextY(dump, QStringLiteral("7.91"));
    const double below = TextY(dump, QStringLiteral("4.02"));
    ASSERT_GT(above, 0);
    // The lower value must come after the upper one but stay within 4 mm, since an 8 pt line is
    // about 2.8 mm high.
    EXPECT_GT(below, above);
    EXPECT_LT(below - above, 4 * kTw) << "one 8 pt line apart, not pushed down a label step";
}

// The deflected wall spans 12 % of the drawn excavation depth whatever the displacements; a part below
// 0.3 cm is drawn as 0.3 cm.
TEST(DovraneCalcReport, TheDisplacementFigureScalesTheDeflectionToTheWall)
{
    Written r{SelfStanding(2)};
    ASSERT_TRUE(r.ok);
    std::vector<platform::PolygonItem> curves;
    for (const platform::PolygonItem& p : Polygons(r, qRgb(128, 0, 0))) {
        // Closed shapes and short lines in the same dark red are other parts of the figure; the
        // deflected wall is the one open line with more than four points.
        if (!p.closed && p.points.size() > 4)
            curves.push_back(p);
    }
    ASSERT_EQ(curves.size(), 1u);
    const QPolygonF& c = curves[0].points;
    const double yH = 65.0;  // 3 m at the raised scale of 65 mm / H
    // 12 percent of 65 mm is 7.8 mm, to the left of the starting point.
    EXPECT_NEAR(c.last().x() - c.first().x(), -0.12 * yH * kTw, 1);
    // The parts are 0.1, 1.0 and 0.5 cm. The first is drawn as 0.3, so the drawn total is 1.8 and
    // the first step takes one sixth of the width.
    EXPECT_NEAR((c[1].x() - c.first().x()) / (c.last().x() - c.first().x()), 0.3 / 1.8, 1e-6);
    EXPECT_NEAR(c[1].y() - c.last().y(), yH * kTw, 1);
    // The names of the three parts above the wall stand apart even where the parts are narrow on paper.
    const QString dump = r.Dump();
    const QString figure = dump.mid(dump.indexOf(QStringLiteral("５. 変位量の計算")));
    static const QRegularExpression name(QStringLiteral("\nT (-?\\d+) -?\\d+ [^\n]* a=0 \"δ\"\n"));
    std::vector<double> xs;
    // Stops after three names. They run from right to left, so each x has to be more than 3 mm
    // smaller than the one before.
    for (auto m = name.globalMatch(figure); m.hasNext() && xs.size() < 3;)
        xs.push_back(m.next().captured(1).toDouble());
    ASSERT_EQ(xs.size(), 3u);
    EXPECT_GT(xs[0] - xs[1], 3 * kTw);
    EXPECT_GT(xs[1] - xs[2], 3 * kTw);
}

}  // namespace
}  // namespace dovrane
