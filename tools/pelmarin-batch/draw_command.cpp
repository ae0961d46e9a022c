#include "draw_command.h"

#include "batch_arguments.h"
#include "batch_project.h"
#include "drawing/core/export_profile.h"
#include "drawing/core/plot_renderer.h"
#include "pelmarin/drawings/make_drawing.h"
#include "platform/files/atomic_file.h"
#include "platform/files/temp_files.h"
#include "platform/fonts/font_registry.h"

#include <QCoreApplication>

namespace {

using namespace pelmarin;

const char* const kDrawUsage = "使い方: pelmarin-batch draw ファイル [--dxf 出力] [--zep 出力] [--png 出力]\n";

// Pixels per sheet millimetre of the PNG picture.
constexpr double kPngPixelsPerMm = 4.0;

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
    platform::PrivateTempFolder work;
    Project project(env, work);
    CheckCatalogue checks;
    if (const int code = OpenBatchProject(args[0], project, checks))
        return code;
    if (const int code = CheckBatchProject(project, checks))
        return code;

    const DrawingCatalogue catalogue = LoadDrawingCatalogue(env.tables);
    const ProjectRecords& r = project.records;
    const QString refusal = DrawingRefusal(r.data, r.options, project.values, catalogue);
    if (!refusal.isEmpty()) {
        PrintBatchError(refusal);
        return 4;
    }
    drawing::PlotSub plot(drawing::PlotVariant::BracedShaft());
    MakeDrawing(r.data, r.options, r.plotPositions, project.values, catalogue, plot);
    const drawing::ExportProfile profile = drawing::ExportProfile::BracedShaft();
    const common::PaperSize& paper = r.options.drawing.DrawingPaper;
    const double width = paper.Width - paper.LeftMargin - paper.RightMargin;
    const double height = paper.Height - paper.TopMargin - paper.BottomMargin;
    if (!outputs.value(QStringLiteral("--dxf")).isEmpty())
        plot.MakeDXFFile(outputs.value(QStringLiteral("--dxf")), profile.dxfLayerNames, width, height);
    if (!outputs.value(QStringLiteral("--zep")).isEmpty())
        plot.MakeZEPFile(outputs.value(QStringLiteral("--zep")), profile.zepTitle, project.values.ProjectTitle, 1,
                         profile.zepLayerNames);
    if (!outputs.value(QStringLiteral("--png")).isEmpty())
        platform::WriteFileAtomically(outputs.value(QStringLiteral("--png")),
                                      drawing::SheetPng(plot, paper, kPngPixelsPerMm));
    return 0;
}
