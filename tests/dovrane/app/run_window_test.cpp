/*
 * Runs the calculation command from the main window's menu and checks what the run window shows
 * and what the project keeps, then checks the summary texts directly on a canvas. The window tests
 * hook in through runWatch, whose progress and ended callbacks run while the menu's trigger() is
 * still waiting for the run window to close. The callbacks copy what they see into locals, and the
 * expectations follow once trigger() has returned. Each callback must be set before the trigger
 * and is cleared after it. The last tests need no window: they pass hand-made values to the
 * functions that word the results.
 */
#include "shell_fixture.h"

#include "common/ui/calc_pictures.h"
#include "dovrane/forms/calc_result_summary.h"
#include "dovrane/forms/frm_calc_status.h"
#include "platform/canvas/canvas.h"
#include "report/ui/preview_view.h"

#include <QAction>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QtTest/QTest>

#include <utility>

namespace dovrane::testing {
namespace {

// One example file with what its run must show. firstMessage must point to a string, since the
// test reads its first character: an empty one means that the run lists no messages, and
// firstColour is then not compared.
struct RunCase {
    const char* file;
    bool finished;
    int picture;
    std::vector<const char*> summary;  // texts the result view shows
    const char* firstMessage;
    QRgb firstColour;
};

class RunWindowTest : public ShellFixture, public ::testing::WithParamInterface<RunCase> {};

// 計算 through the menu: the run window shows progress, the messages with their prefixes and colours, the
// picture the counters choose and the result summary; 閉じる enables printing exactly after a finished run.
TEST_P(RunWindowTest, RunsTheExampleThroughTheMenu)
{
    const RunCase& c = GetParam();
    frmMain& w = Main(Example(QString::fromLatin1(c.file)));
    w.show();
    bool ended = false;
    int picture = -1;
    QStringList steps;
    QStringList lines;
    QList<QRgb> colours;
    bool previewShown = false;
    bool resultShown = false;
    QString closeText;
    std::vector<bool> found;
    // The values are copied while the run window is still open. After it closes, isVisible() would
    // answer false for its child widgets whatever the run had shown.
    runWatch.ended = [&](frmCalcStatus& run) {
        ended = true;
        picture = run.ResultPictureId();
        steps = run.ProgressSteps();
        for (int r = 0; r < run.vfaCalcStatus()->rowCount(); ++r) {
            lines << run.vfaCalcStatus()->item(r, 0)->text();
            colours << run.vfaCalcStatus()->item(r, 0)->foreground().color().rgb();
        }
        previewShown = run.cmdPreview()->isVisible();
        resultShown = run.vprCalcStatus()->isVisible();
        closeText = run.cmdCalcCancel()->text();
        // One entry is added per expected text, in the same order, so found[i] belongs to
        // c.summary[i] in the check further down. Each text is searched for on its own, so their
        // order on the page is not tested.
        for (const char* text : c.summary)
            found.push_back(run.vprCalcStatus()->Canvas().FindTextInDocument(QString::fromUtf8(text)).has_value());
        // The click is queued, so it arrives from the event loop after this callback has returned
        // and does not close the window in the middle of the call. Nothing else in this test
        // closes the window.
        QTimer::singleShot(0, run.cmdCalcCancel(), &QPushButton::click);
    };
    w.Menu(QStringLiteral("mnuToolCalculate"))->trigger();
    // The callback refers to locals of this test, while runWatch belongs to the fixture and is
    // still there during TearDown. Clearing it keeps a later call from reaching variables that are
    // gone.
    runWatch.ended = nullptr;

    // This must be an ASSERT: if the callback never ran, found is empty and found[i] below would
    // read past its end.
    ASSERT_TRUE(ended);
    EXPECT_EQ(picture, c.picture);
    ASSERT_FALSE(steps.isEmpty());
    EXPECT_EQ(steps.first(), QStringLiteral("データ調整中..."));
    if (c.finished) {
        EXPECT_EQ(steps.last(), QStringLiteral("計算完了 !!"));
    }
    if (*c.firstMessage == '\0') {
        EXPECT_TRUE(lines.isEmpty()) << "a run without messages lists none";
    } else {
        // first() needs a list that is not empty, so the test stops here if no message was listed.
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_EQ(lines.first(), QString::fromUtf8(c.firstMessage));
        // QColor::rgb() returns an opaque value, just as qRgb() does, so the two can be compared
        // directly without masking the alpha part.
        EXPECT_EQ(colours.first(), c.firstColour);
    }
    EXPECT_EQ(previewShown, c.finished);
    EXPECT_EQ(resultShown, c.finished);
    EXPECT_EQ(closeText, QStringLiteral("閉じる"));
    for (std::size_t i = 0; i < c.summary.size(); ++i)
        EXPECT_TRUE(found[i]) << c.summary[i];
    // Main was called without its withReport argument, so this run has no report services.
    // Printing therefore stays off even though the run finished; RunWindowEscape below covers the
    // case with a report.
    EXPECT_EQ(w.IsPrintEnabled(), false) << "without a report window there is nothing to print";
    EXPECT_EQ(project->flags.ResultsSaved, c.finished) << "a finished run stores its results";
    EXPECT_TRUE(w.Menu(QStringLiteral("mnuToolCalculate"))->isEnabled()) << "the commands are unlocked again";
}

// Each row names its example, then the finished flag, the picture, the summary texts, the first
// message and its colour. A warning does not stop a run from finishing: braced_fails.qd2 expects
// finished to be true together with the warning picture, and its first message must appear both in
// the list and in the summary.
INSTANTIATE_TEST_SUITE_P(
    Examples, RunWindowTest,
    ::testing::Values(
        RunCase{"braced_sheet_pile.qd2",
                true,
                common::kPictureAllPass,
                {"計算結果", "土  留", "鋼矢板 Ⅳ 型", "根入長 ＝ 4.654 m", "決定計算種別 ： ボイリング", "Ｍmax",
                 "変位量 ＝"},
                "",
                0},
        // Once the result view covers the message list, the summary still ends with every message.
        RunCase{"braced_fails.qd2",
                true,
                common::kPictureWarning,
                {"計算結果", "鋼矢板 Ⅱ 型", "警告エラー数 : 2", "警　告ｴﾗｰ ： 変位量が許容値以上 10.97cm ≧5.00 cm",
                 "警　告ｴﾗｰ ： 矢板部材が最小部材Ⅲ型以下になります。"},
                "警　告ｴﾗｰ ： 変位量が許容値以上 10.97cm ≧5.00 cm",
                qRgb(255, 128, 0)},
        RunCase{"braced_soldier_pile.qd2",
                true,
                common::kPictureAllPass,
                {"計算結果", "親杭 Ｈ-", "決定計算種別 ：", "横矢板", "最大板厚"},
                "",
                0},
        RunCase{"braced_stability.qd2",
                true,
                common::kPictureAllPass,
                {"計算結果", "鋼矢板 ⅥL 型", "根入長 ＝ 3.714 m", "決定計算種別 ： 掘削完了時 釣合い", "支保工",
                 "位 置", "１段目", "H-350R", "(H-350R)", "1H-300R", "３段目", "H-400R",
                 "注)Rはリース材を示す｡()内は CASE2 計算結果による部材｡"},
                "",
                0},
        RunCase{"self_supporting.qd2",
                true,
                common::kPictureAllPass,
                {"計算結果", "鋼矢板", "根入長 ＝ 3.775 m", "決定計算種別 ： 根入長計算", "変位量 ＝ 4.78 cm ≦"},
                "",
                0}));

class RunWindowCommands : public ShellFixture {};

// 中止 during the run is served at the calculation's next yield: the window closes, nothing is stored.
TEST_F(RunWindowCommands, CancelDuringTheRunStoresNothing)
{
    frmMain& w = Main(Example(QStringLiteral("braced_sheet_pile.qd2")));
    w.show();
    // The starting values are the opposite of what is expected below, so the test also fails if
    // the ended callback is never called.
    int picture = -1;
    bool finished = true;
    // The click is made directly inside the progress call, so the request is already there when
    // the calculation next yields. The comparison is >= because the reports need not hit 10
    // exactly: 9 leaves the run alone, while 10 or 12 cancels it.
    runWatch.progress = [](frmCalcStatus& run, int percent) {
        if (percent >= 10)
            run.cmdCalcCancel()->click();
    };
    // The ended callback is called for a cancelled run too. No closing click is queued here,
    // because the cancelled window closes by itself.
    runWatch.ended = [&](frmCalcStatus& run) {
        picture = run.ResultPictureId();
        finished = run.Finished();
    };
    w.Menu(QStringLiteral("mnuToolCalculate"))->trigger();
    runWatch.progress = nullptr;
    runWatch.ended = nullptr;
    // Id 0 is what a cancelled run reports: the counters have chosen no picture.
    EXPECT_EQ(picture, 0);
    EXPECT_FALSE(finished);
    EXPECT_FALSE(project->flags.ResultsSaved);
    EXPECT_FALSE(w.IsPrintEnabled());
    EXPECT_FALSE(w.State().previewAfterCalc);
}

// Results that cannot be kept make a failed run, never a warning under a finished one: the window says why,
// shows no result view, and leaves nothing to preview or print.
TEST_F(RunWindowCommands, AResultSaveThatFailsIsAFailedRun)
{
    frmMain& w = Main(Example(QStringLiteral("braced_sheet_pile.qd2")));
    w.show();
    bool spoiled = false;
    // std::exchange sets spoiled and returns its old value, so the first report creates the table
    // and every later one skips it; a second CREATE TABLE of the same name would be an SQL error.
    // Working from the progress callback puts the table in place when the run has already begun
    // but has not yet stored its results.
    runWatch.progress = [&](frmCalcStatus&, int) {
        // A table of that name without the result fields: the rows cannot be written.
        if (!std::exchange(spoiled, true))
            project->Db().Execute(QStringLiteral("CREATE TABLE \"計算結果２\" (x INTEGER)"));
    };
    // These too start at values the checks below reject, so a callback that never runs cannot pass
    // for a failed run.
    int picture = -1;
    bool finished = true;
    bool previewShown = true;
    bool resultShown = true;
    QString lastLine;
    runWatch.ended = [&](frmCalcStatus& run) {
        picture = run.ResultPictureId();
        finished = run.Finished();
        previewShown = run.cmdPreview()->isVisible();
        resultShown = run.vprCalcStatus()->isVisible();
        // An empty table would give row -1, for which item() returns a null pointer. With the
        // guard lastLine stays empty, and the prefix check below fails with a readable message
        // instead.
        const int rows = run.vfaCalcStatus()->rowCount();
        if (rows > 0)
            lastLine = run.vfaCalcStatus()->item(rows - 1, 0)->text();
        QTimer::singleShot(0, run.cmdCalcCancel(), &QPushButton::click);
    };
    w.Menu(QStringLiteral("mnuToolCalculate"))->trigger();
    runWatch.progress = nullptr;
    runWatch.ended = nullptr;
    // Without the spoiled table the save would have had no reason to fail, and the checks below
    // would say nothing about a failed save.
    ASSERT_TRUE(spoiled);
    EXPECT_EQ(picture, common::kPictureFatal);
    EXPECT_FALSE(finished);
    EXPECT_FALSE(previewShown);
    EXPECT_FALSE(resultShown);
    EXPECT_TRUE(lastLine.startsWith(QStringLiteral("致命的ｴﾗｰ ： "))) << lastLine.toStdString();
    ASSERT_FALSE(prompts.isEmpty());
    // The listed line is the prefix followed by the message text, so the text of the last message
    // box must be its tail.
    EXPECT_TRUE(lastLine.endsWith(prompts.last())) << "the message box names the same failure";
    EXPECT_FALSE(project->flags.ResultsSaved);
    EXPECT_FALSE(w.IsPrintEnabled());
    EXPECT_FALSE(w.State().previewAfterCalc);
}

// Esc is the window's cancel button. During the run it is 中止: nothing is kept. After 計算完了 it is 閉じる:
// the report stays printable, as after a click. The window is a fixed dialog without minimise and maximise
// boxes, its summary fits the view's width, and closing it clears its status text.
class RunWindowEscape : public ShellFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(RunWindowEscape, CancelsTheRunAndClosesAFinishedOne)
{
    // True presses Esc while the calculation runs, false after it has ended. The outcomes are
    // exact opposites, which is why the checks below compare with !duringRun.
    const bool duringRun = GetParam();
    {
        // The last argument gives the run its report services, so that printing can become
        // available at all. The input windows are not needed and stay off.
        frmMain& w = Main(Example(QStringLiteral("braced_sheet_pile.qd2")), false, true);
        w.show();
        bool pressed = false;
        bool finished = false;
        bool horizontalBar = true;
        Qt::WindowFlags flags;
        QString statusAtEnd;
        // The key goes to the widget that has the focus, as a real key press would, or to the
        // window itself if nothing has it. Qt passes a key that the widget ignores on to its
        // parents, so this also tests that no child swallows Esc.
        const auto escape = [](frmCalcStatus& run) {
            QWidget* target = run.focusWidget() ? run.focusWidget() : &run;
            QTest::keyClick(target, Qt::Key_Escape);
        };
        // pressed lets the key through only once, however many reports follow at 10 percent or
        // above.
        runWatch.progress = [&](frmCalcStatus& run, int percent) {
            if (duringRun && percent >= 10 && !pressed) {
                pressed = true;
                escape(run);
            }
        };
        runWatch.ended = [&](frmCalcStatus& run) {
            finished = run.Finished();
            flags = run.windowFlags();
            horizontalBar = run.vprCalcStatus()->horizontalScrollBar()->isVisible();
            // The status text has to be read here, because closing the window clears it.
            statusAtEnd = w.StatusText();
            // After a finished run the key is queued, so that it arrives when this callback is
            // over. Passing &run as the context drops the call if the window is destroyed first,
            // and escape is captured by value.
            if (!duringRun)
                QTimer::singleShot(0, &run, [&run, escape] { escape(run); });
        };
        w.Menu(QStringLiteral("mnuToolCalculate"))->trigger();
        runWatch.progress = nullptr;
        runWatch.ended = nullptr;

        EXPECT_EQ(finished, !duringRun);
        EXPECT_EQ(w.IsPrintEnabled(), !duringRun) << "the finished report is kept; a cancelled run has none";
        EXPECT_EQ(project->flags.ResultsSaved, !duringRun);
        // The window counts as closed whether it has been deleted, so that findChild returns null,
        // or only hidden.
        EXPECT_FALSE(w.findChild<frmCalcStatus*>() && w.findChild<frmCalcStatus*>()->isVisible());
        EXPECT_FALSE(w.StatusText().startsWith(QStringLiteral("結果表示部で"))) << "the window's text went with it";
        EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        // The hint and the summary belong to a finished run, so a cancelled one is not asked for
        // them.
        if (!duringRun) {
            EXPECT_FALSE(statusAtEnd.isEmpty()) << "the finished run explains its result view";
            EXPECT_FALSE(horizontalBar) << "the summary is as wide as the view";
        }
    }
}

// Bool() yields false and true. The lambda turns them into readable test names, which must be
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Moments, RunWindowEscape, ::testing::Bool(), [](const ::testing::TestParamInfo<bool>& info) {
    return info.param ? "DuringTheRun" : "AfterTheRun";
});

// With AutoPreview the window closes by itself after a finished run.
TEST_F(RunWindowCommands, AutoPreviewClosesTheWindowAfterAFinishedRun)
{
    // The setting is written before the main window is made, so it holds at whatever point the
    // program reads it.
    settings->SetText(platform::AppSettings::kSettings, QStringLiteral("AutoPreview"), QStringLiteral("TRUE"));
    frmMain& w = Main(Example(QStringLiteral("braced_sheet_pile.qd2")));
    w.show();
    bool ended = false;
    // No click is queued here on purpose: trigger() can return only if the window closes on its
    // own.
    runWatch.ended = [&](frmCalcStatus&) { ended = true; };
    w.Menu(QStringLiteral("mnuToolCalculate"))->trigger();
    runWatch.ended = nullptr;
    EXPECT_TRUE(ended) << "the menu command returned: the window closed without a press";
    EXPECT_TRUE(project->flags.ResultsSaved);
}

TEST(GoverningCaseName, NamesPerMethodAndCase)
{
    struct Case {
        int method, value, stages;
        const char* name;
    };
    // For method 1 the value is read against the number of stages. With 4 stages, 4 is the
    // completed excavation, 3 the moment before the lowest strut is set, and 2 the moment before
    // the second strut. The values 10 and 20 name heaving and boiling instead of a stage, and
    // values without a name, here 0 and 11, give an empty text.
    for (const Case& c :
         {Case{1, 4, 4, "掘削完了時 釣合い"}, Case{1, 3, 4, "最下段切梁設置直前 釣合い"},
          Case{1, 2, 4, "２段切梁設置直前 釣合い"}, Case{2, 1, 0, "根入長計算"}, Case{1, 10, 4, "ヒービング"},
          Case{2, 20, 0, "ボイリング"}, Case{1, 0, 4, ""}, Case{1, 11, 4, ""}})
        EXPECT_EQ(GoverningCaseName(c.method, c.value, c.stages), QString::fromUtf8(c.name)) << c.method << c.value;
}

// The support table of a braced run from hand-made records: case-2 members in brackets on a second line,
// the lease mark only on leased rows of kind B or R, and the note only when it has something to say.
TEST(SupportTable, CellsAndNote)
{
    struct Case {
        std::int16_t waleMaterial, strutMaterial;
        const char* strutKind;
        bool secondWale;
        std::vector<const char*> shown, absent;
    };
    // The third and fourth rows differ only in the strut's kind. With material 2, kind B prints
    // H-250R, while kind X prints H-250 without the mark, although the note on leased members
    // appears in both.
    const Case cases[] = {
        {1, 1, "B", false, {"位 置", "腹起し", "１段目", "２段目", "H-300", "2H-250", "     -"}, {"注)", "(H-"}},
        {1, 1, "B", true, {"H-300", "(H-350)", "(3H-350)", "注)()内は CASE2 計算結果による部材｡"}, {"Rは"}},
        {1, 2, "B", false, {"H-250R", "注)Rはリース材を示す｡"}, {"CASE2"}},
        {1, 2, "X", false, {"H-250", "注)Rはリース材を示す｡"}, {"H-250R"}},
        {2, 2, "R", true, {"H-300R", "(H-350R)", "注)Rはリース材を示す｡()内は CASE2 計算結果による部材｡"}, {}},
    };
    for (const Case& c : cases) {
        CalcInput in;
        in.CalcMethod = kMethodBraced;
        in.WallKind = kWallSheetPile;
        in.Candidates.SheetPiles.push_back(YaitaSection{});
        // Both wales keep kind B; only the strut takes its kind from the case. h350 and h250 are
        // copies of h300, so they differ from it just in the fields set afterwards.
        HBeamSection h300;
        h300.h = 300;
        h300.kind = QStringLiteral("B");
        HBeamSection h350 = h300;
        h350.h = 350;
        HBeamSection h250 = h300;
        h250.h = 250;
        h250.kind = QString::fromLatin1(c.strutKind);
        in.Supports.Wales = {h300, h350};
        in.Supports.Struts = {h250};
        in.Members.Wale.Material = c.waleMaterial;
        in.Members.Strut.Material = c.strutMaterial;
        CalcResults r;
        r.SupportMembers.resize(2);
        for (StageSupportMembers& level : r.SupportMembers) {
            // The pairs hold the case-1 and the case-2 value. Member numbers count from 1 into the
            // lists above, so 1 is H-300 and 2 is H-350, and 0 means that there is no case-2
            // member.
            level.WaleMember = {1, static_cast<std::int16_t>(c.secondWale ? 2 : 0)};
            level.WaleCount = {1, 1};
            level.StrutMember = {1, 0};
            // A count above one is printed before the member, so 2 gives 2H-250, while a count of
            // 1 is left out and gives H-300.
            level.StrutCount = {2, 0};
        }
        // Only the second level has three case-2 wales. That is why the second row expects both
        // (H-350), from the first level, and (3H-350).
        r.SupportMembers[1].WaleCount = {1, 3};
        platform::ReportCanvas view;
        view.SetPageSize(8391, 11906);
        view.StartDoc();
        CalcResultSummary(view).ShowResultSummary(in, r, 1, 0, 0);
        view.EndDoc();
        for (const char* text : c.shown)
            EXPECT_TRUE(view.FindTextInDocument(QString::fromUtf8(text))) << text;
        // The absent texts matter as much as the shown ones: they prove that a mark, bracket or
        // note is left out when it does not apply.
        for (const char* text : c.absent)
            EXPECT_FALSE(view.FindTextInDocument(QString::fromUtf8(text))) << text;
    }
}

// The braced sheet-pile displacement line of the summary: δ1 + 2δ2 / 2 against the allowable, which takes
// the value's format without its leading blank.
TEST(ResultSummary, DisplacementCheckLine)
{
    for (const auto& [delta, text] :
         {std::pair{4.5, "変位量 ＝ 4.50 cm ≦ 5.00 cm ok"}, std::pair{10.97, "変位量 ＝ 10.97 cm ＞ 5.00 cm out"}}) {
        CalcInput in;
        in.Candidates.SheetPiles.push_back(YaitaSection{});
        in.Wall.AllowableDisp = 5;
        CalcResults r;
        // For 4.5 this stores 3.5, and 3.5 + 2 / 2 = 4.50 is within 5.00, so the line ends in ok.
        // For 10.97 it stores 9.97, the sum is 10.97, and the line ends in out. Printing Delta1
        // alone would give a different number and fail.
        r.Displacement.Delta1 = delta - 1;
        r.Displacement.TwoDelta2 = 2;
        platform::ReportCanvas view;
        view.SetPageSize(8391, 11906);
        view.StartDoc();
        // CalcMethod and WallKind are not set in this test, so the expected line rests on the
        // defaults of CalcInput.
        CalcResultSummary(view).ShowResultSummary(in, r, 1, 0, 0);
        view.EndDoc();
        EXPECT_TRUE(view.FindTextInDocument(QString::fromUtf8(text))) << text;
    }
}

}  // namespace
}  // namespace dovrane::testing
