#pragma once

#include "common/core/paper_size.h"
#include "drawing/core/export_profile.h"
#include "drawing/core/plot_sub.h"

#include <QHash>
#include <QString>

// Writes the outputs of a finished drawing that the command line named (--dxf, --zep, --png): all of them
// or, when one cannot be made or written, none (every target keeps what it held). Failures throw VbError.
void WriteDrawingOutputs(const drawing::PlotSub& plot, const drawing::ExportProfile& profile,
                         const common::PaperSize& paper, const QString& pageTitle,
                         const QHash<QString, QString>& outputs);
