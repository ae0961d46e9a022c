/*
 * Runs the braced-wall calculation from the input checks to the member designs. A loop works
 * through the wall candidates: it sets the widths, solves the stages in order and selects a
 * section, until RetryCandidateSearch ends it. CalcRun carries the data between the steps. Since
 * r.PressureTable and r.Diagram are overwritten stage by stage, copies go out through run.files
 * and come back when a later step needs them, so the order of those writes and reads decides which
 * state a step sees.
 */
#include "dovrane/calc/braced_driver.h"

#include "dovrane/calc/boiling.h"
#include "dovrane/calc/braced_displacement.h"
#include "dovrane/calc/braced_embedment.h"
#include "dovrane/calc/design_pressure.h"
#include "dovrane/calc/driver_steps.h"
#include "dovrane/calc/heaving.h"
#include "dovrane/calc/section_forces.h"
#include "dovrane/calc/section_selection.h"
#include "dovrane/calc/support_members.h"
#include "dovrane/calc/wall_length.h"

#include <algorithm>

namespace dovrane {

CandidateWidths BracedCandidateWidths(const CalcInput& in, std::int16_t candidate)
{
    CandidateWidths w;
    w.UpperWidth = 1;
    w.LowerPassiveWidth = 1;
    // Sheet piles leave before the H-beam lookup, because at() throws for a candidate number
    // outside that list.
    if (in.WallKind == kWallSheetPile) {
        return w;
    }
    const HBeamSection& h = in.Candidates.HBeams.at(static_cast<std::size_t>(candidate - 1));
    w.PileWidth = h.b / 1000.0;
    w.PileHeight = h.h / 1000.0;
    if (in.WallKind == kWallSoldierPile) {
        w.UpperWidth = in.SoldierPile.KuiPich;
        w.LowerPassiveWidth = w.PileHeight;
        w.SideWidth = w.PileHeight;
    }
    return w;
}

void RunBracedCalculation(CalcRun& run)
{
    const CalcInput& in = run.in;
    CalcResults& r = run.r;
    const std::int16_t n = run.StageCount();
    // The steps below need a last stage: index n - 1 and StagePressures.back() have no element
    // when n is 0.
    if (n < 1) {
        StopRun(run.msg, QStringLiteral("切梁位置データがありません。"));
    }
    if (in.WallCandidateCount() < 1) {
        StopRun(run.msg, QStringLiteral("土留め部材の候補がありません。部材データを確認して下さい。"));
    }

    BuildSurchargeTables(run);
    run.SetCalcProgress(QStringLiteral("根入及び断面力計算中...."), 10);

    std::vector<bool> shortage(static_cast<std::size_t>(n), false);
    std::int16_t i = 0;
    for (;;) {
        i = static_cast<std::int16_t>(i + 1);
        // Keeps the number this pass began with, since CalcBracedDisplacement can raise i; the
        // retry decision gets both.
        const std::int16_t c = i;
        run.job.Step();
        r.Widths = BracedCandidateWidths(in, i);
        for (std::int16_t j = 1; j <= n; ++j) {
            // A plain bool is passed on because an element of std::vector<bool> cannot bind to
            // bool&.
            bool flag = false;
            CalcBracedStageEmbedment(run, j, flag);
            shortage[static_cast<std::size_t>(j - 1)] = flag;
            CalcDesignPressure(run, j, kDesignPass);
            CalcStageSectionForces(run, j);
            run.files.Stage(j, WorkFiles::Mode::Write, r);
        }
        run.files.Case(1, n, WorkFiles::Mode::Write, r);
        if (in.Heaving.HeavMethod > 0) {
            CheckHeaving(run);
            // Only the last stage is recomputed. Its stage record and case 1 are already written
            // and keep the state before the correction; case 2 takes the state after it.
            if (r.Heaving.SupportMoved) {
                CalcDesignPressure(run, n, kDesignPass);
                CalcStageSectionForces(run, n);
            }
        }
        run.files.Case(2, n, WorkFiles::Mode::Write, r);
        SelectBracedSection(run, i);
        if (run.CalcDisplacement) {
            CalcBracedDisplacement(run, n, i, run.Strut(1).Depth);
        }
        if (!RetryCandidateSearch(run, c, i)) {
            break;
        }
    }
    r.ChosenCandidate = i;

    SettleChosenSection(run, i);
    // With n = 3 this looks at stages 2 and 3; with n = 1 both indexes are 0. The flags are those
    // of the last candidate pass, as each pass overwrites them.
    const std::int16_t s = std::max<std::int16_t>(static_cast<std::int16_t>(n - 1), 1);
    if (shortage[static_cast<std::size_t>(s - 1)] || shortage[static_cast<std::size_t>(n - 1)]) {
        run.msg.AddCalcMessage(QStringLiteral("★ 土層が不足します。"), kMsgWarning);
        run.msg.AddCalcMessage(QStringLiteral("　 計算結果は正確さを欠きます。 !!"), kMsgContinuation, kMsgWarning);
    }
    CheckBracedEmbedmentLimits(run);
    if (run.CalcDisplacement) {
        run.SetCalcProgress(QStringLiteral("変位量計算中....."), 30);
        if (in.Wall.ChikHeni) {
            CalcSequentialDisplacement(run);
        }
    }

    if (in.Boiling.BoilMethod > 0) {
        CheckBoiling(run);
    }

    run.SetCalcProgress(QStringLiteral("根入図データ作成中...."), 40);
    run.files.Case(1, n, WorkFiles::Mode::Read, r);
    DecideWallLength(run);
    r.StagePressures.clear();
    for (std::int16_t j = 1; j <= n; ++j) {
        run.files.Stage(j, WorkFiles::Mode::Read, r);
        r.StagePressures.push_back({r.PressureTable, r.Diagram});
    }
    // The section forces and displacement of the last stage are those after the heaving correction.
    run.files.Case(2, n, WorkFiles::Mode::Read, r);
    r.StagePressures.back() = {r.PressureTable, r.Diagram};

    run.SetCalcProgress(QStringLiteral("土留め断面力図データ作成中...."), 80);
    // r holds the corrected last stage at this point, so the stage record is read again to give
    // the reaction pass the table from before the heaving correction.
    run.files.Stage(n, WorkFiles::Mode::Read, r);
    CalcDesignPressure(run, n, kReactionPass);
    CalcStrutReactions(run);
    r.ReactionPass = {r.PressureTable, r.Diagram};

    // The wales' bearing check reads the struts, so a silent strut pass comes first.
    if (in.StrutCaseCount > 0) {
        DesignStruts(run, false);
    }
    if (in.WaleCaseCount > 0) {
        run.SetCalcProgress(QStringLiteral("腹起し計算中...."), 85);
        DesignWales(run);
    }
    if (in.StrutCaseCount > 0) {
        run.SetCalcProgress(QStringLiteral("切梁計算中...."), 90);
        DesignStruts(run, true);
    }
    if (in.CornerBrace.Hiuchi) {
        run.SetCalcProgress(QStringLiteral("火打計算中...."), 92);
        DesignCornerBraces(run);
    }

    DesignWallInfill(run, i, 94);
}

}  // namespace dovrane
