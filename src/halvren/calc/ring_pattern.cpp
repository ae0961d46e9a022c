#include "halvren/calc/ring_pattern.h"

#include "platform/vb/numbers.h"
#include "platform/vb/texts.h"
#include "platform/vb/vb_error.h"

namespace halvren {

namespace {

constexpr double kPitch = kCurvePitch;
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
    if (s > half) {
        AddRow(rows, row, s, 0);
        s = 0;
    }
    return s;
}

RingRows RowsFromItems(const QStringList& items)
{
    RingRows rows;
    for (int i = 1; 2 * i - 1 <= items.size(); ++i) {
        const QString& curve = items[2 * i - 2];
        if (curve.isEmpty()) {
            break;
        }
        const QString straight = 2 * i <= items.size() ? items[2 * i - 1] : QString();
        SetRow(rows, i, Pitches(platform::Val(straight)), Pitches(platform::Val(curve)));
    }
    return rows;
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

void LayOvalRing(double offset, int e, double w, double p, double s, double& remaining, int& row,
                 int& leftover, RingRows& rows)
{
    const int half = e / 2;
    // First straight side and its joint plate.
    int left = LayStraightSide(remaining, e, w, half, row, rows);
    AddRow(rows, row, left, e - left);

    // First half circle.
    const double arc = p / 2 - (e - left) * kPitch;
    const int v = WholePlates(arc / w);
    const double fraction = (arc - v * w) / w;
    left = Pitches(fraction * e);
    FillRingRows(rows, 0, e, row, v);
    row += v;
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

bool MakeRingPattern(std::int16_t shape, double d, double c, const QStringList& storedA,
                     const QStringList& storedB, RingPattern& pattern)
{
    const bool oval = shape != 2;
    if (d == 0 || (oval && c == 0)) {
        return false;
    }
    const bool stored = !storedA.isEmpty() && (!oval || !storedB.isEmpty());
    if (stored) {
        pattern.A = RowsFromItems(storedA);
        pattern.B = oval ? RowsFromItems(storedB) : pattern.A;
        pattern.shift = static_cast<std::int16_t>(platform::Int(pattern.A[1].Curve / 2.0));
        return true;
    }

    const int e = d == 3.2 ? 8 : 10;
    const double w = e * kPitch;
    const double p = platform::kPi * d;
    const double straight = (c - d) / kStraightPitch * kPitch;

    if (!oval) {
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
