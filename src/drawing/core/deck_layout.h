#pragma once

// The deck plates laid between the main girders, as both shaft programs keep them: per bay a row of
// positions along the girders, one byte each: 0 no plate (it ends the row), k a plate of kind k, k + 100 a
// plate of kind k that is not laid. The programs differ only in the number of positions per bay.

#include "platform/vb/vb_error.h"

#include <QString>

#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

namespace drawing {

inline constexpr int kDeckPlateOff = 100;

// A view of a deck's plate bytes, bays and positions numbered from 1; it does not own them. An index
// outside the bays or positions raises 9.
template <class Cell>
class BasicDeckLayout {
public:
    // rows[bay - 1] points at the bay's first position; each row holds `positions` bytes.
    BasicDeckLayout(std::vector<Cell*> rows, int positions) : rows_(std::move(rows)), positions_(positions) {}

    template <class Other>
    requires(!std::is_same_v<Other, Cell> && std::is_convertible_v<Other*, Cell*>)
        BasicDeckLayout(const BasicDeckLayout<Other>& other)
        : positions_(other.Positions())
    {
        for (int i = 1; i <= other.Bays(); ++i) {
            rows_.push_back(other.Row(i));
        }
    }

    int Bays() const { return static_cast<int>(rows_.size()); }
    int Positions() const { return positions_; }

    Cell& operator()(int bay, int position) const
    {
        if (position < 1 || position > positions_) {
            platform::RaiseVbError(platform::kErrSubscript);
        }
        return Row(bay)[position - 1];
    }

    Cell* Row(int bay) const
    {
        if (bay < 1 || bay > Bays()) {
            platform::RaiseVbError(platform::kErrSubscript);
        }
        return rows_[static_cast<std::size_t>(bay - 1)];
    }

private:
    std::vector<Cell*> rows_;
    int positions_ = 0;
};

using DeckLayout = BasicDeckLayout<std::uint8_t>;
using ConstDeckLayout = BasicDeckLayout<const std::uint8_t>;

// The view of a record's matrix indexed matrix[bay][position] from 1.
template <class Matrix>
auto DeckLayoutOf(Matrix& matrix, int bays, int positions)
{
    using Cell = std::remove_reference_t<decltype(matrix[1][1])>;
    std::vector<Cell*> rows;
    for (int i = 1; i <= bays; ++i) {
        rows.push_back(&matrix[i][1]);
    }
    return BasicDeckLayout<Cell>(std::move(rows), positions);
}

// The deck-plate kinds of the table 覆工板 by FkID, 1 up to the highest FkID; an FkID that no row has is an
// empty slot. Sizes in mm.
struct DeckPlateKind {
    bool present = false;
    int length = 0;
    int breadth = 0;
    int thickness = 0;
};

class DeckKinds {
public:
    // Slots up to fkId exist from then on; those never added stay empty. An FkID below 1 is ignored.
    void Add(int fkId, int lengthMm, int breadthMm, int thicknessMm);
    int Highest() const { return static_cast<int>(slots_.size()); }
    // Slot `kind` (an empty slot reads as zeros); outside 1..Highest raises 9.
    const DeckPlateKind& Kind(int kind) const;
    bool Exists(int kind) const { return kind >= 1 && kind <= Highest() && Kind(kind).present; }
    // Whether the kind has a side of w mm.
    bool Fits(int kind, int w) const;

private:
    std::vector<DeckPlateKind> slots_;
};

// Every distinct length and breadth of the slots, ascending (mm).
std::vector<int> AllowedIntervals(const DeckKinds& kinds);
// The allowed intervals in m, "0.000", joined by "|".
QString SpanComboList(const std::vector<int>& allowed);

// Metres as whole mm, held within ±1e9 (bounded first: a stored 1e308 m would overflow on the way).
int DeckMm(double metres);

// The message and code of an interval cell; empty and 0 when it is valid or blank.
struct SpanCellCheck {
    QString message;
    int code = 0;
};
SpanCellCheck CheckKetaSpanCell(const QString& text, const DeckKinds& kinds);

// The kind of a plate: its byte modulo 100, 0 for an empty cell; a kind that does not exist counts as kind 1.
int GetFukkoType(const ConstDeckLayout& layout, const DeckKinds& kinds, int bay, int position);
// Lays out one bay of width w (mm) along a deck of length (mm). With rearrange, a bay of 1000 on a deck that
// is a whole multiple of 3000 takes the first kind with a 3000 side. Plates that fit keep their kind and mark;
// a bay that no kind fits keeps its cells.
void ArrangeFukkoRow(const DeckLayout& layout, const DeckKinds& kinds, int bay, int length, int w, bool rearrange);
// Lays out bays 1 to widths.size() (mm) and empties the others; with no bays nothing changes.
void ArrangeAllFukko(const DeckLayout& layout, const DeckKinds& kinds, int length, const std::vector<int>& widths);

// The byte of a plate switched on or off, keeping its kind.
std::uint8_t FukkoSwitched(std::uint8_t byte, bool on);
// The byte of a plate given another kind, keeping its laid mark.
std::uint8_t FukkoOfKind(std::uint8_t byte, int kind);

}  // namespace drawing
