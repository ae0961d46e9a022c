#pragma once

#include "halvren/data/records.h"
#include "halvren/data/table_database.h"

#include <QString>

#include <vector>

namespace halvren {

// The deck plates of each bay between the main girders: per bay up to ten positions, each holding a kind byte
// (0 none and the end of the row, k a plate of kind k, k + 100 a plate of kind k that is not installed).
using FukkoKinds = decltype(ShaftInputData::DeckPlates);

inline constexpr int kFukkoOff = 100;

// The deck-plate kinds: slot k of the table is kind k (RowNumber 0: no such kind); highest is the top FkID.
struct DeckKinds {
    DeckPlateTable table;
    int highest = 0;

    bool Exists(int kind) const { return kind >= 1 && kind <= highest && table.InRange(kind) && table(kind).RowNumber != 0; }
    // Whether the kind has a side of w mm.
    bool Fits(int kind, int w) const;
};

// Every distinct Length and Breadth of the kinds, ascending (mm).
std::vector<int> AllowedIntervals(const DeckKinds& kinds);
// The allowed intervals in m, "0.000", joined by "|".
QString SpanComboList(const std::vector<int>& allowed);

// The message and code of an interval cell; empty and 0 when it is valid or blank.
struct SpanCellCheck {
    QString message;
    int code = 0;
};
SpanCellCheck CheckKetaSpanCell(const QString& text, const DeckKinds& kinds);

// The kind of a plate (bay, position from 1): its byte modulo 100, 0 for an empty cell; a kind that does not
// exist counts as kind 1.
int GetFukkoType(const FukkoKinds& layout, const DeckKinds& kinds, int bay, int position);
// Lays out one bay of width w (mm) along a deck of length (mm). With rearrange, a bay of 1000 on a deck that
// is a whole multiple of 3000 takes the first kind with a 3000 side. Plates that fit keep their kind and mark.
void ArrangeFukkoRow(FukkoKinds& layout, const DeckKinds& kinds, int bay, int length, int w, bool rearrange);
// Lays out bays 1 to widths.size() (mm) and empties the others; with no bays nothing changes.
void ArrangeAllFukko(FukkoKinds& layout, const DeckKinds& kinds, int length, const std::vector<int>& widths);

// The byte of a plate switched on or off, keeping its kind.
std::uint8_t FukkoSwitched(std::uint8_t byte, bool on);
// The byte of a plate given another kind, keeping its installed mark.
std::uint8_t FukkoOfKind(std::uint8_t byte, int kind);

} // namespace halvren
