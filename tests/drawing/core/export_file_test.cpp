/*
 * Runs the DXF and ZEP writers through the same tests of how an export ends: cancelled, completed,
 * or failing on its target. Each test writes the sample model into its own scratch folder through
 * the writer in its ExportKind, then looks at the error raised, the bytes at the target path and
 * the files left in the folder. The rule held throughout is that the target changes only when an
 * export completes, and that no partial or helper file stays beside it.
 */
#include "drawing/core/plot_sub.h"
#include "export_check.h"
#include "platform/vb/numbers.h"
#include "platform/vb/vb_error.h"
#include "sample_model.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>

#include <gtest/gtest.h>

#include <functional>

#include <unistd.h>

namespace drawing {
namespace {

using namespace drawing::testing;

// Cancels once `after` primitives have been counted, as the progress window's 中止 would.
struct CancelAfter {
    // The callback captures this, so the object has to stay where it was built; a copy's job would
    // still count in the original.
    explicit CancelAfter(long after)
        : job(ConvertProgress::kDxf,
              [this] {
                  ++yields;
                  if (job.Count() >= after_)
                      job.Cancel();
              }),
          after_(after)
    {}

    ConvertProgress job;
    int yields = 0;

private:
    long after_;
};

using Export = std::function<void(const PlotSub&, const QString&, ExportJob&)>;

// Gives both writers one signature, their further arguments being fixed in the lambdas at the end.
// The name also goes into the scratch folder's name, which keeps the two writers' files apart.
struct ExportKind {
    const char* name;
    Export write;
    bool dxf;
};

class ExportFile : public ::testing::TestWithParam<ExportKind> {};

// A failed ASSERT ends only this helper, not the calling test. The file is closed on return, so
// the content is on disk before an export starts.
void WriteFile(const QString& path, const QByteArray& content)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
}

TEST_P(ExportFile, CancelLeavesAnExistingFileAsItWasAndRaises1300)
{
    const QString dir = ScratchDir(QStringLiteral("cancel_") + GetParam().name);
    const QString path = dir + "/drawing.out";
    WriteFile(path, "previous export");
    const PlotSub plot = SampleModel();
    CancelAfter cancel(3);
    ConvertProgress& job = cancel.job;
    try {
        GetParam().write(plot, path, job);
        FAIL() << "no error";
    } catch (const platform::VbError& e) {
        EXPECT_EQ(e.number(), platform::kErrUserCancel);
    }
    // One yield per primitive counted: counts 1 and 2 pass, 3 reaches the limit and cancels, and
    // nothing is counted after it.
    EXPECT_EQ(cancel.yields, 3);
    EXPECT_EQ(job.Count(), 3);
    EXPECT_EQ(job.Percent(), platform::CInt(3.0 / plot.TotalPrimitiveCount() * 100.0));
    EXPECT_EQ(ReadBytes(path), "previous export");
    EXPECT_EQ(QDir(dir).entryList(QDir::Files), QStringList{"drawing.out"});
}

TEST_P(ExportFile, CancelWithoutAnExistingFileLeavesNoFile)
{
    const QString dir = ScratchDir(QStringLiteral("cancel_new_") + GetParam().name);
    CancelAfter cancel(1);
    EXPECT_THROW(GetParam().write(SampleModel(), dir + "/drawing.out", cancel.job), platform::VbError);
    EXPECT_TRUE(QDir(dir).entryList(QDir::Files).isEmpty());
}

TEST_P(ExportFile, ReplacesAnExistingFileWhenComplete)
{
    const QString dir = ScratchDir(QStringLiteral("replace_") + GetParam().name);
    const QString path = dir + "/drawing.out";
    WriteFile(path, "previous export");
    ConvertProgress job(ConvertProgress::kZep);
    GetParam().write(SampleModel(), path, job);
    const QByteArray written = ReadBytes(path);
    EXPECT_GT(written.size(), 1000);
    EXPECT_TRUE(written.endsWith("\r\n"));
    EXPECT_EQ(QDir(dir).entryList(QDir::Files), QStringList{"drawing.out"});
    // Two primitives of a hidden part keep the bar below 100.
    EXPECT_EQ(job.Percent(), platform::CInt((job.Total() - 2.0) / job.Total() * 100.0));
    // Holds only for a small model: at 400 primitives, 398 / 400 gives 99.5, which rounds to 100.
    EXPECT_LT(job.Percent(), 100);
    if (GetParam().dxf) {
        const DxfCheck check = CheckWithEzdxf(path);
        // The exit code starts at -1, so a check that never set it fails here too.
        EXPECT_EQ(check.exitCode, 0) << check.output.toStdString();
    }
}

TEST_P(ExportFile, AWriteFailureIsAnErrorAndLeavesTheFileAsItWas)
{
    const QString dir = ScratchDir(QStringLiteral("readonly_") + GetParam().name);
    const QString path = dir + "/drawing.out";
    WriteFile(path, "previous export");
    // Without write permission on the folder no entry can be created, renamed or removed in it,
    // though drawing.out itself stays writable. The failure therefore depends on the writer
    // needing a new entry beside the target.
    QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    ExportJob job;
    bool raised = false;
    try {
        GetParam().write(SampleModel(), path, job);
    } catch (const platform::VbError& e) {
        raised = true;
        EXPECT_NE(e.number(), platform::kErrUserCancel);
        EXPECT_FALSE(e.description().isEmpty());
    }
    QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Root ignores the permission bits, so the export may succeed and both checks below would
    // fail. The skip returns from the test, hence the permissions are restored first.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    EXPECT_TRUE(raised);
    EXPECT_EQ(ReadBytes(path), "previous export");
}

TEST_P(ExportFile, ATargetThatIsAFolderIsAnErrorAndStays)
{
    const QString dir = ScratchDir(QStringLiteral("folder_") + GetParam().name);
    const QString path = dir + "/drawing.out";
    // The folder inside makes the target a non-empty folder, which a plain rename or remove can't
    // displace.
    QDir().mkpath(path + "/inside");
    ExportJob job;
    EXPECT_THROW(GetParam().write(SampleModel(), path, job), platform::VbError);
    EXPECT_TRUE(QDir(path + "/inside").exists());
    // The Files filter passes over the target folder itself, so an empty list means no helper file
    // was left.
    EXPECT_EQ(QDir(dir).entryList(QDir::Files), QStringList{});
}

TEST_P(ExportFile, AMissingFolderIsAnError)
{
    const QString dir = ScratchDir(QStringLiteral("nofolder_") + GetParam().name);
    ExportJob job;
    EXPECT_THROW(GetParam().write(SampleModel(), dir + "/missing/drawing.out", job), platform::VbError);
}

INSTANTIATE_TEST_SUITE_P(Writers, ExportFile,
                         ::testing::Values(ExportKind{"dxf",
                                                      [](const PlotSub& plot, const QString& path, ExportJob& job) {
                                                          plot.MakeDXFFile(path, DxfLayerNames(), 420, 297, job);
                                                      },
                                                      true},
                                           ExportKind{"zep",
                                                      [](const PlotSub& plot, const QString& path, ExportJob& job) {
                                                          plot.MakeZEPFile(path, "ライナープレート", "題", 1,
                                                                           ZepLayerNames(), job);
                                                      },
                                                      false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace drawing
