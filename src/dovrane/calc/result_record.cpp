/*
 * Flattens the input and results of a finished run into one record for the result tables: the
 * chosen wall section, the members of the strut levels, the lagging zones and the message counts.
 * Candidate and member numbers count from 1, and a number outside its list leaves the matching
 * fields unset instead of raising an error. The message counts are taken at the moment of the
 * call, so messages added later are not in the record.
 */
#include "dovrane/calc/result_record.h"

namespace dovrane {
namespace {

// A support member the search found; none for an index of 0 (not designed) or 999 (not found).
std::optional<ResultMember> Member(const std::vector<HBeamSection>& list, std::int16_t index, std::int16_t count)
{
    // Index 1 is the first entry of the list. The test for the not-found number stands apart from
    // the size test because a list of 999 or more entries would otherwise accept it.
    if (index < 1 || index >= kNotFoundIndex || static_cast<std::size_t>(index) > list.size()) {
        return std::nullopt;
    }
    const HBeamSection& h = list[static_cast<std::size_t>(index - 1)];
    return ResultMember{static_cast<double>(h.h), static_cast<double>(h.b), h.WT, h.FT, count};
}

}  // namespace

CalcResultRecord MakeCalcResultRecord(const CalcInput& in, const CalcResults& r, const CalcMessageSink& messages,
                                      const QDateTime& when)
{
    CalcResultRecord rec;
    rec.date = when;
    rec.calcMethod = in.CalcMethod;
    rec.wallKind = in.WallKind;
    rec.designStandard = in.DesignStandard;
    rec.depth = in.Structure.Depth;
    rec.wallLength = r.Embedment.WallLength;
    // A ChosenCandidate of 0 wraps to a huge value here; both uses below test for at least 1
    // before they index.
    const auto chosen = static_cast<std::size_t>(r.ChosenCandidate - 1);
    if (in.WallKind == kWallSheetPile) {
        if (r.ChosenCandidate >= 1 && chosen < in.Candidates.SheetPiles.size()) {
            const YaitaSection& y = in.Candidates.SheetPiles[chosen];
            rec.sheetPileName = y.Name;
            rec.sheetPileW = y.W;
            rec.sheetPileH = y.H;
        }
    } else if (r.ChosenCandidate >= 1 && chosen < in.Candidates.HBeams.size()) {
        const HBeamSection& h = in.Candidates.HBeams[chosen];
        rec.pile = ResultMember{static_cast<double>(h.h), static_cast<double>(h.b), h.WT, h.FT, 1};
        rec.pileSpacing = in.WallKind == kWallSoldierPile ? in.SoldierPile.KuiPich : in.Smw.CoreSpacing;
    }
    const BoilingInput& b = in.Boiling;
    rec.planBreadth = b.BiBreadth;
    rec.planLength = b.BiLength;
    // Standard 2 takes the plan shape into account whatever KijoOn says.
    rec.planShapeConsidered = b.KijoOn || in.DesignStandard == 2;
    rec.waterAboveBottom = in.Structure.WaterAboveBottom;
    if (in.CalcMethod == kMethodBraced) {
        rec.waleCases = in.WaleCaseCount;
        rec.strutCases = in.StrutCaseCount;
        rec.cornerBraces = in.CornerBrace.Hiuchi;
        // The strut levels of the input set the number of rows. A level beyond the end of Stages
        // keeps a KasoH of 0, and one beyond SupportMembers is stored without members.
        for (std::size_t i = 0; i < in.StrutLevels.size(); ++i) {
            ResultLevel level;
            level.DanH = in.StrutLevels[i].Depth;
            level.KasoH = i < r.Stages.size() ? r.Stages[i].VirtualSupportDepth : 0.0;
            if (i < r.SupportMembers.size()) {
                const StageSupportMembers& s = r.SupportMembers[i];
                level.R = s.Reaction;
                for (std::size_t k = 0; k < 2; ++k) {
                    level.wale[k] = Member(in.Supports.Wales, s.WaleMember[k], s.WaleCount[k]);
                    level.strut[k] = Member(in.Supports.Struts, s.StrutMember[k], s.StrutCount[k]);
                }
                level.cornerBrace = Member(in.Supports.CornerBraces, s.CornerMember, s.CornerCount);
            }
            rec.levels.append(level);
        }
    }
    // Takes the zones after the merging of short ones, which can be fewer than the rows in
    // LaggingPrinted.
    for (const LaggingRow& l : r.Lagging) {
        rec.lagging.append(ResultLagging{l.Loc, l.T});
    }
    rec.fatalCount = messages.GetFatalErrorCount();
    rec.warningCount = messages.GetWarningCount();
    return rec;
}

}  // namespace dovrane
