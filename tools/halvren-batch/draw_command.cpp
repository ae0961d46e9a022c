/*
 * Draws the lining plate sheet of a project. The data passes three gates in turn, the project
 * validators, the options check and the drawing's own refusal, and each ends the command with 4.
 * Only then does MakeDrawing fill the plot, from which the requested files are written.
 */
#include "draw_command.h"

#include "batch_drawing.h"
#include "batch_project.h"
#include "batch_validate.h"
#include "halvren/data/validators.h"
#include "halvren/drawings/make_drawing.h"
#include "platform/fonts/font_registry.h"

#include <QCoreApplication>

namespace {

using namespace halvren;

const char* const kDrawUsage = "使い方: halvren-batch draw ファイル [--dxf 出力] [--zep 出力] [--png 出力]\n";

// The last check before a drawing, after ValidateBatchProject's.
bool ValidateBatchOptions(Project& project)
{
    QString message;
    // The check fills message before ReportBatchValidation runs, and message is passed by
    // reference, so the order in which the arguments are evaluated does not matter.
    return ReportBatchValidation(project, CheckOptionsData(project.Environment(), project.options, message, true),
                                 message);
}

}  // namespace

int RunDrawCommand(const QStringList& args)
{
    QHash<QString, QString> outputs;
    if (!ParseBatchOutputs(args, {QStringLiteral("--dxf"), QStringLiteral("--zep"), QStringLiteral("--png")}, false,
                           kDrawUsage, outputs))
        return 1;
    if (!CheckBatchOutputs(args[0], outputs))
        return 1;
    // Only the picture measures and paints text; DXF and ZEP-compatible files name their fonts.
    if (!outputs.value(QStringLiteral("--png")).isEmpty())
        platform::RegisterReportFonts();

    ProgramEnvironment environment(QCoreApplication::applicationDirPath());
    Project project(environment);
    platform::PrivateTempFolder work;
    if (const int code = OpenBatchProject(args[0], environment, project, work))
        return code;
    // The first failure ends the test, so the options are checked only once the project data has
    // passed.
    if (!ValidateBatchProject(project, 2) || !ValidateBatchOptions(project))
        return 4;

    // An empty text means that the sheet can be drawn.
    const QString refusal = DrawingRefusal(project.plotPositions);
    if (!refusal.isEmpty()) {
        PrintBatchError(refusal);
        return 4;
    }
    drawing::PlotSub plot(drawing::PlotVariant::LiningPlate());
    MakeDrawing(project, plot);
    WriteDrawingOutputs(plot, drawing::ExportProfile::LiningPlate(), project.options.DrawingPaper,
                        project.current.ReportTitle, outputs);
    return 0;
}
