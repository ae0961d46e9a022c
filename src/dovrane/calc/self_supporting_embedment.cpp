#include "dovrane/calc/self_supporting_embedment.h"

#include "dovrane/calc/braced_embedment.h"
#include "dovrane/calc/earth_pressure.h"
#include "dovrane/calc/min_embedment.h"
#include "dovrane/calc/subgrade_reaction.h"
#include "dovrane/calc/surcharge.h"
#include "dovrane/calc/wall_length.h"
#include "platform/vb/numbers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dovrane {
namespace {

constexpr int kMaxDepthTrials = 200;

double Mean(double a, double b)
{
    return (a + b) / 2;
}

// Moment about depth y of blocks whose force and first moment about the ground surface are given.
double MomentAbout(double y, double force, double firstMoment)
{
    return y * force - firstMoment;
}

class Cantilever {
public:
    explicit Cantilever(CalcRun& run) : run_(run), in_(run.in), w_(run.r.Widths) {}

    void Run(std::int16_t candidate);

private:
    std::vector<PressureRow>& Table() { return run_.r.PressureTable; }
    PressureResultants& Entry(int k) { return run_.r.Resultants.at(static_cast<std::size_t>(k - 1)); }

    bool CarriesWater(const PressureRow& row) const
    {
        return row.BottomDepth > water_ + 0.0001 && (in_.DesignStandard != 4 || row.ActiveSoilClass == 1);
    }

    // The water-pressure difference below the excavation level, falling to 0 at y.
    double WaterAt(double y, double z) const
    {
        if (e_ <= 0 || y - h_ <= 0) {
            return 0;
        }
        return run_.RoundValue(e_ - e_ / (y - h_) * (z - h_), 2);
    }

    BlockResultant WaterBlocks(double y)
    {
        BlockResultant sum;
        for (const PressureRow& row : Table()) {
            const double top = row.TopDepth();
            if (row.BottomDepth - h_ <= 0.0001 || top >= y - 1e-12 || !CarriesWater(row)) {
                continue;
            }
            const double bottom = std::min(row.BottomDepth, y);
            sum +=
                TrapezoidForceMoment(0, w_.LowerActiveWidth, bottom, WaterAt(y, top), WaterAt(y, bottom), bottom - top);
        }
        return sum;
    }

    void Adjust(double depth)
    {
        if (run_.UseMinActivePressure) {
            run_.files.RestoreScratch(Table());
            ApplyMinActivePressureBetween(run_, depth, h_, water_);
        }
    }

    // The active, passive and surcharge blocks of row k down to y (inside it or at its bottom).
    struct Part {
        BlockResultant Active;
        BlockResultant Passive;
        BlockResultant Surcharge;
    };
    Part RowDownTo(const PressureRow& row, double y) const
    {
        Part p;
        const double top = row.TopDepth();
        const double d = std::min(y, row.BottomDepth) - top;
        const double loaded = d - row.Thickness + row.ActiveLoadedLength;
        if (loaded > 0.0001) {
            const double at =
                row.ActiveTop +
                platform::CheckedDivide(row.ActiveBottom - row.ActiveTop, row.ActiveLoadedLength) * loaded;
            p.Active = TrapezoidForceMoment(0, w_.LowerActiveWidth, top + d, row.ActiveTop, at, loaded);
        }
        const double passive =
            row.PassiveTop + platform::CheckedDivide(row.PassiveBottom - row.PassiveTop, row.Thickness) * d;
        p.Passive = TrapezoidForceMoment(0, w_.LowerPassiveWidth, top + d, row.PassiveTop, passive, d);
        p.Surcharge = SurchargeResultant(run_, 0, w_.LowerActiveWidth, top + d, d);
        return p;
    }

    // The blocks of every row between top and y, whatever rows the minimum-pressure rule split there.
    Part RangeDownTo(double top, double y)
    {
        Part sum;
        for (const PressureRow& row : Table()) {
            const double rowTop = row.TopDepth();
            if (rowTop < top - 1e-9 || rowTop >= y - 1e-12) {
                continue;
            }
            const Part p = RowDownTo(row, y);
            sum.Active += p.Active;
            sum.Passive += p.Passive;
            sum.Surcharge += p.Surcharge;
        }
        return sum;
    }
    std::size_t RowHolding(double y)
    {
        std::size_t k = 0;
        while (k + 1 < Table().size() && Table()[k].BottomDepth < y) {
            ++k;
        }
        return k;
    }
    void SplitRow(std::size_t k, double z, double y);
    void SumAboveExcavation();
    void BetaRule(double beta, double dMin);
    double Balance();
    double AdditionalEmbedment(double zo);
    void FinishRows(double bottom, double maxDepth, double triangleEnd);
    [[noreturn]] void Fail(const QString& text);

    // Halves [lower, upper] until a trial returns 0; 1 moves the shallower end down to the trial depth, −1
    // the deeper end up. A miss after the last trial ends the run with `failure`.
    template <typename Trial>
    double Bisect(double lower, double upper, const QString& failure, Trial trial)
    {
        for (int n = 1;; ++n) {
            const double y = (lower + upper) / 2;
            const int side = trial(y);
            if (side == 0) {
                return y;
            }
            if (n >= kMaxDepthTrials) {
                Fail(failure);
            }
            (side > 0 ? lower : upper) = y;
        }
    }

    CalcRun& run_;
    const CalcInput& in_;
    const CandidateWidths& w_;
    double h_ = 0;
    double water_ = kNoWaterLevel;
    double e_ = 0;
};

void Cantilever::Fail(const QString& text)
{
    StageResult& s = run_.Stage(1);
    s.BalanceDepth = s.ComputedSupportDepth = s.RequiredEmbedment = s.VirtualSupportDepth = kNotFound;
    StopRun(run_.msg, text);
}

// Splits row k at z (rounded), its values interpolated at the unrounded depth y.
void Cantilever::SplitRow(std::size_t k, double z, double y)
{
    std::vector<PressureRow>& table = Table();
    PressureRow& row = table[k];
    const double top = row.TopDepth();
    if (z - top <= 0.0001 || row.BottomDepth - z <= 0.0001) {
        return;
    }
    const SoilLayer& layer = run_.Layer(row.Layer);
    const double t = (y - top) / row.Thickness;
    const auto at = [t](double a, double b) { return a + (b - a) * t; };
    const double unloaded = row.Thickness - row.ActiveLoadedLength;
    const double activeLoaded = std::max(y - top - unloaded, 0.0);
    const double activeAtY =
        activeLoaded > 0
            ? row.ActiveTop +
                  platform::CheckedDivide(row.ActiveBottom - row.ActiveTop, row.ActiveLoadedLength) * activeLoaded
            : row.ActiveTop;
    const double reversedUnloaded = row.Thickness - row.ReversedActiveLoadedLength;
    const double reversedLoaded = std::max(y - top - reversedUnloaded, 0.0);
    const double reversedAtY =
        reversedLoaded > 0
            ? row.ReversedActiveTop + platform::CheckedDivide(row.ReversedActiveBottom - row.ReversedActiveTop,
                                                              row.ReversedActiveLoadedLength) *
                                          reversedLoaded
            : row.ReversedActiveTop;

    PressureRow upper = row;
    const double thickness = z - top;
    upper.BottomDepth = z;
    upper.Thickness = thickness;
    upper.ActiveOverburden = row.ActiveOverburden - (row.Thickness - thickness) * layer.SGammaEff;
    upper.PassiveOverburden = row.PassiveOverburden - (row.Thickness - thickness) * layer.JGammaEff;
    upper.ActiveBottom = activeAtY;
    upper.ActiveLoadedLength = platform::Round(activeLoaded, 3);
    upper.PassiveBottom = at(row.PassiveTop, row.PassiveBottom);
    upper.TensionBottom = at(row.TensionTop, row.TensionBottom);
    upper.ReversedPassiveBottom = at(row.ReversedPassiveTop, row.ReversedPassiveBottom);
    upper.ReversedActiveBottom = reversedAtY;
    upper.ReversedActiveLoadedLength = platform::Round(reversedLoaded, 3);

    row.Thickness -= thickness;
    row.ActiveTop = upper.ActiveBottom;
    row.ActiveLoadedLength -= upper.ActiveLoadedLength;
    row.PassiveTop = upper.PassiveBottom;
    row.TensionTop = upper.TensionBottom;
    row.ReversedPassiveTop = upper.ReversedPassiveBottom;
    row.ReversedActiveTop = upper.ReversedActiveBottom;
    row.ReversedActiveLoadedLength -= upper.ReversedActiveLoadedLength;
    table.insert(table.begin() + static_cast<std::ptrdiff_t>(k), upper);
}

void Cantilever::SumAboveExcavation()
{
    const double gw = run_.WaterGamma();
    Entry(1) = {};
    Entry(2) = {};
    PressureResultants& e = Entry(1);
    for (const PressureRow& row : Table()) {
        if (row.BottomDepth > h_ + 0.0001) {
            break;
        }
        const BlockResultant a = TrapezoidForceMoment(0, w_.UpperWidth, row.BottomDepth, row.ActiveTop,
                                                      row.ActiveBottom, row.ActiveLoadedLength);
        const BlockResultant s = SurchargeResultant(run_, 0, w_.UpperWidth, row.BottomDepth, row.Thickness);
        e.ActiveMoment += a.Moment;
        e.ActiveForce += a.Force;
        e.SurchargeMoment += s.Moment;
        e.SurchargeForce += s.Force;
        if (CarriesWater(row)) {
            const double bottom = run_.RoundValue((row.BottomDepth - water_) * gw, 2);
            const double top = std::max(run_.RoundValue(bottom - row.Thickness * gw, 2), 0.0);
            const BlockResultant w =
                TrapezoidForceMoment(0, w_.UpperWidth, row.BottomDepth, top, bottom, row.Thickness);
            e.WaterMoment += w.Moment;
            e.WaterForce += w.Force;
        }
    }
    Entry(3) = e;
}

double Cantilever::Balance()
{
    PressureResultants& e = Entry(1);
    const std::vector<PressureRow> rows = Table();
    std::size_t i = 0;
    while (i < rows.size() && rows[i].BottomDepth - h_ <= 0.0001) {
        ++i;
    }
    const auto driving = [&](double y, const Part& p) {
        return MomentAbout(y, e.ActiveForce + e.WaterForce + e.SurchargeForce,
                           e.ActiveMoment + e.WaterMoment + e.SurchargeMoment) +
               MomentAbout(y, p.Active.Force, p.Active.Moment) + MomentAbout(y, p.Surcharge.Force, p.Surcharge.Moment);
    };
    const auto resisting = [&](double y, const Part& p) {
        return MomentAbout(y, e.PassiveForce, e.PassiveMoment) + MomentAbout(y, p.Passive.Force, p.Passive.Moment);
    };
    for (;; ++i) {
        if (i + 1 >= rows.size()) {
            Fail(QStringLiteral("釣合計算で土層が不足します。"));
        }
        const double y = rows[i].BottomDepth;
        Adjust(y);
        const Part p = RangeDownTo(rows[i].TopDepth(), y);
        const BlockResultant water = WaterBlocks(y);
        if (driving(y, p) + MomentAbout(y, water.Force, water.Moment) > resisting(y, p)) {
            e.ActiveForce += p.Active.Force;
            e.ActiveMoment += p.Active.Moment;
            e.PassiveForce += p.Passive.Force;
            e.PassiveMoment += p.Passive.Moment;
            e.SurchargeForce += p.Surcharge.Force;
            e.SurchargeMoment += p.Surcharge.Moment;
            continue;
        }
        break;
    }
    Part last;
    BlockResultant water;
    const double y = Bisect(rows[i].TopDepth(), rows[i].BottomDepth,
                            QStringLiteral("収束しませんでした。 SYSTEM ERROR"), [&](double trial) {
                                run_.job.Step();
                                Adjust(rows[i].BottomDepth);
                                last = RangeDownTo(rows[i].TopDepth(), trial);
                                water = WaterBlocks(trial);
                                const double b = driving(trial, last) + MomentAbout(trial, water.Force, water.Moment);
                                const double a = resisting(trial, last);
                                const double tolerance = b < 0.1 ? 1e-6 : b < 1 ? 1e-5 : b < 10 ? 1e-4 : 0.001;
                                return std::fabs(a - b) <= tolerance ? 0 : b > a ? 1 : -1;
                            });
    e.ActiveForce += last.Active.Force;
    e.ActiveMoment += last.Active.Moment;
    e.PassiveForce += last.Passive.Force;
    e.PassiveMoment += last.Passive.Moment;
    e.SurchargeForce += last.Surcharge.Force;
    e.SurchargeMoment += last.Surcharge.Moment;
    e.WaterForce += water.Force;
    e.WaterMoment += water.Moment;
    run_.files.DeleteScratch();
    const double zo = std::max(platform::Round(y, 3), 0.0001);
    SplitRow(RowHolding(y), zo, y);
    return zo;
}

double Cantilever::AdditionalEmbedment(double zo)
{
    const std::int16_t standard = in_.DesignStandard;
    for (PressureRow& row : Table()) {
        const SoilLayer& layer = run_.Layer(row.Layer);
        const RowEarthPressure back = CalcSidePressure(standard, layer.SKindNumb, 0, layer.SGammaEff, layer.SAdhesive,
                                                       layer.SfrictAng, row.Thickness, row.ActiveOverburden, kPassive);
        row.ReversedPassiveTop = back.Top;
        row.ReversedPassiveBottom = back.Bottom;
        if (row.BottomDepth - h_ <= 0.0001) {
            continue;
        }
        const RowEarthPressure front = CalcSidePressure(standard, layer.JKindNumb, 0, layer.JGammaEff, layer.JAdhesive,
                                                        layer.JfrictAng, row.Thickness, row.PassiveOverburden, kActive);
        row.ReversedActiveTop = front.Top;
        row.ReversedActiveBottom = front.Bottom;
        row.ReversedActiveLoadedLength = front.LoadedLength;
        if (run_.UseMinActivePressure && front.Bottom < 0.3 * row.PassiveOverburden) {
            row.ReversedActiveTop = run_.RoundValue(0.3 * (row.PassiveOverburden - row.Thickness * layer.JGammaEff), 2);
            row.ReversedActiveBottom = run_.RoundValue(0.3 * row.PassiveOverburden, 2);
            row.ReversedActiveLoadedLength = row.Thickness;
        }
    }
    const PressureResultants& e = Entry(1);
    const double r = e.PassiveForce - e.ActiveForce - e.WaterForce - e.SurchargeForce;
    PressureResultants& below = Entry(2);
    const std::vector<PressureRow>& rows = Table();
    std::size_t i = 0;
    while (i < rows.size() && rows[i].BottomDepth - zo <= 0.0001) {
        ++i;
    }
    // Back-side passive and front-side active of row k down to y.
    const auto forces = [&](const PressureRow& row, double y, double& passive, double& active) {
        const double d = std::min(y, row.BottomDepth) - row.TopDepth();
        const double pAt =
            row.ReversedPassiveTop +
            platform::CheckedDivide(row.ReversedPassiveBottom - row.ReversedPassiveTop, row.Thickness) * d;
        passive = Mean(row.ReversedPassiveTop, pAt) * d * w_.LowerPassiveWidth;
        const double loaded = d - row.Thickness + row.ReversedActiveLoadedLength;
        active = 0;
        if (loaded > 0) {
            const double aAt =
                row.ReversedActiveTop + platform::CheckedDivide(row.ReversedActiveBottom - row.ReversedActiveTop,
                                                                row.ReversedActiveLoadedLength) *
                                            loaded;
            active = Mean(row.ReversedActiveTop, aAt) * loaded * w_.LowerActiveWidth;
        }
    };
    for (;; ++i) {
        if (i + 1 >= rows.size()) {
            Fail(QStringLiteral("付加根入釣合計算で土層が不足します。"));
        }
        double passive = 0;
        double active = 0;
        forces(rows[i], rows[i].BottomDepth, passive, active);
        if (r > below.PassiveForce + passive - below.ActiveForce - active) {
            below.PassiveForce += passive;
            below.ActiveForce += active;
            continue;
        }
        break;
    }
    double passive = 0;
    double active = 0;
    const double y = Bisect(rows[i].TopDepth(), rows[i].BottomDepth,
                            QStringLiteral("付加根入で収束しませんでした。 SYSTEM ERROR"), [&](double trial) {
                                forces(rows[i], trial, passive, active);
                                const double net = below.PassiveForce + passive - below.ActiveForce - active;
                                return std::fabs(r - net) <= 0.001 ? 0 : r > net ? 1 : -1;
                            });
    below.PassiveForce += passive;
    below.ActiveForce += active;
    const double zd = platform::Round(y, 3);
    SplitRow(i, zd, y);
    return zd;
}

// Surcharge and water of the rows down to `bottom`, and the maximum pressures down to `maxDepth`.
void Cantilever::FinishRows(double bottom, double maxDepth, double triangleEnd)
{
    const double gw = run_.WaterGamma();
    EmbedmentResult& emb = run_.r.Embedment;
    for (PressureRow& row : Table()) {
        if (row.BottomDepth - bottom > 0.0001) {
            break;
        }
        const RowSurcharge s = SurchargeOverRow(run_, row.TopDepth(), row.BottomDepth);
        row.SurchargeTop = s.Top;
        row.SurchargeBottom = s.Bottom;
        row.SurchargeLoadedLength = s.LoadedLength;
        const double start = row.BottomDepth - row.ActiveLoadedLength;
        row.SurchargeAtActiveStart = GetJousaiPressure(run_, start, 0, false);
        row.WaterPressure = 0;
        if (row.BottomDepth > water_ + 0.0001) {
            row.WaterPressure = row.BottomDepth - h_ > 0.0001
                                    ? WaterAt(triangleEnd, row.BottomDepth)
                                    : std::max(run_.RoundValue((row.BottomDepth - water_) * gw, 2), 0.0);
        }
        if (row.BottomDepth - maxDepth > 0.0001) {
            continue;
        }
        const double w = row.BottomDepth - h_ > 0.0001 ? w_.LowerActiveWidth : w_.UpperWidth;
        emb.MaxActivePressure = std::max(
            emb.MaxActivePressure,
            w * std::max({row.ActiveTop, row.ActiveBottom, std::fabs(row.TensionTop), std::fabs(row.TensionBottom)}));
        emb.MaxPassivePressure =
            std::max(emb.MaxPassivePressure, w_.LowerPassiveWidth * std::max(row.PassiveTop, row.PassiveBottom));
        emb.MaxWaterPressure = std::max(emb.MaxWaterPressure, w * row.WaterPressure);
    }
}

void Cantilever::Run(std::int16_t candidate)
{
    const StructureConditions& sc = in_.Structure;
    h_ = sc.Depth;
    water_ = sc.SuiiH;
    const auto index = static_cast<std::size_t>(candidate - 1);
    const int standard = in_.DesignStandard;

    DisplacementResult& dr = run_.r.Displacement;
    double i = 0;
    double candidateI = 0;
    double f = 1;
    double b = 0;
    double eta = 1;
    if (in_.WallKind == kWallSheetPile) {
        candidateI = i = in_.Candidates.SheetPiles.at(index).I;
        f = in_.Wall.Ri / 100;
        b = w_.LowerPassiveWidth * 100;
    } else if (in_.WallKind == kWallSoldierPile) {
        const HBeamSection& hb = in_.Candidates.HBeams.at(index);
        candidateI = i = hb.iy;
        b = hb.b / 10.0;
        if (standard == 2 || standard == 6) {
            eta = in_.SoldierPile.KuiPich * 100 / b;
        }
    } else if (in_.WallKind == kWallSmw) {
        const HBeamSection& hb = in_.Candidates.HBeams.at(index);
        candidateI = hb.iy;
        i = hb.iy / in_.Smw.CoreSpacing;
        b = w_.LowerPassiveWidth * 100;
    }
    const double ie = run_.RoundValue(i * f, 1);
    dr.EtaBeforeCap = eta;
    dr.Eta = std::min(eta, 4.0);
    double eo = 0;
    const double kh = CalcSubgradeReaction(run_, h_, 0, dr.Eta, eo, true);
    const double k = kh / 1000 * b / 200000 / 100 / 4;
    dr.CandidateI = candidateI;
    dr.I = i;
    dr.B = b;
    dr.Kh = kh;
    dr.Eo = eo;
    dr.Beta = run_.RoundValue(std::pow(platform::CheckedDivide(k, i), 0.25), 5);
    dr.BetaE = run_.RoundValue(std::pow(platform::CheckedDivide(k, ie), 0.25), 5);

    BuildStagePressureTable(run_, 0, h_);
    if (run_.UseMinActivePressure) {
        ApplyMinActivePressureDown(run_, h_, water_);
        run_.files.SaveScratch(Table());
    }
    SumAboveExcavation();
    e_ = water_ < h_ ? (h_ - water_) * run_.WaterGamma() : 0.0;

    const double dMin = GetSaishouNeire(in_, h_, sc.MinNeire);
    StageResult& stage = run_.Stage(1);
    if (UsesBetaRule(in_)) {
        const double beta = run_.opt.BetaIKd ? dr.BetaE : dr.Beta;
        const double d = (standard == 2 ? 2.5 : std::numbers::pi) / beta * 0.01;
        stage = StageResult{0, h_, h_ + d, 0, std::max(run_.RoundValue(d, 3), dMin), 0, QString()};
        e_ = 0;
        run_.files.DeleteScratch();
        FinishRows(h_ + d, h_, h_);
    } else {
        const double zo = Balance();
        const double zd = AdditionalEmbedment(zo);
        stage = StageResult{0, h_, zo, zd, std::max(run_.RoundValue(1.2 * (zd - h_), 3), dMin), 0, QString()};
        FinishRows(zo, zo, zo);
    }
    run_.r.Embedment.WallLength = RoundUpToStep(stage.RequiredEmbedment + h_, run_.opt.YtRound);
}

}  // namespace

bool UsesBetaRule(const CalcInput& in)
{
    return in.DesignStandard == 1 || in.DesignStandard == 6 || in.DesignStandard == 2;
}

void CalcSelfStandingEmbedment(CalcRun& run, std::int16_t candidate)
{
    Cantilever(run).Run(candidate);
}

}  // namespace dovrane
