/*
 * Runs the DXF and ZEP exports into a temporary folder and checks the files written, the file
 * dialogs asked for, the messages shown and whether the main window is enabled again. Each test
 * queues the paths the recorded file dialogs will answer with. The watch in the context calls
 * `opened` when the progress window appears, and that is how a test looks at the window or cancels
 * in the middle of an export. An ExportMemory carries the last path from one export to the next.
 * The last test drives the progress window alone, with a job whose counts it sets itself.
 */
#include "drawing/core/export_job.h"
#include "drawing/core/sample_model.h"
#include "drawing/ui/export_commands.h"
#include "drawing/ui/frm_convert_progress.h"
#include "drawing/ui/plot_fixture.h"
#include "platform/widgets/file_dialogs.h"

#include "common/qstring_print.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QTemporaryDir>

#include <unistd.h>

#include <gtest/gtest.h>

namespace drawing::testing {
namespace {

// A file that cannot be opened gives the same empty array as an empty file, so a check on the
// content fails for both.
QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The references at the end are short names for parts of `watch` and `main` and must stay declared
// after them.
class ExportCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QDir(dir.path()).mkpath(QStringLiteral("program"));
        QDir(dir.path()).mkpath(QStringLiteral("out"));
        main.show();
        plot = SampleModel();
        context.mainWindow = &main;
        context.dialogs = &main.dialogs;
        context.programTitle = QStringLiteral("テスト");
        context.plot = &plot;
        context.profile = ExportProfile::LiningPlate();
        // The data folder is not created: the exports take only the base name of this path, for
        // the name they propose.
        context.dataFilePath = dir.filePath(QStringLiteral("data/現場A.hvd"));
        context.programFolder = dir.filePath(QStringLiteral("program"));
        context.zepPageTitle = QStringLiteral("題");
        context.area = QSizeF(390, 277);
        context.watch = &watch;
    }

    // The callback holds references to locals of the test body, which are gone by now, so it must
    // not be called any more.
    void TearDown() override { opened = nullptr; }

    QTemporaryDir dir;
    TestMain main;
    PlotSub plot;
    ExportContext context;
    struct : ConvertWatch {
        std::function<void(frmConvertProgress&)> opened;
        void Opened(frmConvertProgress& window) override
        {
            if (opened)
                opened(window);
        }
    } watch;
    std::function<void(frmConvertProgress&)>& opened = watch.opened;
    QList<platform::FileDialogRequest>& requests = main.dialogs.dialogs;
    QStringList& answers = main.dialogs.dialogAnswers;
    QStringList& prompts = main.dialogs.prompts;
};

// DXF and ZEP each get a memory of their own, so the folder and name of one kind must not show up
// in the dialog of the other.
TEST_F(ExportCommands, StartFoldersAndProposedNamesFollowTheLastExportOfEachKind)
{
    ExportMemory dxf;
    ExportMemory zep;
    QStringList captions;
    // Adds two entries for each progress window. The three exports that run give six, with the ZEP
    // export's at 4 and 5; the cancelled one opens no window.
    opened = [&](frmConvertProgress& p) {
        captions << p.windowTitle() << p.lblFileName()->text();
        EXPECT_FALSE(main.isEnabled());
        EXPECT_TRUE(p.isEnabled());
    };
    const QString first = dir.filePath(QStringLiteral("out/一枚目.dxf"));
    const QString second = dir.filePath(QStringLiteral("out/二枚目.dxf"));
    // One answer for each dialog in order; the empty one stands for a cancelled dialog.
    answers = {first, second, dir.filePath(QStringLiteral("out/図.jpl")), QString()};

    ASSERT_TRUE(ExportDXF(context, dxf));
    ASSERT_TRUE(ExportDXF(context, dxf));
    ASSERT_TRUE(ExportZEP(context, zep));
    // With no data file left to name the drawing, the name proposed by the fourth dialog can only
    // come from the memory.
    context.dataFilePath.clear();
    EXPECT_FALSE(ExportZEP(context, zep));  // dialog cancelled

    ASSERT_EQ(requests.size(), 4);
    // First DXF of the run: the program folder and the data file's name.
    EXPECT_EQ(requests[0].initDir, context.programFolder);
    EXPECT_EQ(requests[0].fileName, QStringLiteral("現場A"));
    EXPECT_EQ(requests[0].filter, QStringLiteral("DXF出力ﾌｧｲﾙ(*.dxf)|*.dxf|すべてのﾌｧｲﾙ(*.*)|*.*"));
    EXPECT_EQ(requests[0].defaultExt, QStringLiteral("dxf"));
    EXPECT_EQ(requests[0].flags, 4098);
    EXPECT_TRUE(requests[0].save);
    // Second DXF: the folder and name of the first.
    EXPECT_EQ(requests[1].initDir, dir.filePath(QStringLiteral("out")));
    // The name is proposed without its extension, which the dialog gets separately as defaultExt.
    EXPECT_EQ(requests[1].fileName, QStringLiteral("一枚目"));
    // A ZEP export after DXF exports starts from the program folder, not the DXF folder.
    EXPECT_EQ(requests[2].initDir, context.programFolder);
    EXPECT_EQ(requests[2].filter, QStringLiteral("『ゼプ』互換ﾌｧｲﾙ(*.jpl)|*.jpl"));
    EXPECT_EQ(requests[2].defaultExt, QStringLiteral("jpl"));
    EXPECT_EQ(requests[3].initDir, dir.filePath(QStringLiteral("out")));
    EXPECT_EQ(requests[3].fileName, QStringLiteral("図"));
    EXPECT_EQ(zep.lastPath, dir.filePath(QStringLiteral("out/図.jpl")));

    EXPECT_TRUE(ReadAll(first).startsWith("0\r\nSECTION\r\n2\r\nHEADER\r\n"));
    EXPECT_TRUE(ReadAll(second).startsWith("0\r\nSECTION\r\n2\r\nHEADER\r\n"));
    EXPECT_FALSE(ReadAll(dir.filePath(QStringLiteral("out/図.jpl"))).isEmpty());
    ASSERT_EQ(captions.size(), 6);
    EXPECT_EQ(captions[0], QStringLiteral("DXFﾌｧｲﾙを作成しています..."));
    EXPECT_EQ(captions[1], QDir::toNativeSeparators(first));
    EXPECT_EQ(captions[4], QStringLiteral("『ゼプ』互換ﾌｧｲﾙを作成しています..."));
    EXPECT_TRUE(main.isEnabled());
    EXPECT_TRUE(prompts.isEmpty());
}

// No answer is queued, so the dialog counts as cancelled. The export returns false and the memory
// stays unused, but the request already shows the folder chosen.
TEST_F(ExportCommands, TheDefaultFolderSettingComesBeforeTheProgramFolder)
{
    ExportMemory memory;
    context.defaultFolder = dir.filePath(QStringLiteral("out"));
    EXPECT_FALSE(ExportDXF(context, memory));
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].initDir, context.defaultFolder);
    EXPECT_FALSE(memory.done);
}

TEST_F(ExportCommands, CancelLeavesAnExistingTargetByteIdenticalAndTheMainWindowEnabled)
{
    for (const bool dxf : {true, false}) {
        SCOPED_TRACE(dxf ? "dxf" : "zep");
        const QString target = dir.filePath(dxf ? QStringLiteral("out/old.dxf") : QStringLiteral("out/old.jpl"));
        const QByteArray old("an earlier drawing\r\nkept as it is\r\n");
        {
            // The block closes the file, so that the old content is on disk before the export
            // starts.
            QFile f(target);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(old);
        }
        answers = {target};
        bool pressed = false;
        // Cancels as soon as the progress window opens. `pressed` shows that this really happened,
        // since the export could also return false for another reason.
        opened = [&](frmConvertProgress& p) {
            p.cmdQuit_Click();
            pressed = true;
        };
        ExportMemory memory;
        EXPECT_FALSE(dxf ? ExportDXF(context, memory) : ExportZEP(context, memory));
        EXPECT_TRUE(pressed);
        EXPECT_EQ(ReadAll(target), old);
        EXPECT_TRUE(main.isEnabled());
        EXPECT_TRUE(prompts.isEmpty());
        // The old DXF file is still there when the ZEP round runs, hence one file and then two. A
        // partly written file left behind would raise the count.
        EXPECT_EQ(QDir(dir.filePath(QStringLiteral("out"))).entryList(QDir::Files).size(), dxf ? 1 : 2);
        // A closed progress window may still exist while it waits to be deleted, so only a visible
        // one counts.
        for (QWidget* w : QApplication::topLevelWidgets())
            EXPECT_FALSE(qobject_cast<frmConvertProgress*>(w) && w->isVisible());
    }
}

TEST_F(ExportCommands, AWriteFailureIsReportedAndTheMainWindowIsEnabledAgain)
{
    struct Case {
        const char* name;
        QString target;
        // The superuser may write in spite of the folder's permissions, so for that user the
        // read-only case proves nothing about a failed write.
        bool rootWritesAnyway;
    };
    const QString locked = dir.filePath(QStringLiteral("locked"));
    QDir().mkpath(locked);
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const QString folderTarget = dir.filePath(QStringLiteral("out/a folder.dxf"));
    // The folder inside keeps the target from being empty, because an empty folder could simply be
    // removed and replaced by the file.
    QDir().mkpath(folderTarget + QStringLiteral("/inside"));
    const std::vector<Case> cases = {
        {"read-only folder", locked + QStringLiteral("/x.dxf"), ::geteuid() == 0},
        {"target is a folder", folderTarget, false},
        {"missing folder", dir.filePath(QStringLiteral("gone/x.dxf")), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prompts.clear();
        answers = {c.target};
        ExportMemory memory;
        const bool written = ExportDXF(context, memory);
        EXPECT_TRUE(main.isEnabled());
        // Only the enabled main window is checked here, as the export may well have succeeded.
        if (c.rootWritesAnyway)
            continue;
        EXPECT_FALSE(written);
        ASSERT_EQ(prompts.size(), 1);
        EXPECT_TRUE(
            prompts[0].startsWith(QDir::toNativeSeparators(c.target) + QStringLiteral("||に出力できません。|")));
    }
    // The failed export must not have removed or replaced the folder that stood at the target.
    EXPECT_TRUE(QFileInfo(folderTarget).isDir());
    // Gives the write permission back before the temporary folder is cleaned up.
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST(FrmConvertProgress, TheTimerShowsThePercentWrittenAndEscCancels)
{
    TestMain main;
    ConvertProgress job(ConvertProgress::kDxf);
    {
        frmConvertProgress progress(job, QStringLiteral("x.dxf"), &main);
        EXPECT_FALSE(main.isEnabled());
        // No total is set yet, and the tick must show 0 then.
        progress.tmrConvert_Timer();
        EXPECT_EQ(progress.ProgressBar1()->value(), 0);
        job.SetTotal(8);
        job.SetCount(3);
        progress.tmrConvert_Timer();
        EXPECT_EQ(progress.ProgressBar1()->value(), 38);  // 37.5 to even
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        // sendEvent returns after the event is handled, so the cancel request and the enabled main
        // window can be checked at once.
        QApplication::sendEvent(&progress, &esc);
        EXPECT_TRUE(job.CancelRequested());
        EXPECT_TRUE(main.isEnabled());
        EXPECT_FALSE(progress.isVisible());
    }
    EXPECT_TRUE(main.isEnabled());
}

}  // namespace
}  // namespace drawing::testing
