/*
 * Chains the steps around the choice of a wall section and leaves their results in the run. Each
 * search pass goes through the SMW checks and comes back as a retry flag; the final candidate is
 * then settled into flags and messages, and the infill is designed from its flange width and
 * height. Candidate numbers are 1-based throughout.
 */
#include "dovrane/calc/driver_steps.h"

#include "dovrane/calc/boiling.h"
#include "dovrane/calc/lagging.h"
#include "dovrane/calc/section_selection.h"
#include "dovrane/calc/smw_checks.h"
#include "dovrane/calc/surcharge.h"
#include "dovrane/calc/wall_length.h"

namespace dovrane {

void BuildSurchargeTables(CalcRun& run)
{
    const SurchargeInput& sur = run.in.Surcharge;
    // Kinds other than 2 and 3 build no table here.
    if (sur.SurchargeKind == 2) {
        BuildHeavyVehicleTable(run, sur.SurchargeLoad, sur.SurchargeDist[0], sur.SurchargeDist[1]);
    } else if (sur.SurchargeKind == 3) {
        BuildStripLoadTable(run);
    }
}

namespace {

bool CheckSmwPass(CalcRun& run, std::int16_t candidate)
{
    // Other wall kinds have no core to insert, so they pass and only the section choice can
    // prolong their search.
    if (run.in.WallKind != kWallSmw) {
        return true;
    }
    if (run.in.Boiling.BoilMethod > 0) {
        CheckBoiling(run);
    }
    DecideWallLength(run);
    return CheckInsertableCore(run, candidate);
}

}  // namespace

bool RetryCandidateSearch(CalcRun& run, std::int16_t started, std::int16_t& candidate)
{
    const bool insertable = CheckSmwPass(run, candidate);
    run.r.Passes.push_back({started, candidate, insertable});
    // With 5 candidates, a pass begun at 2 that ended at 3 goes on, while one begun at 5 ends the
    // search even if its core cannot be inserted.
    if (started < run.in.WallCandidateCount() && (candidate != started || !insertable)) {
        candidate = started;
        return true;
    }
    return false;
}

void SettleChosenSection(CalcRun& run, std::int16_t candidate)
{
    if (run.in.WallKind == kWallSmw && !CheckInsertableCore(run, candidate)) {
        run.r.CheckFlags.StressSelectionFailed = true;
    }
    ReportSectionOutcome(run);
    CheckMinimumSection(run, candidate);
}

void DesignWallInfill(CalcRun& run, std::int16_t candidate, std::int16_t percent)
{
    const CalcInput& in = run.in;
    if (in.WallKind != kWallSoldierPile && in.WallKind != kWallSmw) {
        return;
    }
    // at() throws for a candidate of 0 or one past the list.
    const HBeamSection& h = in.Candidates.HBeams.at(static_cast<std::size_t>(candidate - 1));
    if (in.WallKind == kWallSoldierPile) {
        run.SetCalcProgress(QStringLiteral("横矢板計算中...."), percent);
        DesignLagging(run, h.b, in.SoldierPile.KuiPich, in.SoldierPile.YkyitSgm, in.SoldierPile.YkyitTau);
        return;
    }
    run.SetCalcProgress(QStringLiteral("ソイルセメント計算中...."), percent);
    const SmwInput& smw = in.Smw;
    CheckSoilCement(run, h.b, h.h, smw.SMWSakkouKei, smw.HoleSpan, smw.CoreSpacing, smw.SMWWari, smw.SoilSgm,
                    smw.SoilTau);
}

}  // namespace dovrane
