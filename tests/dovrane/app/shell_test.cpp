/*
 * Checks the main window around the calculation: which commands are enabled for which project,
 * what is written on closing, which questions are asked, and how the input windows open and are
 * checked. Main() builds the window and opens the file it is given; answers and dialogAnswers are
 * filled before an action, and prompts and dialogs are read after it to see what was asked. Tests
 * with several cases call main.reset() at the end of each one, because Main() constructs the new
 * window before it releases the old one, and two would otherwise share one project for a moment.
 * PreCheckWindows is tested on its own, without a window.
 */
#include "shell_fixture.h"

#include "dovrane/app/command_table.h"
#include "dovrane/app/frm_check_before_calc.h"
#include "dovrane/check/pre_check.h"
#include "platform/widgets/error_tip_box.h"
#include "platform/widgets/twips.h"

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QToolBar>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

namespace dovrane::testing {
namespace {

using common::kMsgCancel;
using common::kMsgNo;
using common::kMsgYes;

class ShellTest : public ShellFixture {};

TEST_F(ShellTest, StartsWithTheDefaultPlacementAndNoFileCommands)
{
    frmMain& w = Main();
    // No placement is stored yet, so the reader has to hand back the default passed to it,
    // unchanged.
    const common::MainPlacement read = common::ReadMainPlacement(*settings, {QRect(1000, 1000, 12000, 9000), 0});
    EXPECT_EQ(read.twips, QRect(1000, 1000, 12000, 9000));
    EXPECT_EQ(read.windowState, 0);
    // A twip is 1/1440 inch, so at 96 dpi 12000 by 9000 twips are 800 by 600 pixels. boundedTo
    // lowers the expected size on a screen that has less room than that.
    EXPECT_EQ(w.size(), platform::TwipsToPixels(QSize(12000, 9000))
                            .boundedTo(QGuiApplication::primaryScreen()->availableGeometry().size()))
        << "the window keeps to the screen";
    EXPECT_EQ(w.windowTitle(), QStringLiteral("山留計算"));
    // These commands need an open project; those in the next loop must work without one.
    for (const char* item :
         {"mnuFileSave", "mnuFileSaveAs", "mnuToolCalculate", "mnuFilePrintPageSetup", "mnuDataShoki"})
        EXPECT_FALSE(w.Menu(QString::fromLatin1(item))->isEnabled()) << item;
    for (const char* item : {"mnuFileNew", "mnuFileOpen", "mnuFilePrinterSetup", "mnuToolOption", "mnuFileExit"})
        EXPECT_TRUE(w.Menu(QString::fromLatin1(item))->isEnabled()) << item;
    EXPECT_EQ(w.tbToolBar()->actions().size(), 11) << "the main toolbar has eleven buttons";
    EXPECT_EQ(w.tbInputToolbar()->actions().size(), 16) << "eight input buttons and their pressed twins";
    EXPECT_EQ(Setting(QStringLiteral("MainLeft")), QStringLiteral("<missing>")) << "nothing is written at start";
}

// What Unload writes in each window state: the placement only when normal, the state unless minimised.
TEST_F(ShellTest, UnloadWritesThePlacementByWindowState)
{
    struct Case {
        Qt::WindowState state;
        const char* left;
        const char* windowState;
    };
    // The expected texts are the stored ones, and <missing> means that the key was not written. A
    // maximised window stores only its state, 2, so that its full-screen position does not replace
    // the normal one; a minimised window stores neither.
    for (const Case& c : {Case{Qt::WindowNoState, "1500", "0"}, Case{Qt::WindowMaximized, "<missing>", "2"},
                          Case{Qt::WindowMinimized, "<missing>", "<missing>"}}) {
        // The settings outlive the window, so both keys are removed first. Otherwise the maximised
        // case would still find the 1500 written by the normal case before it.
        settings->Remove(platform::AppSettings::kSettings, QStringLiteral("MainLeft"));
        settings->Remove(platform::AppSettings::kSettings, QStringLiteral("WindowState"));
        frmMain& w = Main();
        w.show();
        // The window is placed before its state changes, so every case starts from the same normal
        // position. At 96 dpi 1500 and 600 twips are exactly 100 and 40 pixels, so the value read
        // back is 1500 again without a rounding loss.
        w.move(platform::TwipsToPixels(QPoint(1500, 600)));
        w.resize(platform::TwipsToPixels(QSize(6000, 4500)));
        w.setWindowState(c.state);
        EXPECT_TRUE(w.close());
        EXPECT_EQ(Setting(QStringLiteral("MainLeft")), QString::fromLatin1(c.left)) << c.state;
        EXPECT_EQ(Setting(QStringLiteral("WindowState")), QString::fromLatin1(c.windowState)) << c.state;
        main.reset();
    }
}

TEST_F(ShellTest, OpeningTheBracedExampleSetsTheCaptionAndTheCommands)
{
    const QString path = Example(QStringLiteral("braced_sheet_pile.qd2"));
    frmMain& w = Main(path);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("braced_sheet_pile - 山留計算"));
    for (const char* item : {"mnuFileSave", "mnuFileSaveAs", "mnuToolCalculate", "mnuFilePrintPageSetup",
                             "mnuDataShoki", "mnuDataShiho", "mnuDataKiribari"})
        EXPECT_TRUE(w.Menu(QString::fromLatin1(item))->isEnabled()) << item;
    // Opening a file is not enough for a preview, since no calculation has produced a report yet.
    EXPECT_FALSE(w.Menu(QStringLiteral("mnuFilePrintPreview"))->isEnabled());
    // The file given on the command line also goes to the top of the list of recent files.
    EXPECT_EQ(w.State().mruList[0], path);
    EXPECT_TRUE(w.StatusText().contains(QStringLiteral("「初期条件」"))) << "the command names the window it opens";
}

TEST_F(ShellTest, SelfSupportingProjectsHaveNoSupportWindows)
{
    frmMain& w = Main(Example(QStringLiteral("self_supporting.qd2")));
    EXPECT_FALSE(w.Menu(QStringLiteral("mnuDataShiho"))->isEnabled());
    EXPECT_FALSE(w.Menu(QStringLiteral("mnuDataKiribari"))->isEnabled());
    EXPECT_FALSE(w.InputButton(QStringLiteral("Shiho"))->isEnabled());
    EXPECT_FALSE(w.Menu(QStringLiteral("mnuDataBuzaiHaraokoshi"))->isEnabled());
}

// The close question names the first reason that applies; a file upgraded at open asks even without edits.
TEST_F(ShellTest, CloseQuestionNamesItsReasonInPriorityOrder)
{
    struct Case {
        bool edited, results, upgraded;
        const char* reason;
    };
    // The first row sets all three flags, and each later row drops the leading one. Only the fixed
    // order of edits, results and upgrade can give these three answers.
    for (const Case& c : {Case{true, true, true, " の内容が変更されています。"},
                          Case{false, true, true, " の計算結果が更新されています。"},
                          Case{false, false, true, " は内部でバージョンアップされました。"}}) {
        frmMain& w = Main(Example(QStringLiteral("braced_sheet_pile.qd2")));
        // The flags are set after Main has opened the file, so they describe the project as it
        // stands when the window is closed.
        project->flags[kAreaShoki] = c.edited;
        project->flags.ResultsSaved = c.results;
        project->flags.SchemaUpgraded = c.upgraded;
        // Prompts collected before this point are dropped, so that the count below covers the
        // close question alone.
        prompts.clear();
        answers = {kMsgCancel};
        EXPECT_FALSE(w.close()) << "Cancel keeps the program open";
        ASSERT_EQ(prompts.size(), 1);
        EXPECT_EQ(prompts[0], QStringLiteral("ﾌｧｲﾙ ‘braced_sheet_pile’") + QString::fromUtf8(c.reason) +
                                  QStringLiteral("||変更を保存しますか？"));
        // The second attempt answers No, which closes the window without saving and so ends the
        // case.
        answers = {kMsgNo};
        EXPECT_TRUE(w.close());
        main.reset();
    }
}

TEST_F(ShellTest, CancelledSaveAsKeepsTheProgramOpen)
{
    frmMain& w = Main();
    ASSERT_TRUE(w.FileNew());
    project->flags[kAreaKouzo] = true;
    // Yes leads on to the save dialog, because a new project has no path yet. The empty dialog
    // answer then stands for Cancel, and that has to call off the closing as well: close() returns
    // false and the project is still marked as modified.
    answers = {kMsgYes};
    dialogAnswers = {QString()};
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(project->flags.IsDataModified());
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_TRUE(dialogs[0].save);
    EXPECT_EQ(dialogs[0].filter, QStringLiteral("山留データファイル (*.qd2)|*.qd2"));
    // Answering No this time lets the window close without a file being written.
    answers = {kMsgNo};
    EXPECT_TRUE(w.close());
}

TEST_F(ShellTest, SaveAsAppendsTheExtensionAndTakesTheName)
{
    frmMain& w = Main();
    ASSERT_TRUE(w.FileNew());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("NewData - 山留計算"));
    // The name is given without an extension, so the .qd2 expected below can only have been added
    // by the save.
    dialogAnswers = {dir.filePath(QStringLiteral("工事A"))};
    ASSERT_TRUE(w.FileSaveAs());
    EXPECT_EQ(project->FilePath(), dir.filePath(QStringLiteral("工事A.qd2")));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("工事A.qd2"))));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("工事A - 山留計算"));
    EXPECT_FALSE(project->flags.NeedsSave());
}

// Save As of a new project starts in the default folder; without one (or when it is gone) in the user's
// documents, never in the folder the program was started from.
TEST_F(ShellTest, SaveAsOfANewProjectStartsInTheDefaultFolderOrTheDocuments)
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The expected folder is worked out from the machine the test runs on: the documents folder if
    // it exists, otherwise the home folder, as on a build machine without one.
    const QString fallback = QFileInfo(documents).isDir() ? documents : QDir::homePath();
    const QString defaultFolder = dir.filePath(QStringLiteral("data"));
    QDir().mkpath(defaultFolder);
    const QString cwd = QDir::currentPath();
    // The program folder is made the current one, so a dialog that simply started in the current
    // folder would be caught by the EXPECT_NE below.
    QDir::setCurrent(programFolder);
    struct Case {
        QString setting;
        QString start;
    };
    // The three cases are a default folder that exists, none set, and one that is set but was
    // never created. The last two must end in the same fallback.
    for (const Case& c : {Case{defaultFolder, defaultFolder}, Case{QString(), fallback},
                          Case{dir.filePath(QStringLiteral("gone")), fallback}}) {
        settings->SetText(platform::AppSettings::kSettings, QStringLiteral("DefaultPath"), c.setting);
        frmMain& w = Main();
        ASSERT_TRUE(w.FileNew());
        // The list is emptied for each case, since the check below expects exactly one dialog.
        dialogs.clear();
        dialogAnswers = {QString()};
        EXPECT_FALSE(w.FileSaveAs());
        ASSERT_EQ(dialogs.size(), 1);
        EXPECT_EQ(dialogs[0].initDir, c.start) << c.setting.toStdString();
        EXPECT_NE(dialogs[0].initDir, programFolder);
        main.reset();
    }
    // The current folder belongs to the whole process, so it is put back for the tests that
    // follow.
    QDir::setCurrent(cwd);
}

TEST_F(ShellTest, NewWithoutTemplateSaysSoAndChangesNothing)
{
    // SetUp has placed the template in the program folder, so it is removed here, before the
    // command looks for it.
    QFile::remove(QDir(programFolder).filePath(kBlankTemplateFileName));
    frmMain& w = Main();
    EXPECT_FALSE(w.FileNew());
    ASSERT_EQ(prompts.size(), 1);
    // Only the start and the end of the message are compared, because the folder to copy to stands
    // between them and differs from run to run.
    EXPECT_TRUE(prompts[0].startsWith(QStringLiteral("BLANK.qddb が有りません。|")));
    EXPECT_TRUE(prompts[0].endsWith(QStringLiteral(" にBLANK.qddbをコピーして下さい。|今回は新規作成できません。")));
    EXPECT_FALSE(project->IsOpen());
}

TEST(PreCheckWindows, ListPerMethodKindAndStandard)
{
    struct Case {
        int method, kind, standard;
        std::vector<int> windows;
    };
    // Windows 4 and 5 appear only for method 1. Window 3 is listed for kinds 1 and 3, but for kind
    // 2 it depends on the standard: with method 1, standard 1 leaves it out while 2 and 5 include
    // it.
    const std::vector<Case> cases = {
        {1, 1, 1, {0, 1, 2, 3, 4, 5, 6, 7}}, {1, 3, 4, {0, 1, 2, 3, 4, 5, 6, 7}}, {1, 2, 1, {0, 1, 2, 4, 5, 6, 7}},
        {1, 2, 2, {0, 1, 2, 3, 4, 5, 6, 7}}, {1, 2, 5, {0, 1, 2, 3, 4, 5, 6, 7}}, {2, 1, 3, {0, 1, 2, 3, 6, 7}},
        {2, 3, 6, {0, 1, 2, 3, 6, 7}},       {2, 2, 2, {0, 1, 2, 3, 6, 7}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PreCheckWindows(c.method, c.kind, c.standard), c.windows) << c.method << c.kind << c.standard;
    // The same rule for method 2: kind 2 lists window 3 under standard 2, in the table above, but
    // not under these four.
    for (int standard : {1, 3, 4, 6})
        EXPECT_EQ(PreCheckWindows(2, 2, standard), (std::vector<int>{0, 1, 2, 6, 7})) << standard;
}

// The check loads every window hidden and stops at the first that fails; that one then opens with its tip.
TEST_F(ShellTest, FailingHiddenWindowIsReopenedShowingItsTip)
{
    frmMain& w = Main(Example(QStringLiteral("braced_sheet_pile.qd2")), true);
    // Windows that are already open are closed first, so the open list is empty when the check
    // begins and the callback below can insist on that at each step.
    w.CloseAllInputWindow(false);
    // FakeForms looks at failing only when it creates a window. The tag therefore has to be set
    // before the check creates its own; a window made earlier would go on passing.
    forms.failing = {kYaitaTag};
    forms.created.clear();
    QStringList boxesSeen;
    // The callback is called for a window before its box is ticked, which is why the box at that
    // position must still be unchecked.
    checkWatch.step = [&](frmMain& m, int position) {
        boxesSeen << QString::number(position);
        EXPECT_FALSE(m.CheckWindow()->Box(position)->isChecked());
        EXPECT_EQ(m.InputForms().size(), 0u) << "checked windows stay out of the open list";
    };
    w.show();
    w.mnuToolCalculate_Click();
    checkWatch.step = nullptr;
    // The failing window is at position 2, so the check visits 0, 1 and 2 and goes no further.
    EXPECT_EQ(boxesSeen, (QStringList{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")}));
    common::InputFormBase* yaita = w.FindInputForm(kYaitaTag);
    ASSERT_NE(yaita, nullptr) << "the failing window is open after the check";
    EXPECT_TRUE(yaita->isVisible());
    EXPECT_TRUE(yaita->ErrorTip()->isVisible());
    // This is the text that FakeInputForm reports from CheckInput, so the tip comes from the
    // window's own check and not from the main window.
    EXPECT_EQ(yaita->ErrorTip()->Text(), QStringLiteral("数値が入力されていません。"));
    EXPECT_FALSE(w.State().checkRunning);
    EXPECT_FALSE(w.IsPrintEnabled()) << "no calculation ran";
}

// Each Data command opens its window through the menu, in the event loop.
TEST_F(ShellTest, DataMenuOpensEachWindowAndChecksItsItem)
{
    frmMain& w = Main(Example(QStringLiteral("braced_sheet_pile.qd2")), true);
    w.show();
    for (int position = 0; position < kInputWindowCount; ++position) {
        const QString& tag = InputWindow(position).tag;
        QAction* item = w.Menu(QStringLiteral("mnuData") + tag);
        ASSERT_NE(item, nullptr) << tag.toStdString();
        // For these two tags the test triggers an entry that stands for one tab of the window. The
        // entries chosen are not the first tabs, so the tab numbers checked after the loop, 1 and
        // 2, show that the choice was passed on.
        if (tag == kDosouTag || tag == kBuzaiTag)
            item =
                w.Menu(tag == kDosouTag ? QStringLiteral("mnuDataDosouJudou") : QStringLiteral("mnuDataBuzaiKiribari"));
        item->trigger();
        // The window may appear only after trigger() has returned, so the test keeps processing
        // events until it does. The lambda asks whether the window exists before it calls
        // isVisible() on it.
        EXPECT_TRUE(QTest::qWaitFor([&] { return w.FindInputForm(tag) && w.FindInputForm(tag)->isVisible(); }));
    }
    EXPECT_EQ(w.State().soilTab, 1);
    EXPECT_EQ(w.State().memberTab, 2);
    EXPECT_TRUE(w.tbInputToolbar()->isVisible());
    w.Menu(QStringLiteral("mnuWindowAllClose"))->trigger();
    // Closing is waited for in the same way. Only when the list is empty can the commands that
    // need an open window be expected to be disabled.
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.InputForms().empty(); }));
    EXPECT_FALSE(w.MainButton(QStringLiteral("AllClose"))->isEnabled());
    EXPECT_FALSE(w.Menu(QStringLiteral("mnuEditSelectAll"))->isEnabled());
}

TEST_F(ShellTest, AboutOpensThroughItsMenu)
{
    frmMain& w = Main();
    w.show();
    bool seen = false;
    // The timer has to be set before the menu is triggered, because trigger() does not return
    // while the modal box is open. The lambda runs inside the box's own event loop, waits for the
    // box, looks at it and closes it, which lets trigger() return.
    QTimer::singleShot(0, [&] {
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeModalWidget(); }));
        QWidget* about = QApplication::activeModalWidget();
        // Checking the object name makes sure that the modal window is the about box and not some
        // message that happened to open.
        seen = about->objectName() == QLatin1String("frmAbout") && about->isVisible();
        about->close();
    });
    w.Menu(QStringLiteral("mnuHelpAbout"))->trigger();
    EXPECT_TRUE(seen);
}

}  // namespace
}  // namespace dovrane::testing
