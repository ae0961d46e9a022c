/*
 * Checks the files that halvren-batch draw writes against the same drawing built in this process.
 * The first test loads a copy of each example into a Project, makes the drawing with MakeDrawing,
 * and compares its layer counts, title and paper size with the DXF, ZEP and PNG files from the
 * command. The other test stores an invalid project and expects the command to refuse it without
 * writing.
 */
#include "drawing/core/export_check.h"
#include "drawing/core/export_profile.h"
#include "halvren/data/program_values.h"
#include "halvren/data/project.h"
#include "halvren/drawings/make_drawing.h"
#include "support/batch_run.h"
#include "support/golden.h"
#include "support/program_folder.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using suite_testing::BatchRun;
using suite_testing::ExampleCopy;

using drawing::testing::CheckWithEzdxf;
using drawing::testing::DxfCheck;
using drawing::testing::ModelLayerCounts;
using drawing::testing::ReadLines;

BatchRun Batch(const QStringList& args)
{
    return suite_testing::RunBuilt(QStringLiteral("halvren-batch"), args);
}

TEST(BatchDrawTest, ExamplesGiveAuditedDxfZepAndPngFilesOfTheWholeSheet)
{
    QTemporaryDir dir;
    const drawing::ExportProfile profile = drawing::ExportProfile::LiningPlate();
    const QStringList goldenStart = ReadLines(suite_testing::GoldenPath(QStringLiteral("drawing/core/sample.jpl")));
    for (const char* name : {"oval.hvd", "circle.hvd"}) {
        SCOPED_TRACE(name);
        const QString dxf = dir.filePath(QStringLiteral("s.dxf"));
        const QString zep = dir.filePath(QStringLiteral("s.jpl"));
        const QString png = dir.filePath(QStringLiteral("s.png"));
        const BatchRun run =
            Batch({QStringLiteral("draw"), ExampleCopy(QString::fromLatin1(name)), QStringLiteral("--dxf"), dxf,
                   QStringLiteral("--zep"), zep, QStringLiteral("--png"), png});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();

        const suite_testing::ProgramFolder program({halvren::kTableDatabaseFileName});
        halvren::ProgramEnvironment environment(program.programFolder);
        halvren::Project project(environment);
        const QString copy = dir.filePath(QStringLiteral("copy.hvd"));
        // QFile::copy does not replace an existing file, so the copy left by the first example has
        // to go.
        QFile::remove(copy);
        ASSERT_TRUE(QFile::copy(ExampleCopy(QString::fromLatin1(name)), copy));
        // The copy takes over the permissions of the example, which may be read-only.
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        project.LoadDataFile(copy);
        project.CopyCurrentValues();
        drawing::PlotSub plot;
        halvren::MakeDrawing(project, plot);

        const DxfCheck check = CheckWithEzdxf(dxf);
        ASSERT_TRUE(check.ran);
        EXPECT_EQ(check.exitCode, 0) << check.output.toStdString();
        EXPECT_EQ(check.layerEntities, ModelLayerCounts(plot, profile.dxfLayerNames));
        EXPECT_TRUE(check.texts.contains(QStringLiteral("ライナープレート")));

        const QStringList lines = ReadLines(zep);
        // Makes indexes 0 to 23 and the last line valid for the checks below.
        ASSERT_GT(lines.size(), 24);
        for (int i = 0; i < 24; ++i) {
            // The picture record carries the report title of the project, so it is built from the
            // loaded values; the other opening lines must match the golden file exactly.
            if (goldenStart[i].startsWith(QStringLiteral("\"ZEP_PICTURE\",")))
                EXPECT_EQ(lines[i], QStringLiteral("\"ZEP_PICTURE\",\"%1\"").arg(project.current.ReportTitle));
            else
                EXPECT_EQ(lines[i], goldenStart[i]) << "line " << i + 1;
        }
        EXPECT_EQ(lines.last(), QStringLiteral("\"ZEP_CLOSE\""));

        const QImage image(png);
        // The image has 4 pixels for each unit of paper size, so a width of 420 gives 1680. An
        // unreadable PNG loads as a null image of width 0 and fails here.
        EXPECT_EQ(image.width(), qRound(project.options.DrawingPaper.Width * 4));
        EXPECT_EQ(image.height(), qRound(project.options.DrawingPaper.Height * 4));
    }
}

TEST(BatchDrawTest, AnInvalidProjectIsRefusedWithTheValidatorsMessageAndNothingIsWritten)
{
    QTemporaryDir dir;
    const QString bad = dir.filePath(QStringLiteral("bad.hvd"));
    {
        // This block ends before the command runs, so the project is destroyed by the time the
        // command opens the file.
        const suite_testing::ProgramFolder program({halvren::kTableDatabaseFileName});
        halvren::ProgramEnvironment environment(program.programFolder);
        halvren::Project project(environment);
        ASSERT_TRUE(QFile::copy(ExampleCopy(QStringLiteral("oval.hvd")), bad));
        QFile::setPermissions(bad, QFile::ReadOwner | QFile::WriteOwner);
        project.LoadDataFile(bad);
        project.options.ScaleMain = 0;  // outside the range of the options
        project.SaveDataFile(bad);
    }
    const QString dxf = dir.filePath(QStringLiteral("s.dxf"));
    const BatchRun run = Batch({QStringLiteral("draw"), bad, QStringLiteral("--dxf"), dxf});
    EXPECT_EQ(run.exitCode, 4) << run.err.toStdString();
    EXPECT_FALSE(run.err.trimmed().isEmpty());
    EXPECT_FALSE(QFile::exists(dxf));

    // An option without its path is an argument error, status 1, not the 4 of a refused project.
    EXPECT_EQ(
        Batch({QStringLiteral("draw"), ExampleCopy(QStringLiteral("oval.hvd")), QStringLiteral("--dxf")}).exitCode, 1);
}

}  // namespace
