/*
 * Finds how deep a braced wall must reach at one excavation stage by balancing moments about the
 * stage's lowest strut. A table of pressure rows is built first, driving and resisting moments are
 * summed row by row until resistance catches up, and bisection then fixes the depth inside that
 * row. From it follow the required embedment and the virtual support, limited by standard and wall
 * kind. The table is split at the balance depth and left in the run for later steps. Moment sums,
 * stage results and pressure maxima also live in CalcRun, while StageBalance holds what one search
 * needs.
 */
#include "dovrane/calc/braced_embedment.h"

#include "dovrane/calc/depth_list.h"
#include "dovrane/calc/earth_pressure.h"
#include "dovrane/calc/min_embedment.h"
#include "dovrane/calc/surcharge.h"
#include "platform/vb/format.h"
#include "platform/vb/numbers.h"
#include "platform/vb/vb_error.h"

#include <algorithm>
#include <cmath>

namespace dovrane {
namespace {

// Bisection halves the interval each trial, so a row 4 m thick is already down to about 0.000004 m
// after 20 trials; the cap only ends a search whose moments never come within the tolerance.
constexpr int kMaxBalanceTrials = 200;
constexpr std::size_t kMaxDepths = 300;

// Force and moment of the four pressure kinds over some stretch of the table. Moments from
// different stretches may be added because they are all taken about the same strut depth.
struct Sums {
    BlockResultant Active;
    BlockResultant Passive;
    BlockResultant Water;
    BlockResultant Surcharge;

    void AddTo(PressureResultants& e) const
    {
        e.ActiveMoment += Active.Moment;
        e.PassiveMoment += Passive.Moment;
        e.WaterMoment += Water.Moment;
        e.SurchargeMoment += Surcharge.Moment;
        e.ActiveForce += Active.Force;
        e.PassiveForce += Passive.Force;
        e.WaterForce += Water.Force;
        e.SurchargeForce += Surcharge.Force;
    }
};

// Under standard 4 only rows of active soil class 1 get water pressure as a separate load; under
// the other standards every row does.
bool CarriesWater(const CalcRun& run, const PressureRow& row)
{
    return run.in.DesignStandard != 4 || row.ActiveSoilClass == 1;
}

// Row widths below the excavation level for one side of a soldier pile under the road standard.
double RoadPileWidth(double b, std::int16_t kind, std::int16_t n)
{
    // The width doubles only for kind 1 with n above 10: b = 0.3 gives 0.6 at n = 11 but stays 0.3
    // at n = 10.
    return kind == 1 && n > 10 ? 2 * b : b;
}

// Tension at a distance below the top of a row. The tension runs over the part above the loaded length, or
// over the whole row when the row is loaded throughout or in tension throughout.
double TensionBelowTop(const PressureRow& row, double distance)
{
    // The loaded length sits at the bottom of the row, so tension runs over what is left above it.
    // With thickness 2, loaded length 0.5 and tension going from 3 to 0, the span is 1.5: distance
    // 1 gives 1, and distance 1.8 is capped at 1.5 and gives 0.
    const double unloaded = row.Thickness - row.ActiveLoadedLength;
    const double span = unloaded > 0 ? unloaded : row.Thickness;
    return row.TensionTop + (row.TensionBottom - row.TensionTop) * std::min(distance, span) / span;
}

// The balance search of one stage.
class StageBalance {
public:
    StageBalance(CalcRun& run, std::int16_t stage) : run_(run), j_(stage) {}

    void Run(bool& insufficient);

private:
    std::vector<PressureRow>& Table() { return run_.r.PressureTable; }

    // Water difference below the excavation level for a triangle ending at y.
    double WaterAt(double y, double z) const
    {
        // Avoids dividing by zero or by a negative height when the triangle has no extent below
        // the excavation. Otherwise the value falls linearly from e_ at w_ to 0 at y: with e_ =
        // 20, w_ = 5 and y = 9, depth 6 gives 15.
        if (y - w_ <= 0) {
            return 0;
        }
        return run_.RoundValue(e_ - e_ / (y - w_) * (z - w_), 2);
    }

    // Water blocks of every row from the excavation level down to depth y.
    BlockResultant WaterBlocks(double y)
    {
        BlockResultant sum;
        // The table has a boundary at w_, so a row lies either above or below the excavation level
        // and none needs cutting there; only the row holding y is cut. The sum depends on y as a
        // whole, because a new y changes the slope of the triangle in every row.
        for (const PressureRow& row : Table()) {
            const double top = row.TopDepth();
            if (row.BottomDepth - w_ <= 0.0001 || top >= y - 1e-12 || !CarriesWater(run_, row)) {
                continue;
            }
            const double bottom = std::min(row.BottomDepth, y);
            sum += TrapezoidForceMoment(v_, row.ActiveWidth, bottom, WaterAt(y, top), WaterAt(y, bottom), bottom - top);
        }
        return sum;
    }

    // Blocks of the rows between top and y (whole rows above y, the part above y of the row holding it).
    Sums Partial(double top, double y)
    {
        Sums s;
        // Records the last row visited, which is the one holding y, together with its loaded
        // length and its pressures at y. SplitAtBalance relies on these, so the table must not
        // change between the last call and the split.
        held_ = -1;
        for (std::size_t k = 0; k < Table().size(); ++k) {
            const PressureRow& row = Table()[k];
            const double rowTop = row.TopDepth();
            if (rowTop < top - 1e-9 || rowTop >= y - 1e-12) {
                continue;
            }
            const double d = std::min(y, row.BottomDepth) - rowTop;
            // Loaded length inside the part taken. With thickness 2, loaded length 1.5 and d = 1.2
            // the unloaded top is 0.5, so a = 0.7; a value at or below zero means y is still in
            // the unloaded top and no active force is added.
            const double a = d - row.Thickness + row.ActiveLoadedLength;
            const double end = rowTop + d;
            if (a > 0.0001) {
                const double activeAtY =
                    row.ActiveTop +
                    platform::CheckedDivide(row.ActiveBottom - row.ActiveTop, row.ActiveLoadedLength) * a;
                s.Active += TrapezoidForceMoment(v_, row.ActiveWidth, end, row.ActiveTop, activeAtY, a);
                activeAtY_ = activeAtY;
            } else {
                activeAtY_ = row.ActiveTop;
            }
            const double passiveAtY =
                row.PassiveTop + platform::CheckedDivide(row.PassiveBottom - row.PassiveTop, row.Thickness) * d;
            s.Passive += TrapezoidForceMoment(v_, row.PassiveWidth, end, row.PassiveTop, passiveAtY, d);
            s.Surcharge += SurchargeResultant(run_, v_, row.ActiveWidth, end, d);
            held_ = static_cast<int>(k);
            heldA_ = a;
            passiveAtY_ = passiveAtY;
        }
        // Water is summed from the excavation level and not from `top`, unlike the other three
        // kinds.
        s.Water = WaterBlocks(y);
        return s;
    }

    // The entry sums cover the rows already passed and s the stretch being tried. The water of s
    // already reaches back to the excavation level, so the entry may hold only the water above
    // that level while the search runs.
    double Driving(const PressureResultants& e, const Sums& s) const
    {
        return e.ActiveMoment + e.WaterMoment + e.SurchargeMoment + s.Active.Moment + s.Surcharge.Moment +
               s.Water.Moment;
    }

    void AdjustDownTo(double depth)
    {
        // Starting from the saved rows keeps the minimum-pressure adjustment for one depth from
        // building on the adjustment for another.
        if (run_.UseMinActivePressure) {
            run_.files.RestoreScratch(Table());
            ApplyMinActivePressureBetween(run_, depth, w_, hw_);
        }
    }

    void SplitAtBalance(double z, double rowTop);
    void FinishRows(double z);

    CalcRun& run_;
    std::int16_t j_;
    // Set at the start of Run and fixed for the stage: v_ is the depth of the strut the moments
    // are taken about, w_ the excavation level, hw_ the water level and e_ the water pressure
    // difference at w_.
    double v_ = 0;
    double w_ = 0;
    double hw_ = 0;
    double e_ = 0;
    // Index of the row that held y in the last Partial call, or -1 when no row was in range.
    int held_ = -1;
    double heldA_ = 0;
    double activeAtY_ = 0;
    double passiveAtY_ = 0;
};

// Sums the rows from the strut to the excavation level, searches the rows below for the one where
// resistance catches up, bisects inside it, then derives the embedment and the support and
// reshapes the table. The two early returns, for missing soil and for no convergence, skip the
// split and the pressure maxima.
void StageBalance::Run(bool& insufficient)
{
    const CalcInput& in = run_.in;
    const StructureConditions& sc = in.Structure;
    const double h = sc.Depth;
    v_ = run_.Strut(j_).Depth;
    // Before the last stage, digging goes past the next strut by its Space: a next strut at 4.0
    // with Space 0.5 gives an excavation level of 4.5.
    w_ = j_ == run_.StageCount() ? h : run_.Strut(j_ + 1).Depth + run_.Strut(j_ + 1).Space;
    hw_ = sc.SuiiH;
    const double gw = run_.WaterGamma();
    StageResult& result = run_.Stage(j_);

    BuildStagePressureTable(run_, j_, w_);
    if (run_.UseMinActivePressure) {
        ApplyMinActivePressureDown(run_, w_, hw_);
        // Taken after the adjustment down to the excavation level, so every later restore begins
        // with those rows already adjusted.
        run_.files.SaveScratch(Table());
    }

    PressureResultants& entry = run_.r.Resultants.at(static_cast<std::size_t>(j_ - 1));
    entry = {};
    const double upper = run_.r.Widths.UpperWidth;
    for (const PressureRow& row : Table()) {
        // Takes rows ending below the strut and no deeper than the excavation level. Boundaries at
        // both depths keep rows from straddling them, and passive pressure does not occur in this
        // stretch.
        if (row.BottomDepth - v_ <= 0.0001 || row.BottomDepth - w_ > 0.0001) {
            continue;
        }
        Sums s;
        s.Active =
            TrapezoidForceMoment(v_, upper, row.BottomDepth, row.ActiveTop, row.ActiveBottom, row.ActiveLoadedLength);
        s.Surcharge = SurchargeResultant(run_, v_, upper, row.BottomDepth, row.Thickness);
        if (CarriesWater(run_, row) && row.BottomDepth - hw_ > 0.0001) {
            // Pressure grows from the water level: with hw_ = 2, gw = 10, a row bottom at 4 and
            // thickness 1, it is 20 at the bottom and 10 at the top. The clamp at 0 covers a row
            // that starts above the water.
            const double bottom = run_.RoundValue((row.BottomDepth - hw_) * gw, 2);
            const double top = std::max(run_.RoundValue(bottom - row.Thickness * gw, 2), 0.0);
            s.Water = TrapezoidForceMoment(v_, upper, row.BottomDepth, top, bottom, row.Thickness);
        }
        s.AddTo(entry);
    }

    e_ = sc.SuiiFlag && w_ - hw_ > 0.0001 ? (w_ - hw_) * gw : 0.0;

    // Layer search: ranges of the table as built, so that splits by the minimum rule stay inside them.
    const std::vector<PressureRow> rows = Table();
    std::size_t i = 0;
    while (i < rows.size() && rows[i].BottomDepth - w_ <= 0.0001) {
        ++i;
    }
    // Writes kNotFound to the depths that could not be computed, while the strut and excavation
    // depths stay valid. The caller sees the failure through `insufficient`.
    const auto fail = [&] {
        run_.msg.AddCalcMessage(QString::number(j_) + QStringLiteral("段目切梁の釣合計算で土層が不足します。"),
                                kMsgFatal);
        result.StrutDepth = v_;
        result.StageExcavationDepth = w_;
        result.BalanceDepth = result.ComputedSupportDepth = kNotFound;
        result.RequiredEmbedment = result.VirtualSupportDepth = kNotFound;
        insufficient = true;
    };
    double rowTop = 0;
    double rowBottom = 0;
    for (;; ++i) {
        // The last row is the sentinel added by BuildStagePressureTable, not soil, so reaching it
        // means the layers ended before the moments balanced.
        if (i + 1 >= rows.size()) {
            fail();
            return;
        }
        rowTop = rows[i].TopDepth();
        rowBottom = rows[i].BottomDepth;
        AdjustDownTo(rowBottom);
        // The range may cover several table rows, since the minimum-pressure adjustment can split
        // the original one; Partial therefore selects by depth and not by index.
        const Sums s = Partial(rowTop, rowBottom);
        const double d = Driving(entry, s);
        const double r = entry.PassiveMoment + s.Passive.Moment;
        if (d > r) {
            // The row is passed completely, so its forces join the entry sums. Its water is left
            // out because the next Partial call sums the water again from the excavation level,
            // and keeping it would count it twice.
            Sums whole = s;
            whole.Water = {};
            whole.AddTo(entry);
            continue;
        }
        break;
    }

    double lower = rowTop;
    double upperBound = rowBottom;
    double y = 0;
    Sums last;
    // The driving moment exceeds the resistance at the top of the interval and does not at its
    // bottom. The midpoint replaces whichever end has the same sign, until the moments differ by
    // 0.001 or less.
    for (int trial = 1;; ++trial) {
        y = (lower + upperBound) / 2;
        if (run_.UseMinActivePressure) {
            run_.files.RestoreScratch(Table());
            // After the split the row found ends at y: the rows below y keep their pressures.
            const bool split = in.DesignStandard == 3 && sc.WaterAboveBottom;
            if (split) {
                SplitPressureRowAt(run_, y);
            }
            ApplyMinActivePressureBetween(run_, split ? y : rowBottom, w_, hw_);
        }
        last = Partial(rowTop, y);
        const double d = Driving(entry, last);
        const double r = entry.PassiveMoment + last.Passive.Moment;
        if (std::fabs(r - d) <= 0.001) {
            break;
        }
        if (trial >= kMaxBalanceTrials) {
            run_.msg.AddCalcMessage(
                QString::number(j_) + QStringLiteral("段目切梁の釣り合いで収束しませんでした。 SYSTEM ERROR"),
                kMsgFatal);
            // Leaves before `result` is written, so the run's error flag and the message are what
            // mark the failure.
            run_.CalcErrorFlag = true;
            return;
        }
        if (r < d) {
            lower = y;
        } else {
            upperBound = y;
        }
    }

    const double z = platform::Round(y, 3);
    heldA_ = platform::Round(heldA_, 3);
    // This time the water is added too, as the triangle is now final and ends at the balance
    // depth.
    last.AddTo(entry);
    run_.files.DeleteScratch();

    const double dMin = GetSaishouNeire(in, h, sc.MinNeire);
    // 1.2 times the depth from excavation to balance, but no less than the minimum embedment: w_ =
    // 8 and z = 10.5 give 3.0, and with dMin = 3.5 the result is 3.5.
    const double dReq = std::max(run_.RoundValue(1.2 * (z - w_), 3), dMin);

    // Passive moment over passive force is the distance from the strut to the passive resultant;
    // adding v_ and subtracting w_ turns it into a depth below the excavation. With v_ = 3, w_ =
    // 8, moment 700 and force 100 the support lies at 2. The tiny addend keeps a zero force from
    // dividing by zero.
    const double hk0 = platform::Round(v_ + entry.PassiveMoment / (entry.PassiveForce + 1e-20) - w_, 3);
    const VirtualSupport support = LimitVirtualSupport(in, run_.opt, hk0, dMin, dReq);
    const double hkA = run_.RoundValue(support.Depth, 3);
    if (hkA < 0.0001) {
        run_.msg.AddCalcMessage(QString::number(j_) + QStringLiteral("段目では仮想支持点位置が床付け位置と同じです。"),
                                kMsgWarning);
    }

    // The split comes first because FinishRows fills only rows that end at or above z, and without
    // a boundary there the part of the row above z would be left out.
    SplitAtBalance(z, rowTop);
    FinishRows(z);
    // The values are positional, so their order must stay in step with the fields of StageResult.
    result = StageResult{v_, w_, z, hk0, dReq, hkA, support.Note};

    EmbedmentResult& emb = run_.r.Embedment;
    for (const PressureRow& row : Table()) {
        if (row.BottomDepth - z > 0.0001) {
            continue;
        }
        const bool below = row.BottomDepth - w_ > 0.0001;
        const double wa = below ? upper : row.ActiveWidth;
        const double wp = below ? run_.r.Widths.LowerPassiveWidth : row.PassiveWidth;
        // The maxima are compared with what is already stored and not reset here, so they carry
        // over from stage to stage. Below the excavation level the candidate's widths replace
        // those of the row.
        emb.MaxActivePressure = std::max(
            emb.MaxActivePressure,
            wa * std::max({row.ActiveTop, row.ActiveBottom, std::fabs(row.TensionTop), std::fabs(row.TensionBottom)}));
        emb.MaxPassivePressure = std::max(emb.MaxPassivePressure, wp * std::max(row.PassiveTop, row.PassiveBottom));
        emb.MaxWaterPressure = std::max(emb.MaxWaterPressure, wa * row.WaterPressure);
    }
}

void StageBalance::SplitAtBalance(double z, double rowTop)
{
    if (held_ < 0) {
        return;
    }
    std::vector<PressureRow>& table = Table();
    const auto u = static_cast<std::size_t>(held_);
    PressureRow& row = table[u];
    // With z already on a boundary a split would only create a row of almost no thickness.
    if (std::fabs(z - row.BottomDepth) < 0.0001 || z - rowTop < 0.0001) {
        return;
    }
    // z is rounded to three decimals, so it can miss the row bottom by a fraction of a millimetre.
    // The boundary is then moved instead of split: a bottom of 10.0004 with z = 10.000 becomes
    // 10.000 and the thickness drops by 0.0004. The difference is negative when the bottom lies
    // just above z, and the row then grows.
    if (std::fabs(platform::Round(row.BottomDepth, 3) - z) <= 0.0001) {
        const double delta = row.BottomDepth - z;
        row.BottomDepth = z;
        row.Thickness -= delta;
        // An unloaded row stays unloaded when its bottom moves down into the unloaded top of the next.
        if (row.ActiveLoadedLength > 0) {
            row.ActiveLoadedLength = std::max(row.ActiveLoadedLength - delta, 0.0);
        }
        return;
    }
    const SoilLayer& layer = run_.Layer(row.Layer);
    const double top = row.TopDepth();
    // Read before the row is changed, since the tension line depends on its original thickness and
    // loaded length.
    const double tension = TensionBelowTop(row, z - top);
    const double activeZ = run_.RoundValue(activeAtY_, 2);
    const double passiveZ = run_.RoundValue(passiveAtY_, 2);

    PressureRow upperPart = row;
    const PressureRow* previous = u > 0 ? &table[u - 1] : nullptr;
    upperPart.BottomDepth = z;
    upperPart.Thickness = run_.RoundValue(z - (previous ? previous->BottomDepth : 0.0), 3);
    upperPart.ActiveOverburden = (previous ? previous->ActiveOverburden : 0.0) + layer.SGammaEff * upperPart.Thickness;
    upperPart.PassiveOverburden =
        (previous ? previous->PassiveOverburden : 0.0) + layer.JGammaEff * upperPart.Thickness;
    upperPart.ActiveBottom = activeZ;
    // heldA_ is negative when z falls in the unloaded top of the row; the upper part then has no
    // loaded length and the lower part keeps all of it.
    upperPart.ActiveLoadedLength = std::max(heldA_, 0.0);
    upperPart.PassiveBottom = passiveZ;
    upperPart.TensionBottom = tension;

    // The existing row becomes the lower part and keeps its bottom values. Both parts share the
    // same pressures at z, so the diagram has no step there.
    row.Thickness = row.BottomDepth - z;
    row.ActiveTop = activeZ;
    row.PassiveTop = passiveZ;
    row.TensionTop = tension;
    row.ActiveLoadedLength -= upperPart.ActiveLoadedLength;
    // Inserting may move the storage, so `row` and `previous` must not be used after this.
    table.insert(table.begin() + static_cast<std::ptrdiff_t>(u), upperPart);
}

void StageBalance::FinishRows(double z)
{
    const double gw = run_.WaterGamma();
    for (PressureRow& row : Table()) {
        // Cleared for every row, so rows below the balance depth carry no water pressure.
        row.WaterPressure = 0;
        if (row.BottomDepth - z > 0.0001) {
            continue;
        }
        // Computed again because splitting changes row limits while the new rows copy the
        // surcharge values of the row they came from.
        const RowSurcharge s = SurchargeOverRow(run_, row.TopDepth(), row.BottomDepth);
        row.SurchargeTop = s.Top;
        row.SurchargeBottom = s.Bottom;
        row.SurchargeLoadedLength = s.LoadedLength;
        if (e_ > 0.0001) {
            if (row.BottomDepth - w_ > 0.0001) {
                row.WaterPressure = WaterAt(z, row.BottomDepth);
            } else if (row.BottomDepth - hw_ > 0.0001) {
                row.WaterPressure = run_.RoundValue((row.BottomDepth - hw_) * gw, 2);
            }
        }
    }
}

}  // namespace

VirtualSupport LimitVirtualSupport(const CalcInput& in, const OptionSettings& options, double hk0, double dMin,
                                   double dReq)
{
    // Starts from the computed depth with an empty note; a note appears only when a limit replaces
    // that depth.
    VirtualSupport v{hk0, QString()};
    const auto atLeast = [&v](double limit, const QString& note) {
        if (v.Depth < limit) {
            v = {limit, note};
            return true;
        }
        return false;
    };
    const auto atMost = [&v](double limit, const QString& note) {
        if (v.Depth > limit) {
            v = {limit, note};
        }
    };
    const QString halfMin = QStringLiteral("最小根入長×1/2");
    const QString minSupport = QStringLiteral("最小仮想支持点位置");
    const QString maxSupport = QStringLiteral("最大仮想支持点位置");
    const int standard = in.DesignStandard;
    const bool roadDeep = standard == 2 && in.Structure.Depth > 3 && in.Structure.MinNeire == kNoUserMinimum;
    if (in.WallKind == kWallSoldierPile) {
        if ((standard == 1 || standard == 6) && options.GesKaso) {
            atLeast(dMin / 2, halfMin);
        } else if (standard == 1 || standard == 6 || standard == 4) {
            // A zero or negative depth becomes a barely positive one without a note. At 2e-11 it
            // is still under the 0.0001 limit in StageBalance::Run, so the warning about a support
            // at excavation level appears all the same.
            if (v.Depth < 1e-11) {
                v.Depth = 2e-11;
            }
        } else if (roadDeep) {
            atLeast(0.75, minSupport);
        } else if (standard == 2 || standard == 5) {
            atLeast(dMin / 2, halfMin);
        } else if (standard == 3) {
            atLeast(dMin / 2, halfMin);
            // The required embedment takes over when it is deeper: with hk0 = 0.9, dMin = 1.5 and
            // dReq = 2.4, the half minimum of 0.75 changes nothing and the result is 2.4.
            if (dReq > v.Depth) {
                v = {dReq, QStringLiteral("根入長")};
            }
        }
        return v;
    }
    if (standard == 1 || standard == 6) {
        if (options.GesKaso) {
            atLeast(dMin / 2, halfMin);
        }
    } else if (roadDeep) {
        // The upper limit is tried only if the lower one did not apply: 0.4 becomes 0.75, 3 stays
        // and 6.2 becomes 5.
        if (!atLeast(0.75, minSupport)) {
            atMost(5, maxSupport);
        }
    } else if (standard == 2) {
        atLeast(dMin / 2, halfMin);
    } else if (standard == 5) {
        if (!atLeast(dMin / 2, halfMin)) {
            atMost(5, maxSupport);
        }
    }
    return v;
}

void BuildStagePressureTable(CalcRun& run, std::int16_t stage, double w)
{
    const CalcInput& in = run.in;
    const StructureConditions& sc = in.Structure;
    const bool braced = in.CalcMethod == kMethodBraced;
    // Each depth where load, soil or geometry changes becomes a row boundary, so a row has one
    // soil layer and lies wholly on one side of the excavation level. Stage 0 adds no struts.
    std::vector<double> depths{w};
    // The cantilever's table breaks at the water level only above its excavation level.
    if (braced ? sc.SuiiFlag : sc.SuiiH >= -0.0001 && sc.SuiiH <= w) {
        depths.push_back(sc.SuiiH);
    }
    for (int k = 1; k <= stage; ++k) {
        depths.push_back(run.Strut(k).Depth);
    }
    for (const SoilLayer& layer : in.SoilLayers) {
        depths.push_back(layer.BottomDepth);
    }
    // Counts the depths before equal ones are merged, so duplicates use up the limit too.
    if (depths.size() > kMaxDepths) {
        platform::RaiseVbError(platform::kErrSubscript);
    }
    SortAndMergeDepths(depths);

    const CandidateWidths& widths = run.r.Widths;
    const int standard = in.DesignStandard;
    std::vector<PressureRow>& table = run.r.PressureTable;
    table.clear();
    int layerIndex = 1;
    double previous = 0;
    double activeOverburden = 0;
    double passiveOverburden = 0;
    for (const double depth : depths) {
        PressureRow row;
        row.BottomDepth = depth;
        row.Thickness = depth - previous;
        // One step per row is enough because every layer bottom is among the depths. Rows below
        // the last layer keep using that layer.
        if (depth - run.Layer(layerIndex).BottomDepth > 0.0001 && layerIndex < in.SoilLayerCount()) {
            ++layerIndex;
        }
        row.Layer = static_cast<std::int16_t>(layerIndex);
        const SoilLayer& layer = run.Layer(layerIndex);
        activeOverburden += row.Thickness * layer.SGammaEff;
        row.ActiveOverburden = activeOverburden;
        // Passive overburden starts at the excavation level, so it begins at 0 there while the
        // active sum runs from the surface.
        const bool below = depth - w > 0.0001;
        if (below) {
            passiveOverburden += row.Thickness * layer.JGammaEff;
            row.PassiveOverburden = passiveOverburden;
        }
        const RowSurcharge s = SurchargeOverRow(run, previous, depth);
        row.SurchargeTop = s.Top;
        row.SurchargeBottom = s.Bottom;
        row.SurchargeLoadedLength = s.LoadedLength;
        if (standard == 4) {
            row.ActiveSoilClass = layer.SKindNumb;
            row.PassiveSoilClass = layer.JKindNumb;
            row.ActiveNValue = layer.SKindNumb == 2 ? layer.SNValue : 0;
            row.PassiveNValue = layer.JKindNumb == 2 ? layer.JNValue : 0;
        }
        if (!below) {
            row.ActiveWidth = widths.UpperWidth;
            row.PassiveWidth = 0;
        } else if (!braced) {
            row.ActiveWidth = widths.LowerActiveWidth;
            row.PassiveWidth = widths.LowerPassiveWidth;
        } else if (in.WallKind == kWallSoldierPile) {
            const double b = widths.PileWidth;
            if (standard == 2) {
                row.ActiveWidth = RoadPileWidth(b, layer.SKindNumb, layer.SNValue);
                row.PassiveWidth = RoadPileWidth(b, layer.JKindNumb, layer.JNValue);
            } else {
                // The inputs are percentages of the pile width: b = 0.3 with 150 gives 0.45.
                row.ActiveWidth = b * in.SoldierPile.ShdKHb / 100;
                row.PassiveWidth = b * in.SoldierPile.JudKHb / 100;
            }
        } else {
            row.ActiveWidth = row.PassiveWidth = 1;
        }

        const double q = in.Surcharge.JousaiW;
        const RowEarthPressure a =
            CalcSidePressure(in.DesignStandard, layer.SKindNumb, q, layer.SGammaEff, layer.SAdhesive, layer.SfrictAng,
                             row.Thickness, activeOverburden, kActive);
        row.ActiveTop = run.RoundValue(a.Top, 2);
        row.ActiveBottom = run.RoundValue(a.Bottom, 2);
        row.ActiveLoadedLength = a.LoadedLength;
        row.TensionTop = a.TensionTop;
        row.TensionBottom = a.TensionBottom;
        if (below) {
            const RowEarthPressure p =
                CalcSidePressure(in.DesignStandard, layer.JKindNumb, 0, layer.JGammaEff, layer.JAdhesive,
                                 layer.JfrictAng, row.Thickness, passiveOverburden, kPassive);
            double side = 0;
            if (in.WallKind == kWallSoldierPile && in.SoldierPile.SokTeiko) {
                // Adhesion on the two sides of the pile is spread over the passive width as an
                // even pressure: adhesion 20, side width 0.3 and passive width 0.6 add 20 at both
                // top and bottom. The check is needed because a passive width of 0 makes the
                // quotient non-finite.
                side = layer.JAdhesive * 2 * widths.SideWidth / row.PassiveWidth;
                side = platform::CheckedFinite(side);
            }
            row.PassiveTop = run.RoundValue(p.Top + side, 2);
            row.PassiveBottom = run.RoundValue(p.Bottom + side, 2);
        }
        table.push_back(row);
        previous = depth;
    }
    // The extra row is a copy of the last one with only its bottom moved; it marks the end of the
    // soil for the balance search. A last row exists because the excavation depth itself is always
    // in the list.
    PressureRow sentinel = table.back();
    sentinel.BottomDepth = kSentinelDepth;
    table.push_back(sentinel);
}

void CalcBracedStageEmbedment(CalcRun& run, std::int16_t stage, bool& insufficient)
{
    insufficient = false;
    if (stage < 1) {
        return;
    }
    // A new object for each call, so the row and pressures recorded for one stage cannot reach the
    // next.
    StageBalance(run, stage).Run(insufficient);
}

void SplitPressureRowAt(CalcRun& run, double y)
{
    std::vector<PressureRow>& table = run.r.PressureTable;
    std::size_t i = 0;
    while (i < table.size() && table[i].BottomDepth < y) {
        ++i;
    }
    // A depth beyond the table or exactly on a boundary leaves the table as it is; the comparison
    // has no tolerance.
    if (i == table.size() || table[i].BottomDepth == y) {
        return;
    }
    const PressureRow old = table[i];
    const SoilLayer& layer = run.Layer(old.Layer);
    const double l = i > 0 ? table[i - 1].BottomDepth : 0.0;
    const double o4 = i > 0 ? table[i - 1].ActiveOverburden : 0.0;
    const double o8 = i > 0 ? table[i - 1].PassiveOverburden : 0.0;
    const double m = old.Thickness;
    const double o = old.ActiveLoadedLength;
    // A boundary above the start of the loaded length leaves the upper part unloaded: no active pressure,
    // the tension taken from its line.
    const double c = std::max((y - l) - (m - o), 0.0);

    PressureRow upper = old;
    upper.BottomDepth = y;
    upper.Thickness = y - l;
    upper.ActiveOverburden = o4 + layer.SGammaEff * upper.Thickness;
    upper.PassiveOverburden = o8 + layer.JGammaEff * upper.Thickness;
    upper.ActiveLoadedLength = c;
    upper.ActiveBottom = c > 0 ? old.ActiveTop + platform::CheckedDivide(old.ActiveBottom - old.ActiveTop, o) * c : 0.0;
    upper.PassiveBottom = old.PassiveTop + platform::CheckedDivide(old.PassiveBottom - old.PassiveTop, m) * (y - l);
    upper.TensionBottom = TensionBelowTop(old, y - l);

    // The lower part keeps its bottom values and takes its top values from the upper part. The
    // reference is valid only until the insert below.
    PressureRow& lower = table[i];
    lower.Thickness = lower.BottomDepth - y;
    lower.ActiveTop = upper.ActiveBottom;
    lower.ActiveLoadedLength -= c;
    lower.PassiveTop = upper.PassiveBottom;
    lower.TensionTop = upper.TensionBottom;
    table.insert(table.begin() + static_cast<std::ptrdiff_t>(i), upper);
}

void CheckBracedEmbedmentLimits(CalcRun& run)
{
    const CalcInput& in = run.in;
    const int n = run.StageCount();
    const double h = in.Structure.Depth;
    const int standard = in.DesignStandard;
    const auto fmt = [](double v) { return platform::Format(v, QStringLiteral("0.000")); };
    // Covers the last two stages, or just the one when n is 1.
    for (int i = std::max(n - 1, 1); i <= n; ++i) {
        const StageResult& s = run.Stage(i);
        // Such a depth is no usable balance result, so no embedment can be judged from it.
        if (s.BalanceDepth > 98.9999) {
            continue;
        }
        const QString label = i == n ? QStringLiteral("掘削完了時") : QStringLiteral("最終切梁設置直前");
        // Uses 1.2 times the balance length alone, without the minimum that the stage's required
        // embedment includes; otherwise a value under the minimum could not show up.
        const double a = 1.2 * (s.BalanceDepth - s.StageExcavationDepth);
        const QString p = label + QStringLiteral("で根入長(") + fmt(a) + QStringLiteral("m)") + QStringLiteral("が");
        const auto overDepth = [&](double factor, const QString& tail) {
            if (a > factor * h) {
                run.msg.AddCalcMessage(p + QStringLiteral("掘削深さの") + QString::number(factor) +
                                           QStringLiteral("倍(") + fmt(factor * h) + QStringLiteral("m)を"),
                                       kMsgWarning);
                run.msg.AddCalcMessage(tail, kMsgContinuation, kMsgWarning);
            }
        };
        const auto underMinimum = [&](double minimum) {
            if (a < minimum) {
                QString text = p;
                // Adds the word for "standard" when the user has set a different minimum, so that
                // the figure in the message is not taken for the user's own.
                if (in.Structure.MinNeire != kNoUserMinimum &&
                    in.Structure.MinNeire != GetSaishouNeire(in, 0, kNoUserMinimum)) {
                    text += QStringLiteral("標準");
                }
                text += QStringLiteral("最小根入長(") + fmt(minimum) + QStringLiteral("m)以下です。");
                run.msg.AddCalcMessage(text, kMsgWarning);
                run.msg.AddCalcMessage(QStringLiteral("[要弾塑性法検討 !!]"), kMsgContinuation, kMsgWarning);
            }
        };
        const QString elastoPlastic = QStringLiteral("超えます。 [要弾塑性法検討 !!]");
        // The limits depend on both standard and wall kind. A sheet pile under standard 1 with h =
        // 8 and an embedment of 2.4 is well under 12 but gets the warning for being below 3.0;
        // combinations not listed get no check.
        if ((standard == 1 || standard == 6) && in.WallKind == kWallSoldierPile) {
            overDepth(1.5, elastoPlastic);
            underMinimum(1.5);
        } else if ((standard == 1 || standard == 6) && in.WallKind == kWallSheetPile) {
            overDepth(1.5, elastoPlastic);
            underMinimum(3.0);
        } else if (standard == 5 && in.WallKind == kWallSheetPile) {
            overDepth(1.8, elastoPlastic);
        }
    }
}

}  // namespace dovrane
