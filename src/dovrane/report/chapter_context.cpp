#include "dovrane/report/chapter_context.h"

#include "dovrane/calc/run_calculation.h"
#include "platform/canvas/canvas.h"
#include "report/core/check_line.h"
#include "report/core/rich_text.h"

namespace dovrane {

bool ChapterContext::UseMinActivePressure() const
{
    return MinActivePressureRule(in, opt);
}

void ChapterContext::Line(const QString& text, int indent) const
{
    report::PrintRichText(w, text, indent, 111);
}

void ChapterContext::Blank() const
{
    report::AdvanceLines(w, 0);
}

void ChapterContext::Reserve(double lines) const
{
    report::ReserveLines(w, lines);
}

QString ChapterContext::Old(double value, const char* format, const char* unit, int power) const
{
    return report::FormatOldUnitValue(w, value, QString::fromUtf8(format), QString::fromUtf8(unit), power, true, true);
}

void AddRows(platform::ReportCanvas& p, const QString& format, const QStringList& rows)
{
    for (const QString& row : rows) p.AddTable(format, QString(), row, qRgb(255, 255, 255));
}

QString WallLengthWord(std::int16_t wallKind)
{
    switch (wallKind) {
    case kWallSoldierPile: return Utf("土留杭長");
    case kWallSmw: return Utf("柱列壁長");
    default: return Utf("矢板長");
    }
}

}  // namespace dovrane
