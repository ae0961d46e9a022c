/*
 * Turns one level's reaction into wale and strut checks, and checks the concrete under the
 * vertical beam. CalcWale scales the frame's beam reactions to the level and leaves the strut
 * force, which CalcStrut reads together with the stored beam and wale members. For each level
 * CalcWale therefore has to run before CalcStrut, with BeamMember and the level's WaleMember
 * filled in by then.
 */
#include "halvren/calc/bracing.h"

#include "platform/vb/numbers.h"
#include "platform/vb/vb_error.h"

#include <algorithm>

namespace halvren {

// With two beams and no overhang each beam bears straight on a strut end: CalcWale then gets
// moment 0, and CalcStrut takes no wale depth off the length.
bool WaleNeeded(const ShaftInputData& data)
{
    return data.NTBr > 2 || data.HariL > 0;
}

void CalcWale(CalcSession& session, int level, int memberIndex)
{
    using platform::CheckedDivide;
    PlateCalcResults& r = session.results;
    LevelResult& lv = LevelAt(session.results, level);
    auto rv4 = [&session](double x) { return session.RoundValue(x, 4); };
    const double reaction = lv.Reaction;
    const double lam = r.BeamSpacing;
    const double oh = session.data.HariL;

    r.ReactionRatioA = rv4(CheckedDivide(r.ReactionA, r.MaxReaction));
    r.ReactionRatioB = rv4(CheckedDivide(r.ReactionB, r.MaxReaction));
    r.ReactionRatioC = rv4(CheckedDivide(r.ReactionC, r.MaxReaction));
    r.ReactionRatioD = rv4(CheckedDivide(r.ReactionD, r.MaxReaction));
    const double ra = r.ReactionRatioA;
    const double rb = r.ReactionRatioB;
    const double rc = r.ReactionRatioC;
    const double rd = r.ReactionRatioD;

    // End reaction (l) and mid-length moment (m) of the wale per unit level reaction.
    double l = 0;
    double m = 0;
    // By symmetry l is half the sum of the ratios, a middle beam counting half. Three beams with
    // ratios 0.5, 1, 0.5, lam 1.2 and oh 0.3 give l = 1 and m = 0.5 * 1.2 + 1 * 0.3 = 0.9.
    switch (session.data.NTBr) {
    case 2:
        l = ra;
        m = ra * oh;
        break;
    case 3:
        l = rv4(ra + rb / 2);
        m = rb / 2 * lam + l * oh;
        break;
    case 4:
        l = ra + rb;
        m = rb * lam + l * oh;
        break;
    case 5:
        l = rv4(ra + rb + rc / 2);
        m = (rb + rc) * lam + l * oh;
        break;
    case 6:
        l = ra + rb + rc;
        m = (rb + 2 * rc) * lam + l * oh;
        break;
    case 7:
        l = ra + rb + rc + rd / 2;
        m = (rb + 2 * rc + 1.5 * rd) * lam + l * oh;
        break;
    default: break;
    }
    m = rv4(m);
    r.WaleEndCoef = l;
    lv.StrutForce = l * reaction;
    // The strut force does not depend on the wale section, so it is already set when a missing
    // wale ends the step.
    if (memberIndex == -1) {
        return;
    }
    const MemberSection& member = session.catalogue.hSections(memberIndex);
    lv.WaleMoment = session.RoundValue(m * reaction, 2);
    lv.WaleZ = member.zy;
    lv.WaleStress = session.RoundValue(CheckedDivide(lv.WaleMoment * 1000, lv.WaleZ), 2);
}

void CalcStrut(CalcSession& session, int level, int memberIndex)
{
    using platform::CheckedDivide;
    const ShaftInputData& d = session.data;
    PlateCalcResults& r = session.results;
    LevelResult& lv = LevelAt(session.results, level);
    const MemberSection& member = session.catalogue.hSections(memberIndex);
    auto rv = [&session](double x, std::int16_t n) { return session.RoundValue(x, n); };

    // Lining thickness: the smallest reinforcement depth, at least the plate's 5 cm.
    const double t = std::max(r.MinReinfSize / 10.0, 5.0);
    // Lengths are in cm here: 0.2 * H takes a depth in mm off at both ends, so H 200 takes 40.
    double length = rv(d.Tnki * 100 - t - 0.2 * r.BeamMember.H, 3);
    if (WaleNeeded(d)) {
        length = rv(length - 0.2 * lv.WaleMember.H, 3);
    }
    lv.StrutLength = length;
    lv.StrutA = member.A;
    lv.StrutR = member.rz;
    lv.StrutSlenderness = rv(CheckedDivide(length, lv.StrutR), 2);

    const double lr = lv.StrutSlenderness;
    const double sigma = session.SteelAllowable();
    // With sigma 210, a ratio of 68 gives 210 - 0.82 * 50 * 1.5 = 148.5. Above 92 sigma no longer
    // enters: 100 gives 107.8.
    if (lr <= 18) {
        lv.StrutAllowable = sigma;
    } else if (lr <= 92) {
        lv.StrutAllowable = rv(sigma - 0.82 * (lr - 18) * 1.5, 1);
    } else {
        lv.StrutAllowable = rv(1200000 / (6700 + lr * lr) * 1.5, 1);
    }
    lv.StrutStress = rv(CheckedDivide((lv.StrutForce + r.TempForce) * 10, lv.StrutA), 1);
}

void CalcFoundationConcrete(CalcSession& session)
{
    const ShaftInputData& d = session.data;
    PlateCalcResults& r = session.results;
    r.ConcreteArea = session.RoundValue(r.BeamSpacing * d.KsCnT * d.Lambda * 10000, 1);
    // The slot at index LevelSlotCount is the foundation, so its reaction is the load on the
    // concrete.
    const double nc = LevelAt(session.results, r.LevelSlotCount).Reaction;
    r.ConcreteStress = session.RoundValue(platform::CheckedDivide(nc * 10, r.ConcreteArea), 2);
}

}  // namespace halvren
