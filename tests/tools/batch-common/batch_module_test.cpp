// The commands that paint run in a module beside the program; without it, or with a damaged one, they end
// with a message and nothing written, and the other commands still run.
#include "support/batch_run.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <filesystem>
#include <system_error>

#include <gtest/gtest.h>

namespace {

using suite_testing::BinPath;

// A folder holding the program (a hard link where the file system allows, else a copy) and its table
// database, but not its module.
class LoneProgram {
public:
    // Puts the program, its table database and a copy of the example in one temporary folder. The
    // module is left out, so a test that wants one there writes it at ModulePath().
    LoneProgram()
    {
        Place(QStringLiteral("halvren-batch"));
        Place(QStringLiteral("HalvTable.db"));
        example_ = suite_testing::CopyOfExample(QStringLiteral("oval.hvd"), QDir(dir_.path()));
    }

    QString Folder() const { return dir_.path(); }
    QString Example() const { return example_; }
    QString ModulePath() const { return QDir(dir_.path()).filePath(QStringLiteral(BATCH_MODULE_FILE)); }

    // Gives -1 as the exit code when the program crashes or is still running after 120 seconds, so
    // neither passes for a code of its own. An empty workingFolder leaves the program in the
    // test's own.
    suite_testing::BatchRun Run(const QStringList& args, const QString& workingFolder = QString()) const
    {
        QProcess p;
        if (!workingFolder.isEmpty())
            p.setWorkingDirectory(workingFolder);
        // The full path picks the copy in the temporary folder, whatever the working folder holds.
        p.start(QDir(dir_.path()).filePath(QStringLiteral("halvren-batch")), args);
        const bool finished = p.waitForFinished(120000);
        return {finished && p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
                QString::fromUtf8(p.readAllStandardError())};
    }

private:
    // A void function of its own because ASSERT_TRUE returns from where it stands, which a
    // constructor does not allow. A failure is recorded, but the constructor goes on.
    void Place(const QString& name)
    {
        const std::filesystem::path from = BinPath(name).toStdString();
        const std::filesystem::path to = QDir(dir_.path()).filePath(name).toStdString();
        std::error_code error;
        std::filesystem::create_hard_link(from, to, error);
        // Linking fails, for one, when the temporary folder is on another file system than the
        // built files.
        if (error) {
            ASSERT_TRUE(std::filesystem::copy_file(from, to)) << name.toStdString();
        }
    }

    QTemporaryDir dir_;
    QString example_;
};

TEST(BatchModuleTest, APaintingCommandWithoutAUsableModuleSaysSoAndWritesNothing)
{
    const struct {
        const char* what;
        const char* moduleContent;  // nullptr: no module
        bool runFromBinFolder;      // the working folder holds a good module
    } cases[] = {
        {"missing", nullptr, false},
        {"not a library", "not a library\n", false},
        {"only in the working folder", nullptr, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // New for each case, so a damaged module does not reach the next one.
        const LoneProgram program;
        if (c.moduleContent) {
            // This makes a new file, as no module was linked here; writing through a hard link
            // would change the built one. The file closes at the end of the block, so its bytes
            // are on disk before the program starts.
            QFile module(program.ModulePath());
            ASSERT_TRUE(module.open(QIODevice::WriteOnly));
            module.write(c.moduleContent);
        }
        const QString pdf = QDir(program.Folder()).filePath(QStringLiteral("out.pdf"));
        const auto run = program.Run({QStringLiteral("report"), program.Example(), QStringLiteral("--pdf"), pdf},
                                     c.runFromBinFolder ? QStringLiteral(SUITE_BIN_DIR) : QString());
        EXPECT_EQ(run.exitCode, 3) << run.err.toStdString();
        const QStringList lines = run.err.split(u'\n', Qt::SkipEmptyParts);
        // Stops here on any other count, since both lines are indexed below.
        ASSERT_EQ(lines.size(), 2) << run.err.toStdString();
        EXPECT_EQ(lines[0], QStringLiteral("出力用モジュール %1 を読み込めません。").arg(program.ModulePath()));
        EXPECT_FALSE(lines[1].trimmed().isEmpty());
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_FALSE(QFileInfo::exists(pdf));
    }
}

TEST(BatchModuleTest, TheCalculationAndTheUsageNeedNoModule)
{
    const LoneProgram program;
    const auto calc = program.Run({QStringLiteral("calc"), program.Example()});
    EXPECT_EQ(calc.exitCode, 0) << calc.err.toStdString();
    EXPECT_TRUE(calc.err.isEmpty()) << calc.err.toStdString();
    EXPECT_TRUE(calc.out.startsWith('{'));
    // No arguments at all: the usage goes to the error output with code 1, apart from the 3 of an
    // unusable module.
    const auto usage = program.Run({});
    EXPECT_EQ(usage.exitCode, 1);
    EXPECT_TRUE(usage.err.startsWith(QStringLiteral("使い方: halvren-batch calc"))) << usage.err.toStdString();
}

}  // namespace
