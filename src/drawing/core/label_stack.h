#pragma once

// The labels of one view on their leaders, read top to bottom in the order of their members. A label is
// placed in its member's room: below the labels of higher members that share its column and above those
// of lower ones, its leader crossing no other label's leader or texts, and neither its leader nor its
// texts over a place the view keeps for what it draws later (a level mark with its value).

#include <QLineF>
#include <QRectF>

#include <vector>

namespace drawing {

class LabelStack {
public:
    // A label as it would stand: the height of its member (the member's level), its leader from the tip
    // to the foot and on along its shelf, and the boxes of its texts.
    struct Label {
        double member = 0;
        std::vector<QLineF> leader;
        std::vector<QRectF> texts;
    };

    // A place no label covers and no leader crosses.
    void Keep(const QRectF& area);
    // Whether the label stands in its member's room among the labels placed.
    bool Fits(const Label& label) const;
    void Add(Label label);

private:
    std::vector<Label> labels_;
    std::vector<QRectF> kept_;
};

// A leader from its tip to its foot, then along its shelf to x = end.
std::vector<QLineF> LeaderPath(const QPointF& tip, const QPointF& foot, double end);

}  // namespace drawing
