/*
 * Builds the design pressure diagram of one excavation stage and its peak values. Run picks a
 * diagram shape from the design standard, sets the coefficients, corners and lower end, lets
 * CollectPoints gather and merge the depths, and lets FillPoint work out the pressures just above
 * and just below each one. Totals, net loading and the points where loading falls to zero come
 * last because they need the filled points. The pressure table, stage results and widths must
 * already be in the run's results; the Diagram there is replaced and the stage's Extremes entry
 * updated.
 */
#include "dovrane/calc/design_pressure.h"

#include "dovrane/calc/depth_list.h"
#include "dovrane/calc/min_embedment.h"
#include "dovrane/calc/surcharge.h"
#include "platform/vb/numbers.h"

#include <algorithm>
#include <cmath>

namespace dovrane {
namespace {

using platform::CheckedDivide;

// One corner of a pressure polyline. Two corners at the same depth make a step.
struct Corner {
    double Depth = 0;
    double Value = 0;     // with γ
    double ValueEff = 0;  // with γ′ (standard 4)
};

// Uses the first segment whose lower end reaches z, so a step yields the value before the jump:
// corners (6, 90) and (6, 0) give 90 at depth 6. Beyond either end the end value holds, and an
// empty list gives 0.
double Interpolate(const std::vector<Corner>& corners, double z, bool effective)
{
    const auto value = [&](const Corner& c) { return effective ? c.ValueEff : c.Value; };
    if (corners.empty()) {
        return 0;
    }
    if (z <= corners.front().Depth) {
        return value(corners.front());
    }
    for (std::size_t i = 1; i < corners.size(); ++i) {
        if (z <= corners[i].Depth) {
            const double span = corners[i].Depth - corners[i - 1].Depth;
            if (span <= 0) {
                return value(corners[i - 1]);
            }
            return value(corners[i - 1]) +
                   (value(corners[i]) - value(corners[i - 1])) * (z - corners[i - 1].Depth) / span;
        }
    }
    return value(corners.back());
}

// Standard 1 leads to Side, standard 2 to SmallScale when IsShoukibo holds, standard 4 to
// Trapezoid, and other cases to Apparent.
enum class Builder { Side, SmallScale, Apparent, Trapezoid };

// One object serves one diagram: the point lists are not cleared at the start of Run, so a second
// call would mix in the earlier points.
class DiagramBuilder {
public:
    DiagramBuilder(CalcRun& run, std::int16_t stage, int pass) : run_(run), j_(stage), pass_(pass) {}

    void Run();

private:
    const PressureRow& Row(std::size_t i) const { return run_.r.PressureTable.at(i); }
    void AddPoint(double depth, int bit)
    {
        depths_.push_back(depth);
        kinds_.push_back(BitValue(bit));
    }
    void CollectPoints(const std::vector<Corner>& corners);
    void FillPoint(DiagramPoint& p, bool first, bool atBottom);
    double UnitWeightBar() const;

    CalcRun& run_;
    std::int16_t j_;
    int pass_;
    Builder builder_ = Builder::Side;
    // Depths: w_ is the excavation, z_ the balance point, hv_ the virtual support, hh_ halfway
    // from w_ to hv_, zb_ the lower end of the diagram and hw_ the water level. e_ is the water
    // pressure at w_.
    double w_ = 0, z_ = 0, hv_ = 0, hh_ = 0, zb_ = 0, hw_ = 0, e_ = 0;
    double k_ = 0;      // coefficient for the surcharge pressure (0: the layer's own)
    double sideK_ = 0;  // standard 1
    double gammaBar_ = 0;
    bool waterOn_ = false;
    std::vector<Corner> corners_;
    // kinds_[i] describes depths_[i]; both grow together in AddPoint and must keep equal lengths
    // for the merge.
    std::vector<double> depths_;
    std::vector<std::int16_t> kinds_;
};

// Mean unit weight from the surface to hv_, weighted by thickness. With hv_ = 10, a row 0 to 4 at
// 17 and a row 4 to 12 at 9 give (68 + 54) / 10 = 12.2; the second row counts only down to hv_.
double DiagramBuilder::UnitWeightBar() const
{
    double sum = 0;
    const StructureConditions& sc = run_.in.Structure;
    for (const PressureRow& row : run_.r.PressureTable) {
        const double top = row.TopDepth();
        if (hv_ - top <= 0.0001) {
            continue;
        }
        double g = run_.Layer(row.Layer).SGammaEff;
        if (run_.in.DesignStandard == 1 && row.BottomDepth - sc.SuiiH > 0.0001) {
            g += sc.SuiGamma1;
        }
        sum += (std::min(hv_, row.BottomDepth) - top) * g;
    }
    return run_.RoundValue(CheckedDivide(sum, hv_), 2);
}

void DiagramBuilder::CollectPoints(const std::vector<Corner>& corners)
{
    const CalcInput& in = run_.in;
    for (const Corner& c : corners) {
        // Corners below the virtual support are dropped, including the 9999 and 99999 ends that
        // merely keep the polyline going.
        if (c.Depth - hv_ < 0.0001) {
            AddPoint(c.Depth, kPointCorner);
        }
    }
    AddPoint(0, kPointSurface);
    for (int k = 1; k <= j_; ++k) {
        AddPoint(run_.Strut(k).Depth, kPointStrut);
        // In the reaction pass a strut is also marked as a bottom point. The bit goes onto the
        // word just pushed, so this must directly follow AddPoint.
        if (pass_ == kReactionPass) {
            kinds_.back() = static_cast<std::int16_t>(kinds_.back() + BitValue(kPointBottom));
        }
    }
    AddPoint(w_, kPointExcavation);
    AddPoint(hv_, kPointVirtualSupport);
    AddPoint(hh_, kPointHalfSupport);
    AddPoint(zb_, kPointBottom);
    const bool uniform = in.Surcharge.SurchargeKind == 1 && builder_ != Builder::SmallScale;
    for (const PressureRow& row : run_.r.PressureTable) {
        if (zb_ - row.BottomDepth <= 0.0001) {
            continue;
        }
        // With this surcharge kind, row boundaries down to the excavation level add no point; the
        // small-scale diagram keeps them because its active pressure comes from the rows.
        if (uniform && row.BottomDepth - w_ <= 0.0001) {
            continue;
        }
        AddPoint(row.BottomDepth, kPointRowBoundary);
        // Active pressure may begin partway down a row, and the diagram needs a point there:
        // bottom 5, thickness 3 and loaded length 1.2 put it at 3.8.
        if (builder_ == Builder::SmallScale && row.ActiveLoadedLength != 0 && row.ActiveLoadedLength != row.Thickness) {
            AddPoint(row.BottomDepth - row.ActiveLoadedLength, kPointZero);
        }
    }
    const bool waterAbove = in.Structure.WaterAboveBottom;
    if ((builder_ == Builder::Side || builder_ == Builder::Trapezoid) ? waterAbove : waterAbove && w_ - hw_ > 0.0001) {
        AddPoint(hw_, kPointRowBoundary);
    }
    // Taking off 0.001 keeps a grid point from falling on zb_ itself: zb_ = 3 gives 14 steps,
    // ending at 2.8, while 3.1 gives 15, ending at 3.0.
    const int grid = platform::CInt(platform::Int((zb_ - 0.001) / 0.2));
    for (int i = 1; i <= grid; ++i) {
        const double z = 0.2 * i;
        const bool half = builder_ == Builder::SmallScale ? z <= w_ : in.Surcharge.SurchargeKind == 2 && z <= 1;
        // The size limit holds back grid points only; the strut, level and boundary points above
        // go in regardless. Where half is set, the spacing becomes 0.1.
        if (half && depths_.size() < kMaxDiagramPoints) {
            AddPoint(z - 0.1, kPointGrid);
        }
        if (depths_.size() < kMaxDiagramPoints) {
            AddPoint(z, kPointGrid);
        }
    }
    SortAndMergePoints(depths_, kinds_);
}

void DiagramBuilder::FillPoint(DiagramPoint& p, bool first, bool atBottom)
{
    const CalcInput& in = run_.in;
    const std::vector<PressureRow>& table = run_.r.PressureTable;
    std::size_t r = 0;
    // Finds the row that contains the point, staying on the upper row when the point lies on a
    // boundary. The last row also serves deeper points, and the table must not be empty.
    while (r + 1 < table.size() && table[r].BottomDepth < p.Depth - 0.0001) {
        ++r;
    }
    const PressureRow& row = table[r];
    const bool onBottom = std::fabs(row.BottomDepth - p.Depth) <= 0.0001;
    // On a boundary the values below come from the next row, so a jump between layers survives;
    // without a next row both sides use the same one.
    const PressureRow& next = onBottom && r + 1 < table.size() ? table[r + 1] : row;
    p.ActiveWidthAbove = row.ActiveWidth;
    p.PassiveWidthAbove = row.PassiveWidth;
    p.ActiveWidthBelow = next.ActiveWidth;
    p.PassiveWidthBelow = next.PassiveWidth;
    const int standard = in.DesignStandard;

    // Passive pressure starts at the excavation level, and only when the diagram continues below
    // it. Standard 4 takes none.
    if (standard != 4 && zb_ - w_ > 0.0001 && w_ - p.Depth <= 0.0001) {
        if (onBottom) {
            p.PassiveAbove = run_.RoundValue(row.PassiveBottom * p.PassiveWidthAbove, 2);
            p.PassiveBelow = run_.RoundValue(next.PassiveTop * p.PassiveWidthBelow, 2);
        } else {
            const double d = p.Depth - row.TopDepth();
            const double v = row.PassiveTop + CheckedDivide(row.PassiveBottom - row.PassiveTop, row.Thickness) * d;
            p.PassiveAbove = p.PassiveBelow = run_.RoundValue(v * p.PassiveWidthAbove, 2);
        }
    }

    const double upper = run_.r.Widths.UpperWidth;
    // Standard 1 applies the upper width to the surcharge at every depth; the others use the row's
    // active width, which can change at a boundary.
    const double widthAbove = standard == 1 ? upper : p.ActiveWidthAbove;
    const double widthBelow = standard == 1 ? upper : p.ActiveWidthBelow;
    p.SurchargeAbove = run_.RoundValue(GetJousaiPressure(run_, p.Depth, k_, false) * widthAbove, 2);
    p.SurchargeBelow = run_.RoundValue(GetJousaiPressure(run_, p.Depth, k_, true) * widthBelow, 2);

    // Water pressure grows from hw_ to e_ at the excavation level, then falls in a straight line
    // to zero at the balance depth. With hw_ = 2, w_ = 6, z_ = 10 and a water weight of 10, e_ is
    // 40 and depth 8 gets 40 - 10 * 2 = 20.
    if (waterOn_ && p.Depth - hw_ > 0.0001) {
        double v = 0;
        if (p.Depth - w_ <= 0.0001) {
            v = (p.Depth - hw_) * run_.WaterGamma();
        } else if (z_ - w_ > 0) {
            v = e_ - e_ / (z_ - w_) * (p.Depth - w_);
        }
        p.WaterAbove = run_.RoundValue(v * p.ActiveWidthAbove, 2);
        p.WaterBelow = standard == 4 ? run_.RoundValue(v * p.ActiveWidthBelow, 2) : p.WaterAbove;
    }

    switch (builder_) {
    case Builder::Side: {
        const double v = (in.Surcharge.JousaiW + gammaBar_ * p.Depth) * sideK_ * upper;
        // The first point has nothing above it and the bottom point nothing below, so those halves
        // are left unset.
        if (!first) {
            p.ActiveAbove = v;
        }
        if (!atBottom) {
            p.ActiveBelow = run_.RoundValue(v, 2);
        }
        break;
    }
    case Builder::SmallScale:
        if (onBottom) {
            p.ActiveAbove = run_.RoundValue(row.ActiveBottom * p.ActiveWidthAbove, 2);
            p.ActiveBelow = run_.RoundValue(next.ActiveTop * p.ActiveWidthBelow, 2);
        } else if (row.ActiveLoadedLength >= row.BottomDepth - p.Depth) {
            // Distance below the start of the loaded part. For a row bottom at 5 and a loaded
            // length of 1.2, depth 4.4 gives 0.6, halfway between ActiveTop and ActiveBottom.
            // Points above the loaded part get no active pressure.
            const double into = row.ActiveLoadedLength - (row.BottomDepth - p.Depth);
            const double v =
                row.ActiveTop + CheckedDivide(row.ActiveBottom - row.ActiveTop, row.ActiveLoadedLength) * into;
            p.ActiveAbove = run_.RoundValue(v * p.ActiveWidthAbove, 2);
            p.ActiveBelow = run_.RoundValue(v * p.ActiveWidthBelow, 2);
        }
        break;
    case Builder::Apparent: {
        const double v = Interpolate(corners_, p.Depth, false);
        if (!first) {
            p.ActiveAbove = run_.RoundValue(v * p.ActiveWidthAbove, 2);
        }
        if (!atBottom) {
            p.ActiveBelow = run_.RoundValue(v * p.ActiveWidthBelow, 2);
        }
        break;
    }
    case Builder::Trapezoid: {
        const double v = Interpolate(corners_, p.Depth, false);
        const double ve = Interpolate(corners_, p.Depth, true);
        if (!first) {
            // At the water level the upper side still reads the total curve and the lower side the
            // effective one, so the change of unit weight can appear as a step.
            p.ActiveAbove = run_.RoundValue((p.Depth - hw_ > 0.0001 ? ve : v) * p.ActiveWidthAbove, 2);
        }
        // The trapezoid ends at the excavation level, so nothing is set on the lower side from
        // there down.
        if (w_ - p.Depth > 0.0001) {
            p.ActiveBelow = run_.RoundValue((hw_ - p.Depth <= 0.0001 ? ve : v) * p.ActiveWidthBelow, 2);
        }
        p.PassiveAbove = p.PassiveBelow = 0;
        break;
    }
    }
}

void DiagramBuilder::Run()
{
    const CalcInput& in = run_.in;
    const StructureConditions& sc = in.Structure;
    const StageResult& stage = run_.Stage(j_);
    // This is a working copy; changes reach the results only through the assignment at the end of
    // Run.
    PressureExtremes extremes = run_.r.Extremes.at(static_cast<std::size_t>(j_ - 1));
    w_ = stage.StageExcavationDepth;
    z_ = stage.BalanceDepth;
    hv_ = w_ + stage.VirtualSupportDepth;
    hh_ = w_ + stage.VirtualSupportDepth / 2;
    hw_ = sc.SuiiH;
    const double gw = run_.WaterGamma();
    e_ = hw_ < w_ ? (w_ - hw_) * gw : 0.0;
    const int standard = in.DesignStandard;
    const ApparentPressureInput& ap = in.Apparent;

    double gamma = 0;
    // Standard 4 brings its own unit weight, so the mean over the rows is left at 0 there.
    if (standard != 4) {
        gammaBar_ = UnitWeightBar();
        gamma = gammaBar_;
    }
    double alpha = 0;
    double fraction = 0;
    std::int16_t kind = 0;
    double intensity = 0;
    zb_ = hv_;
    const bool soldierOrReaction = in.WallKind == kWallSoldierPile || pass_ == kReactionPass;

    if (standard == 1) {
        builder_ = Builder::Side;
        const double h = sc.Depth;
        // The coefficient falls with the structure's Depth, not this stage's excavation: class 1
        // at Depth 10 gives 0.6 - 0.2 = 0.4.
        switch (ap.GroundClass) {
        case 1: sideK_ = 0.6 - 0.02 * h; break;
        case 2: sideK_ = 0.6 - 0.01 * h; break;
        case 3: sideK_ = 0.8 - 0.025 * h; break;
        default: sideK_ = 0; break;
        }
        k_ = sideK_;
        intensity = run_.RoundValue(gammaBar_ * sideK_, 2);
        extremes.K = sideK_;
    } else if (standard == 2 && IsShoukibo(in, run_.opt)) {
        builder_ = Builder::SmallScale;
        // No single coefficient applies here: active pressures come from the table, and k_ stays 0
        // so that the surcharge uses each layer's own.
        extremes.K = 0;
    } else if (standard == 4) {
        builder_ = Builder::Trapezoid;
        const std::int16_t cls = ClassifyDesignSoil(run_, 0, w_, z_, fraction);
        // Soil classes 1, 2 and 3 become diagram kinds 5, 6 and 7, clear of the kinds 1 to 4 set
        // in the apparent branch.
        kind = static_cast<std::int16_t>(4 + cls);
        const double k = cls == 1 ? ap.DbK0 : (cls == 2 ? ap.DbK1 : ap.DbK2);
        gamma = ap.DbGamma.at(static_cast<std::size_t>(cls - 1));
        double gammaEff = gamma;
        if (ap.WaterSeparate) {
            // Only class 1 separates water, so only there is the unit weight reduced. For clay the
            // request is declined with a warning and both curves stay equal.
            if (cls == 1) {
                gammaEff = gamma - sc.SuiGamma1;
            } else {
                run_.msg.AddCalcMessage(QStringLiteral("断面決定土圧は水圧別途計算が選択されていますが、"),
                                        kMsgWarning);
                run_.msg.AddCalcMessage(QStringLiteral("見掛け土圧の土質は粘土です。水圧は分離しません。"),
                                        kMsgContinuation, kMsgWarning);
            }
        }
        waterOn_ = ap.WaterSeparate && cls == 1;
        k_ = k;
        extremes.K = k;
        intensity = run_.RoundValue(gamma * k, 2);
        // The surcharge is turned into an equivalent height of soil: JousaiW = 9 at a unit weight
        // of 18 gives 0.5.
        const double h0 = in.Surcharge.JousaiW / gamma > 0.0001 ? in.Surcharge.JousaiW / gamma : 0.0;
        const double top = k * gamma * (w_ + h0);
        const double topEff = k * gammaEff * (w_ + h0);
        // The slope takes up 0.4 of the height including h0, measured from -h0: w_ = 9.5 and h0 =
        // 0.5 give 0.4 * 10 - 0.5 = 3.5.
        const double d1 = platform::Round(0.4 * (w_ + h0) - h0, 3);
        corners_ = {{-h0, 0, 0}, {d1, top, topEff}, {w_, top, topEff}, {w_, 0, 0}, {99999, 0, 0}, {99999, 0, 0}};
        if (ap.WaterSeparate && ap.DbDoatsu) {
            std::size_t first = 0;
            // Stops at the first corner below the water level; the water then lies between corners
            // first - 1 and first.
            while (first < 5 && corners_[first].Depth - hw_ <= 0.0001) {
                ++first;
            }
            if (first < 5 && first > 0) {
                std::size_t at = first - 1;
                // A corner is added at the water level unless one is already within 0.001. It lies
                // on the total curve, so that curve keeps its shape: between (-0.5, 0) and (3.5,
                // 90), water at 2 gives 56.25.
                if (std::fabs(corners_[first - 1].Depth - hw_) > 0.001) {
                    const Corner& a = corners_[first - 1];
                    const Corner& b = corners_[first];
                    const double value = a.Value + (b.Value - a.Value) * (hw_ - a.Depth) / (b.Depth - a.Depth);
                    corners_.insert(corners_.begin() + static_cast<std::ptrdiff_t>(first), Corner{hw_, value, value});
                    at = first;
                }
                // The effective curve now starts from the total pressure at the water level and
                // moves in a straight line to the next corner, instead of jumping there.
                corners_[at].ValueEff = corners_[at].Value;
            }
        }
        // Separate water pressure continues below the excavation, so the diagram must reach the
        // virtual support; soldier piles and the reaction pass still end at w_.
        if (!soldierOrReaction && ap.WaterSeparate) {
            zb_ = hv_;
        } else {
            zb_ = w_;
        }
    } else {
        builder_ = Builder::Apparent;
        waterOn_ = true;
        double k = 0;
        double m = 0;
        if (ap.GroundClass == 1) {
            k = 2;
            kind = standard == 2 ? 1 : 3;
        } else if (ap.GroundClass == 2) {
            k = ap.Nchi < 6 ? 6 : 4;
            m = ap.Nchi < 6 ? 1 : 0.75;
            kind = standard == 2 ? 2 : 4;
        }
        if (standard == 2) {
            const double h = run_.opt.CalHKind == 1 ? sc.Depth : (run_.opt.CalHKind == 2 ? w_ : 0.0);
            // The reduction joins up at both limits: 3 gives 0.5, 4 gives 0.75 and 5 gives 1. Any
            // other CalHKind leaves h at 0 and so also gives 0.5.
            alpha = h >= 5 ? 1.0 : (h > 3 ? (h - 1) / 4 : 0.5);
        } else {
            alpha = 1;
        }
        if (ap.GroundClass != 1 && ap.GroundClass != 2) {
            alpha = 0;
        }
        const double h0 =
            CheckedDivide(in.Surcharge.JousaiW, gammaBar_) > 0.0001 ? in.Surcharge.JousaiW / gammaBar_ : 0.0;
        // Height beyond 10, counted with the surcharge height: hv_ = 12.5 and h0 = 0.5 give 3.
        // Only standard 5 raises the pressure for it.
        double u = hv_ + h0 - 10;
        if (u < 0.0001) {
            u = 0;
        }
        const double p0 = alpha * k * gammaBar_;
        // The excess depth below 10 m becomes a pressure through the unit weight.
        const double excess = u * gammaBar_;
        // With hv_ + h0 under 10 the last standard 5 corner lies above the one before it.
        // Interpolate still returns p0, because a depth up to hv_ is caught by an earlier segment.
        if (ap.GroundClass == 1) {
            corners_ = standard == 5 ? std::vector<Corner>{{-h0, p0, 0}, {10 - h0, p0, 0}, {hv_, p0 + 0.5 * excess, 0}}
                                     : std::vector<Corner>{{-h0, p0, 0}, {9999, p0, 0}};
        } else if (ap.GroundClass == 2) {
            corners_ =
                standard == 5
                    ? std::vector<Corner>{{-h0, p0, 0}, {5 - h0, p0, 0}, {10 - h0, p0, 0}, {hv_, p0 + m * excess, 0}}
                    : std::vector<Corner>{{-h0, 0, 0}, {5 - h0, p0, 0}, {9999, p0, 0}};
        }
        intensity = run_.RoundValue(gammaBar_ * k * alpha, 2);
        extremes.K = k;
    }
    // Soldier piles and the reaction pass are loaded down to the excavation only; other walls down
    // to the virtual support. This must be settled before CollectPoints, which bounds rows and
    // grid by zb_.
    if (builder_ != Builder::Trapezoid) {
        zb_ = soldierOrReaction ? w_ : hv_;
    }
    if (builder_ == Builder::Side) {
        waterOn_ = false;
    } else if (builder_ == Builder::SmallScale) {
        waterOn_ = true;
    }

    CollectPoints(builder_ == Builder::Apparent || builder_ == Builder::Trapezoid ? corners_ : std::vector<Corner>{});
    std::vector<DiagramPoint>& points = run_.r.Diagram;
    points.clear();
    for (std::size_t i = 0; i < depths_.size(); ++i) {
        DiagramPoint p;
        p.Depth = depths_[i];
        p.Kinds = kinds_[i];
        // Points below the diagram's end, such as the virtual support when zb_ is w_, stay in the
        // list with only their depth and kinds filled in.
        if (p.Depth - zb_ <= 0.0001) {
            FillPoint(p, i == 0, zb_ - p.Depth <= 0.0001);
        }
        points.push_back(p);
    }

    for (DiagramPoint& p : points) {
        p.TotalAbove = p.ActiveAbove + p.SurchargeAbove + p.WaterAbove;
        p.LoadingAbove = p.TotalAbove - p.PassiveAbove;
        if (zb_ - p.Depth > 0.0001) {
            p.TotalBelow = p.ActiveBelow + p.SurchargeBelow + p.WaterBelow;
            p.LoadingBelow = p.TotalBelow - p.PassiveBelow;
        }
    }
    for (std::size_t i = 1; i < points.size(); ++i) {
        const DiagramPoint& a = points[i - 1];
        const DiagramPoint& b = points[i];
        // Where net loading changes from positive to negative, a zero point is inserted by
        // proportion: 30 above and -10 below over 0.2 give f = 0.75, so it lies 0.15 below the
        // upper point.
        if (a.LoadingBelow > 0.0001 && b.LoadingAbove < -0.0001) {
            const double n = a.LoadingBelow;
            const double span = b.Depth - a.Depth;
            const double f = n / (n + std::fabs(b.LoadingAbove));
            DiagramPoint z;
            z.Depth = a.Depth + span * f;
            z.ActiveAbove = z.ActiveBelow = a.ActiveBelow + (b.ActiveAbove - a.ActiveBelow) * f;
            z.PassiveAbove = z.PassiveBelow = a.PassiveBelow + (b.PassiveAbove - a.PassiveBelow) * f;
            z.SurchargeAbove = z.SurchargeBelow = a.SurchargeAbove + (b.SurchargeAbove - a.SurchargeAbove) * f;
            z.WaterAbove = z.WaterBelow = a.WaterAbove + (b.WaterAbove - a.WaterAbove) * f;
            z.TotalAbove = z.TotalBelow = z.ActiveAbove + z.SurchargeAbove + z.WaterAbove;
            z.ActiveWidthAbove = z.ActiveWidthBelow = a.ActiveWidthBelow;
            z.PassiveWidthAbove = z.PassiveWidthBelow = a.PassiveWidthBelow;
            z.Kinds = BitValue(kPointZero);
            // The insertion may move the storage, so a and b must not be used afterwards. The old
            // lower point comes up again in the next pass, where the new point's zero loading
            // prevents a second insertion.
            points.insert(points.begin() + static_cast<std::ptrdiff_t>(i), z);
        }
        DiagramPoint& p = points[i];
        // Negative loading is cut to zero only after the pair has been examined; doing it earlier
        // would hide the change of sign.
        p.LoadingAbove = std::max(p.LoadingAbove, 0.0);
        p.LoadingBelow = std::max(p.LoadingBelow, 0.0);
    }

    extremes.UnitWeight = gamma;
    extremes.DiagramKind = kind;
    extremes.MaxActiveTotal = 0;
    extremes.MaxPassive = 0;
    for (const DiagramPoint& p : points) {
        // The larger side is taken for each component separately, so the sum can exceed both
        // totals: active 10 and 20 with water 30 and 5 give 50, against 40 and 25.
        extremes.MaxActiveTotal = std::max(extremes.MaxActiveTotal, std::max(p.ActiveAbove, p.ActiveBelow) +
                                                                        std::max(p.SurchargeAbove, p.SurchargeBelow) +
                                                                        std::max(p.WaterAbove, p.WaterBelow));
        extremes.MaxPassive = std::max({extremes.MaxPassive, p.PassiveAbove, p.PassiveBelow});
    }
    // Standard 4 has no alpha, so the value already stored for the stage is kept.
    if (standard != 4) {
        extremes.Alpha = alpha;
    }
    extremes.ClayFraction = fraction;
    extremes.Intensity = intensity;
    run_.r.Extremes.at(static_cast<std::size_t>(j_ - 1)) = extremes;
}

}  // namespace

// The stage is 1-based and needs an existing Extremes entry. The Diagram holds one stage at a
// time, so it must be read before the next call.
void CalcDesignPressure(CalcRun& run, std::int16_t stage, int pass)
{
    DiagramBuilder(run, stage, pass).Run();
}

// Returns 1 when kind 2 soil fills less than half of the range, otherwise 3 if its part with N
// below 5 is at least as thick as the rest, or 2 if not. The sign of fraction tells the cases
// apart: the kind 2 share is zero or positive for class 1, and the soft part of it is zero or
// negative for the others.
std::int16_t ClassifyDesignSoil(const CalcRun& run, int side, double top, double bottom, double& fraction)
{
    double from = 0;
    double to = 0;
    // Side 0 looks from the surface to midway between top and bottom, so 6 and 10 give 0 to 8;
    // side 1 looks at top to bottom. Any other side leaves an empty range.
    if (side == 0) {
        to = top + (bottom - top) / 2;
    } else if (side == 1) {
        from = top;
        to = bottom;
    }
    double soft = 0;
    double hard = 0;
    for (const PressureRow& row : run.r.PressureTable) {
        const double rowTop = row.TopDepth();
        if (row.BottomDepth - from <= 0.0001 || rowTop >= to) {
            continue;
        }
        const SoilLayer& layer = run.Layer(row.Layer);
        const std::int16_t cls = side == 1 ? layer.JKindNumb : layer.SKindNumb;
        const std::int16_t n = side == 1 ? layer.JNValue : layer.SNValue;
        if (cls != 2) {
            continue;
        }
        // Only the part of the row inside the range counts.
        const double inside = std::min(row.BottomDepth, to) - std::max(rowTop, from);
        (n < 5 ? soft : hard) += inside;
    }
    // The tiny addend avoids dividing by zero for an empty range, which then gives 0 and class 1.
    const double r = (soft + hard) / (to - from + 1e-20);
    if (r < 0.5) {
        fraction = r;
        return 1;
    }
    // With 3 soft and 2 hard in a range of 8, r is 0.625, fraction becomes -0.6 and the class is
    // 3. The divisor cannot be zero here, since r has reached 0.5.
    fraction = -soft / (soft + hard);
    return soft >= hard ? 3 : 2;
}

}  // namespace dovrane
