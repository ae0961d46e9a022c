#pragma once

#include "report/core/docx_export.h"

#include <QString>

namespace report {

class ReportHost;
class frmPrintOut;

inline constexpr int kExportPdf = 1;
inline constexpr int kExportWord = 2;

// The save dialog's start: folder and proposed name (without extension) from the remembered path of
// the kind, or from the data file when nothing is remembered.
void ExportDialogStart(const QString& rememberedPath, const QString& currentFilePath, QString& folder, QString& name);
// The chosen path with the kind's extension when it lacks it (any case counts).
QString WithExportExtension(const QString& path, int kind);

// Asks for the file and writes the report of the preview to it as a PDF (kind 1) or a word-processor
// document (kind 2); the chosen path is remembered even when writing failed.
void ExportReport(ReportHost& host, frmPrintOut& preview, int kind, QString& rememberedPath,
                  const QString& currentFilePath, const DocxPageSetup& wordSetup);

}  // namespace report
