#pragma once

// Where the deck plates of a shaft's deck covering lie, as the sections, the plan and the deck plan of both
// shaft programs read them. Deck coordinates in m: a along the bays from the first main girder, b along
// the girders from the deck's edge.

#include "drawing/core/clipping.h"
#include "drawing/core/deck_layout.h"
#include "drawing/core/deck_plate_sizes.h"

#include <vector>

namespace drawing {

// Size of a plate in a bay (m): along the bay (between two girders) and across it (along the girders).
struct PlateInBay {
    double along = 0;
    double across = 0;
};
// Along the bay a plate takes its length, or its breadth when that equals the bay's span.
PlateInBay PlateSizeInBay(const DeckPlateSizes& sizes, int code, double span);

// A deck as the drawings see it: the plate bytes, the spans of the n bays in use (m) and the plate sizes.
struct DeckBays {
    ConstDeckLayout plates;
    std::vector<double> spans;
    const DeckPlateSizes& sizes;

    int Count() const { return static_cast<int>(spans.size()); }
    double Span(int bay) const;
    // The girder line after bay `upTo`: the spans of bays 1..upTo added in order.
    double SpanSum(int upTo) const;
    PlateInBay PlateSize(int code, int bay) const { return PlateSizeInBay(sizes, code, Span(bay)); }
};

// One plate of a bay up to the bay's first empty position, with where it starts along the girders (the
// sizes across the bay of the plates before it added up, m).
struct BayPlate {
    int code = 0;
    PlateInBay size;
    double start = 0;
};
std::vector<BayPlate> PlatesOfBay(const DeckBays& deck, int bay);

// Whether a plate that starts at `start` lies on a deck `extent` long along the girders; the extent is
// taken to 3 decimals, so that a size typed as 6.0000001 does not add a plate.
bool StartsOnDeck(double start, double extent);

// Sizes along the girders of a bay's plates that start before the deck's extent (the dimension chains).
std::vector<double> BayPlates(const DeckBays& deck, int bay, double extent);

// One plate a section line crosses: its code and its size along the line (m).
struct DeckPlateOnLine {
    int code = 0;
    double size = 0;
};

// The plates a section line crosses, in order. The line lies where a running sum less `offset` first
// exceeds `position`. Across the girders: one plate per bay, the first whose running sum across the bay
// passes the line (the first plate when none does), with its size along the bay. Along the girders: the
// plates of the first bay whose span sum passes the line (bay 1 when none does), up to the last plate that
// is not empty and is laid or ends within `limit` (m, taken to 3 decimals), with their sizes across the bay.
std::vector<DeckPlateOnLine> GetDeckPlatesOnLine(const DeckBays& deck, bool acrossGirders, double offset,
                                                 double position, double limit);

// A rectangle of the deck in deck coordinates (m).
struct DeckRect {
    double a1 = 0;
    double a2 = 0;
    double b1 = 0;
    double b2 = 0;
};

// The areas covered by laid plates, for the hidden-line windows: one rectangle per run of laid plates in a
// bay (a run reaching the last position ends with it). A run that continues a run of the bay before over
// the same stretch along the girders extends that rectangle instead.
std::vector<DeckRect> DeckPlateRuns(const DeckBays& deck);

// A deck rectangle on paper: with the girders along the plan's y the bays lie side by side along x, else
// the axes change places; b runs downwards from the deck's top edge. xd, yd: the deck's left and top edge;
// k: paper mm per m.
ClipWindow DeckRectOnPaper(const DeckRect& r, bool girdersAlongY, double xd, double yd, double k);

}  // namespace drawing
