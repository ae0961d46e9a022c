/*
 * Works out where deck plates lie in the bays between girders, from a table of plate codes by bay
 * and position. Positions are not stored: they come from adding up spans in one direction and
 * plate sizes in the other, starting at zero. PlatesOfBay does this for one bay and BayPlates cuts
 * its result at the deck's extent. DeckPlateRuns joins neighbouring plates into rectangles, which
 * DeckRectOnPaper turns into windows in drawing coordinates.
 */
#include "drawing/core/deck_geometry.h"

#include "platform/vb/numbers.h"

#include <cmath>

namespace drawing {

PlateInBay PlateSizeInBay(const DeckPlateSizes& sizes, int code, double span)
{
    const DeckPlateSize s = sizes.Get(code);
    // The comparison is exact, so a plate counts as turned only if its breadth equals the span to
    // the last bit.
    if (s.breadth != span)
        return {s.length, s.breadth};
    return {s.breadth, s.length};
}

double DeckBays::Span(int bay) const
{
    if (bay < 1 || bay > Count())
        platform::RaiseVbError(platform::kErrSubscript);
    return spans[static_cast<std::size_t>(bay - 1)];
}

double DeckBays::SpanSum(int upTo) const
{
    // Summing up to 0 gives 0, the start of the first bay. Going past the last bay raises the
    // subscript error from Span.
    double sum = 0;
    for (int i = 1; i <= upTo; ++i)
        sum += Span(i);
    return sum;
}

std::vector<BayPlate> PlatesOfBay(const DeckBays& deck, int bay)
{
    std::vector<BayPlate> plates;
    double start = 0;
    for (int j = 1; j <= deck.plates.Positions(); ++j) {
        const int code = deck.plates(bay, j);
        // A zero code ends the bay, even if later positions hold plates.
        if (code == 0)
            break;
        const PlateInBay size = deck.PlateSize(code, bay);
        plates.push_back({code, size, start});
        start += size.across;
    }
    return plates;
}

bool StartsOnDeck(double start, double extent)
{
    return start <= platform::Round(extent, 3);
}

std::vector<double> BayPlates(const DeckBays& deck, int bay, double extent)
{
    std::vector<double> sizes;
    for (const BayPlate& p : PlatesOfBay(deck, bay)) {
        // A plate that starts inside the extent is kept whole: with plates of 2 and an extent of
        // 5, starts 0, 2 and 4 give three sizes. One starting at the extent is left out, whereas
        // StartsOnDeck accepts it.
        if (p.start >= platform::Round(extent, 3) - 1e-9)
            break;
        sizes.push_back(p.size.across);
    }
    return sizes;
}

std::vector<DeckPlateOnLine> GetDeckPlatesOnLine(const DeckBays& deck, bool acrossGirders, double offset,
                                                 double position, double limit)
{
    const int n = deck.Count();
    const int positions = deck.plates.Positions();
    std::vector<DeckPlateOnLine> rows;
    if (acrossGirders) {
        for (int i = 1; i <= n; ++i) {
            const int first = deck.plates(i, 1);
            // Stands if the position lies beyond the last plate, so each bay yields exactly one
            // row.
            DeckPlateOnLine row{first, deck.PlateSize(first, i).along};
            double sum = 0;
            for (int j = 1; j <= positions; ++j) {
                const int code = deck.plates(i, j);
                const PlateInBay s = deck.PlateSize(code, i);
                sum += s.across;
                // Strictly greater, so a position exactly on a joint takes the plate after it.
                if (sum - offset > position) {
                    row = {code, s.along};
                    break;
                }
            }
            rows.push_back(row);
        }
        return rows;
    }
    if (n < 1)
        return rows;
    // Remains the choice when the position lies past the last bay.
    int bay = 1;
    for (int i = 1; i <= n; ++i) {
        if (deck.SpanSum(i) - offset > position) {
            bay = i;
            break;
        }
    }
    double sum = 0;
    int last = 0;
    for (int j = 1; j <= positions; ++j) {
        const int code = deck.plates(bay, j);
        const PlateInBay s = deck.PlateSize(code, bay);
        sum += s.across;
        rows.push_back({code, s.across});
        // Marks the last row worth keeping. Codes from kDeckPlateOff up count only if they end
        // within the limit; rows after the last counted one are cut off, but those between stay.
        if (code != 0 && (code < kDeckPlateOff || sum <= platform::Round(limit, 3)))
            last = j;
    }
    rows.resize(static_cast<std::size_t>(last));
    return rows;
}

std::vector<DeckRect> DeckPlateRuns(const DeckBays& deck)
{
    std::vector<DeckRect> rects;
    for (int i = 1; i <= deck.Count(); ++i) {
        const double a0 = deck.SpanSum(i - 1);
        double b = 0;
        bool open = false;
        double start = 0;
        PlateInBay size;
        const auto close = [&](double end) {
            open = false;
            for (auto it = rects.rbegin(); it != rects.rend(); ++it) {
                // A run that continues one from an earlier bay, with the same start and end,
                // lengthens that rectangle. Two bays of 2 with runs 0..6 give one rectangle, 0..4
                // by 0..6.
                if (std::fabs(it->a2 - a0) < 1e-9 && std::fabs(it->b1 - start) < 1e-9 &&
                    std::fabs(it->b2 - end) < 1e-9) {
                    it->a2 = a0 + size.along;
                    return;
                }
            }
            rects.push_back({a0, a0 + size.along, start, end});
        };
        for (int j = 1; j <= deck.plates.Positions(); ++j) {
            const int c = deck.plates(i, j);
            if (c != 0)
                size = deck.PlateSize(c, i);
            // A code equal to kDeckPlateOff neither starts nor ends a run.
            if (open && (c > kDeckPlateOff || c == 0))
                close(b);
            else if (c != 0 && c < kDeckPlateOff && !open) {
                open = true;
                start = b;
            }
            b += size.across;
        }
        if (open)
            close(b);
    }
    return rects;
}

ClipWindow DeckRectOnPaper(const DeckRect& r, bool girdersAlongY, double xd, double yd, double k)
{
    // Paper y falls as the deck coordinate grows, so the larger deck value gives YMin. With a
    // 0..4, b 0..6, origin (10, 100) and k = 10, the window is x 10..50, y 40..100.
    if (girdersAlongY)
        return {xd + r.a1 * k, yd - r.b2 * k, xd + r.a2 * k, yd - r.b1 * k};
    return {xd + r.b1 * k, yd - r.a2 * k, xd + r.b2 * k, yd - r.a1 * k};
}

}  // namespace drawing
