#pragma once

#include "halvren/data/records.h"
#include "halvren/data/table_database.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace halvren {

using RingRows = BoundedArray<PlatePitches, 1, kMaxRingPlates>;

// The layouts of the A ring and the B ring. A row with both counts 0 ends a ring.
struct RingPattern {
    RingRows A;
    RingRows B;
    std::optional<std::int16_t> shift;  // B-ring shift in pitches; not set for a computed oval layout
    QString note;                       // why a stored pattern was passed over; empty when none was
};

inline const QString kBadStoredPatternNote =
    QStringLiteral("登録されている割付パターンが正しくないため、計算した割付を使用します。");

// Number of rows before the first empty one.
int RingRowCount(const RingRows& rows);

// The stored pattern items of a size (curve, straight, curve, …), empty when none. which: 0 = A, 1 = B.
QStringList ReadRingPattern(const TableDatabase& tables, std::int16_t shape, double shortDiameter, double longDiameter,
                            int which);

// Proposes the layout of both rings. The stored items (from ReadRingPattern) win over the computed
// layout when present and sound; a malformed stored pattern is passed over with a note. Returns false and
// leaves the pattern alone when the diameters are not set.
bool MakeRingPattern(std::int16_t shape, double shortDiameter, double longDiameter, const QStringList& storedA,
                     const QStringList& storedB, RingPattern& pattern);
bool MakeRingPattern(const TableDatabase& tables, std::int16_t shape, double shortDiameter, double longDiameter,
                     RingPattern& pattern);

// Sets count rows from first on to the same pair.
void FillRingRows(RingRows& rows, int straight, int curve, int first, int count);

// Lays one ring of the oval shape from row on; see MakeRingPattern.
void LayOvalRing(double offset, int platePitches, double plateLength, double circumference, double straightLength,
                 double& remaining, int& row, int& leftover, RingRows& rows);

}  // namespace halvren
