// What the batch programs' writes do beside the outputs: a user's hidden files stay whatever their names
// and ages; a device or a pipe among several outputs that fails leaves every file output as it was, and
// never holds the run; a report's outputs are replaced all or none; what a killed write left goes with the
// next write of its target.

#include "support/batch_run.h"
#include "support/file_contents.h"
#include "support/program_folder.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <utility>

namespace {

using suite_testing::BatchRun;
using suite_testing::BinPath;
using suite_testing::ReadAll;
using suite_testing::RunBuilt;
using suite_testing::Write;

// A user's hidden files beside an output, named as the writer once named its pending files: one of an
// hour ago, one just made.
const char* const kUserFiles[] = {".%1.backup", ".%1.v2_old"};

class BatchOutputWriter : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return dir.filePath(name); }

    QString Example(const char* name) const
    {
        return suite_testing::CopyOfExample(QString::fromLatin1(name), QDir(dir.path()));
    }

    // The output holds an old content, with the user's hidden files beside it.
    void Prepare(const QString& output)
    {
        Write(Path(output), "old");
        for (const char* pattern : kUserFiles)
            Write(Path(QString::fromLatin1(pattern).arg(output)), "the user's");
        const QDateTime hourAgo = QDateTime::currentDateTime().addSecs(-3600);
        QFile old(Path(QString::fromLatin1(kUserFiles[0]).arg(output)));
        ASSERT_TRUE(old.open(QIODevice::ReadWrite));
        ASSERT_TRUE(old.setFileTime(hourAgo, QFileDevice::FileModificationTime));
    }

    void ExpectUserFilesKept(const QString& output) const
    {
        for (const char* pattern : kUserFiles) {
            const QString name = QString::fromLatin1(pattern).arg(output);
            EXPECT_EQ(ReadAll(Path(name)), "the user's") << name.toStdString();
        }
    }

    QStringList PendingFiles() const
    {
        return QDir(dir.path()).entryList({QStringLiteral("*~vessor-*")}, QDir::Files | QDir::Hidden);
    }

    QTemporaryDir dir;
};

TEST_F(BatchOutputWriter, EveryKindOfWriteKeepsTheUsersFilesAndDevicesOrPipesNeverReplaceHalfTheOutputs)
{
    // The earth-retaining example with its results, for the import.
    const QString calculated = Path(QStringLiteral("calculated.qd2"));
    ASSERT_EQ(RunBuilt(QStringLiteral("dovrane-batch"), {QStringLiteral("calc"), Example("braced_sheet_pile.qd2"),
                                                         QStringLiteral("--save-results"), calculated})
                  .exitCode,
              0);
    const QString blank = suite_testing::CopyOfBuiltFile(BinPath(QStringLiteral("blank.ksdb")), QDir(dir.path()),
                                                         QStringLiteral("new.ksd"));
    const QString fifo = Path(QStringLiteral("pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

    struct Case {
        const char* name;
        const char* program;
        QStringList args;
        QStringList outputs;  // the file outputs, in the folder
        int code;
        QString message;
    };
    const QString lining = Example("circle.hvd");
    const QString shaft = Example("closed_sheet_pile.ksd");
    const auto draw = [&](const QString& input, const QString& node) {
        return QStringList{QStringLiteral("draw"),  input, QStringLiteral("--dxf"), Path(QStringLiteral("n.dxf")),
                           QStringLiteral("--zep"), node,  QStringLiteral("--png"), Path(QStringLiteral("n.png"))};
    };
    const QString full = QStringLiteral("エラー 61: ");
    const QString unread = QStringLiteral("エラー 57: パイプを読み出すプログラムがありません。\n") + fifo;
    const QStringList nodeOutputs{QStringLiteral("n.dxf"), QStringLiteral("n.png")};
    const std::vector<Case> cases{
        {"save",
         "dovrane-batch",
         {QStringLiteral("calc"), Example("braced_sheet_pile.qd2"), QStringLiteral("--save-results"),
          Path(QStringLiteral("saved.qd2"))},
         {QStringLiteral("saved.qd2")},
         0,
         {}},
        {"report",
         "dovrane-batch",
         {QStringLiteral("report"), Example("self_supporting.qd2"), QStringLiteral("--pdf"),
          Path(QStringLiteral("report.pdf")), QStringLiteral("--docx"), Path(QStringLiteral("report.docx"))},
         {QStringLiteral("report.pdf"), QStringLiteral("report.docx")},
         0,
         {}},
        {"import",
         "pelmarin-batch",
         {QStringLiteral("import"), calculated, blank, QStringLiteral("--out"), Path(QStringLiteral("imported.ksd"))},
         {QStringLiteral("imported.ksd")},
         0,
         {}},
        {"lining-plate drawing",
         "halvren-batch",
         {QStringLiteral("draw"), lining, QStringLiteral("--dxf"), Path(QStringLiteral("plan.dxf")),
          QStringLiteral("--zep"), Path(QStringLiteral("plan.jpl")), QStringLiteral("--png"),
          Path(QStringLiteral("plan.png"))},
         {QStringLiteral("plan.dxf"), QStringLiteral("plan.jpl"), QStringLiteral("plan.png")},
         0,
         {}},
        {"shaft drawing",
         "pelmarin-batch",
         {QStringLiteral("draw"), shaft, QStringLiteral("--dxf"), Path(QStringLiteral("shaft.dxf")),
          QStringLiteral("--zep"), Path(QStringLiteral("shaft.jpm")), QStringLiteral("--png"),
          Path(QStringLiteral("shaft.png"))},
         {QStringLiteral("shaft.dxf"), QStringLiteral("shaft.jpm"), QStringLiteral("shaft.png")},
         0,
         {}},
        {"lining-plate drawing, a null device",
         "halvren-batch",
         draw(lining, QStringLiteral("/dev/null")),
         nodeOutputs,
         0,
         {}},
        {"lining-plate drawing, a full device", "halvren-batch", draw(lining, QStringLiteral("/dev/full")), nodeOutputs,
         3, full},
        {"lining-plate drawing, a pipe nobody reads", "halvren-batch", draw(lining, fifo), nodeOutputs, 3, unread},
        {"shaft drawing, a null device",
         "pelmarin-batch",
         draw(shaft, QStringLiteral("/dev/null")),
         nodeOutputs,
         0,
         {}},
        {"shaft drawing, a full device", "pelmarin-batch", draw(shaft, QStringLiteral("/dev/full")), nodeOutputs, 3,
         full},
        {"shaft drawing, a pipe nobody reads", "pelmarin-batch", draw(shaft, fifo), nodeOutputs, 3, unread},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const QString& output : c.outputs)
            Prepare(output);
        const BatchRun run = RunBuilt(QString::fromLatin1(c.program), c.args);
        EXPECT_EQ(run.exitCode, c.code) << run.err.toStdString();
        EXPECT_TRUE(c.message.isEmpty() ? run.err.isEmpty() : run.err.contains(c.message)) << run.err.toStdString();
        for (const QString& output : c.outputs) {
            EXPECT_EQ(ReadAll(Path(output)) == "old", c.code != 0) << output.toStdString();
            ExpectUserFilesKept(output);
        }
        EXPECT_EQ(PendingFiles(), QStringList());
    }
    struct stat node {};
    for (const char* device : {"/dev/null", "/dev/full"})
        EXPECT_TRUE(::stat(device, &node) == 0 && S_ISCHR(node.st_mode)) << device;
    EXPECT_TRUE(::stat(QFile::encodeName(fifo).constData(), &node) == 0 && S_ISFIFO(node.st_mode));
}

// Runs a program from its copy in `programs`; when the tests run as root, as an ordinary user who is given
// the test's folder and the copies, so that a read-only folder refuses the program as it refuses the people
// using it. The copy is what lets that user start it wherever the tests were built (a checkout in root's
// home is closed to everyone else). Nothing when the program could not be started.
std::optional<BatchRun> RunAsOrdinaryUser(const suite_testing::ProgramFolder& programs, const QString& name,
                                          const QStringList& args, const QString& folder)
{
    QProcess p;
    if (::geteuid() == 0) {
        const uid_t nobody = 65534;
        for (const QString& given : {folder, programs.dir.path()}) {
            EXPECT_EQ(::chown(QFile::encodeName(given).constData(), nobody, nobody), 0);
            QDirIterator entries(given, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                 QDirIterator::Subdirectories);
            while (entries.hasNext())
                EXPECT_EQ(::lchown(QFile::encodeName(entries.next()).constData(), nobody, nobody), 0);
        }
        p.setChildProcessModifier([] {
            if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
                ::_exit(100);
        });
    }
    p.start(programs.ProgramFile(name), args);
    if (!p.waitForStarted()) {
        ADD_FAILURE() << name.toStdString() << " did not start: " << p.errorString().toStdString();
        return std::nullopt;
    }
    const bool finished = p.waitForFinished(120000);
    return BatchRun{finished && p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
                    QString::fromUtf8(p.readAllStandardError())};
}

// A report whose PDF, document or dump cannot be written replaces none of its outputs: every other one
// keeps what it held, whichever program writes it and whatever keeps the output from being written.
TEST_F(BatchOutputWriter, AReportThatCannotWriteOneOutputReplacesNone)
{
    const QString fifo = Path(QStringLiteral("pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString folder = Path(QStringLiteral("folder"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString locked = Path(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkdir(locked));
    ASSERT_EQ(::chmod(QFile::encodeName(locked).constData(), 0555), 0);
    const suite_testing::ProgramFolder programs(
        {QStringLiteral("dovrane-batch"), QStringLiteral(DOVRANE_BATCH_MODULE_FILE), QStringLiteral("DovrBuzai.db"),
         QStringLiteral("halvren-batch"), QStringLiteral(HALVREN_BATCH_MODULE_FILE), QStringLiteral("HalvTable.db")});

    const QString full = QStringLiteral("/dev/full");
    const QString fullCause = QStringLiteral("ディスクの空き容量が不足しています。");
    const QString unreadCause = QStringLiteral("パイプを読み出すプログラムがありません。");
    const QString folderCause = QStringLiteral("通常のファイルではありません。");
    const QString lockedCause = QStringLiteral("書き込みできません。");
    const struct Case {
        const char* name;
        const char* program;
        const char* example;
        const char* failing;  // the option of the output that cannot be written
        QString path;
        QString cause;
    } cases[] = {
        {"a full device as the document", "dovrane-batch", "self_supporting.qd2", "--docx", full, fullCause},
        {"a pipe nobody reads as the document", "dovrane-batch", "self_supporting.qd2", "--docx", fifo, unreadCause},
        {"a folder as the document", "dovrane-batch", "self_supporting.qd2", "--docx", folder, folderCause},
        {"the document in a read-only folder", "dovrane-batch", "self_supporting.qd2", "--docx",
         locked + QStringLiteral("/report.docx"), lockedCause},
        {"a folder as the PDF", "dovrane-batch", "self_supporting.qd2", "--pdf", folder, folderCause},
        {"a full device as the dump", "dovrane-batch", "self_supporting.qd2", "--dump", full, fullCause},
        {"lining plates: a full device as the document", "halvren-batch", "circle.hvd", "--docx", full, fullCause},
        {"lining plates: the PDF in a read-only folder", "halvren-batch", "circle.hvd", "--pdf",
         locked + QStringLiteral("/report.pdf"), lockedCause},
        {"lining plates: a pipe nobody reads as the dump", "halvren-batch", "circle.hvd", "--dump", fifo, unreadCause},
    };
    const std::pair<const char*, QString> outputs[] = {{"--pdf", QStringLiteral("report.pdf")},
                                                       {"--docx", QStringLiteral("report.docx")},
                                                       {"--dump", QStringLiteral("report.txt")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList args{QStringLiteral("report"), Example(c.example)};
        QStringList kept;
        for (const auto& [option, file] : outputs) {
            const bool failing = qstrcmp(option, c.failing) == 0;
            args << QString::fromLatin1(option) << (failing ? c.path : Path(file));
            if (!failing) {
                Prepare(file);
                kept << file;
            }
        }
        const std::optional<BatchRun> run =
            RunAsOrdinaryUser(programs, QString::fromLatin1(c.program), args, dir.path());
        ASSERT_TRUE(run);
        EXPECT_EQ(run->exitCode, 5) << run->err.toStdString();
        EXPECT_TRUE(run->err.contains(c.path + QStringLiteral(" に出力できません。\n") + c.cause))
            << run->err.toStdString();
        for (const QString& file : kept) {
            EXPECT_EQ(ReadAll(Path(file)), "old") << file.toStdString();
            ExpectUserFilesKept(file);
        }
        EXPECT_EQ(PendingFiles(), QStringList());
        EXPECT_TRUE(QDir(folder).isEmpty());
        EXPECT_TRUE(QDir(locked).isEmpty());
    }
    struct stat node {};
    EXPECT_TRUE(::stat(QFile::encodeName(fifo).constData(), &node) == 0 && S_ISFIFO(node.st_mode));
}

// A drawing killed while its picture waits for a pipe leaves its pending DXF; the next write of that
// target, straight after, clears it and nothing else.
TEST_F(BatchOutputWriter, WhatAKilledWriteLeftGoesWithTheNextWriteOfItsTarget)
{
    const QString fifo = Path(QStringLiteral("sheet.png"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // A reader that reads nothing, on a pipe that holds one page: the picture does not fit.
    const int reader = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    ASSERT_GT(::fcntl(reader, F_SETPIPE_SZ, 4096), 0);
    Prepare(QStringLiteral("plan.dxf"));

    QProcess drawing;
    drawing.start(BinPath(QStringLiteral("halvren-batch")),
                  {QStringLiteral("draw"), Example("circle.hvd"), QStringLiteral("--dxf"),
                   Path(QStringLiteral("plan.dxf")), QStringLiteral("--png"), fifo});
    QElapsedTimer waited;
    waited.start();
    while (PendingFiles().isEmpty() && waited.elapsed() < 60000 && drawing.state() != QProcess::NotRunning)
        QThread::msleep(20);
    drawing.kill();
    drawing.waitForFinished();
    ::close(reader);
    const QStringList left = PendingFiles();
    ASSERT_EQ(left.size(), 1) << drawing.readAllStandardError().toStdString();
    EXPECT_TRUE(left[0].startsWith(QStringLiteral(".plan.dxf.~vessor-"))) << left[0].toStdString();
    EXPECT_EQ(ReadAll(Path(QStringLiteral("plan.dxf"))), "old");

    const BatchRun next =
        RunBuilt(QStringLiteral("pelmarin-batch"), {QStringLiteral("draw"), Example("closed_sheet_pile.ksd"),
                                                    QStringLiteral("--dxf"), Path(QStringLiteral("plan.dxf"))});
    EXPECT_EQ(next.exitCode, 0) << next.err.toStdString();
    EXPECT_EQ(PendingFiles(), QStringList());
    EXPECT_NE(ReadAll(Path(QStringLiteral("plan.dxf"))), "old");
    ExpectUserFilesKept(QStringLiteral("plan.dxf"));
}

}  // namespace
