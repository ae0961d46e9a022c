#pragma once

#include "dovrane/report/calc_report.h"

#include "report/core/report_text.h"

#include <QString>
#include <QStringList>

namespace dovrane {

// The state of one report run that the chapters share.
struct ChapterContext {
    report::ReportWriter& w;
    const CalcInput& in;
    const CalcResults& r;
    const OptionSettings& opt;

    bool Braced() const { return in.CalcMethod == kMethodBraced; }
    // The minimum-active-pressure switch of the run (standards 2, 3, 4 and 6).
    bool UseMinActivePressure() const;
    // A line with markup at an indent of blanks; a line with the item indent of the chapters.
    void Line(const QString& text, int indent = 5) const;
    void Blank() const;
    void Reserve(double lines) const;
    // The old-unit text of a value with its blanks, coloured; empty when old units are not shown.
    QString Old(double value, const char* format, const char* unit, int power) const;
};

using report::Ell;
using report::Fmt;
using report::Utf;
// The body rows of a table under the header the canvas holds.
void AddRows(platform::ReportCanvas& p, const QString& format, const QStringList& rows);
// "矢板長", "土留杭長" or "柱列壁長" by the wall kind.
QString WallLengthWord(std::int16_t wallKind);

// The chapters in report order.
void PrintDesignConditions(ChapterContext& c);
void PrintPlanSection(ChapterContext& c);
void PrintEmbedmentStage(ChapterContext& c, int stage, int& counter);
void PrintLengthDecision(ChapterContext& c, int number);
void PrintReactionForces(ChapterContext& c);

}  // namespace dovrane
