/*
 * Builds the input, options and catalogue that the calculation tests share. A test starts from
 * BaseShaft, changes single fields, and can then call SetZones and SetLevels to fill the zone and
 * level arrays, which count from 1. Spec turns a catalogue section into the entered form, so that
 * the calculation can find it in the lists again. SetLevels reads Dpth, TpSpc and ConSjF at the
 * time of the call, so these have to be set first.
 */
#pragma once

#include "halvren/calc/calc_session.h"
#include "halvren/data/records.h"
#include "platform/vb/vb_error.h"

#include <initializer_list>
#include <utility>

namespace halvren::test {

inline MemberSection Member(std::int16_t h, std::int16_t b, double wt, double ft, double a, double iy, double rz,
                            double zy, const char* kind = "")
{
    MemberSection m;
    m.h = h;
    m.b = b;
    m.wt = wt;
    m.ft = ft;
    m.A = a;
    m.iy = iy;
    m.rz = rz;
    m.zy = zy;
    m.KIND = QString::fromLatin1(kind);
    m.Type = QStringLiteral("H");
    return m;
}

inline PlateSpec Plate(double t, double aa, double zz, double ii)
{
    PlateSpec p;
    p.Thickness = t;
    p.aa = aa;
    p.zz = zz;
    p.ii = ii;
    p.Breadth = 52.5;
    p.BoltEdge = 26.25;
    return p;
}

// A small catalogue of JIS sections and lining plates.
inline CalcCatalogue SmallCatalogue()
{
    // Section sizes rise down each list, and the selection test expects the first one that passes,
    // so the order of the entries matters. verticalBeams and hSections get the same sections, so
    // index 1 is the 200 mm one in both.
    CalcCatalogue c;
    c.plates.Append(Plate(2.7, 33.03, 40.52, 106.4));
    c.plates.Append(Plate(3.2, 39.01, 46.98, 123.3));
    c.plates.Append(Plate(4.0, 48.50, 56.68, 148.8));
    c.reinforcement.Append(Member(100, 100, 6, 8, 21.59, 378, 2.49, 75.6));
    c.reinforcement.Append(Member(125, 125, 6.5, 9, 30.00, 839, 3.13, 134));
    c.reinforcement.Append(Member(150, 150, 7, 10, 39.65, 1620, 3.77, 216));
    const MemberSection h200 = Member(200, 200, 8, 12, 64.28, 4770, 4.99, 477, "B");
    const MemberSection h250 = Member(250, 250, 9, 14, 92.18, 10800, 6.29, 867, "R");
    const MemberSection h300 = Member(300, 300, 10, 15, 119.8, 20400, 7.51, 1360, "B");
    for (const MemberSection& m : {h200, h250, h300}) {
        c.verticalBeams.Append(m);
        c.hSections.Append(m);
    }
    c.SteelAllowable = 210;
    c.PlateAllowable = 210;
    c.ConcreteAllowable = 4.5;
    return c;
}

inline MemberSpec Spec(const MemberSection& m)
{
    MemberSpec s;
    s.Kind = m.Type;
    s.H = m.h;
    s.B = m.b;
    // Tw and Tf hold tenths, so 6.5 becomes 65. The cast drops the fraction, and the added 0.5
    // makes it round positive values to the nearest.
    s.Tw = static_cast<std::int16_t>(m.wt * 10 + 0.5);
    s.Tf = static_cast<std::int16_t>(m.ft * 10 + 0.5);
    s.Count = 1;
    return s;
}

// Loads and one unreinforced 3.2 mm zone down to the bottom; no water.
inline ShaftInputData BaseShaft(std::int16_t type, double depth)
{
    ShaftInputData d;
    d.Type = type;
    d.Tnki = 3.0;
    d.Chki = type == 1 ? 5.0 : 0;
    d.NTBr = type == 1 ? 3 : 0;
    d.Dpth = depth;
    d.TpSpc = 0.5;
    d.Gamma = 18;
    d.DoatK = 0.5;
    d.JosiW = 10;
    d.OndoN = 0;
    d.SuiGm = 10;
    d.Lambda = 1;
    d.KsCnT = 0.3;
    d.PlateZoneCount = 1;
    // The single zone ends at the lining bottom, which is 9.5 for a depth of 10.
    d.PtLoc[1] = depth - d.TpSpc;
    d.ptt[1] = 3.2;
    d.HKBzKd = 2;
    return d;
}

// Sets evenly spaced bracing levels (below the lining top) with the given members, the last at the
// excavation bottom unless the foundation concrete supports it.
inline void SetLevels(ShaftInputData& d, int count, const MemberSection& beam, const MemberSection& wale,
                      const MemberSection& strut)
{
    // With concrete, one more part is left for the bottom: a lining of 9 and three levels give
    // 2.25, 4.5 and 6.75, without it 3, 6 and 9.
    const int parts = d.ConSjF ? count + 1 : count;
    d.TB = Spec(beam);
    // Entries past count keep the values of an earlier call, so LevelCount marks where the valid
    // ones end.
    d.LevelCount = static_cast<std::int16_t>(count);
    const double lining = d.Dpth - d.TpSpc;
    for (int j = 1; j <= count; ++j) {
        d.Depth[j] = lining * j / parts;
        d.HR[j] = Spec(wale);
        d.KR[j] = Spec(strut);
    }
}

// Unreinforced plate zones as (bottom below the lining top, plate thickness).
inline void SetZones(ShaftInputData& d, std::initializer_list<std::pair<double, double>> zones)
{
    d.PlateZoneCount = static_cast<std::int16_t>(zones.size());
    int i = 1;
    for (const auto& [bottom, thickness] : zones) {
        d.PtLoc[i] = bottom;
        d.ptt[i] = thickness;
        ++i;
    }
}

inline OptionSettings Options(bool calRound)
{
    OptionSettings o;
    o.CalRound = calRound;
    o.SICnvrt = 9.80665;
    o.SgaDown = true;
    return o;
}

}  // namespace halvren::test
