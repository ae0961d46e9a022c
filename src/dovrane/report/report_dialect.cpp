#include "dovrane/report/report_dialect.h"

namespace dovrane {

report::MarkupDialect ReportMarkupDialect()
{
    report::MarkupDialect d;
    d.raiseArgWidth = 3;
    d.strikeOut = false;
    d.subscriptXSign = -1.0;
    d.colorByIndex = ReportPaletteColor;
    return d;
}

QRgb ReportPaletteColor(int index, bool colorOutput)
{
    if (!colorOutput) {
        switch (index) {
        case 8: return qRgb(64, 64, 64);
        case 15:
        case 25:
        case 29:
        case 30: return qRgb(192, 192, 192);
        case 16: return qRgb(128, 128, 128);
        case 24: return qRgb(224, 224, 208);
        default: return qRgb(0, 0, 0);
        }
    }
    switch (index) {
    case 1: return qRgb(0, 0, 255);
    case 2: return qRgb(0, 255, 0);
    case 3: return qRgb(0, 255, 255);
    case 4: return qRgb(255, 0, 0);
    case 5: return qRgb(255, 0, 255);
    case 6: return qRgb(255, 255, 0);
    case 7: return qRgb(255, 255, 255);
    case 8: return qRgb(64, 64, 64);
    case 9: return qRgb(0, 0, 128);
    case 10: return qRgb(0, 128, 0);
    case 11: return qRgb(0, 128, 128);
    case 12: return qRgb(128, 0, 0);
    case 13: return qRgb(128, 0, 128);
    case 14: return qRgb(128, 128, 0);
    case 15: return qRgb(192, 192, 192);
    case 16: return qRgb(128, 128, 128);
    case 18:
    case 19: return qRgb(0, 64, 64);
    case 22: return qRgb(64, 64, 0);
    case 24: return qRgb(224, 224, 208);
    case 25: return qRgb(160, 192, 240);
    case 29: return qRgb(208, 160, 208);
    case 81: return qRgb(112, 64, 0);
    case 82: return qRgb(255, 128, 0);
    case 83: return qRgb(255, 192, 192);
    default: return qRgb(0, 0, 0);
    }
}

}  // namespace dovrane
