#include "dovrane/calc/smw_checks.h"

#include "dovrane/calc/depth_list.h"
#include "dovrane/calc/design_pressure.h"
#include "platform/vb/numbers.h"

namespace dovrane {

bool CheckInsertableCore(CalcRun& run, std::int16_t candidate)
{
    const HBeamSection& core = run.in.Candidates.HBeams.at(static_cast<std::size_t>(candidate - 1));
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
    double omega = 0;
    for (const DiagramPoint& p : run.r.Diagram) {
        if (IsFlagBitSet(p.Kinds, kPointExcavation, 0)) {
            omega = p.LoadingAbove;
            break;
        }
    }
    const double unit = 1000;
    const double l2 = a * 1000 - b;
    const double l3 = s;
    const double de1 = platform::Sqr(d * d / 4 - b * b / 4) + h / 2;
    const double de2 = platform::Sqr(d * d / 4 - s * s / 4) + h / 2;
    const double q1 = omega * l2 / 2;
    const double q2 = omega * l3 / 2;
    SoilCementResult& r = run.r.SoilCement;
    r = {};
    r.Tau1 = platform::CheckedDivide(q1, unit * de1);
    r.Tau2 = platform::CheckedDivide(q2, unit * de2);
    if (tauA < r.Tau1 || (arrangement == 2 && tauA < r.Tau2)) {
        run.msg.AddCalcMessage(QStringLiteral("ソイルセメントのセン断応力度が許容応力度を越えます。"), kMsgFatal);
        r.Outcome = 2;
    }
    const double n = omega * l2 / 2;
    r.Sigma = platform::CheckedDivide(2 * n, unit * b);
    if (sigmaA < r.Sigma) {
        run.msg.AddCalcMessage(QStringLiteral("ソイルセメントの圧縮応力度が許容応力度を越えます。"), kMsgFatal);
        r.Outcome = 1;
    }
}

}  // namespace dovrane
