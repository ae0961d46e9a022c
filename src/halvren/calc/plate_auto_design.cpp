/*
 * Each trial writes a depth into the ring result of the current zone, runs CalcRing on it and
 * compares the pressure and both stresses with their limits. A failing trial moves up by the step,
 * and a passing one after a failure halves the step and starts again from the lowest depth known
 * to fail. An accepted depth becomes a zone, after which the next reinforcement is tried from the
 * excavation bottom upwards. Each zone starts where the last one ended, so zones are written
 * strictly in order.
 */
#include "halvren/calc/plate_auto_design.h"

#include "halvren/calc/oval_frame.h"
#include "halvren/calc/ring_check.h"
#include "halvren/data/validators.h"
#include "platform/vb/numbers.h"

#include <array>
#include <cmath>

namespace halvren {

namespace {

constexpr int kTrialLimit = 700;
constexpr int kLastMember = 3;
constexpr double kPlateWidth = 0.5;

[[noreturn]] void Fail()
{
    throw platform::VbError(platform::kErrAutoDesignFailed, kAutoDesignFailedMessage);
}

}  // namespace

AutoDesignOutcome PlateAutoDesign(const ShaftInputData& data, const OptionSettings& options,
                                  const CalcCatalogue& catalogue, AutoDesignKind kind, int plateIndex, int restriction,
                                  platform::JobContext& job)
{
    AutoDesignOutcome outcome;
    PlateCalcResults work;
    CalcSession session{data, options, catalogue, work};
    const double top = data.TpSpc;
    const double depth = data.Dpth;

    // Zone bottoms below the ground surface; [0] is the top of the lining.
    std::array<double, kMaxPlateZones + 1> bottoms{};
    bottoms[0] = top;
    // Zones must arrive from the top down: the length is taken from the last zone in the list, and
    // zone 1, with none above it, uses its own bottom.
    auto writeZone = [&](int j, double bottom, int e, double h) {
        bottoms[static_cast<std::size_t>(j)] = bottom;
        AutoPlateZone zone;
        zone.bottom = bottom - top;
        zone.length = j == 1 ? zone.bottom : zone.bottom - outcome.zones.back().bottom;
        zone.plateIndex = plateIndex;
        zone.reinfIndex = e;
        zone.spacing = h;
        outcome.zones.push_back(zone);
    };

    try {
        // CalcOvalRing scales the frame's MaxMoment, so the frame has to be solved before the
        // first trial.
        if (data.Type == 1) {
            CalcOvalFrame(session);
        }
        int j = 1;
        int e = 0;
        double h = 0;
        double f = (depth - top) / 4;
        double z = depth;
        double zp = depth;
        bool fresh = true;
        int count = 0;
        while (true) {
            // The count runs over all zones together and is not reset when a new zone starts.
            if (++count > kTrialLimit) {
                return outcome;
            }
            job.Step();
            RingResult& ring = RingAt(work, j);
            // Depth counts from the top of the lining; CalcRingSection adds TpSpc back.
            ring.Depth = z - top;
            CalcRing(session, j, plateIndex, e, h);
            // Reaching a limit exactly already counts as failing.
            const bool failed = ring.Pressure >= ring.AllowBuckling || ring.PlateStress >= catalogue.PlateAllowable ||
                                ring.ReinfStress >= catalogue.SteelAllowable;
            if (failed) {
                // The last zone has to reach the excavation bottom, so with the closest spacing
                // and no further member to try, one failing trial ends the search.
                if (h == kPlateWidth && j == kMaxPlateZones &&
                    ((restriction == 0 && e == kLastMember) || restriction != 0)) {
                    Fail();
                }
                z -= f;
                fresh = false;
                continue;
            }
            if (!fresh) {
                // a is the depth that failed just before z passed, and zp is the passing depth
                // before that. Once they are less than 1e-4 apart, zp is taken as the limit.
                const double a = z + f;
                f /= 2;
                const double gap = a - zp;
                if (1e-6 < gap && gap < 1e-4) {
                    z = zp;
                } else {
                    zp = z;
                    z = a;
                    fresh = true;
                    continue;
                }
            }

            // Accept z.
            if (std::fabs(z - depth) < 1e-4) {
                writeZone(j, top + RoundUpHalf(CurrentValues{}, depth, top), e, h);
                outcome.complete = true;
                return outcome;
            }
            const double above = bottoms[static_cast<std::size_t>(j - 1)];
            double bottom = 0;
            if (kind == AutoDesignKind::WithPlateWidth) {
                const double step = e != 0 ? h : kPlateWidth;
                // Whole steps are counted from the zone's top: with above 1.0, z 4.37 and spacing
                // 1.5, 3.37 / 1.5 gives 2 steps and a bottom of 4.0.
                bottom = platform::Round(platform::Int((z - above) / step) * step + above, 3);
            } else {
                // Rounding to five places first keeps a value such as 4.3719999999 from being cut
                // to 4.371 instead of 4.372.
                bottom = platform::Int(1000 * platform::Round(z, 5)) / 1000;
            }
            // Without a usable height no zone is written and j stays, so the next reinforcement is
            // tried from the same top.
            if (bottom - above >= 1e-4) {
                writeZone(j, bottom, e, h);
                ++j;
            }
            if (j > kMaxPlateZones) {
                Fail();
            }
            const double zoneTop = bottoms[static_cast<std::size_t>(j - 1)];
            f = (depth - zoneTop) / 4;
            z = depth;
            zp = depth;
            fresh = true;
            // Next reinforcement: none first, then each member at 2.0, 1.5, 1.0 and 0.5 m.
            const int current = (e == 0 && h == 0) ? 1 : e;
            e = restriction != 0 ? restriction : (h == kPlateWidth ? current + 1 : current);
            // Steps of 0.5 down from 2.0 are exact in binary, so the equality tests with
            // kPlateWidth hold.
            h = (h == 0 || h == kPlateWidth) ? 2.0 : h - 0.5;
        }
    } catch (const platform::VbError& error) {
        outcome.error = error;
    }
    return outcome;
}

}  // namespace halvren
