#include "halvren/calc/calc_session.h"

#include "platform/vb/numbers.h"
#include "platform/vb/vb_error.h"

#include <array>
#include <cmath>

namespace halvren {

namespace {

constexpr std::array<double, 16> kPowersOfTen = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// platform::Round decides on the value as printed with 15 digits, which is slow. Far from a half the
// printed and the binary value round alike, and k / 10^n is the nearest double to the decimal result,
// so only values near a half need the slow path.
double RoundDecimals(double x, int n)
{
    if (n >= 0 && n <= 15 && std::isfinite(x)) {
        const double p = kPowersOfTen[static_cast<std::size_t>(n)];
        const double y = std::fabs(x * p);
        if (y < 1e12) {
            const double whole = std::floor(y);
            const double fraction = y - whole;
            if (std::fabs(fraction - 0.5) > 1e-14 * std::max(y, 1.0)) {
                const double k = fraction > 0.5 ? whole + 1 : whole;
                if (k == 0) {
                    return 0.0;
                }
                return (x < 0 ? -k : k) / p;
            }
        }
    }
    return platform::Round(x, n);
}

}  // namespace

void ClearCalcResults(PlateCalcResults& results)
{
    results = PlateCalcResults{};
}

namespace {

struct FiniteCheck
{
    void operator()(const char*, double v) const
    {
        if (!std::isfinite(v)) {
            platform::RaiseVbError(platform::kErrOverflow);
        }
    }
    template <class T>
    void operator()(const char*, const T&) const
    {
    }
};

}  // namespace

void CheckResultsFinite(const PlateCalcResults& results)
{
    VisitFields(results, FiniteCheck{});
    for (const RingResult& ring : results.Rings) {
        VisitFields(ring, FiniteCheck{});
    }
    for (const LevelResult& level : results.Levels) {
        VisitFields(level, FiniteCheck{});
    }
    for (const DiagramPoint& point : results.Diagram) {
        VisitFields(point, FiniteCheck{});
    }
}

double RoundValue(double x, std::int16_t n, std::int16_t mode, bool calRound)
{
    if (n > 15 || !calRound) {
        return x;
    }
    if (mode == -1 && x != 0) {
        const double e = platform::Int(std::log10(std::fabs(x)));
        const double scale = std::pow(10.0, e);
        return RoundDecimals(x / scale, n - 1) * scale;
    }
    return RoundDecimals(x, n);
}

double ShaftRadius(const CalcSession& session)
{
    return session.RoundValue(session.data.Tnki / 2, 3);
}

LevelResult& LevelAt(PlateCalcResults& results, int slot)
{
    if (slot < 0 || slot >= kLevelSlots) {
        platform::RaiseVbError(platform::kErrSubscript);
    }
    return results.Levels[static_cast<std::size_t>(slot)];
}

RingResult& RingAt(PlateCalcResults& results, int zone)
{
    if (zone < 1 || zone > kRingSlots) {
        platform::RaiseVbError(platform::kErrSubscript);
    }
    return results.Rings[static_cast<std::size_t>(zone - 1)];
}

}  // namespace halvren
