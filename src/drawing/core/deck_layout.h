#pragma once

// The deck plates laid between the main girders, as both shaft programs keep them: per bay a row of
// positions along the girders, one byte each: 0 no plate (it ends the row), k a plate of kind k, k + 100 a
// plate of kind k that is not laid. The programs differ only in the number of positions per bay.

#include "platform/vb/vb_error.h"

#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

namespace drawing {

inline constexpr int kDeckPlateOff = 100;

// A view of a deck's plate bytes, bays and positions numbered from 1; it does not own them. An index
// outside the bays or positions raises 9.
template <class Cell>
class BasicDeckLayout
{
public:
    // rows[bay - 1] points at the bay's first position; each row holds `positions` bytes.
    BasicDeckLayout(std::vector<Cell*> rows, int positions) : rows_(std::move(rows)), positions_(positions) {}

    template <class Other>
        requires(!std::is_same_v<Other, Cell> && std::is_convertible_v<Other*, Cell*>)
    BasicDeckLayout(const BasicDeckLayout<Other>& other) : positions_(other.Positions())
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

}  // namespace drawing
