/*
 * Turns a finished drawing into the requested file formats. Each format is first built in memory
 * as a pair of path and bytes, and a single call at the end writes the collected pairs. An option
 * that is absent or has an empty path is skipped.
 */
#include "batch_drawing.h"

#include "drawing/core/plot_renderer.h"
#include "platform/files/atomic_file.h"
#include "platform/vb/vb_error.h"

#include <QDir>

namespace {

// Pixels per sheet millimetre of the PNG picture.
constexpr double kPngPixelsPerMm = 4.0;

}  // namespace

void WriteDrawingOutputs(const drawing::PlotSub& plot, const drawing::ExportProfile& profile,
                         const common::PaperSize& paper, const QString& pageTitle,
                         const QHash<QString, QString>& outputs)
{
    const QString dxf = outputs.value(QStringLiteral("--dxf"));
    const QString zep = outputs.value(QStringLiteral("--zep"));
    const QString png = outputs.value(QStringLiteral("--png"));
    std::vector<std::pair<QString, QByteArray>> files;
    if (!dxf.isEmpty()) {
        // The DXF gets the area inside the margins: a paper width of 420 with side margins of 10
        // each gives 400.
        const double width = paper.Width - paper.LeftMargin - paper.RightMargin;
        const double height = paper.Height - paper.TopMargin - paper.BottomMargin;
        files.emplace_back(dxf, plot.DXFBytes(profile.dxfLayerNames, width, height));
    }
    if (!zep.isEmpty())
        files.emplace_back(zep, plot.ZEPBytes(profile.zepTitle, pageTitle, 1, profile.zepLayerNames));
    if (!png.isEmpty()) {
        QByteArray picture = drawing::SheetPng(plot, paper, kPngPixelsPerMm);
        // Empty bytes mean the picture failed. Throwing here comes before the write, so the DXF
        // and ZEP already built are dropped too.
        if (picture.isEmpty())
            throw platform::VbError(platform::kErrOutOfMemory,
                                    QStringLiteral("図面の画像を作成できません。|") + QDir::toNativeSeparators(png));
        files.emplace_back(png, std::move(picture));
    }
    platform::WriteFilesAtomically(files);
}
