/*
 * Drives the main window through the Shell fixture and checks what a user would see of it: zoom
 * choices, enabled commands, titles, questions and the recent files. A test builds the window with
 * Main(), in most cases opens copies of example files, some of them altered by SQL first, and then
 * reads menus, buttons and the project behind the window. Requests for input forms end in the
 * recorder's lists. The fixture's answers and dialogAnswers are filled before a command that may
 * ask, and prompts is read after it.
 */
#include "shell_fixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

namespace pelmarin::testing {
namespace {

TEST_F(Shell, ZoomBoxOffersTheZoomsWithTheirValues)
{
    QComboBox* zoom = Main().cboZoom();
    const QStringList texts = {"400%", "200%", "150%", "100%", "75%", "50%", "25%", "ﾍﾟｰｼﾞ幅基準", "全体表示"};
    // The two lists run in parallel by index. The last two entries have no percentage: the page
    // width item carries 888888 and the whole view item 999999, so code that reads the item data
    // must tell these two from a zoom such as 75.
    const QList<int> values = {400, 200, 150, 100, 75, 50, 25, 888888, 999999};
    ASSERT_EQ(zoom->count(), texts.size());
    for (int i = 0; i < zoom->count(); ++i) {
        EXPECT_EQ(zoom->itemText(i), texts[i]);
        EXPECT_EQ(zoom->itemData(i).toInt(), values[i]);
    }
}

TEST_F(Shell, OpeningAFileEnablesItsCommandsAndFollowsTheShape)
{
    frmMain& m = Main();
    EXPECT_FALSE(m.Menu(QStringLiteral("mnuFileSave"))->isEnabled());
    EXPECT_FALSE(m.Menu(QStringLiteral("mnuDataShoki"))->isEnabled());

    ASSERT_TRUE(m.OpenDataFile(Example("closed_sheet_pile"), false));
    EXPECT_EQ(m.windowTitle(), QStringLiteral("closed_sheet_pile.ksd - 仮設立坑図"));
    for (const char* item :
         {"mnuFileSave", "mnuFileSaveAs", "mnuFileImport", "mnuToolPlot", "mnuDataFukko", "mnuDataHiuchi"})
        EXPECT_TRUE(m.Menu(QString::fromLatin1(item))->isEnabled()) << item;
    EXPECT_TRUE(m.InputButton(QStringLiteral("Fukko"))->isEnabled());
    // The recorder writes key and tab as "Shoki/-1". value(0) gives an empty string when nothing
    // was asked for, so a missing request fails here without reading past the list.
    EXPECT_EQ(forms.opened.value(0), QStringLiteral("Shoki/-1"));  // the last input form of the file

    ASSERT_TRUE(m.OpenDataFile(Example("continuous_sheet_pile"), false));
    EXPECT_FALSE(m.InputButton(QStringLiteral("Fukko"))->isEnabled());
    EXPECT_FALSE(m.Menu(QStringLiteral("mnuDataFukko"))->isEnabled());
    EXPECT_TRUE(m.Menu(QStringLiteral("mnuDataHiuchi"))->isEnabled());

    // Hiuchi depends on the stage rows: with none left it is disabled, while Fukko, switched off
    // by the file before, comes back.
    ASSERT_TRUE(m.OpenDataFile(Example("closed_soldier_pile", "DELETE FROM 支保工段データ;"), false));
    EXPECT_FALSE(m.InputButton(QStringLiteral("Hiuchi"))->isEnabled());
    EXPECT_FALSE(m.Menu(QStringLiteral("mnuDataHiuchi"))->isEnabled());
    EXPECT_TRUE(m.InputButton(QStringLiteral("Fukko"))->isEnabled());
}

TEST_F(Shell, DrawingStartsOnlyWhenEveryCheckPassesAndOpensTheFirstFailingWindow)
{
    struct Case {
        const char* sql;
        const char* form;
        int item;
    };
    // Each case spoils a single value of a file that otherwise passes, so exactly one form request
    // and one failing item are expected. With Span = 9 the recorder must hold just "HeiHari/-1"
    // and 12.
    const Case cases[] = {
        {"UPDATE 初期データ SET Type = 0;", "Shoki/-1", 2},
        {"UPDATE 平面縦切梁データ SET Span = 9;", "HeiHari/-1", 12},
        {"UPDATE 支保工段データ SET Depth = 9;", "DanHari/-1", 15},
        {"UPDATE 火打データ SET KjnPt = 0;", "Hiuchi/-1", 16},
        {"UPDATE 矢板データ SET CnrRD = 5;", "Buzai/-1", 29},
        {"UPDATE 覆工データ SET FkKsIsKd = 0;", "Fukko/-1", 56},
    };
    frmMain& m = Main();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        ASSERT_TRUE(m.OpenDataFile(Example("closed_sheet_pile", c.sql), false));
        // Opening a file asks for an input form of its own, so the lists are emptied here;
        // otherwise that request would be counted with those of PrepareDrawing.
        forms.opened.clear();
        forms.shown.clear();
        EXPECT_FALSE(m.PrepareDrawing());
        EXPECT_EQ(forms.opened, QStringList{QString::fromLatin1(c.form)});
        EXPECT_EQ(forms.shown, QList<int>{c.item});
    }

    // A scale of 0 is a fault in the options and not in the input data: no input form is asked
    // for, and the window opens a real frmOptions among its children, where findChild finds it.
    ASSERT_TRUE(m.OpenDataFile(Example("closed_sheet_pile", "UPDATE オプション設定 SET ScaleMain = 0;"), false));
    forms.opened.clear();
    EXPECT_FALSE(m.PrepareDrawing());
    EXPECT_TRUE(forms.opened.isEmpty());
    auto* options = m.findChild<frmOptions*>();
    ASSERT_NE(options, nullptr);
    EXPECT_TRUE(options->isVisible());
    EXPECT_TRUE(m.ErrorShown());
    options->close();

    ASSERT_TRUE(m.OpenDataFile(Example("closed_sheet_pile"), false));
    // The same command starts and ends plotting. The start needs every check to pass, which the
    // unaltered example does; mode and menu text must change together each time.
    m.mnuToolPlot_Click();
    EXPECT_TRUE(m.PlotMode());
    EXPECT_EQ(m.Menu(QStringLiteral("mnuToolPlot"))->text(), QStringLiteral("作図終了(&P)"));
    EXPECT_TRUE(m.MainButton(QStringLiteral("Plot"))->isChecked());
    m.mnuToolPlot_Click();
    EXPECT_FALSE(m.PlotMode());
    EXPECT_EQ(m.Menu(QStringLiteral("mnuToolPlot"))->text(), QStringLiteral("作図開始(&P)"));
}

TEST_F(Shell, LeavingAChangedFileAsksFirst)
{
    frmMain& m = Main();
    const QString path = Example("closed_sheet_pile");
    const QString other = Example("closed_soldier_pile");
    const QString question =
        QStringLiteral("ﾌｧｲﾙ ‘closed_sheet_pile’ の内容が変更されています。||変更を保存しますか？");

    ASSERT_TRUE(m.OpenDataFile(path, false));
    project->flags[kAreaMembers] = true;
    answers = {common::kMsgCancel};
    EXPECT_FALSE(m.FileNew());
    EXPECT_EQ(prompts.value(0), question);
    EXPECT_EQ(project->DataFilePath(), path);

    answers = {common::kMsgCancel};
    // The other path is ready for the file dialog although Cancel should end the command first;
    // the unchanged project path shows that it was not opened.
    dialogAnswers = {other};
    EXPECT_FALSE(m.FileOpen());
    EXPECT_EQ(project->DataFilePath(), path);

    // Yes saves into the file, then the other one opens.
    project->records.data.TITL = QStringLiteral("保存された件名");
    answers = {common::kMsgYes};
    dialogAnswers = {other};
    EXPECT_TRUE(m.FileOpen());
    EXPECT_EQ(project->DataFilePath(), other);
    // A second Project reads the file from disk, since the first now holds the other file and
    // could not show whether the title was saved.
    Project reread(*env, *temp);
    reread.OpenDataFile(path, false);
    EXPECT_EQ(reread.records.data.TITL, QStringLiteral("保存された件名"));

    // No drops the change and a new project starts.
    project->flags[kAreaDeck] = true;
    answers = {common::kMsgNo};
    EXPECT_TRUE(m.FileNew());
    EXPECT_TRUE(project->IsNewFile());
    EXPECT_FALSE(project->IsDataModified());

    // Closing the window: Cancel keeps it.
    project->flags[kAreaDeck] = true;
    answers = {common::kMsgCancel};
    m.show();
    // QWidget::close returns false when the close event is refused, so Cancel is seen here as
    // false and No, below, as true.
    EXPECT_FALSE(m.close());
    answers = {common::kMsgNo};
    EXPECT_TRUE(m.close());
}

TEST_F(Shell, NewFileMessages)
{
    frmMain& m = Main();
    QFile::remove(QDir(programFolder).filePath(kBlankTemplateFileName));
    EXPECT_FALSE(m.FileNew());
    EXPECT_EQ(prompts.value(0), QStringLiteral("BLANK.ksdb が有りません。|") + QDir::toNativeSeparators(programFolder) +
                                    QStringLiteral(" にBLANK.ksdbをコピーして下さい。|今回は新規作成できません。"));
    // A template that is not a data file cannot be made the new project.
    QFile junk(QDir(programFolder).filePath(kBlankTemplateFileName));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(1024, 'x'));
    junk.close();
    prompts.clear();
    EXPECT_FALSE(m.FileNew());
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_TRUE(prompts[0].startsWith(QStringLiteral("新規ﾌｧｲﾙが作成できません。 Error (")))
        << prompts[0].toStdString();
}

TEST_F(Shell, NewProjectSavedAsTakesItsTitleAndTheOptionsWork)
{
    frmMain& m = Main();
    ASSERT_TRUE(m.FileNew());
    EXPECT_TRUE(project->IsNewFile());
    EXPECT_EQ(QFileInfo(project->DataFilePath()).absolutePath(), QFileInfo(temp->Path()).absoluteFilePath());
    EXPECT_EQ(m.windowTitle(), QStringLiteral("NewData.ksd - 仮設立坑図"));

    // The template's options pass their check.
    QString message;
    EXPECT_EQ(CheckOptionSettings(project->records.options, message, true), 0);

    const QString target = dir.filePath(QStringLiteral("saved.ksd"));
    dialogAnswers = {target};
    ASSERT_TRUE(m.FileSaveAs());
    EXPECT_EQ(project->DataFilePath(), target);
    EXPECT_FALSE(project->IsNewFile());
    EXPECT_EQ(m.windowTitle(), QStringLiteral("saved.ksd - 仮設立坑図"));

    // Changing only a folder leaves the project unchanged; clearing the grid writes "Flase".
    {
        // The form lives in a block of its own so that it is gone before the results are read; the
        // next block builds a new one that has to read the stored settings back.
        frmOptions options(m);
        options.txtFolders[1]->setText(dir.path());
        options.chkGrid->setChecked(false);
        options.cmdOK_Click();
    }
    EXPECT_FALSE(project->IsDataModified());
    EXPECT_EQ(settings->Text(platform::AppSettings::kSettings, QStringLiteral("GridMode"), QString()),
              QStringLiteral("Flase"));
    EXPECT_EQ(settings->Text(platform::AppSettings::kSettings, QStringLiteral("DefaultDovrPath"), QString()),
              dir.path());
    EXPECT_FALSE(m.Menu(QStringLiteral("mnuViewGrid"))->isChecked());
    {
        frmOptions options(m);
        // "Flase" has to load as an unticked grid. YaitaNoCut belongs to the project's options and
        // not to the settings, so this OK, unlike the first, marks the options area as changed.
        EXPECT_FALSE(options.chkGrid->isChecked());
        options.chkYaitaNoCut->setChecked(true);
        options.cmdOK_Click();
    }
    EXPECT_TRUE(project->flags[kAreaOptions]);
    EXPECT_TRUE(project->records.options.YaitaNoCut);
}

// The recent files as the user meets them: newest first in the File menu, kept across a restart, and opened
// from the menu in the real event loop (Alt+F, then a click on the item). A file gone since is named and
// the open project stays.
TEST_F(Shell, RecentFilesOpenFromTheFileMenu)
{
    const QString first = Example("closed_sheet_pile");
    const QString second = Example("closed_soldier_pile");
    const QString base = dir.path();
    settings->SetText(platform::AppSettings::kSettings, QStringLiteral("DefaultPath"), base);
    {
        // This window plays the first run. Main() then replaces it with a new one over the same
        // settings; the block ends before that, so no reference to the old window is left.
        frmMain& m = Main();
        ASSERT_TRUE(m.OpenDataFile(first, false));
        ASSERT_TRUE(m.OpenDataFile(second, false));
        m.show();
        ASSERT_TRUE(m.close());
    }
    frmMain& m = Main();
    const auto caption = [&m](int i) { return m.Menu(QStringLiteral("mnuFileMRU(%1)").arg(i))->text(); };
    EXPECT_EQ(caption(0), QStringLiteral("&1 closed_soldier_pile.ksd"));
    EXPECT_EQ(caption(1), QStringLiteral("&2 closed_sheet_pile.ksd"));
    EXPECT_FALSE(m.Menu(QStringLiteral("mnuFileMRU(2)"))->isVisible());

    m.show();
    m.activateWindow();
    // The window has to be active before keys are sent, or Alt+F might not reach its menu bar.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m));
    // Sends Alt+F to the window, clicks the centre of the item once the menu is visible and
    // returns when the menu has closed. False means that the menu did not open or did not close in
    // time.
    const auto chooseRecent = [&m](int i) {
        QTest::keyClick(m.windowHandle(), Qt::Key_F, Qt::AltModifier);
        QMenu* file = m.SubMenu(QStringLiteral("mnuFile"));
        if (!QTest::qWaitFor([file] { return file->isVisible(); }))
            return false;
        QAction* item = m.Menu(QStringLiteral("mnuFileMRU(%1)").arg(i));
        QTest::mouseClick(file, Qt::LeftButton, {}, file->actionGeometry(item).center());
        return QTest::qWaitFor([file] { return !file->isVisible(); });
    };
    // Entry 1 is the older file; opening it moves it to the top, so the two captions change
    // places.
    ASSERT_TRUE(chooseRecent(1));
    EXPECT_EQ(project->DataFilePath(), first);
    EXPECT_EQ(m.windowTitle(), QStringLiteral("closed_sheet_pile.ksd - 仮設立坑図"));
    EXPECT_EQ(caption(0), QStringLiteral("&1 closed_sheet_pile.ksd"));
    EXPECT_EQ(caption(1), QStringLiteral("&2 closed_soldier_pile.ksd"));

    // After that move entry 1 stands for the second file, which is deleted here. Choosing it gives
    // one message and leaves the project and the title alone.
    QFile::remove(second);
    prompts.clear();
    ASSERT_TRUE(chooseRecent(1));
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_TRUE(prompts[0].contains(QStringLiteral("closed_soldier_pile"))) << prompts[0].toStdString();
    EXPECT_EQ(project->DataFilePath(), first);
    EXPECT_EQ(m.windowTitle(), QStringLiteral("closed_sheet_pile.ksd - 仮設立坑図"));
}

}  // namespace
}  // namespace pelmarin::testing
