#pragma once

#include "drawing/core/label_stack.h"

#include "drawing/core/deck_geometry.h"
#include "halvren/drawings/section_components.h"

#include <functional>
#include <vector>

namespace halvren {

using drawing::DeckPlateOnLine;
using drawing::PlateInBay;

// The deck's plate layout, the spans of its bays and the plate sizes of the drawing.
drawing::DeckBays DeckOf(const Sheet& sheet);

// Size of a deck plate of bay i along the bay (between two girders) and across it, in m.
PlateInBay PlateSizeInBay(const Sheet& sheet, int code, int bay);

// The thickness (m) of the deck plate kind the deck is laid with: the first plate code of its lists.
double DeckPlateThickness(const Sheet& sheet);

// The plates crossed by the section line through the shaft centre (1 section A, 2 section B).
std::vector<DeckPlateOnLine> GetDeckPlatesOnLine(const Sheet& sheet, int section);

// The deck, girders, supports and their foundations in a section (1 A, 2 B). Drawing mm: wallLeft and
// wallRight the shaft's walls, deckLeft and deckRight the deck ends, plateThickness the deck plate's
// thickness, halfPlateDepth half the lining plate's depth; frame the ground and bottom lines. Its labels join
// the view's stack, so that the labels of the levels keep clear of their leaders. The labels of the foundation left
// of the shaft and the support's right of it are drawn by the function returned, which the caller calls once the
// chains beside the deck are written, so that their leaders keep clear of the chains' values. The foundation's end
// left of leftLabelsEnd: their shelves run on past it where their own places do not.
std::function<void()> DrawDeckSection(const Sheet& sheet, int section, double wallLeft, double wallRight,
                                      double deckLeft, double deckRight, double plateThickness, double halfPlateDepth,
                                      const SectionFrame& frame, drawing::LabelStack& labels, double leftLabelsEnd);

// The labels of the deck's foundation left of the shaft (the concrete's, then the stone's) as their own places
// put them: the tip on the layer and how far the leader rises from it to the shelf. Arguments as for
// DrawDeckSection; none where the deck does not reach past the wall or its foundation has no such layer.
struct DeckFoundationLabel {
    QPointF tip;
    double rise = 0;
    bool concrete = true;
};
std::vector<DeckFoundationLabel> DeckFoundationLabelsLeft(const Sheet& sheet, int section, double wallLeft,
                                                          double deckLeft, double plateThickness, double halfPlateDepth,
                                                          const SectionFrame& frame);

// Replaces the hidden-line windows by windows over the deck plates (modes 1 to 4) and the main girders
// (modes 2 and 4), for the part whose origin is at (originX, originY) on the sheet. Modes 1 and 2 keep to the
// right of the shaft's short axis.
void SetDeckClipWindows(const Sheet& sheet, int mode, double originX, double originY);

}  // namespace halvren
