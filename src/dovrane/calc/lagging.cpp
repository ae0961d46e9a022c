/*
 * Turns the loading diagram in run.r.Diagram into depth zones of lagging board thickness. Pass
 * walks the diagram once for bending and, under design standard 2, once more for shear, and adds a
 * row at the lower end of a zone where its own criterion outweighs the other. Run then sorts the
 * rows of both passes, joins neighbours of equal thickness and publishes the list twice:
 * LaggingPrinted as it stands, Lagging after short zones are merged for surcharge kinds 2 and 3.
 * The diagram must be filled beforehand.
 */
#include "dovrane/calc/lagging.h"

#include "platform/vb/numbers.h"

#include <algorithm>
#include <cmath>

namespace dovrane {
namespace {

using platform::CheckedDivide;

constexpr double kBoardStep = 1.5;
constexpr double kThinnestBoard = 3.0;
// Lies below any bending thickness, so with shear switched off the comparison in Pass always goes
// to bending.
constexpr double kNoShear = -999999;

class Lagging {
public:
    Lagging(CalcRun& run, double b, double lp, double sigmaA, double tauA)
        : run_(run), lp_(lp), span_(lp - b / 1000), sigmaA_(sigmaA), tauA_(tauA), shear_(run.in.DesignStandard == 2)
    {}

    void Run();

private:
    double Tm(double w) const { return platform::Sqr(CheckedDivide(60, sigmaA_) * w * span_ * span_ / 8); }
    double Ts(double w) const { return shear_ ? CheckedDivide(w * span_ / 2 / 10, tauA_) : kNoShear; }
    static double Board(double t)
    {
        // Rounds up to the next 1.5 step, at least 3.0: a need of 3.2 gives 4.5. The inner
        // rounding keeps floating-point noise just above a whole step from costing an extra one.
        return std::max(kBoardStep * std::ceil(platform::Round(t / kBoardStep, 12)), kThinnestBoard);
    }
    void Pass(bool bending);
    void Add(double loc, double w, double t, double tm, double ts) { rows_.push_back({loc, w, t, tm, ts}); }

    CalcRun& run_;
    double lp_;
    double span_;
    double sigmaA_;
    double tauA_;
    bool shear_;
    std::vector<LaggingRow> rows_;
};

void Lagging::Pass(bool bending)
{
    const std::vector<DiagramPoint>& pts = run_.r.Diagram;
    const double h = run_.in.Structure.Depth;
    const auto need = [&](double w) { return bending ? Tm(w) : Ts(w); };
    const auto other = [&](double w) { return bending ? Ts(w) : Tm(w); };
    for (std::size_t i = 1; i < pts.size() && pts[i].Depth - h <= 0.0001; ++i) {
        const double z1 = pts[i - 1].Depth;
        const double z2 = pts[i].Depth;
        // The lower side of the upper point and the upper side of the lower point bound the
        // interval, so a pressure step at a point stays out of the interpolation.
        const double w1 = CheckedDivide(pts[i - 1].LoadingBelow, lp_);
        const double w2 = CheckedDivide(pts[i].LoadingAbove, lp_);
        const double t1 = Board(need(w1));
        const double t2 = Board(need(w2));
        if (t1 == t2) {
            if (t2 > other(w2)) {
                Add(z2, w2, t2, Tm(w2), Ts(w2));
            }
            continue;
        }
        const bool falling = t1 > t2;
        const int steps = static_cast<int>(std::lround(std::fabs(t1 - t2) / kBoardStep));
        for (int k = 0; k < steps; ++k) {
            // f is the thickness at which the board changes. Falling from 6.0 to 3.0 gives f = 4.5
            // and 3.0, closing the zones of 6.0 and 4.5; rising from 3.0 to 6.0 gives f = 3.0 and
            // 4.5, closing the zones of those thicknesses.
            const double f = falling ? t1 - kBoardStep * (k + 1) : t1 + kBoardStep * k;
            // The load at which f is just enough, which inverts Tm or Ts; a change to either
            // formula must be made here too.
            double g = bending ? 8 * f * f * sigmaA_ / (60 * span_ * span_) : f * 2 * 10 * tauA_ / span_;
            if (bending && run_.opt.CalRound) {
                g = std::floor(g * 10) / 10;
            }
            if (f > other(g)) {
                // Different boards at the two ends imply different loads, so w2 - w1 is not zero
                // here.
                const double z = z1 + CheckedDivide(g - w1, w2 - w1) * (z2 - z1);
                const double t = falling ? f + kBoardStep : f;
                if (bending) {
                    Add(z, g, t, f, Ts(g));
                } else {
                    Add(z, g, t, Tm(g), f);
                }
            }
        }
    }
}

void Lagging::Run()
{
    Pass(true);
    if (shear_) {
        Pass(false);
    }
    std::stable_sort(rows_.begin(), rows_.end(),
                     [](const LaggingRow& a, const LaggingRow& b) { return a.Loc < b.Loc; });
    // Going upwards and erasing the upper row of an equal pair leaves the deeper Loc, which is the
    // end of the joined zone.
    for (std::size_t i = rows_.size(); i-- > 1;) {
        if (i < rows_.size() && rows_[i].T == rows_[i - 1].T) {
            rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(i - 1));
        }
    }
    run_.r.LaggingPrinted = rows_;
    const int kind = run_.in.Surcharge.SurchargeKind;
    if (kind == 2 || kind == 3) {
        bool changed = true;
        while (changed) {
            changed = false;
            double previous = 0;
            for (std::size_t i = 0; i + 1 < rows_.size(); ++i) {
                // A zone shorter than 0.3 is joined to the one below: ends at 0.2 and 1.0 become a
                // single end at 1.0. The scan restarts after a merge, and the last zone stays even
                // if short, having none below it.
                if (rows_[i].Loc - previous < 0.3) {
                    // The grouped zone keeps the thicker board of the two.
                    LaggingRow merged = rows_[i + 1].T > rows_[i].T ? rows_[i + 1] : rows_[i];
                    merged.Loc = rows_[i + 1].Loc;
                    rows_[i] = merged;
                    rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(i + 1));
                    changed = true;
                    break;
                }
                previous = rows_[i].Loc;
            }
        }
    }
    run_.r.Lagging = rows_;
}

}  // namespace

void DesignLagging(CalcRun& run, double b, double pileSpacing, double sigmaA, double tauA)
{
    Lagging(run, b, pileSpacing, sigmaA, tauA).Run();
}

}  // namespace dovrane
