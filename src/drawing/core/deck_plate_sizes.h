#pragma once

#include <map>

namespace drawing {

// Sizes of one deck-plate kind in m.
struct DeckPlateSize {
    double length = 0;
    double breadth = 0;
    double thickness = 0;
};

// The rows of a deck-plate table (覆工板) by FkID, as both drawing programs read them for one drawing.
class DeckPlateSizes {
public:
    // Sizes in whole millimetres, as the table stores them.
    void Add(int fkId, int lengthMm, int breadthMm, int thicknessMm);
    bool Contains(int fkId) const { return rows_.count(fkId) > 0; }
    // The kind is the code modulo 100 (the hundreds mark a switched-off plate); kind 0 gives zeros. A kind
    // the table does not hold raises 9 with a message naming it.
    DeckPlateSize Get(int code) const;

private:
    std::map<int, DeckPlateSize> rows_;
};

}  // namespace drawing
