#pragma once

#include "common/core/page_setup_values.h"
#include "platform/canvas/display_list.h"
#include "report/core/export_result.h"

namespace report {

struct DocxPageSetup {
    double topMm = 24, bottomMm = 10, leftMm = 21, rightMm = 10;  // the report's margins
    double dpi = 200;                                             // resolution of the page pictures
    QString caption = QStringLiteral("ライナープレート");         // caption of the failure message
};

// The document's margins are the report's.
inline DocxPageSetup DocxPageSetupOf(const common::PageSetupValues& page)
{
    DocxPageSetup setup;
    setup.topMm = page.PRTopMgn;
    setup.bottomMm = page.PRBtmMgn;
    setup.leftMm = page.PRLftMgn;
    setup.rightMm = page.PRRgtMgn;
    return setup;
}

// Writes a word-processor document (.docx): A4 portrait with the report's margins, every report page one
// picture that covers its page, behind the text, in page order. The file under the path is replaced
// only by a complete document.
ExportResult ExportWord(const platform::CanvasDocument& doc, const QString& path, const DocxPageSetup& setup);

// The bytes ExportWord writes, made without writing them, for a caller that writes them with other files;
// a failure names the path it was meant for.
ExportResult MakeWord(const platform::CanvasDocument& doc, const QString& path, const DocxPageSetup& setup,
                      QByteArray& bytes);

}  // namespace report
