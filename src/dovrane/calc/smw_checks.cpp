/*
 * Checks an SMW wall's steel core against its longest insertable length, and the soil cement
 * between the cores against shear and compression. The core check answers through its return
 * value, the soil cement check through messages and Outcome.
 */
#include "dovrane/calc/smw_checks.h"

#include "dovrane/calc/depth_list.h"
#include "dovrane/calc/design_pressure.h"
#include "platform/vb/numbers.h"

namespace dovrane {

bool CheckInsertableCore(CalcRun& run, std::int16_t candidate)
{
    const HBeamSection& core = run.in.Candidates.HBeams.at(static_cast<std::size_t>(candidate - 1));
    // Stays in place when no row has the core's ID, which makes the comparison at the end fail for
    // any real wall length.
    double maxLength = -999;
    for (const InsertableCore& row : run.in.InsertableCores) {
        if (row.ID == core.ID) {
            maxLength = row.MaxLength;
            break;
        }
    }
    EmbedmentResult& e = run.r.Embedment;
    e.InsertableCoreLength = maxLength;
    e.CoreWeight = platform::CheckedDivide(core.w * e.WallLength, run.in.Smw.CoreSpacing) / 1000;
    return maxLength >= e.WallLength;
}

void CheckSoilCement(CalcRun& run, double b, double h, double d, double s, double a, std::int16_t arrangement,
                     double sigmaA, double tauA)
{
    // Without a point marked as excavation level the load stays 0 and so do the stresses.
    double omega = 0;
    for (const DiagramPoint& p : run.r.Diagram) {
        if (IsFlagBitSet(p.Kinds, kPointExcavation, 0)) {
            omega = p.LoadingAbove;
            break;
        }
    }
    const double unit = 1000;
    SoilCementResult& r = run.r.SoilCement;
    r = {};
    r.Omega = omega;
    // a is in metres and b in millimetres: a = 0.9 and b = 300 leave 600 between the cores.
    r.L2 = a * 1000 - b;
    r.L3 = s;
    // Half the chord of the circle of diameter d, plus half the core height. With d = 500, b = 300
    // and h = 300 this is 200 + 150 = 350.
    r.De1 = platform::Sqr(d * d / 4 - b * b / 4) + h / 2;
    r.De2 = platform::Sqr(d * d / 4 - s * s / 4) + h / 2;
    r.Q1 = omega * r.L2 / 2;
    r.Q2 = omega * r.L3 / 2;
    r.Tau1 = platform::CheckedDivide(r.Q1, unit * r.De1);
    r.Tau2 = platform::CheckedDivide(r.Q2, unit * r.De2);
    if (tauA < r.Tau1 || (arrangement == 2 && tauA < r.Tau2)) {
        run.msg.AddCalcMessage(QStringLiteral("ソイルセメントのセン断応力度が許容応力度を越えます。"), kMsgFatal);
        r.Outcome = 2;
    }
    r.N = omega * r.L2 / 2;
    r.Sigma = platform::CheckedDivide(2 * r.N, unit * b);
    if (sigmaA < r.Sigma) {
        run.msg.AddCalcMessage(QStringLiteral("ソイルセメントの圧縮応力度が許容応力度を越えます。"), kMsgFatal);
        // Compression is judged last, so 1 replaces a 2 from the shear check when both fail; both
        // messages are still added.
        r.Outcome = 1;
    }
}

}  // namespace dovrane
