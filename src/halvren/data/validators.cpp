/*
 * Checks a shaft record before it is calculated with, one group of inputs at a time: basic
 * dimensions, loads, lining plates, bracing, deck and the unit conversion factor. A check runs
 * through its inputs in a fixed order and stops at the first failure, giving an item number, a
 * message and, for tabular input, the row and column of the cell. The values under test come from
 * the record passed in, while dimensions settled elsewhere come from the project's current values
 * and its stored record. Member, plate and deck choices are compared with lists read afresh from
 * the catalogue. Later tests lean on earlier ones, so the order of the tests matters as well as
 * their content.
 */
#include "halvren/data/validators.h"

#include "common/core/conversion_factor.h"
#include "common/core/member_lookup.h"

#include "platform/vb/format.h"
#include "platform/vb/numbers.h"

#include <algorithm>
#include <cmath>

namespace halvren {

namespace {

// Callers append the violated bound straight after this head, for example " V ≦ 9.000".
const QString kOutOfRangeHead = QStringLiteral("数値の許容範囲を外れています。|");
const QString kNoNumber = QStringLiteral("数値が入力されていません。");
const QString kNotInList = QStringLiteral("入力項目は選択リストに|有りません。");

// Three decimals with a leading zero, so 0.57 gives "0.570".
QString F3(double value)
{
    return platform::Format(value, QStringLiteral("0.000"));
}

// The ".000" pattern: no leading zero below 1 (3 → "3.000", 0.57 → ".570").
QString PointF3(double value)
{
    return platform::Format(value, QStringLiteral(".000"));
}

// The plain text of a number, as the messages show bounds.
QString Plain(double value)
{
    return platform::CStr(value);
}

// Looks at the project's current shape, not at the record under test. CheckInitialData uses
// record.Type instead, because there the shape itself is being checked.
bool IsOval(const CurrentValues& current)
{
    return current.ShaftShape == 1;
}

// H, B and flange thickness must be set; a web thickness of 0 is accepted.
bool IsIncomplete(const MemberSpec& m)
{
    return m.H <= 0 || m.B <= 0 || m.Tw < 0 || m.Tf <= 0;
}

// Stricter than IsIncomplete: a web thickness of 0 is refused too. The bracing check uses it for
// wales and struts.
bool AnyNotPositive(const MemberSpec& m)
{
    return m.H <= 0 || m.B <= 0 || m.Tw <= 0 || m.Tf <= 0;
}

// The small tolerance absorbs floating-point residue in the remainder: 1.5 leaves 0 and passes,
// 1.7 leaves 0.2 and fails. A value of 0 would pass as well, so the callers refuse 0 and less
// beforehand.
bool IsMultipleOfHalf(double value)
{
    return platform::RealMod(value, 0.5) <= 0.000001;
}

const QString kHalfMultiple = QStringLiteral("入力できる数値は 0.5mの整数倍|でなければなりません。");

// The span is in metres, the plate in millimetres. A plate may lie either way round, so a span of
// 2.0 matches a Length or a Breadth of 2000. The tolerance covers the rounding of the
// multiplication by 1000.
bool SpanFits(const DeckPlateSpec& plate, double span)
{
    const double mm = span * 1000;
    return std::abs(plate.Length - mm) < 1e-6 || std::abs(plate.Breadth - mm) < 1e-6;
}

// The bounds are tested before the table is indexed, so a type number taken from input cannot
// reach outside it. An entry whose RowNumber is 0 counts as a type that does not exist.
bool DeckTypeExists(const DeckPlateTable& table, int type)
{
    return type >= 1 && type <= table.Count() && table(type).RowNumber != 0;
}

// Flange width of the widest strut among the stored levels (level 1 when there are none).
double WidestStrutB(const ShaftInputData& stored)
{
    // Level 1 is read whatever LevelCount says, which gives a result even with no levels. The
    // loop's upper bound keeps a count above kMaxLevels from running past the array.
    int widest = 1;
    for (int n = 2; n <= std::min<int>(stored.LevelCount, kMaxLevels); ++n) {
        if (stored.KR[n].B > stored.KR[widest].B) {
            widest = n;
        }
    }
    return stored.KR[widest].B;
}

}  // namespace

double RoundUpHalf(const CurrentValues& current, double H, double b)
{
    if (H == -999) {
        H = current.CurrentDepth;
    }
    // Applies to a depth passed in as well as to CurrentDepth.
    if (H <= 0) {
        H = 30;
    }
    if (b == -999) {
        b = current.CurrentTopSpace;
    }
    // Taking the floor of the negated value rounds up, and abs removes the sign. With H = 12.3 and
    // b = 0.5 the difference 11.8 gives -23.6, floor -24, result 12.0. Rounding to 1 mm first
    // keeps a residue such as 11.5000000001 from being lifted to 12.0.
    return 0.5 * std::abs(std::floor(-platform::Round(H - b, 3) / 0.5));
}

// Takes the diameter from the record under test but the beam and strut sections from the stored
// one. At a distance e inside the circle's edge half the chord is r·sin(arccos((r − e) / r)), from
// which half the strut width is taken. With Tnki = 3, a beam height of 300 and a strut width of
// 300: r = 1.5, e = 0.3, c = 0.8, half chord 0.9, result 0.75.
double MaxOverhang(const ShaftInputData& checked, const ShaftInputData& stored)
{
    const double r = checked.Tnki / 2;
    const double e = stored.TB.H / 1000.0;
    const double B = WidestStrutB(stored);
    // Guards the division by r below.
    if (r <= 0) {
        return 0;
    }
    // A beam deeper than the diameter leaves no chord at all.
    const double c = std::clamp((r - e) / r, -1.0, 1.0);
    // Sections are in millimetres, so dividing by 2000 gives half the width in metres. With no
    // chord left the result is 0 or negative.
    const double lmax = r * std::sin(platform::ArcCos(c)) - B / 2000;
    // The cut goes downwards so that the limit shown in a message is itself acceptable. The 1e-9
    // keeps a value meant as 0.750 but held as 0.74999… from becoming 0.749.
    return std::floor(lmax * 1000 + 1e-9) / 1000;
}

// Takes the project as non-const because it updates the range table. The shape is tested first,
// since it decides whether the long diameter, the overhang and item 6 are looked at.
int CheckInitialData(Project& project, const ShaftInputData& record, QString& message, bool checkBlank)
{
    message.clear();
    InputRanges& ranges = project.Environment().ranges;
    SizeList sizes;
    project.Tables().LoadSizeList(false, sizes);
    if (!sizes.IsEmpty()) {
        // The size list is ascending, so its first entry is the smallest diameter on offer. The
        // new minimum stays in the environment after the call; an empty list leaves the old one in
        // place.
        ranges[3].Min = sizes(1);
    }
    const auto range = [&](int row, double value) {
        // The row in the range table is also the item number returned by the callers of this
        // lambda, so keep the two equal when adding a test.
        if (IsOutOfRange(ranges, record, row, value, checkBlank)) {
            message = kRangeMessage;
            return true;
        }
        return false;
    };

    if (record.Type != 1 && record.Type != 2) {
        message = QStringLiteral("形状が選択されていません。");
        return 2;
    }
    if (range(3, record.Tnki)) {
        return 3;
    }
    const bool oval = record.Type == 1;
    if (oval) {
        if (record.Chki < record.Tnki) {
            message = QStringLiteral("長径が短径以下になっています。");
            return 4;
        }
        // The difference between the diameters must be a whole number of straight pitches. n is
        // the nearest such number and L the long diameter it leads to; more than 0.5 mm away from
        // the input, L is offered in the message as the nearest length that works.
        const int n = platform::CInt((record.Chki - record.Tnki) / kStraightPitch);
        const double L = record.Tnki + platform::Round(n * kStraightPitch, 3);
        if (std::abs(L - record.Chki) > 0.0005) {
            message = QStringLiteral("入力された長径ではセクション割が|できません。　　　　　推定 L=") +
                      platform::Format(L, QStringLiteral("0.000 m"));
            return 4;
        }
        if (range(4, record.Chki)) {
            return 4;
        }
        const ShaftInputData& stored = project.shaft;
        // Without a stored beam height there is nothing to work out the limit from, so just the
        // range test below applies. The geometric limit comes first because its message names the
        // longest overhang that fits.
        if (record.HariL > 0 && stored.TB.H > 0) {
            const double lmax = MaxOverhang(record, stored);
            if (record.HariL > lmax) {
                message = QStringLiteral("入力された張出し長では、ﾗｲﾅｰﾌﾟﾚｰﾄ内|に納まりません。   Ｌ≦ ") +
                          platform::Format(lmax, QStringLiteral("0.000 m"));
                return 5;
            }
        }
        if (range(5, record.HariL)) {
            return 5;
        }
        if (range(6, record.NTBr)) {
            return 6;
        }
    }
    if (range(8, record.Dpth)) {
        return 8;
    }
    if (range(9, record.KsCnT)) {
        return 9;
    }
    if (range(10, record.KsIsT)) {
        return 10;
    }
    if (record.KsIsKd != 1 && record.KsIsKd != 2) {
        message = QStringLiteral("基礎石種別が選択されていません。");
        return 11;
    }
    if (range(12, record.TpSpc)) {
        return 12;
    }
    // -999 is accepted as it stands, without a range test, even when checkBlank is set.
    if (record.GLHig != -999 && range(13, record.GLHig)) {
        return 13;
    }
    return 0;
}

// The water values are tested just when SuiiF is set and the concrete values just when ConSjF is
// set, so leftovers behind a switched-off option do not block the record.
int CheckLoadData(const Project& project, const ShaftInputData& record, QString& message, bool checkBlank)
{
    message.clear();
    const InputRanges& ranges = project.Environment().ranges;
    const auto range = [&](int row, double value) {
        if (IsOutOfRange(ranges, record, row, value, checkBlank)) {
            message = kRangeMessage;
            return true;
        }
        return false;
    };
    if (range(14, record.Gamma)) {
        return 14;
    }
    if (range(15, record.DoatK)) {
        return 15;
    }
    if (range(16, record.JosiW)) {
        return 16;
    }
    if (range(17, record.OndoN)) {
        return 17;
    }
    if (record.SuiiF) {
        const double depth = project.current.CurrentDepth;
        // Tested before the general range so that the message can name the current depth as the
        // limit.
        if (record.SuiiH > depth) {
            message = QStringLiteral("水位の位置が掘削深さ以下になります。|hw < ") + F3(depth);
            return 19;
        }
        if (range(19, record.SuiiH)) {
            return 19;
        }
        if (range(20, record.SuiGm)) {
            return 20;
        }
    }
    if (record.ConSjF) {
        // The concrete thickness belongs to the data of CheckInitialData, so it is read from the
        // stored record and not from the one under test.
        if (project.shaft.KsCnT <= 0) {
            message = QStringLiteral("基礎コン厚が入力されていません。|基礎コン支持は選択できません。");
            return 21;
        }
        if (range(22, record.sgca)) {
            return 22;
        }
        if (range(23, record.Lambda)) {
            return 23;
        }
    }
    return 0;
}

// Row and col give the table cell, counted from 1, and stay 0 for failures outside a table. Item
// 24 is the zone table, 25 the value PtTekkyo, 26 and 27 the two ring layouts and 28 the ring
// shift.
int CheckPlateData(const Project& project, const ShaftInputData& record, QString& message, int& row, int& col)
{
    message.clear();
    row = 0;
    col = 0;
    const CurrentValues& cur = project.current;
    const bool oval = IsOval(cur);
    const double htot = RoundUpHalf(cur);
    // Lengths that the plates of a ring must add up to: the full circumference for the curved part
    // and, for an oval, the two straight sides. Diameters of 2.0 and 3.0 give 6.2832 curved and
    // 2.0 straight.
    const double curved = platform::kPi * cur.CurrentShortDiameter;
    const double straight = oval ? 2 * (cur.CurrentLongDiameter - cur.CurrentShortDiameter) : 0;

    if (record.PtTekkyo < 0) {
        message = kOutOfRangeHead + QStringLiteral(" V ≧ 0 ");
        return 25;
    }
    if (record.PtTekkyo > htot) {
        message = kOutOfRangeHead + QStringLiteral(" V ≦ ") + F3(htot);
        return 25;
    }
    // The ring shift is tested for circular shafts alone; an oval one passes whatever the field
    // holds.
    if (!oval) {
        if (record.RngShift < 0) {
            message = kOutOfRangeHead + QStringLiteral(" V ≧ 0 ");
            return 28;
        }
        if (record.RngShift > 9) {
            message = kOutOfRangeHead + QStringLiteral(" V ≦ ") + F3(9);
            return 28;
        }
    }
    const int zones = std::clamp<int>(record.PlateZoneCount, 0, kMaxPlateZones);
    if (zones == 0) {
        row = 1;
        col = 1;
        message = QStringLiteral("プレートデータが入力されていません。");
        return 24;
    }
    const auto fail = [&](int r, int c, const QString& text) {
        row = r;
        col = c;
        message = text;
        return 24;
    };
    PlateList plates;
    project.Tables().ReadPlateTable(plates);
    double previous = 0;
    for (int n = 1; n <= zones; ++n) {
        // PtLoc holds the lower end of a zone measured from the common start, not the zone's own
        // height. The positions must therefore rise strictly, and v - previous is the height of
        // zone n.
        const BlankOrValue& loc = record.PtLoc[n];
        if (loc.IsBlank() || !loc.IsNumeric()) {
            return fail(n, 1, kNoNumber);
        }
        const double v = loc.Value();
        if (v <= 0) {
            return fail(n, 1, kOutOfRangeHead + QStringLiteral(" Ｈ ＞ 0 "));
        }
        if (v > htot) {
            return fail(n, 1, QStringLiteral("プレート全高を超えています。| Ｈ ≦ ") + Plain(htot));
        }
        if (v - previous <= 0) {
            return fail(n, 1, QStringLiteral("位置が不正です。Ｈ ＞ ") + F3(previous));
        }
        if (!IsMultipleOfHalf(v)) {
            return fail(n, 1, kHalfMultiple);
        }
        // -1 marks a choice that is not in the list. It has to be tested before the general test
        // for 0 or less, which would otherwise report it as not entered.
        if (record.ptt[n] == -1) {
            return fail(n, 3, kNotInList);
        }
        if (record.ptt[n] <= 0) {
            return fail(n, 3, QStringLiteral("プレート厚が入力されていません。"));
        }
        // A thickness the catalogue does not have cannot be calculated; the message names the zone, as
        // the batch tool shows no grid.
        if (FindPlateIndex(record.ptt[n], plates) < 0) {
            return fail(n, 3,
                        QStringLiteral("プレート種別 %1 行目のプレート厚 %2 mm は|選択リストに有りません。")
                            .arg(n)
                            .arg(Plain(record.ptt[n])));
        }
        const MemberSpec& hky = record.Hky[n];
        const BlankOrValue& pich = record.Pich[n];
        // Member and pitch go together. Both missing means a zone without stiffeners and passes; a
        // pitch of 1.0 without a member fails in column 4, and a member without a pitch fails in
        // column 5.
        if (hky.H == -1 && !pich.IsBlank()) {
            return fail(n, 4, kNotInList);
        }
        if ((hky.H < 1 || hky.B < 1 || hky.Tw < 1 || hky.Tf < 1) && !pich.IsBlank()) {
            return fail(n, 4, QStringLiteral("補強材部材が入力されていません。"));
        }
        if (hky.H > 0) {
            if (pich.IsBlank() || !pich.IsNumeric()) {
                return fail(n, 5, kNoNumber);
            }
            const double d = pich.Value();
            if (d <= 0) {
                return fail(n, 5, kOutOfRangeHead + QStringLiteral(" Ｄ ＞ 0 "));
            }
            if (d > 3) {
                return fail(n, 5, kOutOfRangeHead + QStringLiteral(" Ｄ ≦ ") + F3(3));
            }
            // A zone above the last must hold a whole number of pitches: 3.0 with a pitch of 1.5
            // passes, with 2.0 it leaves 1.0 and fails. The last zone is exempt. Both values are
            // rounded to 1 mm first, because the subtraction can leave a residue that would look
            // like a remainder.
            if (n < zones && platform::RealMod(platform::Round(v - previous, 3), platform::Round(d, 3)) > 0.0000001) {
                return fail(n, 5,
                            QStringLiteral("補強材の設置間隔は補強間隔で割り切れません。|"
                                           "間隔は補強間隔の整数倍でなければなりません。"));
            }
            if (!IsMultipleOfHalf(d)) {
                return fail(n, 5, kHalfMultiple);
            }
        }
        previous = v;
    }
    // The loop has already refused positions beyond the total height, so this catches zones that
    // end too early. Equality is usable here because htot is a multiple of 0.5, which a double
    // holds exactly.
    if (record.PtLoc[zones].Value() != htot) {
        return fail(zones, 1, QStringLiteral("プレートデータの最終位置が正しくありません。|Ｈ = ") + F3(htot));
    }

    for (int ring = 0; ring <= 1; ++ring) {
        const int item = 26 + ring;
        // Inside this loop the name plates is the number of plates in the ring and hides the
        // catalogue list above.
        const int plates = std::clamp<int>(record.RingLayoutCount[ring], 0, kMaxRingPlates);
        const auto ringFail = [&](int r, int c, const QString& text) {
            row = r;
            col = c;
            message = text;
            return item;
        };
        double straightSum = 0;
        double curveSum = 0;
        for (int j = 1; j <= plates; ++j) {
            const PlatePitches& p = record.RingLayout[ring][j];
            if (oval && p.Straight > 10) {
                return ringFail(j, 2, kOutOfRangeHead + QStringLiteral(" Ｌ ≦ 10"));
            }
            if (p.Curve > 10) {
                return ringFail(j, 3, kOutOfRangeHead + QStringLiteral(" Ｌ ≦ 10"));
            }
            // Straight and Curve are counts of pitches, and the limit of 10 holds for their sum
            // too: 6 and 5 pass on their own but fail together.
            if (p.Straight + p.Curve > 10) {
                return ringFail(j, 1, QStringLiteral("全長が許容範囲を外れています。| Ｌ＞ P-10"));
            }
            if (p.Straight + p.Curve == 0) {
                return ringFail(j, oval ? 2 : 3, kOutOfRangeHead + QStringLiteral(" Ｌ＞ 0 "));
            }
            // Turns the counts into lengths in metres for the totals compared after the loop.
            straightSum += p.Straight * kStraightPitch;
            curveSum += p.Curve * kCurvePitch;
        }
        // A ring without plates has totals of 0 and fails against the required lengths; the error
        // then points to row 1 instead of row 0.
        const int lastRow = std::max(plates, 1);
        const double straightError = straightSum - straight;
        // The required straight length of a circular shaft is 0, so straight parts entered there
        // are refused here. The error keeps its sign in the message: positive means too much
        // length.
        if (std::abs(straightError) > 0.001) {
            return ringFail(lastRow, 1,
                            QStringLiteral("直線部の長さが合いません。確認して下さい。| 誤差=") +
                                platform::Format(straightError, QStringLiteral("0.0000")));
        }
        const double curveError = curveSum - curved;
        // The required length is a multiple of π, so the pitches can match it just within a
        // tolerance, here 1 mm.
        if (std::abs(curveError) > 0.001) {
            return ringFail(lastRow, 1,
                            QStringLiteral("曲線部の長さが合いません。確認して下さい。| 誤差=") +
                                platform::Format(curveError, QStringLiteral("0.0000")));
        }
    }
    return 0;
}

// Runs in two modes. With positionsOnly the sections are not looked at and the lowest level may
// lie up to 0.2 m from the bottom; otherwise the sections must be in the catalogue and the lowest
// level must meet the bottom exactly, half its member depth included.
int CheckBracingData(const Project& project, const ShaftInputData& record, QString& message, int& row, int& col,
                     bool positionsOnly)
{
    message.clear();
    row = 0;
    col = 0;
    if (record.HKBzKd != 1 && record.HKBzKd != 2) {
        message = QStringLiteral("腹起し、切梁の部材種別が指定されていません。");
        return 32;
    }
    const int levels = std::clamp<int>(record.LevelCount, 0, kMaxLevels);
    if (levels == 0) {
        row = 1;
        col = 1;
        message = QStringLiteral("支保工位置が入力されていません。");
        return 33;
    }
    const bool full = !positionsOnly;
    MemberList beams;
    MemberList hbeams;
    if (full) {
        // The lists depend on the chosen kind, so sections picked for one kind can be refused
        // after a switch to the other.
        project.Tables().LoadVerticalBeamMembers(beams, record.HKBzKd);
        project.Tables().LoadHBeamMembers(hbeams, record.HKBzKd);
        if (FindMemberIndex(record.TB, beams) < 0) {
            message = QStringLiteral("縦梁部材は選択リストに|有りません。");
            return 31;
        }
        if (IsIncomplete(record.TB)) {
            message = QStringLiteral("縦梁部材が選択されていません。");
            return 31;
        }
    }
    const CurrentValues& cur = project.current;
    const double T = cur.CurrentTopSpace;
    const double Hx = cur.CurrentDepth;
    const bool support = project.shaft.ConSjF;
    // Thickness of concrete and stone at the bottom, from the stored record. It counts just when
    // the concrete is chosen as support.
    const double K = project.shaft.KsCnT + project.shaft.KsIsT;
    // With two beams or fewer and no overhang the wale column is not checked, although the wale's
    // width still enters the half depth below.
    const bool walesNeeded = cur.CurrentBeamCount > 2 || cur.CurrentOverhang > 0;
    const auto fail = [&](int r, int c, const QString& text) {
        row = r;
        col = c;
        message = text;
        return 33;
    };
    double previous = 0;
    for (int n = 1; n <= levels; ++n) {
        const BlankOrValue& depth = record.Depth[n];
        const MemberSpec& hr = record.HR[n];
        const MemberSpec& kr = record.KR[n];
        // Half of the larger of wale width and strut height, rounded up to a whole millimetre and
        // given in metres: 250 and 305 give 152.5, then 153, then 0.153. It is 0 when just
        // positions are checked.
        const double half = full ? std::ceil(std::max<int>(hr.B, kr.H) / 2.0) / 1000 : 0;
        const bool last = n == levels;
        if (depth.IsBlank() || !depth.IsNumeric()) {
            return fail(n, 1, kNoNumber);
        }
        const double D = depth.Value();
        // Underside of the level on the same scale as the excavation depth Hx.
        const double bottom = D + T + half;
        if (D <= 0) {
            return fail(n, 1, kOutOfRangeHead + QStringLiteral(" V ＞ 0 "));
        }
        if (D + T > Hx) {
            return fail(n, 1, QStringLiteral("掘削深さを超えています。| Hm≦ ") + F3(Hx - T));
        }
        if (D - previous <= 0) {
            return fail(n, 1, QStringLiteral("位置が不正です。Ｈ＞ ") + F3(previous));
        }
        // With concrete support the lowest level must stay above the bottom layers. With Hx = 10,
        // T = 0.5, K = 0.3 and half = 0.15, the position may be at most 9.05.
        if (last && support && bottom > Hx - K) {
            return fail(n, 1,
                        QStringLiteral("荷重データで掘削底部は基礎ｺﾝｸﾘｰﾄ支持が|選択されています。"
                                       "             Hm≦ ") +
                            F3(Hx - K - T - half) + QStringLiteral("   "));
        }
        if (positionsOnly && last && !support && std::abs(bottom - Hx) > 0.2) {
            return fail(n, 1,
                        QStringLiteral("掘削底部位置に支保工が設置されていません。| 掘削底部  H＝ ") + F3(Hx - T));
        }
        if (full) {
            if (walesNeeded) {
                if (FindMemberIndex(hr, hbeams) < 0) {
                    return fail(n, 3, kNotInList);
                }
                if (AnyNotPositive(hr)) {
                    return fail(n, 3, QStringLiteral("腹起し部材が入力されていません。"));
                }
            }
            if (FindMemberIndex(kr, hbeams) < 0) {
                return fail(n, 4, kNotInList);
            }
            if (AnyNotPositive(kr)) {
                return fail(n, 4, QStringLiteral("切梁部材が入力されていません。"));
            }
            // A level that reaches too deep is caught here with an upper limit, so the next test
            // is left with a level that ends above the bottom. The tolerance absorbs the residue
            // of the additions.
            if (last && bottom - Hx > 0.0000001) {
                return fail(n, 1,
                            QStringLiteral("最下段の部材下側はは掘削深さを超えています。| Hm≦ ") + F3(Hx - T - half));
            }
            if (last && !support && std::abs(bottom - Hx) > 0.0000001) {
                return fail(n, 1,
                            QStringLiteral("掘削底部位置に支保工が設置されていません。| Hm＝ ") + F3(Hx - T - half));
            }
        }
        previous = D;
    }
    return 0;
}

// On success row is left at the number of the last span, not at 0.
bool CheckGirderSpans(const Project& project, const ShaftInputData& record, QString& message, int& row)
{
    message.clear();
    row = 0;
    DeckPlateTable plates;
    project.Tables().LoadDeckPlateTable(plates);
    const int spans = std::clamp<int>(record.SpanCount, 0, kMaxSpans);
    if (spans == 0) {
        row = 1;
        message = QStringLiteral("主桁間隔が入力されていません。");
        return true;
    }
    double sum = 0;
    for (int n = 1; n <= spans; ++n) {
        const BlankOrValue& span = record.Span[n];
        // Set before the tests so that a failure below reports this span.
        row = n;
        if (span.IsBlank() || !span.IsNumeric()) {
            message = kNoNumber;
            return true;
        }
        const double s = span.Value();
        if (s <= 0) {
            message = kOutOfRangeHead + QStringLiteral(" V ＞ 0 ");
            return true;
        }
        const bool fits = std::any_of(plates.begin(), plates.end(),
                                      [&](const DeckPlateSpec& p) { return p.RowNumber != 0 && SpanFits(p, s); });
        if (!fits) {
            message = QStringLiteral("このスパンに設置できる覆工板は有りません。");
            return true;
        }
        sum += s;
    }
    row = spans;
    // Direction 1 compares the total with FkSizeH, direction 2 with FkSizeV. Another direction is
    // compared with neither; CheckDeckData has refused it before coming here.
    const bool alongH = record.FkSG_Hoko == 1;
    const bool differs = alongH ? sum != record.FkSizeH : (record.FkSG_Hoko == 2 && sum != record.FkSizeV);
    if (differs) {
        message = QStringLiteral("主桁間隔のトータル（") + F3(sum) + QStringLiteral("m）が|覆工") +
                  (alongH ? QStringLiteral("横") : QStringLiteral("縦")) + QStringLiteral("方向サイズと違っています｡ ");
        return true;
    }
    return false;
}

// Reads the span values without testing them for blanks, so CheckGirderSpans should have passed
// first, as it has in CheckDeckData.
bool CheckDeckPlateLayout(const Project& project, const ShaftInputData& record, QString& message, int& span, int& slot)
{
    message.clear();
    span = 0;
    slot = 0;
    DeckPlateTable plates;
    project.Tables().LoadDeckPlateTable(plates);
    int counted = 0;
    const int spans = std::clamp<int>(record.SpanCount, 0, kMaxSpans);
    for (int n = 1; n <= spans; ++n) {
        for (int j = 1; j <= kDeckSlots; ++j) {
            const int code = record.DeckPlates[n][j];
            // The last two digits hold the type. Code 3 is type 3 and counts as a plate; code 203
            // is also type 3 and must fit the span, but is not counted. A type of 0 ends the span,
            // so later slots are not read.
            const int type = code % 100;
            if (type == 0) {
                break;
            }
            if (code <= 99) {
                ++counted;
            }
            if (DeckTypeExists(plates, type) && SpanFits(plates(type), record.Span[n].Value())) {
                continue;
            }
            const QString head =
                QStringLiteral("第 ") + QString::number(n) + QStringLiteral(" 主桁間、") + QString::number(j);
            message =
                head + (DeckTypeExists(plates, type) ? QStringLiteral(" 番目の覆工板は|この位置には配置できません。")
                                                     : QStringLiteral(" 番目の覆工板は|タイプが不正です。"));
            span = n;
            slot = j;
            return true;
        }
    }
    // Reached also when there are no spans at all; the error then points to the first slot.
    if (counted == 0) {
        span = 1;
        slot = 1;
        message = QStringLiteral("設置される覆工板が有りません。");
        return true;
    }
    return false;
}

// Without a deck nothing is tested. Otherwise sizes and position come first, then members,
// foundation, girder spans and plate layout, and last the comparison of the deck with the shaft.
int CheckDeckData(const Project& project, const ShaftInputData& record, QString& message, int& row, int& col,
                  bool checkBlank)
{
    message.clear();
    row = 0;
    col = 0;
    if (!record.FkUmu) {
        return 0;
    }
    const InputRanges& ranges = project.Environment().ranges;
    const auto range = [&](int r, double value) {
        if (IsOutOfRange(ranges, record, r, value, checkBlank)) {
            message = kRangeMessage;
            return true;
        }
        return false;
    };
    const CurrentValues& cur = project.current;
    const double Ls = cur.CurrentShortDiameter;
    // A circular shaft uses its one diameter in both directions.
    const double Ll = IsOval(cur) ? cur.CurrentLongDiameter : cur.CurrentShortDiameter;
    const QString offLining = QStringLiteral("覆工がライナープレートにかかりません。|位置を修正して下さい。");

    if (range(35, record.FkSizeH)) {
        return 35;
    }
    if (range(36, record.FkSizeV)) {
        return 36;
    }
    if (!record.FkCenter) {
        // The shift may run from -Ll to FkSizeH; outside that the deck no longer reaches the
        // lining. With Ll = 3 and FkSizeH = 4, shifts from -3 to 4 pass. A centred deck skips
        // these tests.
        if (record.FkShiftH < -Ll || record.FkSizeH - record.FkShiftH < 0) {
            message = offLining;
            return 38;
        }
        if (range(38, record.FkShiftH)) {
            return 38;
        }
        if (record.FkShiftV < -Ls || record.FkSizeV - record.FkShiftV < 0) {
            message = offLining;
            return 39;
        }
        if (range(39, record.FkShiftV)) {
            return 39;
        }
    }
    if (IsIncomplete(record.FkSG)) {
        message = QStringLiteral("主桁部材が選択されていません。");
        return 40;
    }
    // A height of -999 means that no receiving beam is used, which is a valid choice and not a
    // missing one.
    if (record.FkUG.H != -999 && IsIncomplete(record.FkUG)) {
        message = QStringLiteral("受桁部材が選択されていません。");
        return 41;
    }
    if (record.FkSG_Hoko != 1 && record.FkSG_Hoko != 2) {
        message = QStringLiteral("主桁方向が選択されていません。");
        return 42;
    }
    if (record.FkKsKind < 1 || record.FkKsKind > 3) {
        message = QStringLiteral("基礎種別が選択されていません。");
        return 43;
    }
    // Kind 2 puts the foundation under the receiving beam, so it cannot be combined with having
    // none.
    if (record.FkKsKind == 2 && record.FkUG.H == -999) {
        row = 1;
        message = QStringLiteral(
            "受桁で［使用しない］が選択されて|基礎種別が［桁下］が選択されています。|"
            "[なし］か［全面］にして下さい。");
        return 43;
    }
    if (record.FkKsKind == 2 && range(44, record.FkKsW)) {
        return 44;
    }
    if (record.FkKsKind != 1) {
        if (range(45, record.FkKsCnT)) {
            return 45;
        }
        if (range(46, record.FkKsIsT)) {
            return 46;
        }
    }
    if (record.FkKsIsKd != 1 && record.FkKsIsKd != 2) {
        message = QStringLiteral("基礎石種別が選択されていません。");
        return 47;
    }
    if (CheckGirderSpans(project, record, message, row)) {
        col = 1;
        return 48;
    }
    if (CheckDeckPlateLayout(project, record, message, row, col)) {
        return 49;
    }
    const QString tooSmall = QStringLiteral("縦方向覆工サイズが小さすぎます。|立坑より大きくして下さい。");
    // Without a foundation the deck must reach beyond the shaft in the direction across the one
    // the spans add up in: FkSizeV against the short diameter for direction 1, FkSizeH against Ll
    // for direction 2. Equal sizes are refused.
    if (record.FkKsKind == 1) {
        if (record.FkSG_Hoko == 1 && Ls >= record.FkSizeV) {
            message = tooSmall + QStringLiteral("| Ｌ> ") + PointF3(Ls);
            return 36;
        }
        if (record.FkSG_Hoko == 2 && record.FkSizeH <= Ll) {
            message = tooSmall + QStringLiteral("| Ｌ＞ ") + PointF3(Ll);
            return 35;
        }
    } else if (record.FkKsCnT <= 0 && record.FkKsIsT <= 0) {
        // One of the two thicknesses may be 0, but not both.
        message = QStringLiteral("基礎なしとするか､基礎コンと基礎石|どちらかを入力して下さい。");
        return 45;
    }
    return 0;
}

int CheckConversionFactor(const OptionSettings& options, QString& message)
{
    // The shared check returns a refusal text; an empty one means that the factor is accepted.
    message = common::ConversionFactorRefusal(options.SICnvrt);
    return message.isEmpty() ? 0 : kConversionFactorItem;
}

}  // namespace halvren
