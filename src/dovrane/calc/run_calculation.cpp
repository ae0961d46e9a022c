/*
 * Takes input already read through one complete calculation and reports how it ended. The results
 * are emptied and sized first, since the section code indexes them by stage; then the SMW
 * candidates are filtered and the run's switches set, before the driver of the method starts.
 * Errors thrown on the way are caught in RunCalculation and become a CalcOutcome, with a user
 * cancel kept apart from a failure. The filter changes the caller's input.
 */
#include "dovrane/calc/run_calculation.h"

#include "dovrane/calc/braced_driver.h"
#include "dovrane/calc/min_embedment.h"
#include "dovrane/calc/self_supporting_driver.h"
#include "platform/vb/vb_error.h"

#include <algorithm>
#include <stdexcept>

namespace dovrane {
namespace {

void SizeResults(const CalcInput& in, CalcResults& r)
{
    r = CalcResults{};
    const bool braced = in.CalcMethod == kMethodBraced;
    const auto n = static_cast<std::size_t>(in.StageCount());
    // A braced run has one entry per stage, while a self-standing run has a single stage with
    // three sets of resultants and forces.
    r.Stages.resize(braced ? n : 1);
    r.Resultants.resize(braced ? n : 3);
    r.Extremes.resize(braced ? n : 1);
    r.Forces.resize(braced ? n : 3);
    if (braced) {
        r.SupportMembers.resize(n);
        r.SequentialRows.resize(n + 1);
    }
    // The braced selection compares the last two stages, hence two rows.
    r.StressChecks.resize(braced ? 2 : 1);
}

QString Number(double v)
{
    // Fifteen significant digits hide binary noise, and the format drops trailing zeros, so 6.5
    // prints as 6.5.
    return QString::number(v, 'g', 15);
}

}  // namespace

bool MinActivePressureRule(const CalcInput& in, const OptionSettings& options)
{
    const bool braced = in.CalcMethod == kMethodBraced;
    switch (in.DesignStandard) {
    case 1: return !braced;
    case 2:
    case 3:
    case 4: return true;
    case 6: return braced ? options.GesMinPa : true;
    // Standard 5 ends up here as well and applies no minimum.
    default: return false;
    }
}

CalcOutcome FailedOutcome(int number, const QString& description)
{
    CalcOutcome outcome;
    outcome.CalcErrorFlag = true;
    outcome.ErrorNumber = number;
    if (number != kErrCalcStopped) {
        outcome.ErrorText = QStringLiteral("計算中に予期せぬエラーが発生しました。") +
                            QStringLiteral("|データを確認して見て下さい。| |Error ") + QString::number(number) +
                            QStringLiteral(" : ") + description;
    }
    return outcome;
}

void FilterSmwCandidates(CalcInput& in, CalcMessageSink& messages)
{
    if (in.WallKind != kWallSmw) {
        return;
    }
    std::vector<HBeamSection>& cores = in.Candidates.HBeams;
    // Erasing shifts the numbers of the later candidates, so the filter has to run before a
    // candidate number is chosen. An empty table of insertable cores removes every candidate.
    for (auto it = cores.begin(); it != cores.end();) {
        const bool listed = std::any_of(in.InsertableCores.begin(), in.InsertableCores.end(),
                                        [&](const InsertableCore& c) { return c.ID == it->ID; });
        if (listed) {
            ++it;
            continue;
        }
        // Cores are dropped silently unless the selection type is 2, where the message tells the
        // user that a specified member cannot be used.
        if (in.Members.Wall.SelType == 2) {
            messages.AddCalcMessage(QStringLiteral("★ 芯材指定部材 ") + QStringLiteral("H-") + Number(it->h) +
                                        QStringLiteral("×") + Number(it->b) + QStringLiteral("×") + Number(it->WT) +
                                        QStringLiteral("×") + Number(it->FT) + QStringLiteral(" は使用できません。"),
                                    kMsgWarning);
        }
        it = cores.erase(it);
    }
    // Keeps the stored count in step with the shortened list.
    in.Members.Wall.Count = static_cast<std::int16_t>(cores.size());
}

CalcOutcome RunCalculation(CalcInput& in, const OptionSettings& options, CalcResults& results,
                           CalcMessageSink& messages, CalcMemory& memory, platform::JobContext& job,
                           const std::function<void(const QString&, std::int16_t)>& progress)
{
    CalcOutcome outcome;
    try {
        SizeResults(in, results);
        messages.Reset();
        FilterSmwCandidates(in, messages);
        CalcRun run(in, options, results, messages, memory, job);
        run.OnProgress = progress;
        run.SetCalcProgress(QStringLiteral("データ調整中..."), 5);
        // Both switches are set before the driver starts, so that it runs with them in force from
        // the first stage.
        run.UseMinActivePressure = MinActivePressureRule(in, options);
        run.CalcDisplacement = !IsShoukibo(in, options);
        if (in.CalcMethod == kMethodBraced) {
            RunBracedCalculation(run);
        } else {
            RunSelfStandingCalculation(run);
        }
        outcome.CalcErrorFlag = run.CalcErrorFlag;
        // Completed says that the driver returned; CalcErrorFlag can be set along with it.
        outcome.Completed = true;
        run.SetCalcProgress(QStringLiteral("計算完了 !!"), 100);
    } catch (const platform::VbError& e) {
        if (e.number() == platform::kErrUserCancel) {
            outcome.CalcCancelFlag = true;
        } else {
            outcome = FailedOutcome(e.number(), e.description());
        }
    } catch (const std::out_of_range&) {
        // The at() calls of the section code end here when an index is out of range, and are
        // reported with the number and text of a subscript error.
        outcome = FailedOutcome(platform::kErrSubscript, platform::VbErrorText(platform::kErrSubscript));
    }
    return outcome;
}

}  // namespace dovrane
