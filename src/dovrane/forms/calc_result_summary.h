#pragma once

#include "dovrane/calc/calc_input.h"
#include "dovrane/calc/calc_messages.h"
#include "dovrane/calc/calc_results.h"

#include <QString>

#include <vector>

namespace platform {
class ReportCanvas;
}

namespace dovrane {

// The short result of a run written into the run window's A5 result view: wall member, embedment and
// length, governing case, moment, displacement, the SMW weight, the lagging or soil-cement checks and
// the support members of every level and the message counts.
class CalcResultSummary {
public:
    explicit CalcResultSummary(platform::ReportCanvas& view);

    // candidate: the chosen wall candidate, 1-based.
    void ShowResultSummary(const CalcInput& in, const CalcResults& r, int candidate, int warnings, int fatals);

    // The run's messages after the summary, each in its colour, so that they can still be read once the
    // result view covers the message list.
    void PrintMessages(const std::vector<CalcMessage>& messages);

    // A green section heading; the lines after it are indented.
    void PrintStatusHeading(const QString& text);
    // "text;mark;rest": the mark "ok" underlined in blue, "out" in red.
    void PrintStatusCheckLine(const QString& text);
    // A plain line; "{\fsN" … "}" prints it at N half-points.
    void AddCalcStatusLine(const QString& text);

private:
    void Title();
    void Line(const QString& text);
    void SupportTable(const CalcInput& in, const CalcResults& r);
    void LaggingBlock(const CalcResults& r);
    void SoilCementBlock(const CalcInput& in, const CalcResults& r);

    platform::ReportCanvas& view_;
};

// The designation of an H-section, "Ｈ-" h "･" b "･" tw "･" tf.
QString HSectionDesignation(const HBeamSection& section);
// The governing case of the embedment, as the summary names it; empty for an unknown case.
QString GoverningCaseName(int calcMethod, int governingCase, int stageCount);

}  // namespace dovrane
