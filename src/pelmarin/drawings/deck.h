#pragma once

// The deck covering of the braced shaft as the sections and the deck plan draw it.

#include "drawing/core/deck_geometry.h"
#include "drawing/core/label_stack.h"
#include "pelmarin/drawings/sheet.h"

#include <QLineF>
#include <QRectF>

#include <optional>
#include <vector>

namespace pelmarin {

// The section frame (paper mm, y up, ground level 0): x of the wall lines and the inner faces, the
// excavation bottom, the cut and the drawn toe of the wall.
struct SectionFrame {
    double wallLeft = 0;    // F(1,1): the first wall's line
    double wallRight = 0;   // F(1,2)
    double innerLeft = 0;   // F(1,3): the first wall's inner face
    double innerRight = 0;  // F(1,4)
    double bottom = 0;      // F(2,2)
    double toe = 0;         // F(2,3): where the drawn wall ends
    double cut = 0;         // F(2,4): where a cut wall's upper piece ends (the toe when not cut)
    bool IsCut() const { return cut != toe; }
};

// The deck's plate layout, the spacings of its bays and the plate sizes of the drawing.
drawing::DeckBays DeckOf(const Sheet& sheet);

// The girders cross section 1 (A) or 2 (B), rather than run along it.
bool GirdersCross(const Sheet& sheet, int section);

// The plates the cut of a section passes through, in order from the deck's start.
std::vector<drawing::DeckPlateOnLine> GetDeckPlatesAtCut(const Sheet& sheet, int section);

// The deck in a section: plates, girders, supports and foundations, with their labels and dimensions.
// Paper mm: xo1, xo2 the outer wall faces, xd1, xd2 the deck ends, top the wall-top depth, tp the deck
// plate's thickness. Nothing without a deck. Where `supportLabelled`, the section has labelled the channel
// support beside the right wall (DeckSupportLabelBesideWall).
void DrawSectionDeck(const Sheet& sheet, int section, double xo1, double xo2, double xd1, double xd2, double top,
                     double tp, const SectionFrame& frame, bool supportLabelled = false);

// What a section's labels, written before the deck, may not cover of the deck's dimensions: the line of
// the thickness dimensions beside the right wall. The arguments as for DrawSectionDeck.
std::vector<QRectF> DeckDimensionBarriers(const Sheet& sheet, int section, double xo1, double xo2, double xd1,
                                          double xd2, double top, double tp, const SectionFrame& frame);
// Where the deck's girders, with their end members and supports, lie beyond the right wall below the ground, which the
// section's labels, written before the deck, keep off; nothing where the deck ends at the wall. The arguments as for
// DrawSectionDeck.
std::optional<QRectF> DeckMembersBesideWall(const Sheet& sheet, int section, double xo1, double xo2, double xd1,
                                            double xd2, double top, double tp, const SectionFrame& frame);
// Where the end layer's value of the thickness dimensions beside the right wall stands: on either row of the values'
// band over the layer, where it reads as its own, which the section's labels, written before the deck, leave to it;
// where the layers above take the band, past the column's lower end (beside the arrow under a foundation or past
// it), on the values' first row. Nothing where the section draws no such column.
struct ThicknessEndValuePlaces {
    QRectF band;
    QRectF pastEnd;
};
std::optional<ThicknessEndValuePlaces> DeckThicknessEndValuePlaces(const Sheet& sheet, int section, double xo1,
                                                                   double xo2, double xd1, double xd2, double top,
                                                                   double tp, const SectionFrame& frame);
// The width of the foundation's right block under the end support, 15 below it, drawn after the labels of the
// section: the area it takes with its arrows and value, its line, the value's own place, and the place it tries first
// on each of its rows, nearest the line first; nothing where the section draws none.
struct DeckWidthPlaces {
    QRectF area;
    QLineF line;
    QRectF value;
    std::vector<QRectF> tries;
};
std::optional<DeckWidthPlaces> DeckWidthDimensionPlaces(const Sheet& sheet, int section, double xo1, double xo2,
                                                        double xd1, double xd2, double top, double tp,
                                                        const SectionFrame& frame);

// The channel support's label where the girders cross the section and the support ends at the walls' inner faces,
// left of the end girder, under the girders labelled right of the deck: at its own row above the ground it would
// read above the labels of the members lying on it, so it takes the soil beside the right wall, below the
// ground's symbols, on its own leader from the support's end, as a level label of the section, where the section's
// column holds it in its members' order. Nothing where the support keeps its own row. The arguments as for
// DrawSectionDeck.
std::optional<drawing::LevelLabel> DeckSupportLabelBesideWall(const Sheet& sheet, int section, double xo1, double xo2,
                                                              double xd1, double xd2, double top, double tp,
                                                              const SectionFrame& frame);

// Replaces the hidden-line windows by the areas of the laid plates in the deck plan.
void SetDeckClipWindows(const Sheet& sheet);

}  // namespace pelmarin
