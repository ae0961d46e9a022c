#pragma once

// The labels of one view on their leaders, read top to bottom in the order of their members. A label is
// placed in its member's room: below the labels of higher members that share its column and above those
// of lower ones, its leader crossing no other label's leader or texts, and neither its leader nor its
// texts over a place the view keeps for what it draws later (a level mark with its value).

#include "drawing/core/plot_sub.h"

#include <QLineF>
#include <QRectF>

#include <functional>
#include <utility>
#include <vector>

namespace drawing {

class LabelStack {
public:
    // A label as it would stand: the height of its member (the member's level), its leader from the tip
    // to the foot and on along its shelf, the boxes of its texts, and how far the member reaches up and
    // down from its level.
    struct Label {
        double member = 0;
        std::vector<QLineF> leader;
        std::vector<QRectF> texts;
        double reach = 0;
    };

    // A place no label covers and no leader crosses.
    void Keep(const QRectF& area);
    // A member of the view at its level, reaching this far up and down from it.
    void Member(double level, double reach);
    // Whether the label's texts stand in its member's own room: clear of the member and between the
    // members above and below it.
    bool InRoom(const Label& label) const;
    // Whether the label stands in its member's room among the labels placed.
    bool Fits(const Label& label) const;
    void Add(Label label);

    // Where a label on a leader stands: the side its shelf runs to (1 right, -1 left) and the height of its
    // foot over the leader's tip (negative below it).
    struct Place {
        int side = 1;
        double rise = 0;
        bool found = false;
    };
    // The place of a label that labelAt(side, rise) gives, nearest to its own: its own side and rise where its
    // texts stand free of the texts written (TextPlaceFree) and it fits among the labels placed; else the
    // nearest rise from lowest to highest, on its own side and then on the other; else on the member's other
    // side, from the rise `across` on away from the member by up to `reach`. Where no place fits, the
    // nearest that covers no text (found false), else its own.
    Place PlaceOf(const PlotSub& plot, const std::function<Label(int side, double rise)>& labelAt, int side,
                  double rise, double lowest, double highest, double across, double reach) const;

private:
    std::vector<Label> labels_;
    std::vector<QRectF> kept_;
    std::vector<std::pair<double, double>> members_;
};

// A leader from its tip to its foot, then along its shelf to x = end.
std::vector<QLineF> LeaderPath(const QPointF& tip, const QPointF& foot, double end);

// The turn DrawLeaderLine takes for a shelf running to this side (1 right, -1 left) from a foot above the
// tip (rise >= 0) or below it.
double LeaderTurn(int side, double rise);

}  // namespace drawing
