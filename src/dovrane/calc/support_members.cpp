/*
 * Selects struts, wales and corner braces for each support level by trying listed sections until
 * one passes. The three Design functions share MemberSearch and differ in the evaluation they hand
 * it, which turns the level's Reaction into forces per member and checks the stresses.
 * DesignStruts has to run before DesignWales, because the bearing check of a wale reads the strut
 * chosen for the same level and its axial force. A search that finds nothing stores
 * kNotFoundIndex; the message for it is optional for struts.
 */
#include "dovrane/calc/support_members.h"

#include "dovrane/calc/support_allowables.h"
#include "platform/text/width.h"
#include "platform/vb/format.h"

#include <cmath>
#include <numbers>

namespace dovrane {
namespace {

constexpr double kAllowableShear = 120;
constexpr double kAllowableBearing = 315;
constexpr double kStrutSelfWeight = 5.0;  // self weight plus surcharge on a strut, kN/m

// Tries the list in order for one, then two, ... members side by side (several only of wide-flange
// sections); the first that passes is taken. Without one, `found` is false and the last evaluation comes
// back.
template <typename Evaluate>
SupportMemberCheck MemberSearch(const CalcRun& run, const std::vector<HBeamSection>& list, Evaluate evaluate,
                                bool& found)
{
    // With an empty list no evaluation takes place, and this default value comes back with found
    // false.
    SupportMemberCheck last;
    found = false;
    for (std::int16_t n = 1;; ++n) {
        for (std::size_t k = 0; k < list.size(); ++k) {
            if (n > 1 && list[k].Type != QLatin1String("W")) {
                continue;
            }
            last = evaluate(list[k], n);
            // The evaluation does not set these two. Candidate counts from 1, so callers index
            // their list with Candidate - 1.
            last.Candidate = static_cast<std::int16_t>(k + 1);
            last.Count = n;
            if (last.Passed) {
                found = true;
                return last;
            }
        }
        // Tested after the round, so single members are tried even when MaxNH is below 1.
        if (n >= run.opt.MaxNH) {
            return last;
        }
    }
}

// Picks the form by the same standard that CheckCombined looks at, so the fields needed there are
// filled.
MemberCheckResult Allowables(const CalcRun& run, const HBeamSection& h, double l1, double l2, double m, double n)
{
    return run.in.DesignStandard == 5 ? CalcAllowableStressesStd5(run, h, l1, l2, m, n)
                                      : CalcAllowableStresses(run, h, l1, l2, m, n);
}

// i counts from 0 and j from 1, so i = 0 with j = 2 reads "CASE 1 の 2".
QString Case(std::size_t i, int j)
{
    return QStringLiteral("CASE ") + QString::number(i + 1) + QStringLiteral(" の ") + QString::number(j);
}

QString CaseWide(std::size_t i, int j)
{
    // Only the level number changes to full-width digits; the case number stays as in Case.
    return QStringLiteral("CASE ") + QString::number(i + 1) + QStringLiteral(" の ") +
           platform::ToWide(QString::number(j));
}

// Standard 2 asks for at least an H-300 when a single wale or strut carries a deep excavation.
void NoteMinimumMember(CalcRun& run, const std::vector<HBeamSection>& list, const SupportMemberCheck& c, bool found,
                       const QString& level)
{
    if (!found || run.in.DesignStandard != 2 || c.Count != 1 || run.in.Structure.Depth <= 3) {
        return;
    }
    // Looked up only after the test of found, which guarantees a valid 1-based candidate.
    const double b = list.at(static_cast<std::size_t>(c.Candidate - 1)).b;
    if (b < 300) {
        run.msg.AddCalcMessage(level + QStringLiteral("は最小部材以下です。") + QStringLiteral("  H-") +
                                   platform::CStr(b) + QStringLiteral(" < H-300"),
                               kMsgNote);
    }
}

void TakeCombined(SupportMemberCheck& c, const CombinedCheck& cc)
{
    c.Rejected = cc.Rejected;
    c.InPlane = cc.InPlane;
    c.OutOfPlane = cc.OutOfPlane;
    c.Passed = cc.Passed;
}

}  // namespace

// Each combination of strut case and level is searched on its own. With announce off a failed
// search adds no message, but the results are still written.
void DesignStruts(CalcRun& run, bool announce)
{
    const CalcInput& in = run.in;
    const std::int16_t standard = in.DesignStandard;
    const double dN = standard == 3 || standard == 4 ? 120.0 : 150.0;
    const std::vector<HBeamSection>& list = in.Supports.Struts;
    for (std::size_t i = 0; i < static_cast<std::size_t>(in.StrutCaseCount); ++i) {
        const StrutCase& sc = in.StrutCases.at(i);
        const double l1 = 1.0 * sc.KrLi;
        const double l2 = 1.0 * sc.KrLo;
        for (int j = 1; j <= run.StageCount(); ++j) {
            StageSupportMembers& level = run.r.SupportMembers.at(static_cast<std::size_t>(j - 1));
            const auto evaluate = [&](const HBeamSection& h, std::int16_t n) {
                SupportMemberCheck c;
                c.W = run.RoundValue(level.Reaction / n, 2);
                c.TempForce = run.RoundValue(dN / n, 1);
                // The reaction and the extra force are both shared among the n members. With
                // Reaction 80, KrW 4, dN 150 and one member, N is 320 + 150 = 470.
                c.N = run.RoundValue(sc.KrW * c.W, 1) + c.TempForce;
                // The self weight is treated as a uniform load on a simple span: KrLi = 6 gives 5
                // * 36 / 8 = 22.5 for one member.
                c.M = run.RoundValue(kStrutSelfWeight * sc.KrLi * sc.KrLi / 8 / n, 1);
                if (standard == 5) {
                    c.M = run.RoundValue(c.M, 2);
                }
                c.Allow = Allowables(run, h, l1, l2, c.M, c.N);
                TakeCombined(c, CheckCombined(run, c.Allow, standard == 5 ? 1 : 2));
                return c;
            };
            bool found = false;
            const SupportMemberCheck c = MemberSearch(run, list, evaluate, found);
            // Keeps the last trial even when nothing passed, so StrutMember, not this entry, tells
            // whether a section was found.
            level.Struts.at(i) = c;
            level.StrutMember.at(i) = found ? c.Candidate : kNotFoundIndex;
            level.StrutCount.at(i) = c.Count;
            // The force of all members together; the wale's bearing check divides it by the wale's
            // own count. Two struts at 470 give 940.
            level.StrutAxialForce.at(i) = c.N * c.Count;
            if (!found && announce) {
                run.msg.AddCalcMessage(Case(i, j) + QStringLiteral(" 段目切梁しが求まりません。"), kMsgFatal);
            }
            NoteMinimumMember(run, list, c, found, Case(i, j) + QStringLiteral(" 段目切梁"));
        }
    }
}

// Treats the wale as a simple beam over HrL and reads the strut results of the same level, so
// those must be current when it runs.
void DesignWales(CalcRun& run)
{
    const CalcInput& in = run.in;
    const std::int16_t standard = in.DesignStandard;
    const std::vector<HBeamSection>& list = in.Supports.Wales;
    for (std::size_t i = 0; i < static_cast<std::size_t>(in.WaleCaseCount); ++i) {
        const WaleCase& wc = in.WaleCases.at(i);
        const double span = wc.HrL;
        // Only with HrNF does the wale carry axial force, as a share of the reaction; standard 2
        // then adds 150 to it.
        const double share = wc.HrNF ? wc.HrW : 0.0;
        const double dN = standard == 2 && wc.HrNF ? 150.0 : 0.0;
        for (int j = 1; j <= run.StageCount(); ++j) {
            StageSupportMembers& level = run.r.SupportMembers.at(static_cast<std::size_t>(j - 1));
            const auto evaluate = [&](const HBeamSection& h, std::int16_t n) {
                SupportMemberCheck c;
                c.W = run.RoundValue(level.Reaction / n, 2);
                // W = 60 over a span of 4 gives M = 120, and a shear of 120 as well.
                c.M = run.RoundValue(c.W * span * span / 8, 1);
                c.TempForce = run.RoundValue(dN / n, 1);
                c.N = run.RoundValue(c.W * share + c.TempForce, 1);
                c.Q = run.RoundValue(c.W * span / 2, 1);
                c.Aw = run.RoundValue(standard == 1 || standard == 6 ? 0.85 * h.h * h.WT : (h.h - 2 * h.FT) * h.WT, 0);
                c.Tau = run.RoundValue(1000 * c.Q / c.Aw, 2);
                c.Allow = Allowables(run, h, span, span, c.M, c.N);
                // Without axial force no combined ratio is formed and bending is compared
                // directly. Excess shear turns a section down here only with HRSndnChng; with the
                // option off it is reported after the search.
                if (std::abs(c.N) <= 0.0001) {
                    c.Passed = c.Allow.SigmaBcy <= c.Allow.SigmaBa && !(c.Tau > kAllowableShear && run.opt.HRSndnChng);
                    return c;
                }
                TakeCombined(c, CheckCombined(run, c.Allow, 2));
                return c;
            };
            bool found = false;
            SupportMemberCheck c = MemberSearch(run, list, evaluate, found);
            level.WaleMember.at(i) = found ? c.Candidate : kNotFoundIndex;
            level.WaleCount.at(i) = c.Count;
            if (!found) {
                run.msg.AddCalcMessage(Case(i, j) + QStringLiteral(" 段目腹起しが求まりません。"), kMsgFatal);
            }
            NoteMinimumMember(run, list, c, found, Case(i, j) + QStringLiteral(" 段目腹起し"));
            if (c.Tau > kAllowableShear && !run.opt.HRSndnChng) {
                run.msg.AddCalcMessage(CaseWide(i, j) + QStringLiteral("段目腹起しのせん断力が許容値を越えています。"),
                                       kMsgNote);
            }
            // Each wale case bears on the struts of its own strut case (case 1 when there is no such case).
            const std::size_t strutCase = i < static_cast<std::size_t>(in.StrutCaseCount) ? i : 0;
            const std::int16_t k = in.StrutCaseCount > 0 ? level.StrutMember.at(strutCase) : kNotFoundIndex;
            // The strut index must be a real 1-based one, below the not-found mark, before it can
            // look up a section. A wale whose search failed is still checked, with the last
            // section tried.
            if (k >= 1 && k < kNotFoundIndex && c.Count > 0) {
                const HBeamSection& wale = list.at(static_cast<std::size_t>(c.Candidate - 1));
                c.BearingChecked = true;
                c.BearingForce = run.RoundValue(level.StrutAxialForce.at(strutCase) / c.Count, 1);
                c.BearingWidth = in.Supports.Struts.at(static_cast<std::size_t>(k - 1)).b;
                // The strut's width times the wale's web thickness carries the force: 470 over 300
                // by 10 gives 156.67.
                c.BearingStress = run.RoundValue(1000 * c.BearingForce / (c.BearingWidth * wale.WT), 2);
                if (c.BearingStress > kAllowableBearing) {
                    run.msg.AddCalcMessage(
                        CaseWide(i, j) + QStringLiteral("段目腹起しの支圧応力が許容値を越えています。"), kMsgWarning);
                }
            }
            // Stored last, because the bearing fields are filled in on the local copy after the
            // search.
            level.Wales.at(i) = c;
        }
    }
}

void DesignCornerBraces(CalcRun& run)
{
    const CalcInput& in = run.in;
    const CornerBraceInput& cb = in.CornerBrace;
    // Without corner braces the function leaves at once, and the Corner fields of the levels are
    // not touched.
    if (!cb.Hiuchi) {
        return;
    }
    const bool std5 = in.DesignStandard == 5;
    const double sinA = std::sin(cb.HiA * std::numbers::pi / 180);
    for (int j = 1; j <= run.StageCount(); ++j) {
        StageSupportMembers& level = run.r.SupportMembers.at(static_cast<std::size_t>(j - 1));
        const auto evaluate = [&](const HBeamSection& h, std::int16_t n) {
            SupportMemberCheck c;
            c.W = run.RoundValue(level.Reaction / n, 2);
            // Dividing by the sine turns the reaction share into force along the brace: HiW = 3, W
            // = 80 and 45 degrees give 240 / 0.7071 = 339.4. HiA must not be 0.
            c.N = run.RoundValue(cb.HiW * c.W / sinA, 1);
            // The brace is checked for axial force alone, so the moment is 0 and the ratios are
            // formed here without CheckCombined.
            c.Allow = Allowables(run, h, cb.HiL, cb.HiL, 0, run.RoundValue(c.N, 2));
            const MemberCheckResult& a = c.Allow;
            c.OutOfPlane = run.RoundValue(a.SigmaC / a.SigmaCaz, 2);
            if (std5) {
                c.InPlane = run.RoundValue(a.SigmaC / a.SigmaCay, 2);
                c.Passed = c.InPlane <= 1 && c.OutOfPlane <= 1;
            } else {
                // InPlane holds a stress in this branch and is limited by SigmaCal; under standard
                // 5 it is a ratio limited by 1.
                c.InPlane = a.SigmaC;
                c.Passed = c.OutOfPlane <= 1 && a.SigmaC <= a.SigmaCal;
            }
            return c;
        };
        bool found = false;
        const SupportMemberCheck c = MemberSearch(run, in.Supports.CornerBraces, evaluate, found);
        level.Corner = c;
        level.CornerMember = found ? c.Candidate : kNotFoundIndex;
        level.CornerCount = c.Count;
        if (!found) {
            run.msg.AddCalcMessage(QString::number(j) + QStringLiteral("段目火打が求まりません"), kMsgFatal);
        }
    }
}

}  // namespace dovrane
