/*
 * Draws the braced shaft sheet of a project. The project is opened and checked first, then the
 * drawing's catalogue is loaded and DrawingRefusal has its say. MakeDrawing builds the sheet in a
 * plot, and WriteDrawingOutputs makes the requested files from it.
 */
#include "draw_command.h"

#include "batch_arguments.h"
#include "batch_drawing.h"
#include "batch_project.h"
#include "pelmarin/drawings/make_drawing.h"
#include "platform/files/temp_files.h"
#include "platform/fonts/font_registry.h"

#include <QCoreApplication>

namespace {

using namespace pelmarin;

const char* const kDrawUsage = "使い方: pelmarin-batch draw ファイル [--dxf 出力] [--zep 出力] [--png 出力]\n";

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

    ProgramEnvironment env(QCoreApplication::applicationDirPath());
    // Declared before project, which is constructed with it, so the folder object is destroyed
    // after the project.
    platform::PrivateTempFolder work;
    Project project(env, work);
    CheckCatalogue checks;
    // Returns 2 when the project cannot be opened; a failed check below returns 4.
    if (const int code = OpenBatchProject(args[0], project, checks))
        return code;
    if (const int code = CheckBatchProject(project, checks))
        return code;

    const DrawingCatalogue catalogue = LoadDrawingCatalogue(env.tables);
    const ProjectRecords& r = project.records;
    // A second gate after the checks, since this one also needs the plot positions and the drawing
    // catalogue. A text here ends the command with 4, the same code as a failed check, before
    // anything is drawn.
    const QString refusal = DrawingRefusal(r.data, r.options, r.plotPositions, project.values, catalogue);
    if (!refusal.isEmpty()) {
        PrintBatchError(refusal);
        return 4;
    }
    drawing::PlotSub plot(drawing::PlotVariant::BracedShaft());
    // Fills plot, so it has to come before WriteDrawingOutputs.
    MakeDrawing(r.data, r.options, r.plotPositions, project.values, catalogue, plot);
    WriteDrawingOutputs(plot, drawing::ExportProfile::BracedShaft(), r.options.drawing.DrawingPaper,
                        project.values.ProjectTitle, outputs);
    return 0;
}
