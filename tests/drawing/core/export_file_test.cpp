#include "drawing/core/plot_sub.h"
#include "export_check.h"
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
class CancellingJob : public ExportJob {
public:
    explicit CancellingJob(long after) : after_(after) {}
    void Yield() override
    {
        ++yields;
        if (Count() >= after_)
            cancelled_ = true;
    }
    bool CancelRequested() const override { return cancelled_; }

    int yields = 0;

private:
    long after_;
    bool cancelled_ = false;
};

using Export = std::function<void(const PlotSub&, const QString&, ExportJob&)>;

struct ExportKind {
    const char* name;
    Export write;
};

class ExportFile : public ::testing::TestWithParam<ExportKind> {};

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
    CancellingJob job(3);
    try {
        GetParam().write(plot, path, job);
        FAIL() << "no error";
    } catch (const platform::VbError& e) {
        EXPECT_EQ(e.number(), platform::kErrUserCancel);
    }
    EXPECT_EQ(job.yields, 3);
    EXPECT_EQ(job.Count(), 3);
    EXPECT_EQ(ReadBytes(path), "previous export");
    EXPECT_EQ(QDir(dir).entryList(QDir::Files), QStringList{"drawing.out"});
}

TEST_P(ExportFile, CancelWithoutAnExistingFileLeavesNoFile)
{
    const QString dir = ScratchDir(QStringLiteral("cancel_new_") + GetParam().name);
    CancellingJob job(1);
    EXPECT_THROW(GetParam().write(SampleModel(), dir + "/drawing.out", job), platform::VbError);
    EXPECT_TRUE(QDir(dir).entryList(QDir::Files).isEmpty());
}

TEST_P(ExportFile, ReplacesAnExistingFileWhenComplete)
{
    const QString dir = ScratchDir(QStringLiteral("replace_") + GetParam().name);
    const QString path = dir + "/drawing.out";
    WriteFile(path, "previous export");
    ExportJob job;
    GetParam().write(SampleModel(), path, job);
    const QByteArray written = ReadBytes(path);
    EXPECT_GT(written.size(), 1000);
    EXPECT_TRUE(written.endsWith("\r\n"));
    EXPECT_EQ(QDir(dir).entryList(QDir::Files), QStringList{"drawing.out"});
}

TEST_P(ExportFile, AWriteFailureIsAnErrorAndLeavesTheFileAsItWas)
{
    const QString dir = ScratchDir(QStringLiteral("readonly_") + GetParam().name);
    const QString path = dir + "/drawing.out";
    WriteFile(path, "previous export");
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
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    EXPECT_TRUE(raised);
    EXPECT_EQ(ReadBytes(path), "previous export");
}

TEST_P(ExportFile, ATargetThatIsAFolderIsAnErrorAndStays)
{
    const QString dir = ScratchDir(QStringLiteral("folder_") + GetParam().name);
    const QString path = dir + "/drawing.out";
    QDir().mkpath(path + "/inside");
    ExportJob job;
    EXPECT_THROW(GetParam().write(SampleModel(), path, job), platform::VbError);
    EXPECT_TRUE(QDir(path + "/inside").exists());
    EXPECT_EQ(QDir(dir).entryList(QDir::Files), QStringList{});
}

TEST_P(ExportFile, AMissingFolderIsAnError)
{
    const QString dir = ScratchDir(QStringLiteral("nofolder_") + GetParam().name);
    ExportJob job;
    EXPECT_THROW(GetParam().write(SampleModel(), dir + "/missing/drawing.out", job), platform::VbError);
}

INSTANTIATE_TEST_SUITE_P(
    Writers, ExportFile,
    ::testing::Values(ExportKind{"dxf",
                                 [](const PlotSub& plot, const QString& path, ExportJob& job) {
                                     plot.MakeDXFFile(path, DxfLayerNames(), 420, 297, job);
                                 }},
                      ExportKind{"zep",
                                 [](const PlotSub& plot, const QString& path, ExportJob& job) {
                                     plot.MakeZEPFile(path, "ライナープレート", "題", 1, ZepLayerNames(), job);
                                 }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace drawing
