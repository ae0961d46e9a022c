/*
 * Pins down the life of a report from BeginReport to EndReport: page setup, the questions and
 * notes it may raise, line reservation with its page breaks, and saving and restoring the drawing
 * state. Tests set options and prompts before Begin, since it reads them, and override computed
 * values such as LinesPerPage after it, since it would overwrite them. Cancelling shows up as a
 * VbError numbered 1300. Page counts and frames are read from the canvas, the planning counters
 * from the writer.
 */
#include "report/core/report_writer.h"

#include "platform/vb/vb_error.h"
#include "report/core/rich_text.h"
#include "report_fixture.h"

#include <gtest/gtest.h>

namespace report {
namespace {

using testing::ReportFixture;

// Turns a thrown VbError into its number so that a test can compare it; 0 means nothing was
// thrown. Exceptions of other types pass through and fail the test.
int ErrorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const platform::VbError& e) {
        return e.number();
    }
    return 0;
}

TEST(BeginReport, SetsUpTheA4PageFromTheOptions)
{
    ReportFixture f;
    f.Begin();
    const platform::CanvasState& s = f.w.State();
    // Margins are rounded to whole twips: 21 * 1440 / 25.4 = 1190.55 gives 1191, and 24 mm,
    // 1360.6, gives 1361.
    EXPECT_EQ(f.w.LeftMarginTw, 1191);  // 21 mm
    EXPECT_EQ(s.marginTop, 1361);       // 24 mm
    EXPECT_EQ(s.marginBottom, 567);
    EXPECT_EQ(s.marginRight, 567);
    EXPECT_EQ(s.lineSpacing, 118);
    EXPECT_EQ(s.font.name, QStringLiteral("ＭＳ 明朝"));
    EXPECT_EQ(s.font.size, 10);
    EXPECT_EQ(s.pen.width, 0);
    EXPECT_EQ(f.canvas.PageCount(), 1);
    // The line spacing is a percentage of the font height, so 118 means a factor of 1.18.
    EXPECT_NEAR(f.w.LinePitchTw, f.canvas.FontHeight() * 1.18, 1e-9);
    EXPECT_NEAR(f.w.LinePitchMm, f.w.LinePitchTw * 25.4 / 1440, 1e-12);
    // The cast drops a partial last line: a pitch of 236 would give 14907 / 236 = 63.2, hence 63
    // lines.
    EXPECT_EQ(f.w.LinesPerPage, static_cast<int>((16838 - 567 - 1361 - 3) / f.w.LinePitchTw));
}

TEST(BeginReport, UnusualPaperAsksAndNoCancels)
{
    const struct {
        const char* paper;
        double width, height;
        bool asks;
    } cases[] = {
        {"A4 portrait", 11906, 16838, false}, {"Letter portrait", 12240, 15840, false},
        {"A4 landscape", 16838, 11906, true}, {"A3 portrait", 16838, 23811, true},
        {"B5 portrait", 10319, 14571, true},
    };
    for (const auto& c : cases) {
        // Both answers also run for paper that raises no question, where the answer must make no
        // difference.
        for (bool answer : {true, false}) {
            ReportFixture f;
            f.w.options.paperWidthTw = c.width;
            f.w.options.paperHeightTw = c.height;
            int asked = 0;
            f.w.prompts.askYesNo = [&](const QString& caption, const QString& message) {
                ++asked;
                EXPECT_EQ(caption, QStringLiteral("ライナープレート"));
                EXPECT_EQ(
                    message,
                    QStringLiteral(
                        "現在のプリンタの設定では、正常に印刷されないかもしれません。| |このまま印刷を続けますか。"));
                return answer;
            };
            // Answering no leaves Begin through error 1300 and also sets CalcCancelFlag; answering
            // yes lets it finish normally.
            const int error = ErrorOf([&] { f.Begin(); });
            EXPECT_EQ(asked, c.asks ? 1 : 0) << c.paper;
            EXPECT_EQ(error, c.asks && !answer ? 1300 : 0) << c.paper;
            EXPECT_EQ(f.w.CalcCancelFlag, c.asks && !answer) << c.paper;
        }
    }
}

TEST(CheckHeaderFooterFonts, MissingFontsFallBackToTheNearestWithANoteOnlyWhenTheItemIsPrinted)
{
    const struct {
        const char* name;
        std::int16_t pnLocate, usLocate;
        const char* pnFont;
        const char* usFont;
        const char* userText;
        const char* pnUsed;   // the page-number font the report uses
        const char* message;  // nullptr: no note
    } cases[] = {
        {"defaults", 5, 0, "ＭＳ Ｐゴシック", "ＭＳ Ｐゴシック", "", "ＭＳ Ｐゴシック", nullptr},
        {"missing but not printed", 0, 0, "無いフォント", "ＭＳ Ｐゴシック", "", "", nullptr},
        {"missing page-number font", 5, 0, "HG丸ｺﾞｼｯｸM-PRO", "ＭＳ Ｐゴシック", "", "ＭＳ Ｐゴシック",
         "ページ番号で指定されているフォント「HG丸ｺﾞｼｯｸM-PRO」は|現在環境で使用できません。|「ＭＳ "
         "Ｐゴシック」で印刷します。"},
        {"missing Mincho face", 5, 0, "HG明朝E", "ＭＳ Ｐゴシック", "", "ＭＳ 明朝",
         "ページ番号で指定されているフォント「HG明朝E」は|現在環境で使用できません。|「ＭＳ 明朝」で印刷します。"},
        {"missing user-text font", 5, 4, "ＭＳ Ｐゴシック", "ＭＳ ゴシック体", "社内用", "ＭＳ Ｐゴシック",
         "ﾕｰｻﾞｰ設定ﾍｯﾀﾞｰ/ﾌｯﾀｰで指定されているフォント「ＭＳ ゴシック体」は|現在環境で使用できません。|「ＭＳ "
         "ゴシック」で印刷します。"},
        {"empty user text is not examined", 5, 4, "ＭＳ Ｐゴシック", "無いフォント", "", "ＭＳ Ｐゴシック", nullptr},
        {"position out of range takes the default", 9, 0, "ＭＳ Ｐゴシック", "ＭＳ Ｐゴシック", "", "ＭＳ Ｐゴシック",
         nullptr},
    };
    // The replacement follows the missing name: a Mincho face falls back to a Mincho, other
    // page-number fonts here to ＭＳ Ｐゴシック, and ＭＳ ゴシック体 to ＭＳ ゴシック. Begin runs the check itself, so
    // the notes arrive during it.
    for (const auto& c : cases) {
        ReportFixture f(true);
        f.w.options.page.PNLocate = c.pnLocate;
        f.w.options.page.USLocate = c.usLocate;
        f.w.options.page.PNFontName = QString::fromUtf8(c.pnFont);
        f.w.options.page.USFontName = QString::fromUtf8(c.usFont);
        f.w.options.page.UserHdrFtr = QString::fromUtf8(c.userText);
        QStringList shown;
        f.w.prompts.showNote = [&](const QString& caption, const QString& message) {
            EXPECT_EQ(caption, QStringLiteral("ﾌｫﾝﾄｴﾗｰ"));
            shown << message;
        };
        EXPECT_EQ(ErrorOf([&] { f.Begin(); }), 0) << c.name;
        EXPECT_EQ(shown, c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList{}) << c.name;
        // Item 0 is the page number. When it is not printed its font name stays empty, as the
        // second case expects.
        EXPECT_EQ(f.w.HeaderFooterItems[0].FontName, QString::fromUtf8(c.pnUsed)) << c.name;
    }
    ReportFixture f(true);
    f.w.options.page.PNLocate = 9;
    f.w.options.page.USLocate = 4;
    f.w.options.page.PNFormat = QStringLiteral("P.#");
    // Called directly, without Begin, to look at the items it prepares. Position 9 is out of range
    // and becomes 5.
    CheckHeaderFooterFonts(f.w);
    EXPECT_EQ(f.w.HeaderFooterItems[0].Position, 5);
    EXPECT_EQ(f.w.HeaderFooterItems[2].Position, 0);  // empty user text never prints
    // The dot is stored escaped so that it stays a literal character of the number format.
    EXPECT_EQ(f.w.PageNumberFormat, QStringLiteral("P\\.#"));
}

// The keep-together planning: each scenario runs its requests on a page of 12 lines.
TEST(ReserveLines, KeepTogetherScenarios)
{
    const struct {
        const char* name;
        int mode;
        std::vector<int> requests;
        int pages;
        int count;
    } cases[] = {
        {"999 first does not leave an empty page", kPaged, {999}, 1, 0},
        {"999 after a reservation breaks", kPaged, {3, 999}, 2, 3},
        {"999 keeps breaking until a 0", kPaged, {3, 999, 999, 0, 999}, 4, 0},
        {"block that does not fit breaks before it", kPaged, {-5, 10}, 2, 10},
        {"blocks that fit add up", kPaged, {-5, 4, 3}, 1, 12},
        {"one line more than the page", kPaged, {-5, 4, 4}, 2, 4},
        {"zero breaks after any reservation", kPaged, {2, 0}, 2, 0},
        {"zero at the start does nothing", kPaged, {0, 0}, 1, 0},
        {"continuous: first break is an empty line", kContinuous, {-5, 10}, 1, 10},
        {"continuous: second break is a page", kContinuous, {-5, 10, 5}, 2, 5},
    };
    // Traced for {3, 999, 999, 0, 999}: 3 reserves lines, both 999s break to pages 2 and 3 and
    // keep the count, 0 breaks to page 4 and clears it, and the last 999 finds nothing reserved.
    // For {-5, 4, 4} the count goes 5, 9, then 13 exceeds 12, so a page breaks and the count
    // restarts at 4.
    for (const auto& c : cases) {
        ReportFixture f;
        if (c.mode == kPaged)
            f.Begin();
        else
            BeginReport(f.w, kContinuous, f.canvas);
        // Has to follow the start of the report, which computes LinesPerPage from the paper and
        // pitch.
        f.w.LinesPerPage = 12;
        const double y0 = f.w.State().currentY;
        for (int n : c.requests)
            ReserveLines(f.w, n);
        EXPECT_EQ(f.canvas.PageCount(), c.pages) << c.name;
        EXPECT_EQ(f.w.ReservedLineCount, c.count) << c.name;
        // Selects the scenario whose only break is the empty line: the position moves down on the
        // same page, and the flag records that the next break must be a real page.
        if (c.mode == kContinuous && c.pages == 1 && c.requests.size() == 2) {
            EXPECT_GT(f.w.State().currentY, y0) << c.name;
            EXPECT_TRUE(f.w.ContinuousBreakFlag) << c.name;
        }
    }
}

// Fractional blocks and the empty line after a block, on a page of 60 lines.
TEST(ReserveLines, FractionsAndTheBlankLineAfterABlock)
{
    const struct {
        const char* name;
        double reserved;
        double block;
        bool blank;
        int pages;
        double count;
    } cases[] = {
        {"a block that fills the page fits", 55, 5, false, 1, 60},
        {"its blank line would make 61", 55, 5, true, 2, 5},
        {"a block that fits with its blank line counts it", 50, 5, true, 1, 56},
        {"six lines open a new page", 55, 6, false, 2, 6},
        {"fractions add up", 10, 2.5, false, 1, 12.5},
        {"58.5 is compared as 58", 56, 2.5, true, 1, 59.5},
        {"60.5 is compared as 60", 58, 2.5, false, 1, 60.5},
    };
    for (const auto& c : cases) {
        ReportFixture f;
        f.Begin();
        f.w.LinesPerPage = 60;
        // The negative request puts the starting count in place without breaking the page.
        ReserveLines(f.w, -c.reserved);
        // The blank line takes part in the fit and in the count: 50 + 5 + 1 = 56. With 55 + 5 + 1
        // = 61 the block moves to a new page and counts only its own 5 lines there.
        ReserveLines(f.w, c.block, c.blank);
        EXPECT_EQ(f.canvas.PageCount(), c.pages) << c.name;
        EXPECT_DOUBLE_EQ(f.w.ReservedLineCount, c.count) << c.name;
    }
}

TEST(ReserveLines, BreakUsesTheReportMarginAndAThickBlackPenAndGivesThemBack)
{
    ReportFixture f;
    f.w.options.page.Border = 3;
    f.Begin();
    platform::CanvasState& s = f.w.State();
    // Margin and pen are set to values unlike the report's own, so that a frame drawn with them,
    // or a failure to restore them, would show.
    s.marginLeft = 3000;
    s.pen.width = 6;
    s.pen.color = qRgb(255, 0, 0);
    ReserveLines(f.w, 5);
    ReserveLines(f.w, 999);
    ASSERT_EQ(f.canvas.PageCount(), 2);
    EXPECT_EQ(std::get<platform::RectItem>(f.canvas.Document().pages[0].items.at(0)).pen.width, 30);
    // The frame is the first item of the new page, recorded before any content.
    const auto& frame = std::get<platform::RectItem>(f.canvas.Document().pages[1].items.at(0));
    EXPECT_EQ(frame.rect.left(), 1191);
    EXPECT_EQ(frame.pen.width, 30);
    EXPECT_EQ(frame.pen.color, qRgb(0, 0, 0));
    EXPECT_EQ(s.marginLeft, 3000);
    EXPECT_EQ(s.pen.width, 6);
    EXPECT_EQ(s.pen.color, qRgb(255, 0, 0));
}

TEST(AdvanceLines, MovesByWholeTwipsOrPrintsAnEmptyLine)
{
    ReportFixture f;
    f.Begin();
    // Goes through float as the expected step does; without that the rounding to whole twips could
    // differ.
    const double pitch = static_cast<float>(f.w.LinePitchMm * 1440 / 25.4);
    const double y0 = f.w.State().currentY;
    AdvanceLines(f.w, 0.5);
    EXPECT_EQ(f.w.State().currentY - y0, std::nearbyint(0.5 * pitch));
    AdvanceLines(f.w, -0.5);
    EXPECT_EQ(f.w.State().currentY, y0);
    // Zero is not a move by nothing: it prints an empty line, which advances by the full pitch
    // without rounding to whole twips.
    AdvanceLines(f.w, 0);
    EXPECT_NEAR(f.w.State().currentY - y0, f.w.LinePitchTw, 1e-6);
    f.w.CalcCancelFlag = true;
    // The empty line is where a pending cancel is noticed and raised as an error.
    EXPECT_EQ(ErrorOf([&] { AdvanceLines(f.w, 0); }), 1300);
}

TEST(LinesLeftOnPage, CountsWholeLinesOrPercent)
{
    ReportFixture f;
    f.Begin();
    const double room = 16838 - 567 - f.w.State().currentY;
    // Rounded to nearest, not cut, so a remainder above half a line counts as a whole one.
    EXPECT_EQ(LinesLeftOnPage(f.w, 0), std::nearbyint(room / f.w.LinePitchTw));
    // Mode 1 gives the same rounded count as a percentage of LinesPerPage.
    EXPECT_FLOAT_EQ(LinesLeftOnPage(f.w, 1),
                    static_cast<float>(std::nearbyint(room / f.w.LinePitchTw) / f.w.LinesPerPage * 100));
    f.w.LinePitchTw = 200;
    // Leaves 500 twips at a pitch of 200, exactly 2.5 lines.
    f.w.State().currentY = 16838 - 567 - 500;
    EXPECT_EQ(LinesLeftOnPage(f.w, 0), 2);  // an exact half goes to even
}

TEST(ReportWriter, SmallHelpers)
{
    ReportFixture f;
    f.Begin();
    // Each character takes ten twips per point of size: 2 * 10 * 10 = 200. A size of -1 uses the
    // current font, rounded first, so 11.5 becomes 12 and gives 120.
    EXPECT_EQ(CharsToTwips(f.w, 2, 10), 200);
    f.w.State().font.size = 10.5;
    EXPECT_EQ(CharsToTwips(f.w, 3, -1), 300);  // 10.5 → 10, halves to even
    f.w.State().font.size = 11.5;
    EXPECT_EQ(CharsToTwips(f.w, 1, -1), 120);
    SetTabX(f.w, 4321);
    EXPECT_EQ(GetTabX(f.w), 4321);
    // A negative argument leaves the counter at 5, and positive ones add to it: 5 + 1 = 6, then 6
    // + 6 = 12. The result is in full-width digits.
    EXPECT_EQ(NextSectionNumber(f.w, -5), QStringLiteral("５"));
    EXPECT_EQ(NextSectionNumber(f.w, 1), QStringLiteral("６"));
    EXPECT_EQ(NextSectionNumber(f.w, 6), QStringLiteral("１２"));
}

TEST(SavePrinterState, SnapshotsCanBeKeptAndGivenBack)
{
    ReportFixture f;
    f.Begin();
    platform::CanvasState& s = f.w.State();
    s.currentX = 2000;
    s.currentY = 3000;
    s.font.bold = true;
    // Mode 128 stores the current state in the writer and mode 256 brings it back. GetReportState
    // copies the stored snapshot out, so it outlives the second save that overwrites it.
    SavePrinterState(f.w, 128, true);
    ReportState first;
    GetReportState(f.w, first);
    s.font.bold = false;
    s.currentX = 5000;
    s.pen.width = 30;
    SavePrinterState(f.w, 128, true);
    SetReportState(f.w, first);
    // With false the font and pen return but the position does not, so currentX is still 5000; the
    // later call with true restores it to 2000.
    SavePrinterState(f.w, 256, false);
    EXPECT_TRUE(s.font.bold);
    EXPECT_EQ(s.pen.width, 0);
    EXPECT_EQ(s.currentX, 5000);
    SavePrinterState(f.w, 256, true);
    EXPECT_EQ(s.currentX, 2000);
    EXPECT_EQ(s.currentY, 3000);
    s.font.size = 20;
    // Mode 3 does not restore the font, so the size just set remains.
    SavePrinterState(f.w, 3, true);
    EXPECT_EQ(s.font.size, 20);
}

TEST(EndReport, StoresThePageCount)
{
    ReportFixture f;
    f.Begin();
    ReserveLines(f.w, 2);
    ReserveLines(f.w, 999);
    EndReport(f.w);
    EXPECT_EQ(f.w.ReportPageCount, 2);
    // The pen is left at the frame's width of 30 after the report ends.
    EXPECT_EQ(f.w.State().pen.width, 30);
    EXPECT_FALSE(f.canvas.IsDocOpen());
}

}  // namespace
}  // namespace report
