#pragma once

#include "drawing/core/label_stack.h"
#include "halvren/drawings/deck.h"

#include <QRectF>
#include <QString>

#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

namespace halvren {

// What both sections share, in view coordinates: the ground line is y = 0, the left wall x = 0 and the
// right wall x = width.
struct SectionGeometry {
    int section = 1;
    double s = 0, m = 0, E = 0, R = 0;
    double width = 0;
    double yT = 0;  // top of the lining
    double u = 0;   // drawn lining length (m)
    double yP = 0;  // end of the drawn lining
    double yB = 0;  // excavation bottom
    double D = 0;   // stone layer
    double F = 0;   // concrete
    double yc = 0;  // foundation top
    bool deck = false;
    double xd1 = 0, xd2 = 0;
    double tD = 0;
    double SGd = 0;
    double tg = 0;  // level-mark text height
    SectionFrame frame;
};

SectionGeometry SectionBasics(const Sheet& sheet, int section, double width, double stoneThickness);

// The inner faces over a left-out lowest half metre, the top of the lining and the two walls.
void DrawLiningWalls(const Sheet& sheet, const SectionGeometry& g);
// The ground-line lengths beyond the walls.
double GroundRight(const Sheet& sheet, const SectionGeometry& g);
// Where the ground line left of the wall ends, the side chains stepped out by stepOut.
double GroundLeftEnd(const Sheet& sheet, double stepOut);
// The chains beside the section that its step-out moves: the depths left of the wall, the plates right of it and the
// foundation's thicknesses.
void DrawSideChains(const Sheet& sheet, const SectionGeometry& g, double stepOut);
void DrawLevelMark(const Sheet& sheet, const SectionGeometry& g);
// The stone layer with groups of groupCount symbols at both walls (and a middle group around xMiddle when asked),
// then the concrete with its marks.
void DrawFoundation(const Sheet& sheet, const SectionGeometry& g, double stoneSize, int groupCount, bool middle,
                    double xMiddle);
// Clears the windows, sets those over the foundation and the deck, and saves them as set 1.
void SetSectionBaseWindows(const Sheet& sheet, const SectionGeometry& g);
// The allocation rows of rings A and B as the sections lay them out: an oval ring starts at its first
// straight plates (the row's curved count left out), a circular ring B earlier by the ring shift.
struct SectionRings {
    std::vector<PlatePitches> a;
    std::vector<PlatePitches> b;
    double startB = 0;  // m
};
SectionRings SectionRingRows(const Sheet& sheet);
// Joint lines of the plate row below seam level y: the positions (m from the left wall) up to xMax.
void DrawRowJoints(const Sheet& sheet, const std::vector<double>& positions, double y, double xMax, bool inclusive);
// The reinforcement rings of both walls.
void DrawReinforcement(const Sheet& sheet, const SectionGeometry& g, double xLeft, double angleLeft, double xRight,
                       double angleRight, int code);

// A level's label: its word (text height 3, pitch 0.2) and the member's name (text height 4, "*" written "×"),
// measured once for the places its search tries.
struct LevelLabelTexts {
    LevelLabelTexts(const Sheet& sheet, const QString& word, const QString& name);
    // The boxes of the word from wordX and the name from nameX, both on the base line y.
    std::vector<QRectF> Boxes(double wordX, double nameX, double y) const;

    drawing::MeasuredText word;
    drawing::MeasuredText name;
};

// How well a section's labels read: in their members' order, leaders crossing nothing, clear of the lines
// and texts (Holds); over no other text at least (Clear); or neither.
enum class LabelsRead { Neither, Clear, Holds };
// How a section's labels read, how many of them clash with one another or cover a kept place (LabelStack::Faults),
// and how many, where they may, lie on the section's lines.
struct LabelsDrawn {
    LabelsRead read = LabelsRead::Neither;
    int faults = 0;
    int onLines = 0;
    // With fewer faults of both kinds together, where the other's labels clash: labels that keep their order still
    // read each by its member, though on lines.
    bool ReadsBetterThan(const LabelsDrawn& other) const
    {
        return other.faults > 0 && faults + onLines < other.faults + other.onLines;
    }
};

// The levels' labels of a crowded section in one column beside it, its edge at x and their shelves running to
// `side` (1 right, -1 left), in their members' order, each on its own leader from its member, clear of the
// section's lines and texts where it can be; its rows stay above the excavation bottom unless belowBottom (a column
// taken only where it holds). One that surely reads neither, or continuing below the bottom surely does not hold, is
// not drawn (Neither): its caller throws it away. A column taken whole is drawn however it reads, and tells how many
// of its labels lie on the section's lines.
LabelsDrawn DrawLevelColumn(const Sheet& sheet, drawing::LabelStack& stack,
                            const std::vector<drawing::LevelLabel>& labels, double x, int side,
                            bool belowBottom = false, bool whole = false);

// Whether a label placed at `at` lies on the section's lines: one found where it was asked clear of them does not.
bool OwnPlaceOnLine(const drawing::PlotSub& plot, const drawing::LabelStack::Place& at, bool clearOfLines,
                    const drawing::LabelStack::Label& placed);

// How far a column of these labels reaches from the x DrawLevelColumn takes, with its shelves.
double LevelColumnWidth(const Sheet& sheet, const std::vector<drawing::LevelLabel>& labels);

// How a column left of the wall stands: beside the section down to its bottom, or, where its close levels find
// no rows there, continuing below the bottom with its edge `further` out, and where asked with each level's
// leaders from its members' ends by the wall (a strut's from its end beside the wale, a wale's from beside the
// strut), so that they pass above the tips of the levels below; taken whole, drawn however it reads.
struct LeftColumn {
    bool belowBottom = false;
    double further = 0;
    bool endsByWall = false;
    bool whole = false;
};

// A leader from a member's end starts this far along it, clear of the outline of the member beside it.
constexpr double kMemberEndInset = 0.3;

// Where the labels of the deck's foundation left of the shaft end (DrawDeckSection): beyond the reach of a column of
// the levels' labels left of the wall (side -1), this wide and `further` out (LeftColumn), for which the chains step
// out, where a level, the highest at highestLevel, lies above every layer: standing above the ground, they would read
// before that level in the column's order. Elsewhere, and where that reach meets another part on the sheet the
// section starts from, at their own places.
double DeckFoundationLabelsEnd(const Sheet& sheet, const drawing::PlotSub& start, const SectionGeometry& g, int side,
                               double column, double further, double highestLevel);

// The bodies of one section drawn before its levels' labels (walls, members, the deck with its labels, the chains):
// each try of the labels with the side chains stepped out alike and the deck foundation's labels ending alike draws
// the same body, so it is drawn once and kept. Of a body, only the ground line left of the wall and the chains
// drawn last lie where the step-out puts them: one stepped out further is a kept one up to its chains with that
// line drawn out, and its own chains. A try that stops before its body leaves the sheet as it finds it: the next
// body drawn starts it afresh.
class SectionBodies {
public:
    struct Kind {
        double stepOut = 0;
        double deckFoundationLabelsEnd = 0;  // DeckFoundationLabelsEnd
        bool operator==(const Kind&) const = default;
    };
    // The section starts from this sheet.
    explicit SectionBodies(const drawing::PlotSub& start) : start_(start) {}
    const drawing::PlotSub& Start() const { return start_; }
    // Leaves the sheet and the stack as body() then chains() leave them, drawn from the sheet the section starts
    // from, unless a body of this kind, or one up to its chains, was kept: then from that one. body() tells the
    // ground line left of the wall (GroundLeftEnd) by ReachesOut; chains() draws what else the step-out moves. A
    // body that moves whole with the step-out tells none, and is drawn whole.
    void Draw(const Sheet& sheet, const Kind& kind, drawing::LabelStack& stack, const std::function<void()>& chains,
              const std::function<void()>& body);
    // The line just drawn is the ground line left of the wall.
    void ReachesOut(const Sheet& sheet);
    // The bodies drawn from now on are kept, and the first try's taken back from the sheet (left empty, to be drawn
    // again from where the section started): most sections hold at their first try, whose body is only marked.
    void Keep(const Sheet& sheet);

private:
    // A body as it stood before its chains, and where its ground line left of the wall is.
    struct BeforeChains {
        drawing::PlotSub::Mark plot;
        std::size_t groundLeft = 0;
    };
    struct Body {
        Kind kind;
        drawing::PlotSub plot;
        drawing::LabelStack stack;
        std::optional<BeforeChains> before;
    };
    struct Marked {
        Kind kind;
        drawing::PlotSub::Mark plot;
        drawing::LabelStack stack;
        std::optional<BeforeChains> before;
    };
    // Draws a body of this kind over a kept one's up to its chains; false, the sheet as it was, where none serves.
    bool DrawOverKept(const Sheet& sheet, const Kind& kind, drawing::LabelStack& stack,
                      const std::function<void()>& chains);
    // Draws chains() after a body up to them, marked before them where the ground line is known.
    void DrawChains(const Sheet& sheet, const std::function<void()>& chains);
    drawing::PlotSub start_;
    // Whether a body was drawn over the sheet: the next starts from start_ again.
    bool drawn_ = false;
    bool keep_ = false;
    // Of the body being drawn.
    std::optional<std::size_t> groundLeft_;
    std::optional<BeforeChains> before_;
    std::optional<Marked> first_;
    std::vector<Body> bodies_;
};

// A section whose levels' labels do not hold at their own places, clear of the lines along them, is drawn
// again with them in a fanned column on each of the sides given in turn (1 right, -1 left), until one holds;
// left of the wall, where the column does not hold beside the section, the nearest that holds continuing below
// its bottom (its edge further out, then the leaders from their members' ends by the wall) is taken. Where none holds, the
// first column beside the section over no text stays, else the labels stand at their own places clear of texts
// only, unless the column left of the wall continuing below the bottom, as far out as it goes and taken whole,
// reads better (LabelsDrawn::ReadsBetterThan). draw(sheet, side, clearOfLines, left, bodies) draws it (side 0 at
// the labels' own places), its body through bodies, and tells how its labels read.
using DrawSection = LabelsDrawn (*)(const Sheet& sheet, int side, bool clearOfLines, const LeftColumn& left,
                                    SectionBodies& bodies);
void DrawSectionFanned(const Sheet& sheet, DrawSection draw, std::initializer_list<int> sides);

}  // namespace halvren
