/*
 * Tests the main window from start to exit: its stored placement, new, open, save and recent
 * files, the question about modified data, failures that must leave the project as it was, and the
 * state of menus and buttons. Answers to messages and file dialogs are queued before the command
 * that asks, and the messages and dialogs shown are collected in prompts and dialogs. These lists
 * grow during a test, so an index such as prompts[2] depends on the steps before it. Edits are
 * often made directly in the project, with the flag of the area raised by hand.
 */
#include "shell_fixture.h"

#include "platform/db/database.h"
#include "support/file_contents.h"
#include "platform/widgets/twips.h"

#include <QAction>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QToolBar>

namespace halvren::testing {
namespace {

using common::kMsgCancel;
using common::kMsgNo;
using common::kMsgYes;

class ShellTest : public ShellFixture {};

// The end of the question; the tests put the word for file and the base name in front, so that
// oval.hvd is asked about as ‘oval’ without its extension.
const QString kModifiedPrompt = QStringLiteral("’ の内容が変更されています。||変更を保存しますか？");

// Goes through several starts in one test, each call of Main standing for a new start with the
// settings left by the one before.
TEST_F(ShellTest, StartUpReadsDefaultsAndExitWritesPlacementAndRecentFiles)
{
    frmMain& w = Main();
    // Placements are stored in twips, 1440 to the inch, and converted to pixels for the window.
    EXPECT_EQ(w.geometry(), platform::TwipsToPixels(QRect(500, 10, 11000, 8400)));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("ライナープレート"));
    EXPECT_TRUE(w.Menu(QStringLiteral("mnuViewGrid"))->isChecked()) << "GridMode defaults to True";
    // The separator belongs to the recent files and stays hidden while there are none.
    EXPECT_FALSE(w.Menu(QStringLiteral("mnuFileBar6"))->isVisible());
    EXPECT_EQ(Setting(QStringLiteral("MainLeft")), QStringLiteral("<missing>")) << "nothing is written at start";

    // At 96 pixels to the inch a pixel is 15 twips, so these values are whole pixels (100, 40, 600
    // and 400) and come back from the window without a rounding error.
    w.setGeometry(platform::TwipsToPixels(QRect(1500, 600, 9000, 6000)));
    // The list has four places; unused ones are empty strings and are stored as such.
    w.State().mruList = {QStringLiteral("/d/a.hvd"), QStringLiteral("/d/b.hvd"), QString(), QString()};
    w.close();
    EXPECT_EQ(Setting(QStringLiteral("MainLeft")), QStringLiteral("1500"));
    EXPECT_EQ(Setting(QStringLiteral("MainTop")), QStringLiteral("600"));
    EXPECT_EQ(Setting(QStringLiteral("MainWidth")), QStringLiteral("9000"));
    EXPECT_EQ(Setting(QStringLiteral("MainHeight")), QStringLiteral("6000"));
    EXPECT_EQ(Setting(QStringLiteral("WindowState")), QStringLiteral("0"));
    EXPECT_EQ(settings->List(platform::AppSettings::kRecentFiles, QStringLiteral("File"), 4),
              (QStringList{QStringLiteral("/d/a.hvd"), QStringLiteral("/d/b.hvd"), QString(), QString()}));

    // The word is read without regard to upper and lower case.
    settings->SetText(platform::AppSettings::kSettings, QStringLiteral("GridMode"), QStringLiteral("tRUE"));
    // 2 stands for maximised and 0 for normal. Even with 2 stored, the window takes over the
    // normal placement, so that it has a size to return to.
    settings->SetText(platform::AppSettings::kSettings, QStringLiteral("WindowState"), QStringLiteral("2"));
    frmMain& again = Main();
    EXPECT_TRUE(again.Menu(QStringLiteral("mnuViewGrid"))->isChecked());
    EXPECT_EQ(again.geometry(), platform::TwipsToPixels(QRect(1500, 600, 9000, 6000)));
    // The index in the name counts from 0, so this is the second recent file.
    EXPECT_TRUE(again.Menu(QStringLiteral("mnuFileMRU(1)"))->isVisible());
    // From here on the earlier windows are gone: each further call of Main replaces the one
    // before.
    settings->SetText(platform::AppSettings::kSettings, QStringLiteral("GridMode"), QStringLiteral("Flase"));
    EXPECT_FALSE(Main().Menu(QStringLiteral("mnuViewGrid"))->isChecked());

    // A placement off the screen (another monitor then) comes back whole onto the screen, caption included.
    settings->SetText(platform::AppSettings::kSettings, QStringLiteral("WindowState"), QStringLiteral("0"));
    // At 15 twips to the pixel this is 6000 pixels to the right and, with the next line, 200 above
    // the top edge.
    settings->SetText(platform::AppSettings::kSettings, QStringLiteral("MainLeft"), QStringLiteral("90000"));
    settings->SetText(platform::AppSettings::kSettings, QStringLiteral("MainTop"), QStringLiteral("-3000"));
    frmMain& moved = Main();
    const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(avail.contains(QRect(moved.pos(), moved.size()))) << moved.pos().x() << "," << moved.pos().y();
}

// A maximised window must not store its full-screen position as the normal one. The left edge is
// set to 750 beforehand, a value that differs from the default of 500, so an overwritten setting
// would show.
TEST_F(ShellTest, MaximisedExitKeepsTheNormalPlacement)
{
    settings->SetText(platform::AppSettings::kSettings, QStringLiteral("MainLeft"), QStringLiteral("750"));
    frmMain& w = Main();
    w.showMaximized();
    // Lets the change to maximised take effect before the window is closed.
    QApplication::processEvents();
    w.close();
    EXPECT_EQ(Setting(QStringLiteral("WindowState")), QStringLiteral("2"));
    EXPECT_EQ(Setting(QStringLiteral("MainLeft")), QStringLiteral("750"));
}

// Follows a project from a new file through Save As to the recent list. The order matters: the
// later checks rely on north.hvd and oval.hvd having been saved and opened before.
TEST_F(ShellTest, NewSaveAsOpenAndRecentFiles)
{
    frmMain& w = Main();
    ASSERT_TRUE(w.FileNew());
    EXPECT_TRUE(project->IsNewFile);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("ライナープレート - NewData"));
    EXPECT_TRUE(QFileInfo::exists(project->CurrentFilePath));
    EXPECT_EQ(QFileInfo(project->CurrentFilePath).path(), temp->Path()) << "the session's private folder";
    EXPECT_FALSE(w.Menu(QStringLiteral("mnuFileSave"))->isEnabled()) << "no shape yet";
    EXPECT_TRUE(w.Menu(QStringLiteral("mnuDataShoki"))->isEnabled());
    EXPECT_FALSE(w.Menu(QStringLiteral("mnuDataKaju"))->isEnabled());
    // Kept because Save As changes CurrentFilePath, and the old file has to be looked for
    // afterwards.
    const QString newData = project->CurrentFilePath;

    // The slash cannot stand in a file name; the proposed name has an underscore in its place.
    project->current.ReportTitle = QStringLiteral("第1立坑/北側");
    // Given without an extension, to show that .hvd is added.
    const QString saved = dir.filePath(QStringLiteral("north"));
    dialogAnswers << saved;
    ASSERT_TRUE(w.FileSaveAs());
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_EQ(dialogs[0].fileName, QStringLiteral("第1立坑_北側")) << "the title proposed as a safe file name";
    EXPECT_EQ(dialogs[0].filter, QStringLiteral("ﾗｲﾅｰﾌﾟﾚｰﾄﾃﾞｰﾀﾌｧｲﾙ (*.hvd)|*.hvd"));
    EXPECT_EQ(dialogs[0].defaultExt, QStringLiteral("hvd"));
    EXPECT_EQ(project->CurrentFilePath, saved + QStringLiteral(".hvd"));
    EXPECT_TRUE(QFileInfo::exists(saved + QStringLiteral(".hvd")));
    EXPECT_FALSE(QFileInfo::exists(newData)) << "the first Save As deletes the new-project file";
    EXPECT_FALSE(project->IsNewFile);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("ライナープレート - north"));

    const QString oval = Example(QStringLiteral("oval.hvd"));
    dialogAnswers << oval;
    ASSERT_TRUE(w.FileOpen());
    // Differs from the filter of Save As by the missing space before the bracket; both texts are
    // compared exactly.
    EXPECT_EQ(dialogs[1].filter, QStringLiteral("ﾗｲﾅｰﾌﾟﾚｰﾄﾃﾞｰﾀﾌｧｲﾙ(*.hvd)|*.hvd"));
    EXPECT_EQ(dialogs[1].initDir, programFolder) << "no DefaultPath: the program folder on first use";
    EXPECT_EQ(w.windowTitle(), QStringLiteral("ライナープレート - oval"));
    EXPECT_EQ(project->current.ShaftShape, 1);
    EXPECT_TRUE(w.Menu(QStringLiteral("mnuFileSave"))->isEnabled());
    EXPECT_TRUE(w.Menu(QStringLiteral("mnuDataShiho"))->isEnabled());

    // Opening north and then oval puts the newest first. Oval had been opened before as well, but
    // is moved up rather than listed twice.
    ASSERT_TRUE(w.OpenDataFile(saved + QStringLiteral(".hvd"), false));
    ASSERT_TRUE(w.OpenDataFile(oval, false));
    EXPECT_EQ(w.State().mruList, (common::RecentFileList{oval, saved + QStringLiteral(".hvd"), QString(), QString()}));
    settings->SetText(platform::AppSettings::kSettings, QStringLiteral("DefaultPath"), dir.path());
    // Entry 1 is north, which moves to the front and pushes oval to second place. The menu texts
    // number the files from 1, while the indexes in the menu names start at 0.
    ASSERT_TRUE(w.OpenRecentFile(1));
    EXPECT_EQ(w.Menu(QStringLiteral("mnuFileMRU(0)"))->text(), QStringLiteral("&1 north.hvd"));
    EXPECT_EQ(w.Menu(QStringLiteral("mnuFileMRU(1)"))->text(), QStringLiteral("&2 oval.hvd"));
    EXPECT_TRUE(w.Menu(QStringLiteral("mnuFileBar6"))->isVisible());

    const QString circle = Example(QStringLiteral("circle.hvd"));
    ASSERT_TRUE(w.OpenDataFile(circle, false));
    EXPECT_FALSE(w.Menu(QStringLiteral("mnuDataShiho"))->isEnabled()) << "a circular shaft has no bracing";
}

TEST_F(ShellTest, SaveWritesTheRecordBackToTheFile)
{
    frmMain& w = Main();
    const QString oval = Example(QStringLiteral("oval.hvd"));
    ASSERT_TRUE(w.OpenDataFile(oval, false));
    const QString before = project->shaft.TITL;
    project->shaft.TITL = QStringLiteral("変更後の件名");
    // The title was changed behind the window's back, so the area has to be marked by hand as
    // modified.
    project->flags[kAreaInitialData] = true;
    ASSERT_TRUE(w.FileSave());
    EXPECT_FALSE(project->IsDataModified());
    // The old title is put back in memory first; the new one can then only come from the file.
    project->shaft.TITL = before;
    ASSERT_TRUE(w.OpenDataFile(oval, false));
    EXPECT_EQ(project->shaft.TITL, QStringLiteral("変更後の件名"));
}

// Takes the three answers in turn: Cancel keeps the project, No drops the changes, and Yes goes on
// only if the saving succeeds. The flag raised before a refused step stays up, which is why the
// next FileNew asks again.
TEST_F(ShellTest, ModifiedPromptAnswers)
{
    frmMain& w = Main();
    const QString oval = Example(QStringLiteral("oval.hvd"));
    ASSERT_TRUE(w.OpenDataFile(oval, false));

    project->flags[kAreaLoadData] = true;
    answers << kMsgCancel;
    EXPECT_FALSE(w.FileNew());
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_EQ(prompts[0], QStringLiteral("ﾌｧｲﾙ ‘oval") + kModifiedPrompt);
    EXPECT_EQ(project->CurrentFilePath, oval);

    answers << kMsgNo;
    EXPECT_TRUE(w.FileNew());
    EXPECT_TRUE(project->IsNewFile);

    project->flags[kAreaPlateData] = true;
    // A new project has no name of its own yet, so Yes leads to the Save As dialog. An empty name
    // stands for cancelling it, which has to stop FileNew as well.
    answers << kMsgYes;
    dialogAnswers << QString();  // Save As cancelled
    EXPECT_FALSE(w.FileNew());
    EXPECT_TRUE(w.State().saveCancelled);
    EXPECT_TRUE(project->IsDataModified());

    answers << kMsgYes;
    // The extension is recognised in capitals, so the file does not become kept.HVD.hvd.
    dialogAnswers << dir.filePath(QStringLiteral("kept.HVD"));
    EXPECT_TRUE(w.FileNew()) << "Yes saves under the chosen name, then goes on";
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("kept.HVD")))) << "an .hvd name in any case stays";
    EXPECT_TRUE(project->IsNewFile);
    EXPECT_FALSE(project->IsDataModified());
}

TEST_F(ShellTest, ExitAsksAboutAModifiedProject)
{
    frmMain& w = Main();
    ASSERT_TRUE(w.OpenDataFile(Example(QStringLiteral("oval.hvd")), false));
    w.show();
    project->flags[kAreaOptions] = true;
    answers << kMsgCancel;
    EXPECT_FALSE(w.close());
    EXPECT_EQ(prompts.last(), QStringLiteral("ﾌｧｲﾙ ‘oval") + kModifiedPrompt);
    EXPECT_EQ(Setting(QStringLiteral("MainLeft")), QStringLiteral("<missing>")) << "a cancelled exit stores nothing";
    // The path is noted before closing, so that the deleted file can still be looked for
    // afterwards.
    const QString working = project->WorkingCopyPath;
    answers << kMsgNo;
    EXPECT_TRUE(w.close());
    EXPECT_NE(Setting(QStringLiteral("MainLeft")), QStringLiteral("<missing>"));
    EXPECT_FALSE(QFileInfo::exists(working)) << "the working copy goes at exit";
}

// The first prompt is the question about the modified data, answered with Yes, and the second
// reports the failed save. The project has to stay open and marked as modified, as its edits now
// exist only in memory.
TEST_F(ShellTest, FailedSaveKeepsTheEditsAndTheProject)
{
    frmMain& w = Main();
    const QString folder = dir.filePath(QStringLiteral("gone"));
    QDir().mkpath(folder);
    // A copy in a folder of its own, so that the whole folder can be removed without touching the
    // other test files.
    const QString oval = suite_testing::CopyOfExample(QStringLiteral("oval.hvd"), QDir(folder));
    ASSERT_TRUE(w.OpenDataFile(oval, false));
    ASSERT_TRUE(QDir(folder).removeRecursively());  // the file's folder disappears under the program
    project->flags[kAreaDeckData] = true;
    answers << kMsgYes;
    EXPECT_FALSE(w.FileNew()) << "a save that fails does not let New discard the edits";
    ASSERT_EQ(prompts.size(), 2);
    EXPECT_EQ(prompts[1], QDir::toNativeSeparators(oval) + QStringLiteral("||に保存できません。"));
    EXPECT_EQ(project->CurrentFilePath, oval);
    EXPECT_TRUE(project->IsDataModified());
}

// Tries a file that is no database, a missing one and one without a needed column. After the first
// and the last the path, working copy and record must still be those of oval, and a later save
// must write that record.
TEST_F(ShellTest, FailedOpenKeepsThePreviousProject)
{
    frmMain& w = Main();
    const QString oval = Example(QStringLiteral("oval.hvd"));
    ASSERT_TRUE(w.OpenDataFile(oval, false));
    const ShaftInputData before = project->shaft;
    const QString working = project->WorkingCopyPath;

    const QString bad = dir.filePath(QStringLiteral("bad.hvd"));
    QFile file(bad);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("this is no data file at all, only some text that fills a few bytes");
    file.close();
    EXPECT_FALSE(w.OpenDataFile(bad, false));
    ASSERT_EQ(prompts.size(), 1);
    // Only the beginning is compared; the reason given after it is left open.
    EXPECT_TRUE(prompts[0].startsWith(QDir::toNativeSeparators(bad) + QStringLiteral("||")));
    EXPECT_EQ(project->CurrentFilePath, oval);
    EXPECT_EQ(project->WorkingCopyPath, working);
    EXPECT_EQ(project->shaft, before);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("ライナープレート - oval"));
    EXPECT_EQ(w.State().mruList[0], oval) << "a failed file is not listed";

    EXPECT_FALSE(w.OpenDataFile(dir.filePath(QStringLiteral("missing.hvd")), false));
    EXPECT_EQ(prompts[1], QDir::toNativeSeparators(dir.filePath(QStringLiteral("missing.hvd"))) +
                              QStringLiteral("||を開くことができません。"));

    // Without a column the save writes (the drawing's bottom margin would read as 0 and move the drawing):
    // refused naming it, the file only read.
    const QString lacking = suite_testing::CopyOfExample(QStringLiteral("circle.hvd"), QDir(dir.path()));
    // The database object lives only for this statement, so the file is closed again before its
    // bytes are read below.
    platform::Database::Open(lacking, env->dataFilePassword, platform::Database::Exclusive)
        .DropColumn(QStringLiteral("オプション設定"), QStringLiteral("PSBtmMgn"));
    // The bytes before and after are compared, as a refused open must leave the file exactly as it
    // was.
    const QByteArray stored = suite_testing::ReadAll(lacking);
    EXPECT_FALSE(w.OpenDataFile(lacking, false));
    EXPECT_EQ(prompts[2], QDir::toNativeSeparators(lacking) +
                              QStringLiteral("||を開くことができません。|エラー 3265: テーブル 'オプション設定' に列 "
                                             "'PSBtmMgn' がありません。"));
    EXPECT_EQ(suite_testing::ReadAll(lacking), stored);
    EXPECT_EQ(project->CurrentFilePath, oval);
    EXPECT_EQ(project->WorkingCopyPath, working);
    EXPECT_EQ(project->shaft, before);

    // Nothing was edited, so the area is marked by hand to give the save something to write.
    project->flags[kAreaInitialData] = true;
    EXPECT_TRUE(w.FileSave());
    ASSERT_TRUE(w.OpenDataFile(oval, false));
    EXPECT_EQ(project->shaft, before) << "the later save wrote the kept record";
}

// The database engine takes no path of 505 bytes or more: the window reads such a file, its version too,
// through the working copy as the batch tool does.
TEST_F(ShellTest, AFileWhosePathIsLongerThanTheEngineTakesOpens)
{
    frmMain& w = Main();
    QString folder = dir.path();
    // Each step adds 49 bytes in UTF-8, as the Japanese characters take three bytes each. Several
    // nested folders are used because common file systems limit a single name to 255 bytes. The
    // file name adds 9 more, so the path ends at 529 bytes or above.
    while (QFile::encodeName(folder).size() < 520)
        folder += QStringLiteral("/ライナープレートの長いフォルダ名");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/oval.hvd");
    ASSERT_TRUE(QFile::copy(Example(QStringLiteral("oval.hvd")), path));
    // Makes sure that the test really is beyond the limit, also where the file names are encoded
    // differently.
    ASSERT_GE(QFile::encodeName(path).size(), 505);
    EXPECT_TRUE(w.OpenDataFile(path, false)) << prompts.join(u'\n').toStdString();
    EXPECT_TRUE(prompts.isEmpty()) << prompts.join(u'\n').toStdString();
    EXPECT_EQ(project->CurrentFilePath, path);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("ライナープレート - oval"));
}

// Values that do not fit their field must not stop the file from opening: the window names each of
// them in one message and leaves these fields at their reset values.
TEST_F(ShellTest, OpeningNamesTheStoredValuesTheRecordCouldNotTake)
{
    frmMain& w = Main();
    const QString oval = Example(QStringLiteral("oval.hvd"));
    {
        // The block closes the database before the window opens the same file.
        platform::Database db = platform::Database::Open(oval, env->dataFilePassword, platform::Database::Exclusive);
        // 9e999 is beyond the range of a double and is stored as infinity, shown as inf in the
        // message; abc is text where a number is expected.
        db.Execute(QStringLiteral("UPDATE \"荷重データ\" SET Gamma = 9e999, OndoN = 'abc'"));
    }
    ASSERT_TRUE(w.OpenDataFile(oval, false));
    ASSERT_FALSE(prompts.isEmpty());
    EXPECT_EQ(
        prompts[0],
        QStringLiteral("表「荷重データ」の項目 Gamma の値（inf）は読み込めません。この項目は読み込まれていません。|"
                       "表「荷重データ」の項目 OndoN の値（abc）は読み込めません。この項目は読み込まれていません。"));
    EXPECT_EQ(project->shaft.Gamma, 0) << "the field keeps its reset value";
}

// No project is open yet, so the message about the template is the only one, and the current path
// has to stay empty.
TEST_F(ShellTest, NewWithoutTemplateChangesNothing)
{
    frmMain& w = Main();
    QFile::remove(QDir(programFolder).filePath(kBlankTemplateFileName));
    EXPECT_FALSE(w.FileNew());
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_EQ(prompts[0], QStringLiteral("blank.hvdb が有りません。|") + QDir::toNativeSeparators(programFolder) +
                              QStringLiteral(" にBLANK.hvdbをコピーして下さい。|今回は新規作成できません。"));
    EXPECT_TRUE(project->CurrentFilePath.isEmpty());
}

TEST_F(ShellTest, CommandLineFileAndMenuTexts)
{
    const QString oval = Example(QStringLiteral("oval.hvd"));
    // The path comes in quotation marks and with a line end, both of which have to be removed
    // before the file can be found.
    frmMain& w = Main(QStringLiteral("\"") + oval + QStringLiteral("\"\r\n"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("ライナープレート - oval"));
    QStringList menus;
    for (QAction* a : w.menuBar()->actions())
        menus << a->text();
    EXPECT_EQ(menus, (QStringList{QStringLiteral("ﾌｧｲﾙ(&F)"), QStringLiteral("編集(&E)"), QStringLiteral("表示(&V)"),
                                  QStringLiteral("ﾃﾞｰﾀ(&D)"), QStringLiteral("ﾂｰﾙ(&T)"), QStringLiteral("ｳｨﾝﾄﾞｳ(&W)"),
                                  QStringLiteral("ﾍﾙﾌﾟ(&H)")}));
    EXPECT_EQ(w.Menu(QStringLiteral("mnuFileExportPDF"))->text(), QStringLiteral("PDFへｴｸｽﾎﾟｰﾄ(&P)..."));
    EXPECT_EQ(w.Menu(QStringLiteral("mnuToolPlot"))->text(), QStringLiteral("作図開始(&P)"));
    EXPECT_EQ(w.MainButton(QStringLiteral("UnitChange"))->toolTip(), QStringLiteral("SI⇔旧 表示単位変換"));
    EXPECT_EQ(w.Menu(QStringLiteral("mnuEditCopy"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));

    // Only when this variable is set is a picture of the window saved, under the path it holds. An
    // ordinary run skips the block.
    if (qEnvironmentVariableIsSet("HALVREN_SCREENSHOT")) {
        w.show();
        QApplication::processEvents();
        w.grab().save(qEnvironmentVariable("HALVREN_SCREENSHOT"));
    }
}

TEST_F(ShellTest, DrawingModeTogglesAndModalJobFence)
{
    frmMain& w = Main();
    ASSERT_TRUE(w.OpenDataFile(Example(QStringLiteral("oval.hvd")), false));
    // Whether printing is enabled depends on the state before, so the value is noted and compared:
    // lifting the fence must restore each command, not simply enable them all.
    const bool printBefore = w.Menu(QStringLiteral("mnuFilePrint"))->isEnabled();
    w.MenuToolbarEnabled(false);
    EXPECT_FALSE(w.Menu(QStringLiteral("mnuFileOpen"))->isEnabled());
    EXPECT_FALSE(w.MainButton(QStringLiteral("Save"))->isEnabled());
    w.MenuToolbarEnabled(true);
    EXPECT_TRUE(w.Menu(QStringLiteral("mnuFileOpen"))->isEnabled());
    EXPECT_TRUE(w.MainButton(QStringLiteral("Save"))->isEnabled());
    EXPECT_EQ(w.Menu(QStringLiteral("mnuFilePrint"))->isEnabled(), printBefore);

    w.mnuToolPlot_Click();
    // This window was built without any drawing service, so the test allows for the mode not
    // starting. If it does start, a second click has to end it; either way the last checks find
    // the mode off.
    if (w.State().drawingMode) {
        EXPECT_EQ(w.Menu(QStringLiteral("mnuToolPlot"))->text(), QStringLiteral("作図終了(&P)"));
        EXPECT_TRUE(w.MainButton(QStringLiteral("Plot"))->isChecked());
        w.mnuToolPlot_Click();
    }
    EXPECT_FALSE(w.State().drawingMode);
    EXPECT_EQ(w.Menu(QStringLiteral("mnuToolPlot"))->text(), QStringLiteral("作図開始(&P)"));
}

TEST_F(ShellTest, UnitDisplayFollowsTheConversionFactor)
{
    frmMain& w = Main();
    ASSERT_TRUE(w.OpenDataFile(Example(QStringLiteral("oval.hvd")), false));
    // The factor is changed directly, so the menu and toolbar have to be brought up to date by the
    // call that follows.
    project->SiFactor = 9.81;
    w.SetUnitMenuToolbar();
    ASSERT_TRUE(w.Menu(QStringLiteral("mnuViewOldUnit"))->isEnabled());
    w.ToggleUnitDisplay();
    EXPECT_FALSE(project->SiUnitDisplay);
    EXPECT_TRUE(w.Menu(QStringLiteral("mnuViewOldUnit"))->isChecked());
    EXPECT_TRUE(w.MainButton(QStringLiteral("UnitChange"))->isChecked());
    // The old units are showing when the factor becomes 0. Without a factor there is nothing to
    // convert with, so the command has to lose its check mark as well as being disabled.
    project->SiFactor = 0;
    w.SetUnitMenuToolbar();
    EXPECT_FALSE(w.Menu(QStringLiteral("mnuViewOldUnit"))->isEnabled());
    EXPECT_FALSE(w.Menu(QStringLiteral("mnuViewOldUnit"))->isChecked());
}

TEST_F(ShellTest, ToolbarButtonsShowIconsAndTheirTextsAsTooltips)
{
    frmMain& w = Main();
    EXPECT_EQ(w.tbToolBar()->toolButtonStyle(), Qt::ToolButtonIconOnly);
    // These buttons show only a picture, so the tooltip is the one place on the toolbar where
    // their words can be read.
    for (const char* key : {"New", "Open", "Save", "PrintPreview", "Print", "Calc", "Plot"}) {
        QAction* button = w.MainButton(QString::fromLatin1(key));
        EXPECT_FALSE(button->icon().isNull()) << key;
        EXPECT_FALSE(button->toolTip().isEmpty()) << key;
    }
    // Without a picture of its own, the unit switch shows its words.
    EXPECT_TRUE(w.MainButton(QStringLiteral("UnitChange"))->icon().isNull());
}

}  // namespace
}  // namespace halvren::testing
