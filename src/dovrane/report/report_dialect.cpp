/*
 * Supplies the markup settings for these reports and hands ReportPaletteColor to them as the
 * colour lookup, so coloured text follows the same overrides as direct callers.
 */
#include "dovrane/report/report_dialect.h"

#include "report/core/rich_text.h"

namespace dovrane {

report::MarkupDialect ReportMarkupDialect()
{
    report::MarkupDialect d;
    d.raiseArgWidth = 3;
    d.strikeOut = false;
    d.subscriptXSign = -1.0;
    d.trimAllowableFormat = true;
    d.colorByIndex = ReportPaletteColor;
    return d;
}

// Dovrane's palette is the shared one but for the entries its reports use differently.
QRgb ReportPaletteColor(int index, bool colorOutput)
{
    // Without colour output just index 25 differs from the shared palette, as a light grey. The
    // remaining overrides below apply to colour output.
    if (!colorOutput)
        return index == 25 ? qRgb(192, 192, 192) : report::ReportPaletteColor(index, false);
    switch (index) {
    case 18: return qRgb(0, 64, 64);
    case 20: return qRgb(0, 0, 0);
    case 25: return qRgb(160, 192, 240);
    case 29: return qRgb(208, 160, 208);
    case 82: return qRgb(255, 128, 0);
    case 83: return qRgb(255, 192, 192);
    default: return report::ReportPaletteColor(index, true);
    }
}

}  // namespace dovrane
