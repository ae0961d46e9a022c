#pragma once

// The labels of one view on their leaders, read top to bottom in the order of their members. A label is
// placed in its member's room: below the labels of higher members that share its column and above those
// of lower ones, its leader crossing no other label's leader or texts, and neither its leader nor its
// texts over a place the view keeps for what it draws later (a level mark with its value).

#include "drawing/core/plot_sub.h"

#include <QLineF>
#include <QRectF>
#include <QString>
#include <QVarLengthArray>

#include <functional>
#include <limits>
#include <optional>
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
    // The outline of a label that the tests between two labels read again and again.
    struct Outline {
        QRectF texts;                       // the bounds of its texts
        QVarLengthArray<QRectF, 2> struck;  // the parts of its texts a line may not cross
        QRectF struckBounds;                // round those parts
        // The extent of its leader's lines, end points as they are.
        double leaderLeft = 0;
        double leaderRight = 0;
        double leaderTop = 0;
        double leaderBottom = 0;
    };
    static Outline OutlineOf(const Label& label);
    // Fits in two parts, for the label with its outline: among the kept places and the first `count` labels
    // placed, and among those placed after them. A search that holds the first ones still asks the first part once
    // for each place it tries.
    bool FitsAmongFirst(const Label& label, const Outline& outline, std::size_t count) const;
    bool FitsAmongAfter(const Label& label, const Outline& outline, std::size_t count) const;
    // The heights between which the foot of a leader from `tip` to the plumb line x may stand: one beyond them
    // surely crosses a line of a label placed (from the `from`-th to before the `to`-th) that runs level across the
    // whole way from the tip to x, or that ends on x and reaches back past the tip, so the label does not fit. A
    // search of many rows leaves those at once.
    std::pair<double, double> FootsUncrossed(const QPointF& tip, double x, std::size_t from, std::size_t to) const;
    // How far the label may move up (second) or down (first) and keep its members' order among the labels placed (from
    // the `from`-th to before the `to`-th) that share its column: moved beyond, it surely stands out of that order, so
    // it does not fit.
    std::pair<double, double> ShiftsInOrder(const Label& label, std::size_t from, std::size_t to) const;
    void Add(Label label);
    // How many labels are placed, and taking back those placed after the first `count`: a search that tries
    // places and goes back returns the stack to what it was without keeping a copy.
    std::size_t Count() const { return labels_.size(); }
    void TakeBack(std::size_t count);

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
    // nearest whose texts cover no text nor kept place (found false), else its own. Where given, every place taken also holds
    // clear(label).
    Place PlaceOf(const PlotSub& plot, const std::function<Label(int side, double rise)>& labelAt, int side,
                  double rise, double lowest, double highest, double across, double reach,
                  const std::function<bool(const Label&)>& clear = {}) const;

    // The shift of a label along its member nearest to none, within [lowest, highest] in steps of `step`, at
    // which labelAt(shift) neither strikes a text written (StrikesText) nor covers one, and fits among the labels
    // placed, and from there on by half a millimetre where that holds too: where the leader of a label drawn at
    // its own place would strike out a value, the label moves along its member until it reads clear.
    std::optional<double> ClearShift(const PlotSub& plot, const std::function<Label(double shift)>& labelAt,
                                     double lowest, double highest, double step) const;

    // Whether every label placed keeps its members' order in its column, crosses no other's leader and covers
    // no kept place: where one does not, the view's labels are too crowded to stand at their own places.
    bool Holds() const { return Faults() == 0; }
    // How many labels placed cover a kept place and how many pairs of them read wrongly together: of two
    // arrangements of one view's labels, the one with fewer reads better. From the `from`-th on: those of the labels
    // placed since then, with each other and with those before.
    int Faults(std::size_t from = 0) const;

private:
    // The labels placed and the outline of each.
    std::vector<Label> labels_;
    std::vector<Outline> outlines_;
    std::vector<QRectF> kept_;
    std::vector<std::pair<double, double>> members_;
};

// The usual fanned arrangement of crowded labels: a column beside the view, each label on its own row, the
// rows in their members' order top to bottom, each leader straight from its member to the column's edge,
// where its shelf starts.
struct ColumnLabel {
    QPointF tip;  // on its member
    double member = 0;
    double reach = 0;
    // The boxes of its texts, with the foot of the leader at (0, 0), on the side its shelf runs to, and the
    // shelf's length under them.
    std::vector<QRectF> texts;
    double shelf = 0;
    // The row it takes where nothing crowds it, as the height of its foot.
    double row = 0;
    // Further arrows from its foot to other places of its member.
    std::vector<QPointF> arrows;
};

// A level's label for the fanned column: its word and designation, where its leader starts on its member, the
// member's level and reach, and the row it would take.
struct LevelLabel {
    QString word;
    QString name;
    QPointF tip;
    double member = 0;
    double reach = 0;
    double row = 0;
};

// What a caller takes of a column that does not find every row: where orderedOnly, none one of whose labels keeps no
// order among the labels the stack held before it; where `needed` is given, none one of whose labels as it stands
// fails needed(label); where aboveLowest, none one of whose labels falls below the lowest row. Where orderedRows, a
// column taken whatever it finds still asks no row out of that order: of many labels that find none, each is left
// at once. Where foundOnly, a column that does not find every row is of no use at all: at each edge its search ends
// at the first label that finds none, and where no edge holds it is given up.
struct ColumnUse {
    bool orderedOnly = false;
    std::function<bool(const LabelStack::Label&)> needed;
    bool aboveLowest = false;
    bool orderedRows = false;
    bool foundOnly = false;
};

// Areas a column's labels keep off: no text lies over one of `texts` (BoxesOverlap), no line of a leader crosses one
// of `leaders` (LineCrossesBox).
struct KeptOff {
    std::vector<QRectF> texts;
    std::vector<QRectF> leaders;
};

struct ColumnPlaces {
    std::vector<LabelStack::Label> labels;  // in the order given
    bool found = true;
};

// Places the labels in a column whose edge is at x, or up to `farther` beyond it, nearest first, where all
// find their rows; their shelves run to `side` (1 right, -1 left). The labels stand in the order of their
// members (of members at one level, in the order given), each row at least `pitch` below the one above and
// none above `highest`, each as near its own row as that leaves, where its leader rises or falls at least
// `steepest` degrees, passes above the tips of the labels below, crosses no leader of the stack and keeps the
// stack's order, and the view's tests hold: free(label) and clear(label), each where given (its texts clear of what
// the view has written). The labels placed join the stack. Where given, no row stands below `lowest`: a label that
// finds none above it lifts the labels before it, nearest first. Where no edge holds them all, the column stands at
// x and a label that finds no row within `reach` below takes its nearest where the view's tests hold, else its own
// (found false). clear is asked before the stack's tests, free after them with its answer kept for the row: a test
// that refuses most rows cheaply spares the stack's tests there. Where the column does not find every row, `use` may
// give it up as of no use to the caller: then no labels come back and the stack is left as it was. The labels keep off
// `keptOff`, asked before clear: the rows at which a text or a shelf would not are not searched.
ColumnPlaces PlaceColumn(LabelStack& stack, const std::vector<ColumnLabel>& labels, double x, double farther, int side,
                         double pitch, double highest, double steepest, double reach,
                         const std::function<bool(const LabelStack::Label&)>& free,
                         double lowest = -std::numeric_limits<double>::infinity(),
                         const std::function<bool(const LabelStack::Label&)>& clear = {}, const ColumnUse& use = {},
                         const KeptOff& keptOff = {});

// Whether the label's leader or shelf strikes a text of the current segment (LineStrikesText): the text could
// not be read under it.
bool StrikesText(const PlotSub& plot, const LabelStack::Label& label);

// Whether a line of the current segment lies along the label, so that it would read as that line's: level
// across one of its texts, or on its shelf for a millimetre or more.
bool LabelOnLine(const PlotSub& plot, const LabelStack::Label& label);

// A leader from its tip to its foot, then along its shelf to x = end.
std::vector<QLineF> LeaderPath(const QPointF& tip, const QPointF& foot, double end);

// The turn DrawLeaderLine takes for a shelf running to this side (1 right, -1 left) from a foot above the
// tip (rise >= 0) or below it.
double LeaderTurn(int side, double rise);

}  // namespace drawing
