#include "common/ui/file_commands.h"

#include "common/ui/mdi_main_window.h"
#include "platform/settings/app_settings.h"
#include "platform/vb/vb_error.h"
#include "support/recording_dialogs.h"
#include "support/settings_root.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "common/qstring_print.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace common {
namespace {

CommandTable FileMenuTable()
{
    CommandTable t;
    const auto item = [](const QString& name, const QString& parent, const QString& caption, bool visible = true) {
        return MenuItemSpec{name, parent, caption, {}, true, visible, false};
    };
    t.menus = {item(QStringLiteral("mnuFile"), QString(), QStringLiteral("ﾌｧｲﾙ(&F)")),
               item(QStringLiteral("mnuFileNew"), QStringLiteral("mnuFile"), QStringLiteral("新規作成(&N)"))};
    for (int i = 0; i < kRecentFileCount; ++i)
        t.menus.push_back(item(QStringLiteral("mnuFileMRU(%1)").arg(i), QStringLiteral("mnuFile"), QString(), false));
    t.menus.push_back(item(QStringLiteral("mnuFileBar6"), QStringLiteral("mnuFile"), QStringLiteral("-"), false));
    return t;
}

// A program whose data file is a name and a flag: it records what the shared flow asks of it.
class Program : public MdiMainWindow, public DataFileHooks {
public:
    Program(UserDialogs& dialogs, const platform::AppSettings& settings)
        : MdiMainWindow(FileMenuTable(), &dialogs), files(*this, *this, settings, recent, saveCancelled)
    {
        SetFileCommands(files);
    }
    QString ProgramTitle() const override { return QStringLiteral("山留め"); }

    bool OpenDataFile(const QString& path, bool asNew) override
    {
        log << (asNew ? QStringLiteral("open new ") : QStringLiteral("open ")) + path;
        if (!opens)
            return false;
        file = path;
        untitled = asNew;
        modified = false;
        return true;
    }

    QString DataFilePath() const override { return file; }
    bool IsUntitled() const override { return untitled; }
    bool NeedsSave() const override { return modified; }
    BlankTemplate BlankDataFile() const override
    {
        return {blank, QStringLiteral("/opt/prog"), QStringLiteral("blank.dat"), QStringLiteral("BLANK.dat")};
    }
    QString CreateNewDataFile(const QString& from, QString& trace) override
    {
        log << QStringLiteral("create from ") + from;
        trace = createTrace;
        if (createError)
            throw platform::VbError(*createError);
        return QStringLiteral("/tmp/NewData.dat");
    }
    void NewFileOpened() override { log << QStringLiteral("new opened"); }
    void NewFileNotOpened(const QString& path) override { log << QStringLiteral("new not opened ") + path; }
    platform::FileDialogRequest OpenFileRequest() override
    {
        platform::FileDialogRequest request;
        request.filter = QStringLiteral("データ (*.dat)|*.dat");
        request.initDir = QStringLiteral("/opt/prog");
        return request;
    }
    void OpenFileChosen() override { log << QStringLiteral("chosen"); }
    bool SavesReadOnlyFileAs() const override { return readOnlyAsks; }
    bool SaveDataFile() override
    {
        log << QStringLiteral("save ") + file;
        if (saves)
            modified = false;
        return saves;
    }
    SaveAsRequest SaveAsNaming() const override
    {
        SaveAsRequest request;
        request.filter = QStringLiteral("データ (*.dat)|*.dat");
        request.extension = QStringLiteral("dat");
        request.projectTitle = QStringLiteral("第一工区");
        return request;
    }
    bool SaveDataFileAs(const QString& name) override
    {
        log << QStringLiteral("save as ") + name;
        if (!saves)
            return false;
        file = name;
        untitled = false;
        modified = false;
        return true;
    }

    RecentFileList recent;
    bool saveCancelled = false;
    FileCommands files;
    QStringList log;
    QString file;
    bool untitled = false;
    bool modified = false;
    bool opens = true;
    bool saves = true;
    bool readOnlyAsks = false;
    QString blank = QStringLiteral("/opt/prog/BLANK.dat");
    QString createTrace;
    std::optional<int> createError;
};

class FileCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        settings = std::make_unique<platform::AppSettings>(QStringLiteral("FileCommandsTest"));
        program = std::make_unique<Program>(dialogs, *settings);
        program->file = dir.filePath(QStringLiteral("工区A.dat"));
    }

    QTemporaryDir dir;
    suite_testing::SettingsRoot root{dir.path()};
    suite_testing::RecordingDialogs dialogs;
    std::unique_ptr<platform::AppSettings> settings;
    std::unique_ptr<Program> program;
};

const QString kEditedPrompt = QStringLiteral("ﾌｧｲﾙ ‘工区A’ の内容が変更されています。||変更を保存しますか？");

// Every command that leaves the open file asks first when it is not saved: Yes saves and goes on (unless the
// save failed), No goes on without saving, Cancel stays.
TEST_F(FileCommandsTest, LeavingAnUnsavedFileAsksAndFollowsTheAnswer)
{
    const struct {
        const char* name;
        bool modified;
        std::optional<int> answer;
        bool saves;
        bool goesOn;
        bool saved;
    } cases[] = {
        {"saved file", false, std::nullopt, true, true, false},  {"Yes", true, kMsgYes, true, true, true},
        {"Yes, save failed", true, kMsgYes, false, false, true}, {"No", true, kMsgNo, true, true, false},
        {"Cancel", true, kMsgCancel, true, false, false},
    };
    const struct {
        const char* name;
        std::function<bool(Program&)> run;
    } commands[] = {
        {"New", [](Program& p) { return p.FileNew(); }},
        {"Open", [](Program& p) { return p.FileOpen(); }},
        {"Recent", [](Program& p) { return p.OpenRecentFile(0); }},
    };
    for (const auto& command : commands)
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(command.name) + ", " + c.name);
            const QString open = dir.filePath(QStringLiteral("工区A.dat"));
            program->file = open;
            program->untitled = false;
            program->modified = c.modified;
            program->saves = c.saves;
            program->recent = {dir.filePath(QStringLiteral("工区B.dat"))};
            program->log.clear();
            dialogs.prompts.clear();
            if (c.answer)
                dialogs.answers << *c.answer;
            dialogs.dialogAnswers = {dir.filePath(QStringLiteral("工区B.dat"))};

            EXPECT_EQ(command.run(*program), c.goesOn);
            EXPECT_EQ(dialogs.prompts, c.answer ? QStringList{kEditedPrompt} : QStringList());
            EXPECT_EQ(program->log.contains(QStringLiteral("save ") + open), c.saved);
            EXPECT_EQ(program->file != open, c.goesOn) << "the open file stays unless the command went on";
        }
}

TEST_F(FileCommandsTest, ClosingAsksOnlyWhileTheFileIsNotSaved)
{
    EXPECT_TRUE(program->files.ConfirmClose());
    EXPECT_TRUE(dialogs.prompts.isEmpty());

    program->modified = true;
    dialogs.answers << kMsgYes;
    program->saves = false;
    EXPECT_FALSE(program->files.ConfirmClose()) << "a save that failed keeps the program open";

    dialogs.answers << kMsgYes;
    program->saves = true;
    EXPECT_TRUE(program->files.ConfirmClose());
    EXPECT_EQ(dialogs.prompts, QStringList({kEditedPrompt, kEditedPrompt}));
}

TEST_F(FileCommandsTest, NewSaysWhatIsMissingOrFailed)
{
    program->blank.clear();
    EXPECT_FALSE(program->FileNew());
    ASSERT_EQ(dialogs.prompts.size(), 1);
    EXPECT_EQ(dialogs.prompts[0], QStringLiteral("blank.dat が有りません。|") +
                                      QDir::toNativeSeparators(QStringLiteral("/opt/prog")) +
                                      QStringLiteral(" にBLANK.datをコピーして下さい。|今回は新規作成できません。"));
    EXPECT_EQ(dialogs.styles[0], kMsgCritical);
    EXPECT_EQ(dialogs.titles[0], QStringLiteral("山留め"));

    program->blank = QStringLiteral("/opt/prog/BLANK.dat");
    program->createTrace = QStringLiteral("Try ﾌｧｲﾙｺﾋﾟｰ OK\r");
    program->createError = 75;
    EXPECT_FALSE(program->FileNew());
    EXPECT_EQ(dialogs.prompts.last(), QStringLiteral("Try ﾌｧｲﾙｺﾋﾟｰ OK\r新規ﾌｧｲﾙが作成できません。 Error (75)"));

    program->createError.reset();
    program->opens = false;
    program->log.clear();
    EXPECT_FALSE(program->FileNew());
    EXPECT_EQ(program->log, QStringList({QStringLiteral("create from /opt/prog/BLANK.dat"),
                                         QStringLiteral("open new /tmp/NewData.dat"),
                                         QStringLiteral("new not opened /tmp/NewData.dat")}));

    program->opens = true;
    program->log.clear();
    EXPECT_TRUE(program->FileNew());
    EXPECT_EQ(program->log.last(), QStringLiteral("new opened"));
    EXPECT_TRUE(program->IsUntitled());
}

// The open dialog starts in the folder of the setting, else where the program says; a cancelled dialog
// opens nothing.
TEST_F(FileCommandsTest, OpenStartsInTheDefaultFolder)
{
    EXPECT_FALSE(program->FileOpen());
    ASSERT_EQ(dialogs.dialogs.size(), 1);
    EXPECT_EQ(dialogs.dialogs[0].initDir, QStringLiteral("/opt/prog"));
    EXPECT_TRUE(program->log.isEmpty());

    ASSERT_TRUE(settings->SetText(platform::AppSettings::kSettings, QStringLiteral("DefaultPath"), dir.path()));
    const QString chosen = dir.filePath(QStringLiteral("工区C.dat"));
    dialogs.dialogAnswers << chosen;
    EXPECT_TRUE(program->FileOpen());
    EXPECT_EQ(dialogs.dialogs[1].initDir, dir.path());
    EXPECT_EQ(program->log, QStringList({QStringLiteral("chosen"), QStringLiteral("open ") + chosen}));
}

TEST_F(FileCommandsTest, RecentFilesListTheLatestFirstAndOpenByPlace)
{
    const QString a = dir.filePath(QStringLiteral("a.dat"));
    const QString b = dir.filePath(QStringLiteral("b.dat"));
    program->files.AddRecentFile(a);
    program->files.AddRecentFile(b);
    program->files.AddRecentFile(a);
    EXPECT_EQ(program->recent, (RecentFileList{a, b, QString(), QString()}));
    EXPECT_TRUE(program->Menu(QStringLiteral("mnuFileMRU(1)"))->isVisible());
    EXPECT_FALSE(program->Menu(QStringLiteral("mnuFileMRU(2)"))->isVisible());

    for (int index : {-1, 2, kRecentFileCount}) {
        SCOPED_TRACE(index);
        EXPECT_FALSE(program->OpenRecentFile(index));
    }
    EXPECT_TRUE(program->log.isEmpty()) << "an empty or missing place opens nothing";
    EXPECT_TRUE(program->OpenRecentFile(1));
    EXPECT_EQ(program->log, QStringList{QStringLiteral("open ") + b});
}

// 上書き保存 of a file never saved asks for a name; a cancelled name is remembered, so that a question that
// led to it does not go on.
TEST_F(FileCommandsTest, SaveOfANewFileAsksForItsName)
{
    program->untitled = true;
    EXPECT_FALSE(program->FileSave());
    EXPECT_TRUE(program->saveCancelled);
    ASSERT_EQ(dialogs.dialogs.size(), 1);
    EXPECT_TRUE(dialogs.dialogs[0].save);

    const QString name = dir.filePath(QStringLiteral("第一工区.dat"));
    dialogs.dialogAnswers << name;
    EXPECT_TRUE(program->FileSave());
    EXPECT_FALSE(program->saveCancelled);
    EXPECT_EQ(program->log, QStringList{QStringLiteral("save as ") + name});
}

TEST_F(FileCommandsTest, AReadOnlyFileIsSavedUnderAnotherNameWhereTheProgramAsksSo)
{
    QFile file(program->file);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ASSERT_TRUE(file.setPermissions(QFile::ReadOwner));
    if (QFileInfo(program->file).isWritable())
        GTEST_SKIP() << "the user may write any file";

    EXPECT_TRUE(program->FileSave()) << "the program writes through its own means";
    EXPECT_TRUE(dialogs.prompts.isEmpty());

    program->readOnlyAsks = true;
    program->log.clear();
    dialogs.answers << kMsgNo;
    EXPECT_FALSE(program->FileSave());
    EXPECT_TRUE(program->saveCancelled);
    ASSERT_EQ(dialogs.prompts.size(), 1);
    EXPECT_EQ(dialogs.prompts[0], QStringLiteral("ﾌｧｲﾙ ‘工区A’ は読み取り専用です。||名前を付けて保存しますか？"));
    EXPECT_TRUE(program->log.isEmpty());

    const QString other = dir.filePath(QStringLiteral("工区A2.dat"));
    dialogs.answers << kMsgYes;
    dialogs.dialogAnswers << other;
    EXPECT_TRUE(program->FileSave());
    EXPECT_EQ(program->log, QStringList{QStringLiteral("save as ") + other});
}

}  // namespace
}  // namespace common
