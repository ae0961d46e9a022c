/*
 * Supplies two sample shafts and runs calculation and report on them in memory. ReportRun
 * calculates once in its constructor; Write then passes those results to a new writer, which draws
 * on the canvas and reports to RecordingProgress. Tests read the outcome through Dump, Headings
 * and the recorded steps and messages.
 */
#pragma once

#include "../calc/calc_fixture.h"
#include "halvren/calc/execute_calc.h"
#include "halvren/report/calc_report.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/document_dump.h"

#include <QStringList>

#include <utility>

namespace halvren::test {

// An oval shaft like the example project: four vertical beams, an overhang, ground water and three
// reinforced zones over three bracing levels.
inline ShaftInputData OvalShaft()
{
    ShaftInputData d = BaseShaft(1, 10);
    d.TITL = QStringLiteral("試験工事 発進立坑");
    d.Chki = 4.57;
    d.NTBr = 4;
    d.HariL = 0.5;
    d.OndoN = 120;
    d.SuiiF = true;
    d.SuiiH = 3;
    d.PlateZoneCount = 3;
    const double bottoms[] = {3.0, 6.0, 9.5};
    const double thickness[] = {2.7, 3.2, 4.0};
    const CalcCatalogue catalogue = SmallCatalogue();
    // The zone arrays of the shaft count from 1 and the local tables from 0, hence i - 1.
    for (int i = 1; i <= 3; ++i) {
        d.PtLoc[i] = bottoms[i - 1];
        d.ptt[i] = thickness[i - 1];
        d.Hky[i] = Spec(catalogue.reinforcement(2));
        d.Pich[i] = i == 1 ? 1.5 : 1.0;
    }
    const MemberSection& h300 = catalogue.hSections(3);
    SetLevels(d, 3, h300, h300, h300);
    return d;
}

// A circular shaft like the example project: two zones, the second reinforced, no bracing.
inline ShaftInputData CircularShaft()
{
    ShaftInputData d = BaseShaft(2, 6);
    d.TITL = QStringLiteral("試験工事 到達立坑");
    d.Tnki = 3.5;
    d.TpSpc = 0.3;
    d.Gamma = 17;
    d.ConSjF = true;
    d.sgca = 4.5;
    d.PlateZoneCount = 2;
    d.PtLoc[1] = 3.0;
    d.ptt[1] = 2.7;
    // H = 0 marks the zone as unreinforced.
    d.Hky[1].H = 0;
    d.PtLoc[2] = 6.0;
    d.ptt[2] = 3.2;
    d.Hky[2] = Spec(SmallCatalogue().reinforcement(1));
    d.Pich[2] = 1.0;
    return d;
}

// Records what the report run shows and cancels when asked to at a progress text.
class RecordingProgress : public ReportProgress {
public:
    std::vector<std::pair<QString, int>> steps;
    QStringList messages;
    // Must equal the whole progress text, not a part of it.
    QString cancelAt;
    bool cancelled = false;

    void SetCalcProgress(const QString& text, int percent) override
    {
        // Recorded before the cancel check, so the step that triggers a cancel is also in the
        // list.
        steps.emplace_back(text, percent);
        if (text == cancelAt)
            cancelled = true;
    }
    void ShowErrorMessage(const QString& title, const QString& message) override { messages << title + u'|' + message; }
    bool CancelRequested() const override { return cancelled; }
};

// One calculated project and its report.
struct ReportRun {
    ShaftInputData data;
    OptionSettings options = Options(true);
    CalcCatalogue catalogue = SmallCatalogue();
    PlateCalcResults results;
    platform::ReportCanvas canvas;
    report::ReportWriter w;
    RecordingProgress progress;
    bool complete = false;

    explicit ReportRun(ShaftInputData project) : data(std::move(project))
    {
        // Colour is on by default here so that tests can tell failing values by their red.
        options.page.Color = true;
        options.page.PRTopMgn = 24;
        options.page.PRBtmMgn = 10;
        options.page.PRLftMgn = 21;
        options.page.PRRgtMgn = 10;
        // Later changes to data need another ExecuteCalc before Write.
        ExecuteCalc(kCheckMode, data, options, catalogue, results);
    }
    bool Write()
    {
        // A new writer keeps the outline and cancel flag of an earlier Write out of this one.
        w = report::ReportWriter{};
        w.options = ReportOptionsFrom(options);
        const CalcReportInput input{data, options, results, catalogue.PlateAllowable, catalogue.SteelAllowable};
        complete = RunCalcReport(w, canvas, input, progress);
        return complete;
    }
    QString Dump() const { return platform::DumpDocument(canvas.Document()); }
    QStringList Headings() const
    {
        QStringList list;
        // Entry 0 is the project title, not a chapter. An empty outline gives an empty list.
        for (size_t i = 1; i < w.outline.size(); ++i)
            list << w.outline[i].text;
        return list;
    }
};

}  // namespace halvren::test

// GoogleTest finds PrintTo through the namespace of its argument, so it stands in the global one
// with QString. Failed comparisons then show readable text.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
