/*
 * Produces the plate rows of the A and B rings, counted in straight and curved pitches. A stored
 * pattern is parsed and measured against the shaft's perimeter first; if it is absent or does not
 * fit, the layout is computed. A circle is filled with whole plates and at most one short one,
 * while an oval is walked side by side and arc by arc, with the pitches left over from one part
 * carried into the plate that bridges to the next. Rows are written through SetRow, which guards
 * the index and the byte range.
 */
#include "halvren/calc/ring_pattern.h"

#include <cmath>

#include "platform/vb/numbers.h"
#include "platform/vb/texts.h"
#include "platform/vb/vb_error.h"

namespace halvren {

namespace {

constexpr double kPitch = kCurvePitch;
// A quotient such as 3.9999999 must count as 4 whole plates, not 3 and a remainder.
constexpr double kWholeSlack = 1e-6;

int WholePlates(double x)
{
    return static_cast<int>(platform::Fix(x + kWholeSlack));
}

// Pitch counts round half to even.
int Pitches(double x)
{
    return static_cast<int>(platform::CInt(x));
}

void SetRow(RingRows& rows, int row, int straight, int curve)
{
    if (!RingRows::InRange(row)) {
        platform::RaiseVbError(platform::kErrSubscript);
    }
    // The counts are stored as bytes, so a larger or negative value would wrap silently without
    // this test.
    if (straight < 0 || straight > 255 || curve < 0 || curve > 255) {
        platform::RaiseVbError(platform::kErrOverflow);
    }
    rows[row] = {static_cast<std::uint8_t>(straight), static_cast<std::uint8_t>(curve)};
}

void AddRow(RingRows& rows, int& row, int straight, int curve)
{
    SetRow(rows, row, straight, curve);
    ++row;
}

// One straight side of length r; returns the pitches left for the joint plate.
int LayStraightSide(double r, int e, double w, int half, int& row, RingRows& rows)
{
    const int f = WholePlates(r / w);
    int s = Pitches((r - f * w) / w * e);
    bool laid = false;
    if (s != 0 && s != half) {
        // A rest shorter than half a plate is avoided by reserving half a plate for the joint
        // first. With e 10 and a side of 3.3 plates, s is 3 and q is 2.8, so two whole plates and
        // one of 8 pitches are laid and 5 go to the joint: 20 + 8 + 5 = 33.
        const double q = (r - w / 2) / w;
        const double x = q - platform::Fix(q);
        const int o = Pitches(x * e);
        if (o >= half) {
            FillRingRows(rows, e, 0, row, WholePlates(q));
            row += WholePlates(q);
            AddRow(rows, row, o, 0);
            s = half;
            laid = true;
        }
    }
    if (!laid) {
        FillRingRows(rows, e, 0, row, f);
        row += f;
    }
    // More than half a plate gets its own row and the joint takes no straight pitches: 3.7 plates
    // become three whole ones and one of 7.
    if (s > half) {
        AddRow(rows, row, s, 0);
        s = 0;
    }
    return s;
}

// The rows of a stored pattern (curve, straight, … with an empty item after the last). False when the text is
// not such a list or its spans do not go round the shaft as CheckPlateData measures them.
bool RowsFromItems(QStringList items, bool oval, double d, double c, RingRows& rows)
{
    // Splitting a text that ends in a separator leaves one empty item. The list is a copy, so
    // dropping it does not touch the caller's.
    if (!items.isEmpty() && items.back().trimmed().isEmpty()) {
        items.removeLast();
    }
    if (items.isEmpty() || items.size() % 2 != 0 || items.size() / 2 > kMaxRingPlates) {
        return false;
    }
    rows = RingRows{};
    double straightSum = 0;
    double curveSum = 0;
    for (int i = 1; 2 * i <= items.size(); ++i) {
        const QString& curveText = items[2 * i - 2];
        const QString& straightText = items[2 * i - 1];
        if (!platform::IsNumeric(curveText) || !platform::IsNumeric(straightText)) {
            return false;
        }
        const double curve = platform::CDbl(curveText);
        const double straight = platform::CDbl(straightText);
        // The negated form also refuses a NaN, for which every comparison is false. Past this test
        // SetRow cannot raise an overflow.
        if (!(curve >= 0 && curve <= 255 && straight >= 0 && straight <= 255)) {
            return false;
        }
        SetRow(rows, i, Pitches(straight), Pitches(curve));
        // The sums use the rounded counts in the rows, so the length test judges what will really
        // be laid.
        straightSum += rows[i].Straight * kStraightPitch;
        curveSum += rows[i].Curve * kPitch;
    }
    // The two straight sides together measure 2 * (c - d), and the two half circles make one full
    // circle of diameter d.
    const double straightLength = oval ? 2 * (c - d) : 0;
    return std::abs(straightSum - straightLength) <= 0.001 && std::abs(curveSum - platform::kPi * d) <= 0.001;
}

}  // namespace

int RingRowCount(const RingRows& rows)
{
    int count = 0;
    for (const PlatePitches& p : rows) {
        if (p.Straight == 0 && p.Curve == 0) {
            break;
        }
        ++count;
    }
    return count;
}

void FillRingRows(RingRows& rows, int straight, int curve, int first, int count)
{
    for (int i = first; i < first + count; ++i) {
        SetRow(rows, i, straight, curve);
    }
}

// On entry, remaining is the straight length still open on the first side, row is the next free
// row, and offset is the number of curved pitches already covered by a plate laid before the call.
// All lengths are in curved-pitch measure.
void LayOvalRing(double offset, int e, double w, double p, double s, double& remaining, int& row, int& leftover,
                 RingRows& rows)
{
    const int half = e / 2;
    // First straight side and its joint plate.
    int left = LayStraightSide(remaining, e, w, half, row, rows);
    // The joint is always a full plate of e pitches; with left 0 it is simply a curved plate.
    AddRow(rows, row, left, e - left);

    // First half circle.
    const double arc = p / 2 - (e - left) * kPitch;
    const int v = WholePlates(arc / w);
    const double fraction = (arc - v * w) / w;
    left = Pitches(fraction * e);
    FillRingRows(rows, 0, e, row, v);
    row += v;
    // With e 10, a rest of 7 pitches gets its own row. A rest of 3 instead goes into the next
    // joint with 7 straight pitches, which are then taken off the second side.
    if (left != 0 && left != half && fraction >= 0.5) {
        AddRow(rows, row, 0, left);
        left = 0;
    }

    // Second joint and straight side.
    if (left != 0) {
        AddRow(rows, row, e - left, left);
        remaining = s - (e - left) * kPitch;
    } else {
        remaining = s;
    }
    left = LayStraightSide(remaining, e, w, half, row, rows);
    AddRow(rows, row, left, e - left);

    // Second half circle, shortened by the offset of the ring's start.
    const double closing = p / 2 - (e - left) * kPitch - offset * kPitch;
    const int u = WholePlates(closing / w);
    left = Pitches((closing - u * w) / w * e);
    FillRingRows(rows, 0, e, row, u);
    row += u;
    if (left != 0) {
        AddRow(rows, row, 0, left);
    }
    leftover = left;
}

bool MakeRingPattern(std::int16_t shape, double d, double c, const QStringList& storedA, const QStringList& storedB,
                     RingPattern& pattern)
{
    const bool oval = shape != 2;
    if (d == 0 || (oval && c == 0)) {
        return false;
    }
    pattern.note.clear();
    // An oval needs both stored rings; with only one of them the layout is computed.
    const bool stored = !storedA.isEmpty() && (!oval || !storedB.isEmpty());
    if (stored) {
        // Parsing into locals means a bad B ring cannot leave a stored A ring behind in the
        // pattern.
        RingRows a;
        RingRows b;
        if (RowsFromItems(storedA, oval, d, c, a) && (!oval || RowsFromItems(storedB, oval, d, c, b))) {
            pattern.A = a;
            pattern.B = oval ? b : a;
            pattern.shift = static_cast<std::int16_t>(platform::Int(pattern.A[1].Curve / 2.0));
            return true;
        }
        pattern.note = kBadStoredPatternNote;
    }

    const int e = d == 3.2 ? 8 : 10;
    const double w = e * kPitch;
    const double p = platform::kPi * d;
    // Rescales the side so that one straight pitch measures one kPitch. Plates on sides, joints
    // and arcs can then share the same plate length w.
    const double straight = (c - d) / kStraightPitch * kPitch;

    if (!oval) {
        // Example: a circumference of 64 pitches with e 10 gives 6 whole plates and a rest of 4,
        // so 7 rows. Then k is 2, and the short plate goes to row 3 in A and row 7 in B.
        const int n = WholePlates(p / w);
        const int r = Pitches((p - n * w) / kPitch);
        const int m = r != 0 ? 1 : 0;
        RingRows a;
        FillRingRows(a, 0, e, 1, n + m);
        RingRows b = a;
        if (r != 0) {
            // The short plate sits at different places in the two rings.
            const int k = Pitches((n + m) * 0.2 + 1);
            SetRow(a, k + 1, 0, r);
            SetRow(b, n + m - k + 2, 0, r);
        }
        pattern.A = a;
        pattern.B = b;
        // Row 1 is a whole plate here, since k is at least 1 and A's short plate goes to row k +
        // 1.
        pattern.shift = static_cast<std::int16_t>(platform::Int(a[1].Curve / 2.0));
        return true;
    }

    RingRows rows;
    double remaining = straight;
    int row = 1;
    int leftover = 0;
    LayOvalRing(0, e, w, p, straight, remaining, row, leftover, rows);
    pattern.A = rows;

    // B starts with a plate straddling the first joint, half on each side.
    SetRow(rows, 1, e - e / 2, e / 2);
    // The first plate has used up half a plate of the first side, so laying goes on from row 2
    // with the rest.
    remaining = straight - (e / 2) * kPitch;
    row = 2;
    LayOvalRing(e / 2, e, w, p, straight, remaining, row, leftover, rows);
    // B is laid over a copy of A; a shorter B must not keep A's last plates.
    for (int i = row; i <= kMaxRingPlates; ++i) {
        rows[i] = PlatePitches{};
    }
    pattern.B = rows;
    return true;
}

}  // namespace halvren
