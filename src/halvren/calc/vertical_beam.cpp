/*
 * Calculates the vertical beam that carries the ring's load to the support levels. CalcLevelLoads
 * comes first: it sets the depths, spans, loads and reactions of the level slots and their count,
 * all of which CalcVerticalBeam relies on. That function then treats the part above level 1 as a
 * cantilever and each lower span as simply supported, adds their points to the diagram from the
 * top down and picks the largest span moment for the stress. Loads come from GetSokuatsu times
 * MaxReaction, which must already be in the results.
 */
#include "halvren/calc/vertical_beam.h"

#include "halvren/calc/ring_check.h"
#include "platform/vb/numbers.h"
#include "platform/vb/vb_error.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace halvren {

namespace {

constexpr double kDepthCap = 15.0;
constexpr double kPointStep = 0.1;
// Lies below any real moment, so the first span compared always becomes the governing one.
constexpr double kNoMoment = -9e20;
constexpr double kZeroShear = 1e-5;
// GetSokuatsu rounds its pressures, so the shear can jump past zero without coming within
// kZeroShear; the limit ends the halving then.
constexpr int kBisectionLimit = 500;

int Sgn(double v)
{
    return v > 0 ? 1 : (v < 0 ? -1 : 0);
}

// Points down a span: every tenth of a metre or closer, at least four.
std::vector<double> SpanPoints(double span, double last)
{
    // Negating around Int rounds up: a span of 2.35 gives 23.5 and therefore 24. The limit is
    // tested before the cast to int.
    const double steps = -platform::Int(-span / kPointStep);
    if (steps > 32767) {
        platform::RaiseVbError(platform::kErrOverflow);
    }
    const int n = std::max(4, static_cast<int>(steps));
    std::vector<double> x(static_cast<std::size_t>(n));
    x[0] = 0;
    for (int k = 2; k <= n - 1; ++k) {
        x[static_cast<std::size_t>(k - 1)] = span / n * (k - 1);
    }
    x[static_cast<std::size_t>(n - 1)] = last;
    return x;
}

void InsertInOrder(std::vector<double>& x, double value)
{
    // A value equal to an existing point goes in after it; the segment between them has no length
    // and adds no load.
    x.insert(std::upper_bound(x.begin(), x.end(), value), value);
}

double LineLoad(const CalcSession& session, double depth)
{
    double earth = 0;
    double water = 0;
    return GetSokuatsu(session, depth, earth, water) * session.results.MaxReaction;
}

// Moment about x[t] and shear at x[t] of the loads of all segments above it.
void SumAbove(const std::vector<double>& x, const std::vector<double>& w, std::size_t t, double& moment, double& shear)
{
    moment = 0;
    shear = 0;
    for (std::size_t s = 0; s < t; ++s) {
        const double length = x[s + 1] - x[s];
        // The end nearer to x[t] is s + 1, so its load is passed first.
        moment += TrapezoidMoment(x[t] - x[s + 1], length, w[s + 1], w[s]);
        shear += (w[s] + w[s + 1]) / 2 * length;
    }
}

// Only appends, so the diagram keeps the order in which the cantilever and the spans are
// calculated.
void AddDiagramPoint(CalcSession& session, double depth, double moment, double shear)
{
    PlateCalcResults& r = session.results;
    r.Diagram.push_back({depth, session.RoundValue(moment, 2), session.RoundValue(shear, 2)});
    // DiagramCount is a 16-bit number, so a longer list could not be counted in it.
    if (r.Diagram.size() > 32767) {
        platform::RaiseVbError(platform::kErrOverflow);
    }
    r.DiagramCount = static_cast<std::int16_t>(r.Diagram.size());
}

}  // namespace

// Moment of a trapezoidal load about a point at distance a from its near end; b is its length, c
// the load at the near end and d at the far end. It is split into a rectangle and a triangle,
// whose centroid lies two thirds along when the load grows away from the point and one third
// otherwise. With a 0, b 3, c 0 and d 2 the result is 3 * 2 = 6.
double TrapezoidMoment(double a, double b, double c, double d)
{
    const double lo = std::min(c, d);
    const double hi = std::max(c, d);
    const double t = c <= d ? 2.0 / 3.0 : 1.0 / 3.0;
    return lo * b * (a + b / 2) + (hi - lo) * b / 2 * (a + b * t);
}

void CalcLevelLoads(CalcSession& session)
{
    using platform::CheckedDivide;
    const ShaftInputData& d = session.data;
    PlateCalcResults& r = session.results;
    auto rv = [&session](double x) { return session.RoundValue(x, 2); };
    const double maxReaction = r.MaxReaction;
    const double hw = d.SuiiH;

    // Tested before the loop, which uses the count to index both the input depths and the level
    // results.
    if (d.LevelCount < 0 || d.LevelCount > kMaxLevels) {
        platform::RaiseVbError(platform::kErrSubscript);
    }
    LevelAt(session.results, 0).Depth = rv(d.TpSpc > 0 ? d.TpSpc : 0);
    for (int j = 1; j <= d.LevelCount; ++j) {
        LevelAt(session.results, j).Depth = rv(d.TpSpc + d.Depth[j].Value());
    }
    r.TempForce = rv(d.OndoN);
    // ConSjF adds one more support below the entered levels, so the slots can outnumber LevelCount
    // by one.
    r.LevelSlotCount = static_cast<std::int16_t>(d.LevelCount + (d.ConSjF ? 1 : 0));
    const int slotCount = r.LevelSlotCount;
    // The lowest slot stands at Dpth; without ConSjF this replaces the depth just set for the last
    // level.
    LevelAt(session.results, slotCount).Depth = rv(d.Dpth);

    for (int i = 0; i <= slotCount; ++i) {
        LevelResult& level = LevelAt(session.results, i);
        // A span is stored with the level at its lower end, and the span moment and its position
        // follow the same rule.
        level.Span = i == 0 ? 0 : rv(level.Depth - LevelAt(session.results, i - 1).Depth);
        double earth = 0;
        double water = 0;
        GetSokuatsu(session, std::min(level.Depth, kDepthCap), earth, water);
        level.EarthLoad = rv(earth * maxReaction);
        level.WaterLoad = rv(water * maxReaction);
        level.Load = rv((earth + water) * maxReaction);
    }

    if (d.SuiiF && std::min(LevelAt(session.results, slotCount).Depth, kDepthCap) > hw) {
        // The load exactly at the water level, where the water pressure is still zero and the load
        // line bends.
        r.WaterLevelLoad = rv(d.DoatK * (d.Gamma * hw + d.JosiW) * maxReaction);
    } else {
        r.WaterLevelLoad = 0;
    }

    if (slotCount < 1) {
        return;
    }
    // The span from the top of the lining to level 1 hands its whole load to level 1.
    const LevelResult& top = LevelAt(session.results, 0);
    LevelResult& first = LevelAt(session.results, 1);
    if (d.SuiiF && first.Depth > hw) {
        const double wll = r.WaterLevelLoad;
        // Two trapezoids meet at the water level. With loads 10, 20 and 50, a span of 3 and 2 of
        // it under water, the reaction is 15 + 70 = 85.
        first.ReactionAbove =
            rv((top.Load + wll) / 2 * (first.Span - (first.Depth - hw)) + (wll + first.Load) / 2 * (first.Depth - hw));
    } else {
        first.ReactionAbove = rv((top.Load + first.Load) / 2 * first.Span);
    }

    for (int k = 2; k <= slotCount; ++k) {
        LevelResult& upperLevel = LevelAt(session.results, k - 1);
        LevelResult& lowerLevel = LevelAt(session.results, k);
        const double upper = upperLevel.Depth;
        const double lower = lowerLevel.Depth;
        std::vector<double> points{upper};
        // The load line bends at the water level and at the depth cap. Both must be segment ends,
        // or a trapezoid would cut across the bend.
        if (d.SuiiF && upper <= hw && hw < lower) {
            points.push_back(hw);
        }
        if (upper <= kDepthCap && kDepthCap < lower) {
            points.push_back(kDepthCap);
        }
        points.push_back(lower);
        // The water level may lie below the depth cap, so the points are not yet in order.
        std::stable_sort(points.begin(), points.end());

        std::vector<double> loads;
        loads.reserve(points.size());
        for (double p : points) {
            loads.push_back(rv(LineLoad(session, p)));
        }
        double aboutUpper = 0;
        double aboutLower = 0;
        for (std::size_t s = 0; s + 1 < points.size(); ++s) {
            const double length = points[s + 1] - points[s];
            aboutUpper += TrapezoidMoment(points[s] - upper, length, loads[s], loads[s + 1]);
            aboutLower += TrapezoidMoment(lower - points[s + 1], length, loads[s + 1], loads[s]);
        }
        // Moment balance of a simple span: the load's moment about one end divided by the span is
        // the reaction at the other. A uniform load of 10 over 4 gives 80 / 4 = 20 at each end.
        lowerLevel.ReactionAbove = rv(CheckedDivide(aboutUpper, lowerLevel.Span));
        upperLevel.ReactionBelow = rv(CheckedDivide(aboutLower, lowerLevel.Span));
    }

    // A separate pass, because a level's ReactionBelow is only known once the span beneath it has
    // been worked out.
    for (int i = 1; i <= slotCount; ++i) {
        LevelResult& level = LevelAt(session.results, i);
        level.Reaction = rv(level.ReactionAbove + level.ReactionBelow);
    }
}

void CalcTopCantilever(CalcSession& session)
{
    const ShaftInputData& d = session.data;
    const double top = LevelAt(session.results, 0).Depth;
    LevelResult& first = LevelAt(session.results, 1);
    const double span = first.Span;

    // Ending 1e-11 short keeps the last cantilever point just above level 1, where the next span's
    // diagram begins.
    std::vector<double> x = SpanPoints(span, span - 1e-11);
    if (d.SuiiF && top <= d.SuiiH && d.SuiiH < first.Depth) {
        InsertInOrder(x, d.SuiiH - top);
    }
    std::vector<double> w;
    w.reserve(x.size());
    for (double xi : x) {
        w.push_back(session.RoundValue(LineLoad(session, xi + top), 2));
    }
    double moment = 0;
    double shear = 0;
    for (std::size_t t = 0; t < x.size(); ++t) {
        SumAbove(x, w, t, moment, shear);
        AddDiagramPoint(session, x[t] + top, moment, shear);
    }
    // After the loop, moment holds the value of the last point, which is the cantilever moment at
    // level 1.
    first.SpanMoment = session.RoundValue(moment, 2);
    first.SpanMomentPos = span;
}

// Needs the upper level's ReactionBelow from CalcLevelLoads. Samples shear and moment down the
// span, then locates the zero shear, where the moment peaks.
void CalcBeamSpan(CalcSession& session, int level)
{
    const ShaftInputData& d = session.data;
    const LevelResult& upper = LevelAt(session.results, level - 1);
    LevelResult& lower = LevelAt(session.results, level);
    const double top = upper.Depth;
    const double span = lower.Span;
    const double reactionTop = upper.ReactionBelow;
    const double hw = d.SuiiH;

    std::vector<double> x = SpanPoints(span, span);
    if (d.SuiiF && top <= hw && hw < lower.Depth) {
        InsertInOrder(x, hw - top);
    }
    if (top <= kDepthCap && kDepthCap < lower.Depth) {
        InsertInOrder(x, kDepthCap - top);
    }
    std::vector<double> w;
    w.reserve(x.size());
    for (double xi : x) {
        w.push_back(LineLoad(session, xi + top));
    }
    std::vector<double> m(x.size());
    std::vector<double> v(x.size());
    for (std::size_t t = 0; t < x.size(); ++t) {
        SumAbove(x, w, t, m[t], v[t]);
        // Load counts positive and the reaction negative, so span moments come out negative. A
        // uniform load of 10 over 4 has shear -20 at the top and moment 20 - 40 = -20 at mid-span.
        m[t] -= reactionTop * x[t];
        v[t] -= reactionTop;
    }

    std::size_t k = 1;
    // A shear of exactly zero also ends the scan, as its sign differs from that of the first
    // point.
    while (k < x.size() && Sgn(v[k]) == Sgn(v[0])) {
        ++k;
    }
    double zeroAt = 0;
    double zeroMoment = 0;
    if (k < x.size()) {
        // Bisection for the zero shear, always integrating from the fixed point x[k-1].
        const double x0 = x[k - 1];
        double lo = x0;
        double hi = x[k];
        double wm = 0;
        double vm = 0;
        for (int evaluation = 1; evaluation <= kBisectionLimit; ++evaluation) {
            zeroAt = (lo + hi) / 2;
            wm = LineLoad(session, zeroAt + top);
            vm = v[k - 1] + (w[k - 1] + wm) / 2 * (zeroAt - x0);
            if (std::fabs(vm) <= kZeroShear) {
                break;
            }
            // The shear starts negative and rises with depth, so a negative value means the zero
            // lies further down.
            if (vm < 0) {
                lo = zeroAt;
            } else {
                hi = zeroAt;
            }
        }
        zeroMoment = 0;
        // Whole segments down to x[k-1] are added first, then the partial one from there to the
        // zero point.
        for (std::size_t s = 0; s + 1 < k; ++s) {
            zeroMoment += TrapezoidMoment(zeroAt - x[s + 1], x[s + 1] - x[s], w[s + 1], w[s]);
        }
        zeroMoment += TrapezoidMoment(0, zeroAt - x0, wm, w[k - 1]);
        zeroMoment -= reactionTop * zeroAt;
        // The peak joins the sampled points in depth order so that the diagram passes through it.
        // The load list w needs no entry, as it is not read again.
        x.insert(x.begin() + static_cast<std::ptrdiff_t>(k), zeroAt);
        m.insert(m.begin() + static_cast<std::ptrdiff_t>(k), zeroMoment);
        v.insert(v.begin() + static_cast<std::ptrdiff_t>(k), vm);
    } else {
        // The shear never changes sign (a span without load): its largest moment stands in.
        std::size_t at = 0;
        for (std::size_t t = 1; t < x.size(); ++t) {
            if (std::fabs(m[t]) > std::fabs(m[at])) {
                at = t;
            }
        }
        zeroAt = x[at];
        zeroMoment = m[at];
    }

    for (std::size_t t = 0; t < x.size(); ++t) {
        AddDiagramPoint(session, x[t] + top, m[t], v[t]);
    }
    // The sign is dropped because callers compare magnitudes; the position counts from the upper
    // level.
    lower.SpanMoment = session.RoundValue(std::fabs(zeroMoment), 2);
    lower.SpanMomentPos = session.RoundValue(zeroAt, 3);
}

void CalcVerticalBeam(CalcSession& session, int memberIndex)
{
    using platform::CheckedDivide;
    const ShaftInputData& d = session.data;
    PlateCalcResults& r = session.results;
    const MemberSection& member = session.catalogue.verticalBeams(memberIndex);
    const int slotCount = r.LevelSlotCount;
    if (slotCount < 1) {
        throw platform::VbError(platform::kErrInvalidCall, QStringLiteral("支保工の段が入力されていません。"));
    }

    CalcTopCantilever(session);
    double largest = kNoMoment;
    // Only above the depth cap and without water is the load a single straight line. The closed
    // form then replaces the searched moment and position, while the diagram keeps its sampled
    // points.
    const bool closedForm = d.Dpth <= kDepthCap && !d.SuiiF;
    for (int i = 2; i <= slotCount; ++i) {
        CalcBeamSpan(session, i);
        LevelResult& level = LevelAt(session.results, i);
        if (closedForm) {
            // Linear earth load over the span: the zero shear in closed form.
            const double w = level.EarthLoad;
            const double k =
                session.RoundValue(CheckedDivide(w - LevelAt(session.results, i - 1).EarthLoad, level.Span), 3);
            const double reaction = level.ReactionAbove;
            level.LoadSlope = k;
            double dist = 0;
            if (k != 0) {
                // Measured upwards from the lower level, the shear is reaction - w * x + k * x² /
                // 2, and this is its first zero. Loads of 10 and 40 over a span of 3 give k 10 and
                // reaction 45, so dist is (40 - √700) / 10 = 1.354, the position 1.646 and the
                // moment 28.40.
                dist = session.RoundValue(CheckedDivide(w - platform::Sqr(w * w - 2 * k * reaction), k), 3);
            } else if (w != 0) {
                dist = session.RoundValue(reaction / w, 3);  // the limit of a uniform load
            }
            level.SpanMomentPos = session.RoundValue(level.Span - dist, 3);
            level.SpanMoment =
                session.RoundValue(reaction * dist - w * std::pow(dist, 2.0) / 2 + k * std::pow(dist, 3.0) / 6, 2);
        }
        // On a tie the upper span stays governing, since only a larger moment replaces it.
        if (level.SpanMoment > largest) {
            r.GoverningLevel = static_cast<std::int16_t>(i);
            largest = level.SpanMoment;
        }
    }
    if (slotCount < 2) {
        // One support only: the cantilever to it is the beam.
        r.GoverningLevel = 1;
        largest = LevelAt(session.results, 1).SpanMoment;
    }
    r.BeamMoment = largest;
    r.BeamZ = member.zy;
    r.BeamStress = session.RoundValue(CheckedDivide(r.BeamMoment * 1000, r.BeamZ), 2);
}

// Returns the allowable stress, lowered for slender beams when SgaDown is set, and reports the
// branch taken in allowableCase. With SgaDown off, slenderness is left as the caller passed it.
double LateralBucklingAllowable(const CalcSession& session, double length, const MemberSection& member,
                                double& slenderness, std::int16_t& allowableCase)
{
    const double sigma = session.SteelAllowable();
    if (!session.options.SgaDown) {
        allowableCase = 0;
        return sigma;
    }
    slenderness = session.RoundValue(platform::CheckedDivide(length * 1000, member.b), 2);
    if (slenderness <= 4.5) {
        allowableCase = 1;
        return sigma;
    }
    if (slenderness <= 30) {
        allowableCase = 2;
        // The reduction starts from zero at 4.5, so there is no jump between the cases. Length 2.5
        // and b 250 give a slenderness of 10 and a reduction of 5.5 * 3.6 = 19.8.
        return session.RoundValue(sigma - (slenderness - 4.5) * 3.6, 2);
    }
    // Beyond 30 the member is marked with -1. The tiny allowable is exceeded by practically any
    // stress, yet it is not zero and can still be divided by.
    allowableCase = -1;
    return 1e-20;
}

}  // namespace halvren
