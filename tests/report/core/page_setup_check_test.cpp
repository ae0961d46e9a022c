/*
 * Pins which item CheckPageSetup reports for a bad page setup, with which message, and what
 * PageSetupForReport prints instead. The check returns 0 for an accepted setup, otherwise the
 * number of the first failing item, counted from the number the caller passes in.
 * PageSetupForReport takes the same values and fonts but carries on past a failure: it puts the
 * new-project value in place of a refused one and adds a note.
 */
#include "report/core/page_setup_check.h"

#include <gtest/gtest.h>

#include <functional>

namespace report {
namespace {

const QStringList kFonts = {QStringLiteral("ＭＳ 明朝"), QStringLiteral("ＭＳ Ｐゴシック")};

// Dovrane numbers its page-setup items from 22: each item with a value that fails it.
TEST(CheckPageSetup, ItemsOfTheProgramNumberedFrom22)
{
    const struct {
        int item;
        std::function<void(common::PageSetupValues&)> spoil;
        const char* message;
    } cases[] = {
        {22, [](common::PageSetupValues& p) { p.PRTopMgn = 4; }, "NmbRng"},
        {22, [](common::PageSetupValues& p) { p.PRTopMgn = 31; }, "NmbRng"},
        {23, [](common::PageSetupValues& p) { p.PRBtmMgn = 0; }, "NmbRng"},
        {24, [](common::PageSetupValues& p) { p.PRLftMgn = 31; }, "NmbRng"},
        {25, [](common::PageSetupValues& p) { p.PRRgtMgn = 2; }, "NmbRng"},
        {26, [](common::PageSetupValues& p) { p.PNLocate = 7; }, "NmbRng"},
        {27, [](common::PageSetupValues& p) { p.PNFontName.clear(); }, "フォントが指定されていません。"},
        {27, [](common::PageSetupValues& p) { p.PNFontName = QStringLiteral("無い書体"); },
         "指定されたフォントが見つかりません。"},
        {28, [](common::PageSetupValues& p) { p.PNFontSize = 17; }, "NmbRng"},
        {31, [](common::PageSetupValues& p) { p.PNFormat = QStringLiteral(";"); },
         "ページ番号の書式が正しくありません。修正して下さい。"},
        {32, [](common::PageSetupValues& p) { p.PNStartNumb = 0; }, "NmbRng"},
        {33, [](common::PageSetupValues& p) { p.HFLocate = -1; }, "NmbRng"},
        {34, [](common::PageSetupValues& p) { p.HFFontName = QStringLiteral("無い書体"); },
         "指定されたフォントが見つかりません。"},
        {35, [](common::PageSetupValues& p) { p.HFFontSize = 7; }, "NmbRng"},
        {39, [](common::PageSetupValues& p) { p.USLocate = 9; }, "NmbRng"},
        {40, [](common::PageSetupValues& p) { p.USFontName.clear(); }, "フォントが指定されていません。"},
        {41, [](common::PageSetupValues& p) { p.USFontSize = 20; }, "NmbRng"},
    };
    QString message;
    // The unspoiled setup has to pass first, or a row below could fail for a reason other than its
    // own spoiled value.
    ASSERT_EQ(CheckPageSetup(common::NewProjectPageSetup(), kFonts, 22, true, message), 0) << message.toStdString();
    for (const auto& c : cases) {
        // Every row starts from fresh values, so one row's spoiled item can't hide the next.
        common::PageSetupValues page = common::NewProjectPageSetup();
        c.spoil(page);
        EXPECT_EQ(CheckPageSetup(page, kFonts, 22, true, message), c.item);
        EXPECT_EQ(message, QString::fromUtf8(c.message)) << c.item;
    }
    // The first failure ends the check; without check-all only the margins count.
    common::PageSetupValues page = common::NewProjectPageSetup();
    // The right margin (25) and the page-number font size (28) are both wrong, and the lower
    // number is reported. With the margin back at 10 only the font size is left, which counts
    // under check-all alone.
    page.PRRgtMgn = 2;
    page.PNFontSize = 99;
    EXPECT_EQ(CheckPageSetup(page, kFonts, 22, true, message), 25);
    page.PRRgtMgn = 10;
    EXPECT_EQ(CheckPageSetup(page, kFonts, 22, false, message), 0);
    // The numbering shifts as a whole: the font size is item 28 when counting from 22, so from 5
    // it is 5 + 6 = 11.
    EXPECT_EQ(CheckPageSetup(page, kFonts, 5, true, message), 11);  // the other program's numbering
}

TEST(PageSetupForReport, RefusedValuesPrintWithTheNewProjectValuesAndMissingFontsStay)
{
    common::PageSetupValues page = common::NewProjectPageSetup();
    page.PRTopMgn = 99;
    page.PNFormat = QStringLiteral(";");
    // This font isn't in kFonts, yet it adds no note: the two notes expected below belong to the
    // margin and the number format.
    page.HFFontName = QStringLiteral("Windows の書体");
    QStringList notes;
    const common::PageSetupValues used = PageSetupForReport(page, kFonts, 22, notes);
    EXPECT_EQ(used.PRTopMgn, common::NewProjectPageSetup().PRTopMgn);
    EXPECT_EQ(used.PNFormat, common::NewProjectPageSetup().PNFormat);
    EXPECT_EQ(used.HFFontName, page.HFFontName);  // the writer replaces it with the nearest installed one
    ASSERT_EQ(notes.size(), 2);
    // Notes follow the order of the items, so the margin's comes first, naming the item and the
    // refused value.
    EXPECT_TRUE(notes[0].startsWith(QStringLiteral("ﾍﾟｰｼﾞ設定の上余白（99）")));
}

}  // namespace
}  // namespace report
