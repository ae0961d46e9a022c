/*
 * Runs the whole lining calculation on one cleared result record, either checking the entered
 * members or searching the lists for members that pass. An oval shaft goes through frame, plate
 * zones, level loads, vertical beam, wales, struts and, if asked for, foundation concrete; other
 * shapes end after the plate zones. The order matters because each step reads the shared record:
 * the struts need the beam and wale members stored before them. In a search the first passing
 * candidate wins, so the order of a list decides the choice.
 */
#include "halvren/calc/execute_calc.h"

#include "halvren/calc/bracing.h"
#include "common/core/member_lookup.h"
#include "halvren/calc/oval_frame.h"
#include "halvren/calc/ring_check.h"
#include "halvren/calc/vertical_beam.h"
#include "platform/vb/vb_error.h"

#include <algorithm>

namespace halvren {

namespace {

// Start value for the minimum search, meant to lie above any listed depth; it is replaced by 0
// afterwards if no zone lowered it.
constexpr std::int16_t kNoReinforcement = 9999;

// The candidates of one member search: the entered member alone, or the whole list in order.
std::vector<int> Candidates(std::int16_t mode, const MemberSpec& entered, const MemberList& list)
{
    if (mode == kSelectionMode) {
        // An empty list would give no candidates, and the search loops would end without
        // calculating anything.
        if (list.IsEmpty()) {
            platform::RaiseVbError(platform::kErrSubscript);
        }
        std::vector<int> all(static_cast<std::size_t>(list.Count()));
        for (int i = 1; i <= list.Count(); ++i) {
            all[static_cast<std::size_t>(i - 1)] = i;
        }
        return all;
    }
    // The index may be -1 for an unlisted member; it is still returned as a candidate, so the
    // caller's loop runs once.
    return {FindMemberIndex(entered, list)};
}

// Selection mode needs this step too, since MinReinfSize shortens the struts; only the ring check
// itself is left to check mode.
void CalcPlateZones(std::int16_t mode, CalcSession& session)
{
    const ShaftInputData& d = session.data;
    PlateCalcResults& r = session.results;
    r.MinReinfSize = kNoReinforcement;
    r.ReinforcedZoneCount = 0;
    const int zones = std::min<int>(d.PlateZoneCount, kMaxPlateZones);
    for (int i = 1; i <= zones; ++i) {
        RingResult& ring = RingAt(r, i);
        // With Dpth 10 and TpSpc 0.5, a zone entered down to 12 is calculated at 9.5.
        ring.Depth = std::min(d.PtLoc[i].Value(), d.Dpth - d.TpSpc);
        const int plateIndex = FindPlateIndex(d.ptt[i], session.catalogue.plates);
        const int reinfIndex = FindMemberIndex(d.Hky[i], session.catalogue.reinforcement);
        double spacing = 0;
        // A zone without listed reinforcement keeps spacing 0 and index -1 for CalcRing and does
        // not affect the minimum.
        if (reinfIndex > 0) {
            r.MinReinfSize = std::min(r.MinReinfSize, session.catalogue.reinforcement(reinfIndex).h);
            r.ReinforcedZoneCount += 1;
            spacing = d.Pich[i].Value();
        }
        if (mode == kCheckMode) {
            CalcRing(session, i, plateIndex, reinfIndex, spacing);
        }
    }
    if (r.MinReinfSize == kNoReinforcement) {
        r.MinReinfSize = 0;
    }
}

}  // namespace

CalcOutcome ExecuteCalc(std::int16_t mode, const ShaftInputData& data, const OptionSettings& options,
                        const CalcCatalogue& catalogue, PlateCalcResults& results, platform::JobContext& job)
{
    using Member = SelectionShortfall::Member;
    // The session holds a reference to results, so the steps write straight into the caller's
    // record; if an error is raised, it stays partly filled.
    ClearCalcResults(results);
    CalcSession session{data, options, catalogue, results};
    CalcOutcome outcome;
    const bool selecting = mode == kSelectionMode;

    const bool oval = data.Type == 1;
    if (oval) {
        // Sets BeamSpacing and the beam reactions, which the wale length, CalcWale and the
        // concrete area depend on.
        CalcOvalFrame(session);
    }
    CalcPlateZones(mode, session);
    if (!oval) {
        CheckResultsFinite(results);
        return outcome;
    }

    CalcLevelLoads(session);

    // Vertical beam.
    {
        const MemberList& list = catalogue.verticalBeams;
        int chosen = -1;
        bool passed = false;
        for (int candidate : Candidates(mode, data.TB, list)) {
            if (selecting) {
                job.Step();
            }
            CalcVerticalBeam(session, candidate);
            results.BeamAllowable =
                LateralBucklingAllowable(session, LevelAt(results, results.GoverningLevel).Span, list(candidate),
                                         results.BeamSlenderness, results.BeamAllowableCase);
            chosen = candidate;
            if (results.BeamAllowable >= results.BeamStress) {
                passed = true;
                break;
            }
        }
        // If no candidate passed, chosen is the last one tried, so the stored member and the
        // results in the record belong together.
        GetMemberSpec(chosen, list, results.BeamMember, data.HKBzKd);
        if (selecting && !passed) {
            outcome.shortfalls.push_back({Member::VerticalBeam, 0});
        }
    }

    // Wales.
    const MemberList& hSections = catalogue.hSections;
    // Outer length including both overhangs: 4 beams at 1.2 with HariL 0.3 give 1.2 * 3 + 0.6 =
    // 4.2.
    const double waleLength = session.RoundValue(results.BeamSpacing * (data.NTBr - 1) + 2 * data.HariL, 3);
    for (int j = 1; j <= data.LevelCount; ++j) {
        LevelResult& level = LevelAt(results, j);
        int chosen = -1;
        bool passed = false;
        for (int candidate : Candidates(mode, data.HR[j], hSections)) {
            if (candidate <= 0 && WaleNeeded(data)) {
                // A needed wale that is not in the list would otherwise pass unchecked.
                platform::RaiseVbError(platform::kErrSubscript);
            }
            if (selecting) {
                job.Step();
            }
            CalcWale(session, j, candidate);
            // Index -1 gets here only when no wale is needed. CalcWale has then set just the strut
            // force, so stress and allowable are both still 0 and the comparison below passes.
            if (candidate > 0) {
                level.WaleAllowable =
                    session.RoundValue(LateralBucklingAllowable(session, waleLength, hSections(candidate),
                                                                level.WaleSlenderness, level.WaleAllowableCase),
                                       2);
            }
            chosen = candidate;
            if (level.WaleAllowable >= level.WaleStress) {
                passed = true;
                break;
            }
        }
        GetMemberSpec(chosen, hSections, level.WaleMember, data.HKBzKd);
        if (selecting && !passed) {
            outcome.shortfalls.push_back({Member::Wale, j});
        }
    }

    // Struts.
    for (int j = 1; j <= data.LevelCount; ++j) {
        // A loop of its own after the wales: CalcStrut reads this level's StrutForce and
        // WaleMember, which are final only once the wale search has ended.
        LevelResult& level = LevelAt(results, j);
        int chosen = -1;
        bool passed = false;
        for (int candidate : Candidates(mode, data.KR[j], hSections)) {
            if (selecting) {
                job.Step();
            }
            CalcStrut(session, j, candidate);
            chosen = candidate;
            if (level.StrutStress <= level.StrutAllowable) {
                passed = true;
                break;
            }
        }
        GetMemberSpec(chosen, hSections, level.StrutMember, data.HKBzKd);
        if (selecting && !passed) {
            outcome.shortfalls.push_back({Member::Strut, j});
        }
    }

    // Selection mode leaves the concrete values at 0.
    if (mode == kCheckMode && data.ConSjF) {
        CalcFoundationConcrete(session);
    }
    CheckResultsFinite(results);
    return outcome;
}

}  // namespace halvren
