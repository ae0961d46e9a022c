#include "dovrane/calc/self_supporting_driver.h"

#include "dovrane/calc/boiling.h"
#include "dovrane/calc/driver_steps.h"
#include "dovrane/calc/heaving.h"
#include "dovrane/calc/self_supporting_embedment.h"
#include "dovrane/calc/self_supporting_forces.h"
#include "dovrane/calc/self_supporting_section.h"
#include "dovrane/calc/wall_length.h"

namespace dovrane {

CandidateWidths SelfStandingCandidateWidths(const CalcInput& in, std::int16_t candidate)
{
    CandidateWidths w;
    w.UpperWidth = w.LowerActiveWidth = w.LowerPassiveWidth = 1;
    if (in.WallKind == kWallSheetPile) {
        return w;
    }
    const HBeamSection& h = in.Candidates.HBeams.at(static_cast<std::size_t>(candidate - 1));
    w.PileWidth = h.b / 1000.0;
    w.PileHeight = h.h / 1000.0;
    if (in.WallKind == kWallSoldierPile) {
        w.UpperWidth = in.SoldierPile.KuiPich;
        w.LowerActiveWidth = w.PileWidth * in.SoldierPile.ShdKHb / 100;
        w.LowerPassiveWidth = w.PileWidth * in.SoldierPile.JudKHb / 100;
        w.SideWidth = w.PileHeight;
    }
    return w;
}

void RunSelfStandingCalculation(CalcRun& run)
{
    const CalcInput& in = run.in;
    CalcResults& r = run.r;
    if (in.WallCandidateCount() < 1) {
        StopRun(run.msg, QStringLiteral("土留め部材の候補がありません。部材データを確認して下さい。"));
    }
    BuildSurchargeTables(run);
    run.SetCalcProgress(QStringLiteral("根入及び断面力計算中...."), 10);

    std::int16_t i = 0;
    for (;;) {
        i = static_cast<std::int16_t>(i + 1);
        const std::int16_t c = i;
        run.job.Step();
        r.Widths = SelfStandingCandidateWidths(in, i);
        CalcSelfStandingEmbedment(run, i);
        BuildSelfStandingDiagram(run);
        CalcSelfStandingForces(run);
        run.files.Stage(1, WorkFiles::Mode::Write, r);
        if (in.Heaving.HeavMethod > 0) {
            CheckHeaving(run);
        }
        SelectSelfStandingSection(run, i);
        CalcSelfStandingDisplacement(run, i);
        if (!RetryCandidateSearch(run, c, i)) {
            break;
        }
    }
    r.ChosenCandidate = i;

    SettleChosenSection(run, i);
    if (in.Boiling.BoilMethod > 0) {
        CheckBoiling(run);
    }
    run.SetCalcProgress(QStringLiteral("根入図データ作成中...."), 30);
    DecideWallLength(run);
    run.files.Stage(1, WorkFiles::Mode::ReadAndDelete, r);
    r.StagePressures = {{r.PressureTable, r.Diagram}};

    DesignWallInfill(run, i, 85);
}

}  // namespace dovrane
