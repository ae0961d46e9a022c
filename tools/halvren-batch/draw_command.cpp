#include "draw_command.h"

#include "batch_project.h"
#include "batch_validate.h"
#include "drawing/core/export_profile.h"
#include "drawing/core/plot_renderer.h"
#include "halvren/data/validators.h"
#include "halvren/drawings/make_drawing.h"
#include "platform/files/atomic_file.h"
#include "platform/fonts/font_registry.h"

#include <QCoreApplication>

namespace {

using namespace halvren;

const char* const kDrawUsage = "使い方: halvren-batch draw ファイル [--dxf 出力] [--zep 出力] [--png 出力]\n";

// Pixels per sheet millimetre of the PNG picture.
constexpr double kPngPixelsPerMm = 4.0;

// The last check before a drawing, after ValidateBatchProject's.
bool ValidateBatchOptions(Project& project)
{
    QString message;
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
    const QString dxf = outputs.value(QStringLiteral("--dxf"));
    const QString zep = outputs.value(QStringLiteral("--zep"));
    const QString png = outputs.value(QStringLiteral("--png"));
    // Only the picture measures and paints text; DXF and ZEP-compatible files name their fonts.
    if (!png.isEmpty())
        platform::RegisterReportFonts();

    ProgramEnvironment environment(QCoreApplication::applicationDirPath());
    Project project(environment);
    platform::PrivateTempFolder work;
    if (const int code = OpenBatchProject(args[0], environment, project, work))
        return code;
    if (!ValidateBatchProject(project, 2) || !ValidateBatchOptions(project))
        return 4;

    drawing::PlotSub plot(drawing::PlotVariant::LiningPlate());
    MakeDrawing(project, plot);
    const drawing::ExportProfile profile = drawing::ExportProfile::LiningPlate();
    const PaperSize& paper = project.options.DrawingPaper;
    const double width = paper.Width - paper.LeftMargin - paper.RightMargin;
    const double height = paper.Height - paper.TopMargin - paper.BottomMargin;
    if (!dxf.isEmpty())
        plot.MakeDXFFile(dxf, profile.dxfLayerNames, width, height);
    if (!zep.isEmpty())
        plot.MakeZEPFile(zep, profile.zepTitle, project.current.ReportTitle, 1, profile.zepLayerNames);
    if (!png.isEmpty())
        platform::WriteFileAtomically(png, drawing::SheetPng(plot, project.options.DrawingPaper, kPngPixelsPerMm));
    return 0;
}
