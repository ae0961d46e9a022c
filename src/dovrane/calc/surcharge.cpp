/*
 * Turns a surface load beside the wall into lateral pressure over depth, for a heavy vehicle or
 * for a strip with sloping ends. Each of the two table builders clears the stored table, walks a
 * depth grid through the soil layers with its own formula, then records the peak. Later reads
 * depend on that table: point pressures are computed anew from the formulas but give 0 while it is
 * empty, and block resultants take their inner points from its rows. The load moment at the end
 * works from the input alone.
 */
#include "dovrane/calc/surcharge.h"

#include "dovrane/calc/earth_pressure.h"
#include "platform/vb/numbers.h"

#include <algorithm>
#include <functional>
#include <cmath>

namespace dovrane {
namespace {

using platform::CheckedDivide;

// K and the tension term of the layer at depth z.
struct LayerFactor {
    double K = 0;
    double Tension = 0;
};

// The tangent is worked out only for k = 0, and its square becomes K: a friction angle of 30
// degrees gives tan 30° = 0.577 and K = 0.333. A nonzero k is taken as it is. A layer whose
// SAdhesive is not positive has a tension of 0.
LayerFactor FactorAt(const CalcRun& run, double z, int layer, double k)
{
    const SoilLayer& soil = run.Layer(layer);
    double r = 0;
    if (k == 0) {
        r = std::tan(platform::DegToRad(45 - soil.SfrictAng / 2));
        k = r * r;
    }
    const double tension = soil.SAdhesive > 0 ? ActiveTensionAt(run, z, layer, soil.SAdhesive, r) : 0.0;
    return {k, tension};
}

// Pressure from one sloping end of the strip, whose load falls from fw at angle a to nothing at
// angle b, both measured from the vertical at the depth in question. The angles must differ,
// because sin(a - b) is a divisor.
double StripPart(double fw, double a, double b)
{
    return fw / platform::kPi *
           (CheckedDivide(std::cos(a), std::sin(a - b)) *
                (2 * std::cos(b) * platform::Log(std::fabs(CheckedDivide(std::cos(a), std::cos(b)))) +
                 (a - b) * std::sin(b)) +
            std::sin(a) * std::cos(a));
}

// Walks the grid of a table builder and adds its rows.
class TableBuilder {
public:
    TableBuilder(CalcRun& run, std::function<double(double, int)> pressure, bool heavy)
        : run_(run), pressure_(std::move(pressure)), heavy_(heavy)
    {}

    // Each pass handles at most one strut depth, one strut depth plus its Space and one layer
    // bottom that the grid has reached, then the grid depth itself. A strut at 1.55 thus gets its
    // row in the pass of the first grid depth beyond it.
    void Build()
    {
        SurchargeTable& table = run_.r.Surcharge;
        table.Rows.clear();
        // A zero row just above ground level; without soil layers it stays the only one.
        table.Rows.push_back({0, -0.00000001});
        const int layers = run_.in.SoilLayerCount();
        if (layers == 0) {
            return;
        }
        const bool braced = run_.in.CalcMethod == kMethodBraced;
        const int stages = run_.in.StageCount();
        int layer = 1;
        int nextStrut = 1;
        int nextStage = 1;
        bool lastPassed = false;
        double e = 0;
        for (;;) {
            std::vector<double> added;
            if (braced && nextStrut <= stages && run_.Strut(nextStrut).Depth - e <= 0.0001) {
                // The index moves on even if no row follows, so each strut depth is tried once.
                const double depth = run_.Strut(nextStrut++).Depth;
                if (Separate(depth, layer) && !Add(pressure_(depth, layer), depth, added)) {
                    return;
                }
            }
            if (braced && nextStage <= stages &&
                run_.Strut(nextStage).Depth + run_.Strut(nextStage).Space - e <= 0.0001) {
                const double depth = run_.Strut(nextStage).Depth + run_.Strut(nextStage).Space;
                ++nextStage;
                if (Separate(depth, layer) && !Add(pressure_(depth, layer), depth, added)) {
                    return;
                }
            }
            if (!lastPassed && run_.Layer(layer).BottomDepth - e <= 0.0001) {
                const double depth = run_.Layer(layer).BottomDepth;
                if (!Add(pressure_(depth, layer), depth, added)) {
                    return;
                }
                const int next = layer + 1;
                if (next < layers && !Add(pressure_(depth, next), depth, added)) {
                    return;
                }
                // Past the last bottom the walk stays in the last layer, and the flag keeps that
                // bottom from being added on every further pass.
                lastPassed = next > layers;
                layer = std::min(next, layers);
            }
            // Tested after the layer step: a last bottom of 10.1, due at grid depth 10.2, still
            // gets its row before the walk ends.
            if (e - run_.Layer(layers).BottomDepth > 0.0001) {
                return;
            }
            // A grid depth that coincides with a row of this pass is not added twice.
            const bool onAdded =
                std::any_of(added.begin(), added.end(), [&](double d) { return std::fabs(d - e) <= 0.0001; });
            if (!onAdded && !Add(pressure_(e, layer), e, added)) {
                return;
            }
            // The grid depth is a running sum: ten steps of 0.1 stay just below 1.
            e += heavy_ ? (e >= 1 ? 0.2 : 0.1) : 0.2;
        }
    }

private:
    // A depth on the layer bottom is left to the layer step. With a bottom of 3.0 and a depth of
    // 3.1, the strip table adds the row and the heavy vehicle table drops it.
    bool Separate(double depth, int layer) const
    {
        const double bottom = run_.Layer(layer).BottomDepth;
        return heavy_ ? bottom - depth > 0.0001 : std::fabs(bottom - depth) > 0.0001;
    }

    bool Add(double pressure, double depth, std::vector<double>& added)
    {
        std::vector<SurchargeTableRow>& rows = run_.r.Surcharge.Rows;
        // A full table ends the walk quietly; the rows so far stay and the peak is taken from
        // them.
        if (static_cast<int>(rows.size()) >= kMaxSurchargeRows) {
            return false;
        }
        rows.push_back({pressure, depth});
        added.push_back(depth);
        return true;
    }

    CalcRun& run_;
    std::function<double(double, int)> pressure_;
    bool heavy_;
};

// The peak row counts from 1, and 0 means that no pressure is above zero. Of equal peaks the
// shallowest listed row wins, as the comparison is strict.
void FinishTable(SurchargeTable& table)
{
    table.PeakSurcharge = 0;
    table.PeakSurchargeRow = 0;
    for (std::size_t i = 0; i < table.Rows.size(); ++i) {
        if (table.Rows[i].Pressure > table.PeakSurcharge) {
            table.PeakSurcharge = table.Rows[i].Pressure;
            table.PeakSurchargeRow = static_cast<std::int16_t>(i + 1);
        }
    }
}

}  // namespace

// Spreads t over an area that grows with depth, by z on one side and 2z on the other. With K =
// 0.333, t = 100, a = 1, b = 3 and z = 1 this is 33.3 / (2 * 5) = 3.33 before the tension is taken
// off; a negative result becomes 0.
double HeavyVehiclePressure(const CalcRun& run, double z, int layer, double k, double t, double a, double b)
{
    const LayerFactor f = FactorAt(run, z, layer, k);
    const double p = CheckedDivide(f.K * t, (a + z) * (b + 2 * z)) - f.Tension;
    return std::max(p, 0.0);
}

double StripLoadPressure(const CalcRun& run, double z, int layer, double k)
{
    // The angles below divide by z, so ground level is answered first.
    if (z <= 0.0001) {
        return 0;
    }
    const SurchargeInput& s = run.in.Surcharge;
    const LayerFactor f = FactorAt(run, z, layer, k);
    const double fw = s.SurchargeLoad;
    const double l1 = s.SurchargeDist[0];
    const double l2 = s.SurchargeDist[1];
    const double l4 = s.SurchargeDist[3];
    const double d1 = l1 + l2;
    const double d2 = d1 + s.SurchargeDist[2];
    const double d3 = d2 + l4;
    // The evenly loaded middle part reaches from d1 to d2. For d1 = 2, d2 = 4 and z = 2, theta1 is
    // 45° and alpha 18.43°, which gives 0.134 * fw.
    const double theta1 = std::atan(d1 / z);
    const double alpha = std::atan(d2 / z) - theta1;
    double sum = fw / platform::kPi * (alpha - std::sin(alpha) * std::cos(alpha + 2 * theta1));
    // An end without width would make both angles equal and the divisor in StripPart zero. The
    // near end passes negative angles, as the mirror image of the far one.
    if (std::fabs(l2) > 0.0001) {
        sum += StripPart(fw, -std::atan(d1 / z), -std::atan(l1 / z));
    }
    if (std::fabs(l4) > 0.0001) {
        sum += StripPart(fw, std::atan(d2 / z), std::atan(d3 / z));
    }
    return std::max(sum * f.K - f.Tension, 0.0);
}

void BuildHeavyVehicleTable(CalcRun& run, double t, double a, double b)
{
    // Cleared before the load is tested, so a negligible load leaves no table of an earlier run
    // behind.
    run.r.Surcharge = {};
    if (t < 0.0001) {
        return;
    }
    TableBuilder(
        run, [&](double z, int layer) { return HeavyVehiclePressure(run, z, layer, 0, t, a, b); }, true)
        .Build();
    FinishTable(run.r.Surcharge);
}

void BuildStripLoadTable(CalcRun& run)
{
    run.r.Surcharge = {};
    if (std::fabs(run.in.Surcharge.SurchargeLoad) < 0.0001) {
        return;
    }
    TableBuilder(
        run, [&](double z, int layer) { return StripLoadPressure(run, z, layer, 0); }, false)
        .Build();
    FinishTable(run.r.Surcharge);
}

// The table only decides whether there is a surcharge at all; the value comes from the formula for
// the kind, with load and distances from the input. Kinds other than 2 and 3 give 0.
double GetJousaiPressure(const CalcRun& run, double z, double k, bool below)
{
    const SurchargeInput& s = run.in.Surcharge;
    if (s.SurchargeKind == 1 || run.r.Surcharge.Rows.empty() || run.in.SoilLayers.empty()) {
        return 0;
    }
    int layer = run.in.SoilLayerCount();
    for (int i = 1; i <= run.in.SoilLayerCount(); ++i) {
        // At a layer boundary, below picks the side: with a bottom at 3.0 and z = 3.0, true asks
        // for 3.0001 and moves to the next layer, false stays in this one. A depth under all
        // layers uses the last.
        if (run.Layer(i).BottomDepth >= (below ? z + 0.0001 : z - 0.0001)) {
            layer = i;
            break;
        }
    }
    double p = 0;
    if (s.SurchargeKind == 3) {
        p = StripLoadPressure(run, z, layer, k);
    } else if (s.SurchargeKind == 2) {
        p = HeavyVehiclePressure(run, z, layer, k, s.SurchargeLoad, s.SurchargeDist[0], s.SurchargeDist[1]);
    }
    return std::max(p, 0.0);
}

// Returns the row number from 1, or 0 if the first row is already deeper than z. Where rows share
// a depth, the last of them is found.
std::int16_t SurchargeRowAt(const CalcRun& run, double z)
{
    const std::vector<SurchargeTableRow>& rows = run.r.Surcharge.Rows;
    std::int16_t found = 0;
    for (std::size_t i = 0; i < rows.size() && rows[i].Depth <= z; ++i) {
        found = static_cast<std::int16_t>(i + 1);
    }
    return found;
}

// Sums trapezoids over the block that reaches length upwards from bottomDepth, cut off at ground
// level and at the last table row. For bottomDepth 5 and length 6 the top is 0, not -1.
BlockResultant SurchargeResultant(const CalcRun& run, double referenceDepth, double width, double bottomDepth,
                                  double length)
{
    const std::vector<SurchargeTableRow>& rows = run.r.Surcharge.Rows;
    if (rows.empty() || length <= 0.0001) {
        return {};
    }
    double top = bottomDepth - length;
    if (top < 0.0001) {
        top = 0;
    }
    const double bottom = std::min(bottomDepth, rows.back().Depth);
    if (bottom <= top) {
        return {};
    }
    // The top end reads the layer beneath it and the bottom end the layer above it, so both
    // pressures belong to soil inside the block. Rows too close to an end are left out, as the end
    // point stands for them.
    std::vector<SurchargeTableRow> points{{GetJousaiPressure(run, top, 0, true), top}};
    for (const SurchargeTableRow& row : rows) {
        if (row.Depth - top >= 0.0001 && bottom - row.Depth >= 0.00001) {
            points.push_back({std::max(row.Pressure, 0.0), row.Depth});
        }
    }
    points.push_back({GetJousaiPressure(run, bottom, 0, false), bottom});
    BlockResultant sum;
    for (std::size_t i = 1; i < points.size(); ++i) {
        sum += TrapezoidForceMoment(referenceDepth, width, points[i].Depth, points[i - 1].Pressure, points[i].Pressure,
                                    points[i].Depth - points[i - 1].Depth);
    }
    return sum;
}

RowSurcharge SurchargeOverRow(const CalcRun& run, double top, double bottom)
{
    return {GetJousaiPressure(run, top, 0, true), GetJousaiPressure(run, bottom, 0, false), bottom - top};
}

// Moment about x = 0 of the load lying between 0 and x: it rises from c to g, is even up to h and
// falls to nothing over l4. With c = 1, widths 3, 2 and 3 and fw = 10, the whole load gives 45 +
// 100 + 105 = 250.
double CalcFukaMoment(const SurchargeInput& surcharge, double x)
{
    double fw = surcharge.SurchargeLoad;
    if (fw < 0.001) {
        fw = 0;
    }
    const double l2 = surcharge.SurchargeDist[1];
    const double l3 = surcharge.SurchargeDist[2];
    const double l4 = surcharge.SurchargeDist[3];
    const double c = surcharge.SurchargeDist[0];
    const double g = c + l2;
    const double h = g + l3;
    const double mr = l2 * fw / 2 * (c + 2 * l2 / 3);
    const double mf = l3 * fw * (g + l3 / 2);
    // The tests run from the far end inwards, so each branch may count the parts before it in
    // full. This order also keeps a zero l2 or l4 from reaching the branch that divides by it.
    if (x >= h + l4) {
        return mr + mf + l4 * fw / 2 * (h + l4 / 3);
    }
    if (x >= h) {
        const double s = x - h;
        // q is the load left at x; the part under the slope splits into a rectangle of height q
        // and a triangle of height fw - q.
        const double q = fw - CheckedDivide(fw, l4) * s;
        return mr + mf + q * s * (h + s / 2) + (fw - q) * s / 2 * (h + s / 3);
    }
    if (x >= g) {
        return mr + fw * (x - g) * (g + (x - g) / 2);
    }
    if (x >= c) {
        return CheckedDivide(fw, l2) * (x - c) * (x - c) / 2 * (c + 2 * (x - c) / 3);
    }
    return 0;
}

}  // namespace dovrane
