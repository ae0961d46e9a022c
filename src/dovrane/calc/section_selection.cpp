/*
 * Steps through the wall candidates from the number the caller passes in until one carries the
 * moments and shears of the last two stages, and hands its number back through the same argument.
 * Candidate numbers count from 1. The last number tried is kept in run.memory between calls as the
 * fallback when the list runs out. The stage forces must be ready before the selection, and
 * ReportSectionOutcome reads the flags it leaves; the minimum-section check stands apart and needs
 * just the input and a candidate number.
 */
#include "dovrane/calc/section_selection.h"

#include "dovrane/calc/support_allowables.h"
#include "platform/vb/format.h"
#include "platform/vb/numbers.h"

#include <algorithm>
#include <cmath>

namespace dovrane {
namespace {

using platform::CheckedDivide;

}  // namespace

void SelectBracedSection(CalcRun& run, std::int16_t& candidate)
{
    const CalcInput& in = run.in;
    const std::int16_t count = in.WallCandidateCount();
    std::int16_t& m = run.memory.LastSelectionCandidate;
    // m refers to the run's memory, so changes outlast this call. The remembered number is held
    // within the current list and not above the starting candidate, as it can be used as an index
    // below.
    if (m > count) {
        m = count;
    } else if (candidate < m) {
        m = candidate;
    }
    const int n = run.StageCount();
    // With a single stage, first equals n and the loops below run once.
    const int first = n > 1 ? n - 1 : n;
    SectionCheckFlags& flags = run.r.CheckFlags;
    flags.MomentStage = flags.ShearStage = static_cast<std::int16_t>(first);
    flags.MomentRow = flags.ShearRow = 1;
    // Without a virtual support in one of the two stages there are no forces to check. The
    // candidate and the stress rows stay as they were, while the flags already name a valid stage
    // and row.
    if (run.Stage(first).VirtualSupportDepth > 98.9 || run.Stage(n).VirtualSupportDepth > 98.9) {
        return;
    }
    std::vector<StressCheckResult>& rows = run.r.StressChecks;
    rows.assign(2, {});
    const auto forces = [&](int stage) -> const SectionForces& {
        return run.r.Forces.at(static_cast<std::size_t>(stage - 1));
    };

    if (in.WallKind == kWallSheetPile) {
        // Starting below zero lets even a zero moment pick a stage; on a tie the earlier stage
        // stays.
        double mMax = -1;
        double qMax = -1;
        for (int s = first; s <= n; ++s) {
            const SectionForces& f = forces(s);
            if (std::fabs(f.MaxMoment) > mMax) {
                mMax = std::fabs(f.MaxMoment);
                flags.MomentStage = static_cast<std::int16_t>(s);
            }
            const double q = std::max(std::fabs(f.Resultant), std::fabs(f.MaxShear));
            if (q > qMax) {
                qMax = q;
                flags.ShearStage = static_cast<std::int16_t>(s);
            }
        }
        const double rz = in.Wall.rz;
        for (std::int16_t i = candidate;; ++i) {
            flags.StressSelectionFailed = false;
            // The list is exhausted: the last number tried is kept and the failure flagged.
            // Starting at 3 of 5, the numbers 3, 4 and 5 are tried and 5 is returned. A start
            // already beyond the list falls back on the remembered number at once.
            if (i > count) {
                candidate = m;
                flags.StressSelectionFailed = true;
                break;
            }
            m = i;
            const YaitaSection& y = in.Candidates.SheetPiles.at(static_cast<std::size_t>(i - 1));
            // Compares required section values with those of the candidate: mMax = 50 with SgmU *
            // rz = 10000 asks for a Z of at least 500.
            if (CheckedDivide(mMax * 100000, in.Wall.SgmU * rz) <= y.Z &&
                CheckedDivide(qMax * 1000, in.Wall.TauU * rz) <= y.A) {
                candidate = i;
                break;
            }
        }
        const YaitaSection& y = in.Candidates.SheetPiles.at(static_cast<std::size_t>(candidate - 1));
        // Filled in after a failed selection too, in which case the stresses can exceed the
        // allowables stored beside them.
        rows[0] = StressCheckResult{mMax,
                                    qMax,
                                    CheckedDivide(mMax * 100000, y.Z * rz),
                                    CheckedDivide(qMax * 1000, y.A * rz),
                                    in.Wall.SgmU,
                                    in.Wall.TauU,
                                    rz};
        flags.MomentRow = flags.ShearRow = 1;
        return;
    }

    // For an SMW wall the forces are multiplied by the core spacing, so that one core carries the
    // load of its share of the wall.
    const double a = in.WallKind == kWallSmw ? in.Smw.CoreSpacing : 1.0;
    const bool webFactor = in.DesignStandard == 1 || in.DesignStandard == 6;
    for (std::int16_t i = candidate;; ++i) {
        flags.StressSelectionFailed = false;
        std::int16_t c = i;
        bool test = true;
        // One more round with the last number tried and the tests off. It fills the stress rows,
        // which would otherwise hold values from an incomplete round, and then ends the loop.
        if (i > count) {
            c = m;
            flags.StressSelectionFailed = true;
            test = false;
        } else {
            m = i;
        }
        const HBeamSection& hb = in.Candidates.HBeams.at(static_cast<std::size_t>(c - 1));
        // With h = 300, WT = 10 and FT = 15, standards 1 and 6 get 0.85 · 300 · 10 = 2550 and the
        // others 270 · 10 = 2700, so the same shear gives a higher tau under the first rule.
        const double aw = webFactor ? 0.85 * hb.h * hb.WT : (hb.h - 2 * hb.FT) * hb.WT;
        bool passes = true;
        for (int s = first; s <= n; ++s) {
            const SectionForces& f = forces(s);
            const double mm = std::fabs(f.MaxMoment);
            const double q = std::max(std::fabs(f.Resultant), std::fabs(f.MaxShear));
            const double tau = CheckedDivide(q * a * 1000, aw);
            const double sigma = CheckedDivide(mm * a * 1000, hb.zy);
            if (test && tau > kPileTauA) {
                passes = false;
                break;
            }
            if (test && sigma > kPileSigmaA) {
                passes = false;
                break;
            }
            rows[static_cast<std::size_t>(s - first)] = StressCheckResult{mm, q, sigma, tau, kPileSigmaA, kPileTauA, 0};
        }
        if (!test || passes) {
            candidate = c;
            break;
        }
    }
    // Equal values keep the first row, which belongs to the earlier stage.
    flags.MomentRow = rows[0].M < rows[1].M ? 2 : 1;
    flags.ShearRow = rows[0].Q < rows[1].Q ? 2 : 1;
    flags.MomentStage = static_cast<std::int16_t>(flags.MomentRow == 2 ? n : first);
    flags.ShearStage = static_cast<std::int16_t>(flags.ShearRow == 2 ? n : first);
}

// An empty Text in the returned message means there is nothing to report, and CheckMinimumSection
// relies on that.
CalcMessage MinimumSectionMessage(const CalcInput& in, std::int16_t candidate)
{
    const double h = in.Structure.Depth;
    if (candidate < 1) {
        return {};
    }
    const auto index = static_cast<std::size_t>(candidate - 1);
    if (in.WallKind == kWallSheetPile && index < in.Candidates.SheetPiles.size()) {
        const YaitaSection& y = in.Candidates.SheetPiles[index];
        if (in.DesignStandard == 2) {
            QString name;
            double z = 0;
            std::int16_t code = kMsgNote;
            // For standard 2 the depth sets both the limit and the severity. A section with Z =
            // 1000 draws a warning at depth 3.5, where 1300 is asked for, and no message at depth
            // 3, where the limit is 870 or less.
            if (h > 3) {
                name = QStringLiteral("Ⅲ型");
                z = 1300;
                code = kMsgWarning;
            } else if (in.CalcMethod == kMethodBraced && y.kind == QLatin1String("L")) {
                name = QStringLiteral("軽量鋼矢板3B型");
                z = 170;
            } else {
                name = QStringLiteral("Ⅱ型");
                z = 870;
            }
            if (y.Z < z) {
                return {QStringLiteral("矢板部材が最小部材") + name + QStringLiteral("以下になります。"), {}, code};
            }
        } else if (in.DesignStandard == 6 && y.kind == QLatin1String("L") && in.Structure.SuiiFlag &&
                   in.Structure.SuiiH < h) {
            return {QStringLiteral("軽量鋼矢板に水位が考慮されています。"), {}, kMsgWarning};
        }
    } else if (in.WallKind == kWallSoldierPile && in.DesignStandard == 2 && index < in.Candidates.HBeams.size()) {
        const bool deep = h > 3;
        // Only b is compared, so a pile whose b equals the limit passes whatever its other
        // dimensions.
        if (in.Candidates.HBeams[index].b < (deep ? 300 : 150)) {
            return {QStringLiteral("親杭部材が最小部材") +
                        (deep ? QStringLiteral("H-300×300") : QStringLiteral("H-150×150")) +
                        QStringLiteral("以下になります。"),
                    {},
                    kMsgWarning};
        }
    }
    return {};
}

void CheckMinimumSection(CalcRun& run, std::int16_t candidate)
{
    const CalcMessage m = MinimumSectionMessage(run.in, candidate);
    if (!m.Text.isEmpty()) {
        run.msg.AddCalcMessage(m.Text, m.Code);
    }
}

void ReportSectionOutcome(CalcRun& run)
{
    const CalcInput& in = run.in;
    const SectionCheckFlags& flags = run.r.CheckFlags;
    // A failed selection gives one fatal message and skips the displacement comparison below.
    if (flags.StressSelectionFailed || flags.DisplacementSelectionFailed) {
        const bool listed = in.Members.Wall.SelType == 2;
        QString text;
        if (in.WallKind == kWallSheetPile) {
            text = listed ? QStringLiteral("指定された矢板内での断面が決定できません。")
                          : QStringLiteral("矢板の断面が決定できません。");
        } else {
            text = listed ? QStringLiteral("指定されたＨ鋼内での断面が決定できません。")
                          : QStringLiteral("親杭Ｈ鋼の断面が決定できません。");
        }
        // The prefix, which blames the displacement, is added when the stresses alone had found a
        // section.
        if (!flags.StressSelectionFailed) {
            text = QStringLiteral("変位により") + text;
        }
        run.msg.AddCalcMessage(text, kMsgFatal);
        return;
    }
    if (run.opt.HeniChng) {
        return;
    }
    double delta = run.r.Displacement.Delta;
    double allowable = in.Wall.AllowableDisp;
    // A self-standing run keeps its displacement and the allowable in slots 2 and 6 of the same
    // array, in place of the braced fields.
    if (in.CalcMethod != kMethodBraced) {
        delta = run.r.Displacement.SelfStanding[2];
        allowable = run.r.Displacement.SelfStanding[6];
    }
    if (delta > allowable) {
        run.msg.AddCalcMessage(QStringLiteral("変位量が許容値以上 ") +
                                   platform::Format(delta, QStringLiteral("###0.00")) + QStringLiteral("cm ≧") +
                                   platform::Format(allowable, QStringLiteral("###0.00")) + QStringLiteral(" cm"),
                               kMsgWarning);
    }
}

}  // namespace dovrane
