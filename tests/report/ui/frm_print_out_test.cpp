/*
 * Drives the print preview window as a user would, by sending toolbar keys, view choices, outline
 * clicks and splitter positions, and reads back page, zoom, button states and status text. Most
 * tests start from Preview, which writes a sample report into the form, shows it at a fixed size
 * and then activates it by hand. The fake host records what the window reports outward and holds
 * the remembered place and settings, which lets a closed and reopened window, or a second one, be
 * checked against the first.
 */
#include "report/ui/frm_print_out.h"

#include "report_ui_fixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QTreeWidget>
#include <QToolButton>

#include <gtest/gtest.h>

namespace report {
namespace {

using test::FakeHost;
using test::WriteSampleReport;

// The form keeps working with the host it is given, so host is declared first: it is built before
// the form and destroyed after it.
struct Preview {
    FakeHost host;
    frmPrintOut form{host};

    explicit Preview(int pages)
    {
        WriteSampleReport(form, pages);
        // The size is set before activation because the tests compare against the fit zoom and the
        // number of thumbnails in view, which depend on the room available.
        form.resize(1000, 700);
        form.show();
        form.FirstActivation();
    }
    bool Enabled(const char* key) const { return form.Button(QString::fromLatin1(key))->isEnabled(); }
};

TEST(frmPrintOut, OnePageReportDisablesPaging)
{
    Preview p(1);
    EXPECT_FALSE(p.Enabled("Next"));
    EXPECT_FALSE(p.Enabled("Previous"));
    EXPECT_FALSE(p.form.PopupItem(QStringLiteral("Last"))->isEnabled());
}

TEST(frmPrintOut, ZoomStepsRunFromFitTo400AndBack)
{
    Preview p(3);
    const int fit = p.form.FitZoom;
    ASSERT_GT(fit, 0);
    // The list of steps below assumes a fit zoom under 75; with a larger one the first click could
    // not land on 75.
    ASSERT_LT(fit, 75);
    EXPECT_EQ(p.form.vsPrinter1()->Zoom(), fit);
    EXPECT_FALSE(p.Enabled("ZoomOut"));
    EXPECT_TRUE(p.host.status.endsWith(QStringLiteral("ｽﾞｰﾑ : 全体表示"))) << p.host.status.toStdString();

    std::vector<int> seen;
    // Six clicks climb from the fit zoom to 400, and the seventh must change nothing. The way back
    // has the same spare click at the fit zoom.
    for (int i = 0; i < 7; ++i) {
        p.form.Toolbar1_ButtonClick(QStringLiteral("ZoomIn"));
        seen.push_back(p.form.vsPrinter1()->Zoom());
    }
    EXPECT_EQ(seen, (std::vector<int>{75, 100, 150, 200, 300, 400, 400}));
    EXPECT_FALSE(p.Enabled("ZoomIn"));
    EXPECT_EQ(p.host.memory.PreviewLastZoom, 400);
    EXPECT_TRUE(p.host.status.endsWith(QStringLiteral("ｽﾞｰﾑ : 400%")));

    for (int i = 0; i < 7; ++i)
        p.form.Toolbar1_ButtonClick(QStringLiteral("ZoomOut"));
    EXPECT_EQ(p.form.vsPrinter1()->Zoom(), fit);
    EXPECT_FALSE(p.Enabled("ZoomOut"));
}

TEST(frmPrintOut, PagingMovesAndCtrlJumpsToTheEnds)
{
    Preview p(5);
    EXPECT_FALSE(p.Enabled("Previous"));
    p.form.Toolbar1_ButtonClick(QStringLiteral("Next"));
    EXPECT_EQ(p.form.vsPrinter1()->PreviewPage(), 2);
    EXPECT_TRUE(p.Enabled("Previous"));
    // The second argument is the Ctrl state: the move goes from page 2 straight to page 5 instead
    // of page 3.
    p.form.Toolbar1_ButtonClick(QStringLiteral("Next"), true);
    EXPECT_EQ(p.form.vsPrinter1()->PreviewPage(), 5);
    EXPECT_FALSE(p.Enabled("Next"));
    EXPECT_EQ(p.host.status, QStringLiteral("印刷ﾌﾟﾚﾋﾞｭｰ : 5 / 5 ﾍﾟｰｼﾞ      ｽﾞｰﾑ : 全体表示"));
    p.form.Toolbar1_ButtonClick(QStringLiteral("Previous"), true);
    EXPECT_EQ(p.form.vsPrinter1()->PreviewPage(), 1);
}

TEST(frmPrintOut, ThumbnailsChosenOnTheLastPageKeepTheLastScreenFull)
{
    Preview p(12);
    p.form.Toolbar1_ButtonClick(QStringLiteral("Next"), true);
    ASSERT_EQ(p.form.vsPrinter1()->PreviewPage(), 12);
    // The button's default action names the view a click would switch to, not the one on screen,
    // so it reads Thumbnail in the one-page view and OnePage among the thumbnails.
    EXPECT_EQ(p.form.ViewButton()->defaultAction()->data().toString(), QStringLiteral("Thumbnail"));
    p.form.Toolbar1_ButtonClick(QStringLiteral("PageCount"));
    const int inView = p.form.vsPrinter1()->PagesInView();
    ASSERT_GT(inView, 1);
    ASSERT_LT(inView, 12);
    EXPECT_EQ(p.form.vsPrinter1()->ViewMode(), kViewThumbnail);
    // The first page shown is pulled back so that no place stays empty. With 8 pages in view, for
    // example, the screen starts at 12 - 8 + 1 = 5 and ends at 12.
    EXPECT_EQ(p.form.vsPrinter1()->PreviewPage(), 12 - inView + 1);
    EXPECT_EQ(p.form.ViewButton()->defaultAction()->data().toString(), QStringLiteral("OnePage"));
    EXPECT_EQ(p.form.ViewButton()->defaultAction()->toolTip(), QStringLiteral("１ページ表示"));
    EXPECT_TRUE(p.host.status.startsWith(QStringLiteral("印刷ﾌﾟﾚﾋﾞｭｰ : %1 ～ 12").arg(12 - inView + 1)));

    // The two-page view is remembered as the multi-page view the button offers afterwards.
    p.form.ViewDropDown(QStringLiteral("TwoPage"));
    EXPECT_EQ(p.form.MultiPageMode, 1);
    p.form.ViewDropDown(QStringLiteral("OnePage"));
    EXPECT_EQ(p.form.ViewButton()->defaultAction()->data().toString(), QStringLiteral("TwoPage"));
}

TEST(frmPrintOut, OutlineFollowsThePagesAndJumpsToHeadings)
{
    Preview p(4);
    QTreeWidget* tree = p.form.vfaTreeIndex();
    p.form.ShowPage(3);
    ASSERT_NE(tree->currentItem(), nullptr);
    EXPECT_EQ(tree->currentItem()->text(0), QStringLiteral("第3章 検討"));

    // The report title is the root of the tree and the chapters are its children, counted from
    // zero, so child(1) is chapter 2. In this sample chapter n begins on page n.
    QTreeWidgetItem* title = tree->topLevelItem(0);
    QTreeWidgetItem* chapter2 = title->child(1);
    ASSERT_EQ(chapter2->text(0), QStringLiteral("第2章 検討"));
    p.form.OutlineRowClicked(chapter2);
    EXPECT_EQ(p.form.vsPrinter1()->PreviewPage(), 2);
    p.form.OutlineRowClicked(title);
    EXPECT_EQ(p.form.vsPrinter1()->PreviewPage(), 1);
}

TEST(frmPrintOut, ExitRemembersThePlaceAndTheNextShowingReturnsThere)
{
    Preview p(6);
    p.form.Toolbar1_ButtonClick(QStringLiteral("Next"));
    p.form.Toolbar1_ButtonClick(QStringLiteral("Next"));
    p.form.Toolbar1_ButtonClick(QStringLiteral("ZoomIn"));
    p.form.Toolbar1_ButtonClick(QStringLiteral("ZoomIn"));
    p.form.vsPrinter1()->SetScroll(40, 300);
    // The expected position is read back from the view rather than taken as 300, since scrolling
    // may be limited by the size of the page.
    const int scrollY = p.form.vsPrinter1()->ScrollY();
    p.form.Toolbar1_ButtonClick(QStringLiteral("Exit"));
    EXPECT_FALSE(p.form.isVisible());
    EXPECT_EQ(p.host.previewClosed, 1);
    EXPECT_TRUE(p.host.status.isEmpty());
    EXPECT_FALSE(p.form.Activated());

    // Moving to page 1 while the window is closed proves that page 3 comes from the remembered
    // place and not from whatever the printer view still holds.
    p.form.vsPrinter1()->SetPreviewPage(1);
    p.form.show();
    p.form.FirstActivation();
    EXPECT_EQ(p.form.vsPrinter1()->PreviewPage(), 3);
    EXPECT_EQ(p.form.vsPrinter1()->Zoom(), 100);
    EXPECT_EQ(p.form.vsPrinter1()->ScrollY(), scrollY);

    // Another data file forgets the place: the fit zoom again.
    p.form.Toolbar1_ButtonClick(QStringLiteral("Exit"));
    p.host.memory.Reset();
    p.form.show();
    p.form.FirstActivation();
    EXPECT_EQ(p.form.vsPrinter1()->Zoom(), p.form.FitZoom);
}

TEST(frmPrintOut, OutlinePaneTogglesAndTheSplitterRatioIsRemembered)
{
    // The host lives outside the inner block, so what the first window leaves there on destruction
    // is available to the second.
    FakeHost host;
    {
        frmPrintOut form(host);
        WriteSampleReport(form, 2);
        form.resize(1000, 700);
        form.show();
        form.FirstActivation();
        const int withTree = form.vsPrinter1()->width();
        form.Toolbar1_ButtonClick(QStringLiteral("TreePane"));
        EXPECT_FALSE(form.TreeVisible);
        EXPECT_FALSE(form.picTree()->isVisible());
        EXPECT_EQ(form.Button(QStringLiteral("TreePane"))->toolTip(), QStringLiteral("目次の表示"));
        EXPECT_GT(form.vsPrinter1()->width(), withTree);
        form.Toolbar1_ButtonClick(QStringLiteral("TreePane"));
        form.SplitterReleased(250);
        // The ratio is the splitter position over the form width of 1000: 250 gives 0.25, while 10
        // is held at the lower limit of 0.1.
        EXPECT_DOUBLE_EQ(form.TreeWidthRatio, 0.25);
        EXPECT_EQ(form.picTree()->width(), 250);
        // Never nearer the left edge than its limit.
        form.SplitterReleased(10);
        EXPECT_DOUBLE_EQ(form.TreeWidthRatio, 0.1);
        // These last two steps leave a ratio of 0.3 and a hidden pane, the state the second window
        // must start with.
        form.SplitterReleased(300);
        form.Toolbar1_ButtonClick(QStringLiteral("TreePane"));
    }
    // The next window reads what the last one wrote when it was unloaded.
    frmPrintOut again(host);
    EXPECT_DOUBLE_EQ(again.TreeWidthRatio, 0.3);
    EXPECT_FALSE(again.TreeVisible);
}

TEST(frmPrintOut, CopyPutsThePageOnTheClipboard)
{
    Preview p(2);
    // Clearing first makes sure that an image found afterwards was put there by CopyPage.
    QApplication::clipboard()->clear();
    p.form.CopyPage();
    const QImage image = QApplication::clipboard()->image();
    ASSERT_FALSE(image.isNull());
    EXPECT_GT(image.height(), image.width());
}

}  // namespace
}  // namespace report
