/*
 * Draws the deck in a vertical section of the shaft, downwards from the ground line: plates,
 * girders, girder supports, then the foundation's concrete and stone. A running depth D and level
 * yb pass from each step to the next, so the steps depend on their order. A label is weighed
 * against the texts already on the plot and the labels in the shared stack, so depth values are
 * written before the leaders that must avoid them. The left foundation labels and the support's
 * label are therefore handed back as a function for the caller to run later. The plate lookups and
 * the hidden-line windows rest on the same bay layout, built afresh from the input by DeckOf.
 */
#include "halvren/drawings/deck.h"

#include "drawing/core/dimension_chain.h"
#include "drawing/core/text_placement.h"

#include "platform/vb/numbers.h"

#include <QtMath>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace halvren {

using drawing::DrawDimensionLine;
using drawing::FormatNumber;

namespace {

// The band of the column of the deck's depths right of the shaft (its line at 26 right of the wall): a value
// whose own place is taken stands right of the line, on its second row where crowded.
drawing::ChainText RightColumn(const Sheet& sheet, double wallRight)
{
    // An upright value has its body left of its base line, so a base at 27 + s4 leaves 1 mm
    // between the column's line at 26 and the text.
    const double s4 = sheet.v.TextSize4;
    return {s4, sheet.v.TextPitch4, true, wallRight + 27 + s4, s4 + 0.8, 2};
}

// A label at its own place, for the view's stack: its leader from the tip up by rise to the side its
// run goes (1 right, -1 left), and its word and designation (or word alone) on the base line y + rise + lift.
drawing::LabelStack::Label DeckLabel(const Sheet& sheet, QPointF tip, double rise, double run, int side, double slope,
                                     double wordX, double lift, const QString& word, double wordPitch, double nameX = 0,
                                     const QString& name = {})
{
    // The foot is where the slanted leader meets its shelf. With a rise of 24 at 75 degrees it
    // lies 24 / 3.73 = 6.4 mm beside the tip, to the right or left by side.
    const QPointF foot(tip.x() + side * rise / std::tan(qDegreesToRadians(slope)), tip.y() + rise);
    const double y = foot.y() + lift;
    std::vector<QRectF> texts{drawing::TextBox(sheet.plot, wordX, y, word, sheet.v.TextSize3, 0, wordPitch, 0)};
    if (!name.isEmpty()) {
        // The box is measured with the multiplication sign in place of each asterisk, since the
        // two differ in width and the box has to match the written designation.
        const double s4 = sheet.v.TextSize4;
        texts.push_back(drawing::TextBox(sheet.plot, nameX, y, QString(name).replace(u'*', QChar(0x00D7)), s4, 0,
                                         drawing::kLabelTextPitch * s4, 0));
    }
    return {tip.y(), drawing::LeaderPath(tip, foot, foot.x() + side * run), texts};
}

// Enters a label that is drawn separately, so the arguments must be the ones it was drawn with;
// otherwise later labels keep clear of the wrong place.
void AddDeckLabel(const Sheet& sheet, drawing::LabelStack& labels, QPointF tip, double rise, double run, int side,
                  double slope, double wordX, double lift, const QString& word, double wordPitch, double nameX = 0,
                  const QString& name = {})
{
    labels.Add(DeckLabel(sheet, tip, rise, run, side, slope, wordX, lift, word, wordPitch, nameX, name));
}

// A deck member's label right of the shaft: its leader rises by `rise` at 75 degrees from its tip on the member, at
// height y, to the shelf its word and designation stand on at shelfY.
struct RightLabel {
    // Held by reference: a copy of the label kept in a deferred function still needs the sheet
    // alive when it runs.
    const Sheet& sheet;
    double y = 0;
    double rise = 0;
    double shelfY = 0;
    QString word;
    QString name;

    // Counts 0.8 of the text size for each character of the designation and two full characters
    // for the word. The 3 mm are three gaps of 1: before the word, between the two texts and after
    // the designation.
    double Run() const { return name.size() * sheet.v.TextSize4 * 0.8 + 2 * sheet.v.TextSize3 + 3; }
    // The label as Draw(x) would put it, without drawing, so that places can be tried first. The
    // two must be changed together.
    drawing::LabelStack::Label At(double x) const
    {
        // Stands for the width Draw gets back from DrawLeaderLine: the slant's run plus 1 mm
        // before the word. The lift passed below cancels y + rise, so the texts' base line comes
        // out at shelfY.
        const double along = rise / std::tan(qDegreesToRadians(75.0)) + 1;
        return DeckLabel(sheet, QPointF(x, y), rise, Run(), 1, 75, x + along, shelfY - (y + rise), word, 0,
                         x + along + 2 * sheet.v.TextSize3 + 1, name);
    }
    void Draw(double x) const
    {
        const double w = drawing::DrawLeaderLine(sheet.plot, x, y, rise, Run(), 0, 75);
        drawing::DrawLabelText(sheet.plot, x + w + 2 * sheet.v.TextSize3 + 1, shelfY, name, 0, sheet.v.TextSize4, 0);
        sheet.Text(x + w, shelfY, word, sheet.v.TextSize3, 0, 0, 0);
    }
};

// Where a deck label's tip stands on its member: its own place, or where its leader would strike out a text
// written there (a value beside it), the nearest place between lowest and highest, `step` apart, where it reads clear.
double TipAlong(const Sheet& sheet, const drawing::LabelStack& labels,
                const std::function<drawing::LabelStack::Label(double x)>& labelAt, double own, double lowest,
                double highest, double step = 0.25)
{
    // The own place wins whenever its leader strikes no text; the search runs only after that
    // fails.
    if (!drawing::StrikesText(sheet.plot, labelAt(own)))
        return own;
    // The search works in shifts from the own place, so the bounds are made relative: own 50
    // between 47 and 52 gives -3 to 2.
    const std::optional<double> shift = labels.ClearShift(
        sheet.plot, [&](double d) { return labelAt(own + d); }, lowest - own, highest - own, step);
    // With no clear place in the range the label stays at its own, struck text or not, so a label
    // is never dropped.
    return own + shift.value_or(0);
}

// Whether the leader of labelAt(x) crosses the box from every tip x between lowest and highest.
bool LeadersCross(const std::function<drawing::LabelStack::Label(double x)>& labelAt, double lowest, double highest,
                  const QRectF& box)
{
    // Tips are sampled at the spacing TipAlong uses by default. One leader that misses the box
    // settles the answer as false, and a range with lowest above highest holds no tip and answers
    // true.
    constexpr double kStep = 0.25;
    for (double x = lowest; x <= highest; x += kStep) {
        const std::vector<QLineF> leader = labelAt(x).leader;
        if (std::none_of(leader.begin(), leader.end(),
                         [&](const QLineF& line) { return drawing::LineCrossesBox(line, box); }))
            return false;
    }
    return true;
}

// A label of the deck's foundation left of the shaft, drawn once the chains beside the deck are written: its tip
// between `from` and `to` on its layer, where its leader strikes none of their values; its leader up at 75 degrees to
// its shelf, `run` long, with its word `back` from the shelf's end, the shelf running on for the word to end left of
// leftLabelsEnd.
void DrawLeftFoundationLabel(const Sheet& sheet, drawing::LabelStack& labels, const DeckFoundationLabel& own,
                             double from, double to, double run, double back, const QString& word, double pitch,
                             double leftLabelsEnd)
{
    // This runs long after the section was drawn, on whatever layer the caller has reached, so
    // that layer is kept and set again at the end.
    drawing::PlotSub& plot = sheet.plot;
    const int layer = plot.Layer();
    plot.SetLayer(2);
    const double y = own.tip.y();
    const double along = own.rise / std::tan(qDegreesToRadians(75.0)) + 1;
    // Captured by reference below: labelAt first measures with 0, and once the value is set each
    // later call gives the lengthened shelf.
    double longer = 0;
    const auto labelAt = [&](double x) {
        return DeckLabel(sheet, QPointF(x, y), own.rise, run + longer, -1, 75, x - back - along - longer, 1, word,
                         pitch);
    };
    // The word's right end at the own tip, less the limit, is what the shelf must grow by. A word
    // ending at -20 with the limit at -26 gives 6, which moves the word to end at -26; a word
    // already left of the limit gives 0, never a shorter shelf.
    longer = std::max(0.0, labelAt(own.tip.x()).texts.front().right() - leftLabelsEnd);
    // A layer is read wherever its leader ends on it: its places are tried a millimetre apart.
    const double x = TipAlong(sheet, labels, labelAt, own.tip.x(), from, to, 1);
    // Drawn with the same run and offsets as labelAt, so the label added to the stack below is the
    // one on the sheet.
    const double w = drawing::DrawLeaderLine(plot, x, y, own.rise, run + longer, -360, 75);
    sheet.Text(x - back - w - longer, y + own.rise + 1, word, sheet.v.TextSize3, 0, pitch, 0);
    labels.Add(labelAt(x));
    plot.SetLayer(layer);
}

// The section runs across the girders.
bool Across(const Sheet& sheet, int section)
{
    // Section 1 runs along the plan's x and section 2 along its y; girders with FkSG_Hoko 1 run
    // along y and are cut by section 1. For a direction other than 1 or 2 neither section counts
    // as across.
    return (section == 1 && sheet.d.FkSG_Hoko == 1) || (section == 2 && sheet.d.FkSG_Hoko == 2);
}

}  // namespace

drawing::DeckBays DeckOf(const Sheet& sheet)
{
    const ShaftInputData& d = sheet.d;
    std::vector<double> spans;
    // The clamp keeps the index within the bays the input can hold. Bays count from 1 in d.Span,
    // while the list built here starts at 0.
    for (int i = 1; i <= std::clamp<int>(d.SpanCount, 0, kMaxSpans); ++i)
        spans.push_back(d.Span[i].Value());
    return {drawing::DeckLayoutOf(d.DeckPlates, kMaxSpans, kDeckSlots), std::move(spans), sheet.catalogue.deckPlates};
}

PlateInBay PlateSizeInBay(const Sheet& sheet, int code, int bay)
{
    // The bay counts from 1, as in d.Span, and must be one the input holds, since it is used as
    // the index directly.
    return drawing::PlateSizeInBay(sheet.catalogue.deckPlates, code, sheet.d.Span[bay].Value());
}

double DeckPlateThickness(const Sheet& sheet)
{
    const drawing::DeckBays deck = DeckOf(sheet);
    // Bays are searched in order and the positions within each, so the first plate found decides
    // even where later bays hold other kinds.
    for (int i = 1; i <= deck.Count(); ++i) {
        for (int j = 1; j <= deck.plates.Positions(); ++j) {
            const int code = deck.plates(i, j);
            // Codes are compared by their remainder by 100: 0 and 100 count as no plate, while 103
            // counts as kind 3.
            if (code % 100 != 0)
                return sheet.catalogue.deckPlates.Get(code).thickness;
        }
    }
    // A deck without plates has thickness 0, so callers must cope with a plate that takes no
    // depth.
    return 0;
}

std::vector<DeckPlateOnLine> GetDeckPlatesOnLine(const Sheet& sheet, int section)
{
    // Both sizes are measured at right angles to the section line, from the deck's edge to the
    // shaft's and on to its centre. With a gap of 0.5 m and a shaft 6 m wide there, the line lies
    // 3.5 m in from the deck's edge.
    const double gap = section == 1 ? sheet.v.DeckGapV : sheet.v.DeckGapH;
    const double half = section == 1 ? sheet.d.Tnki / 2 : sheet.ShaftWidth() / 2;
    return drawing::GetDeckPlatesOnLine(DeckOf(sheet), Across(sheet, section), gap, half, sheet.d.FkSizeH);
}

std::vector<DeckFoundationLabel> DeckFoundationLabelsLeft(const Sheet& sheet, int section, double wallLeft,
                                                          double deckLeft, double plateThickness, double halfPlateDepth,
                                                          const SectionFrame& frame)
{
    // Works out the layers' depths without drawing. DrawDeckSection takes the tips from here, so
    // the depths and the conditions for a layer must agree with the ones it draws by.
    const ShaftInputData& d = sheet.d;
    if (d.FkKsKind == 1 || wallLeft <= deckLeft)
        return {};
    const double k = sheet.v.PlotScale;
    const double km = sheet.v.MemberScale;
    const bool across = Across(sheet, section);
    drawing::SectionSizes girder;
    // Called for the sizes it fills in; the name it returns is not needed here.
    drawing::FormatSectionName(d.FkSG, &girder);
    drawing::SectionSizes support;
    drawing::FormatSectionName(d.FkUG, &support);
    const bool supports = support.count > 0;
    const double Hu = supports ? support.H * km : 0;
    const double Bu = supports ? support.B * km : 0;
    const double gl = supports && !across ? std::max(0.0, deckLeft - (wallLeft - halfPlateDepth + Bu)) : 0;
    // How far a footing stands out past each side of its support: a strip 6 mm wide on paper under
    // a support of 3 gives 1.5. A foundation running from the wall to the deck's end has no such
    // overhang.
    const double f0 = d.FkKsKind == 3 || across ? 0 : (d.FkKsW * k - Bu) / 2;
    // The depth of the foundation's top below the ground line, in drawing mm; the concrete's
    // thickness is added before the stone is placed.
    double D = girder.H * km + plateThickness + Hu;
    std::vector<DeckFoundationLabel> labels;
    double J = 0;
    if (std::fabs(d.FkKsCnT) > 0.00001) {
        J = d.FkKsCnT * k;
        // The tip lies half way down the layer and the rise makes up for its depth, so the shelf
        // always comes out 17 mm above the ground line, and the stone's below at 10, however thick
        // the members are.
        labels.push_back({QPointF(deckLeft - f0 + 3, frame.groundY - D - J / 2), D + J / 2 + 17, true});
    }
    D += J;
    if (d.FkKsIsT != 0) {
        // The stone's depth may be entered negative; only its size counts for the drawing.
        const double K = std::fabs(d.FkKsIsT) * k;
        labels.push_back({QPointF(deckLeft - f0 - gl + 3, frame.groundY - D - K / 2), D + K / 2 + 10, false});
    }
    return labels;
}

std::function<void()> DrawDeckSection(const Sheet& sheet, int section, double wallLeft, double wallRight,
                                      double deckLeft, double deckRight, double plateThickness, double halfPlateDepth,
                                      const SectionFrame& frame, drawing::LabelStack& labels, double leftLabelsEnd)
{
    const ShaftInputData& d = sheet.d;
    drawing::PlotSub& plot = sheet.plot;
    const double k = sheet.v.PlotScale;
    const double km = sheet.v.MemberScale;
    const double s3 = sheet.v.TextSize3;
    const double s4 = sheet.v.TextSize4;
    const bool across = Across(sheet, section);
    const std::vector<DeckPlateOnLine> rows = GetDeckPlatesOnLine(sheet, section);

    // 1. Deck plates, each drawn with the thickness of its own catalogue row.
    bool mixed = false;
    // Plates whose codes differ only in the hundreds are one kind: 3 beside 103 does not make the
    // deck mixed.
    for (std::size_t i = 1; i < rows.size(); ++i)
        mixed = mixed || rows[i].code % 100 != rows[i - 1].code % 100;
    // The starting values let the first plate through: no code matches -1, so it gets a label, and
    // -9000 is too far off to raise that label's shelf.
    double rise = 24;
    double lastLabelX = -9000;
    int lastCode = -1;
    double runStart = 0;
    double q = 0;
    plot.SetLayer(1);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int c = rows[i].code;
        const double v = rows[i].size;
        if (c == 0)
            continue;
        const drawing::DeckPlateSize size = sheet.catalogue.deckPlates.Get(c);
        // Codes from 101 on are drawn with phantom lines but share the label of the kind given by
        // their remainder by 100.
        if (c < 101) {
            plot.SetPenStyle(drawing::kStyleSolid);
            plot.SetPenNmb(2);
        } else {
            plot.SetPenStyle(drawing::kStylePhantom);
            plot.SetPenNmb(1);
        }
        // Across the girders each row stands for one bay, so row i takes the span of bay i + 1;
        // along them a row is as wide as its plate. The running position q is in metres and is
        // scaled only where it is used.
        const double drawn = across ? d.Span[static_cast<int>(i) + 1].Value() * k : v * k;
        const double offset = across ? v * k / 2 : 0.7 * drawn;
        drawing::DrawRectSymbol(plot, deckLeft + q * k, frame.groundY, drawn, size.thickness * k, 100, 0);
        plot.SetPenNmb(1);
        plot.SetPenStyle(drawing::kStyleSolid);
        const double xa = deckLeft + q * k + offset;
        // A label is written where the kind changes, so neighbours of one kind share it. A tip
        // within 40 mm of the last labelled one lifts the shelf by 7, and the lift stays: tips at
        // 10, 30 and 100 give rises of 24, 31 and 31.
        if (c % 100 != lastCode) {
            if (xa - lastLabelX <= 40)
                rise += 7;
            const QString text = drawing::JoinNumbers({size.length * 1000, size.breadth * 1000, size.thickness * 1000});
            plot.SetLayer(2);
            const double run = text.size() * s4 * 0.8 + 2 + 3 * s3 + 3;
            const double w = drawing::DrawLeaderLine(plot, xa, frame.groundY, rise, run, 0, 75);
            // The returned width includes the 1 mm before the text; taking it off gives the
            // shelf's start, from which the further lines to plates of this kind also begin.
            runStart = xa + w - 1;
            drawing::DrawLabelText(plot, runStart + 3 * s3 + 2, frame.groundY + rise + 0.8, text, 0, s4, 0);
            sheet.Text(runStart + 1, frame.groundY + rise + 0.8, QStringLiteral("覆工板"), s3, 0, 0.2, 0);
            AddDeckLabel(sheet, labels, QPointF(xa, frame.groundY), rise, run, 1, 75, runStart + 1, 0.8,
                         QStringLiteral("覆工板"), 0.2, runStart + 3 * s3 + 2, text);
            lastLabelX = xa;
            lastCode = std::abs(c % 100);
            plot.SetLayer(1);
        } else if (mixed) {
            // In a mixed deck a further plate of the kind last labelled is tied to that label by a
            // line from the shelf's start to the middle of its top. With a single kind the one
            // label is enough.
            plot.SetLayer(2);
            DrawDimensionLine(plot, runStart, frame.groundY + rise, deckLeft + q * k + v * k / 2, frame.groundY, 1);
            plot.SetLayer(1);
        }
        q += v;
    }

    // 2. Main girders.
    drawing::SectionSizes girder;
    const QString girderName = drawing::FormatSectionName(d.FkSG, &girder);
    drawing::SectionSizes support;
    const QString supportName = drawing::FormatSectionName(d.FkUG, &support);
    const double Hg = girder.H * km;
    const double Bg = girder.B * km;
    // The girders hang at one level, set by the thickness passed in, even where plates of other
    // thicknesses lie above.
    double yb = frame.groundY - plateThickness;
    const drawing::DeckBays deck = DeckOf(sheet);
    const int n = deck.Count();
    if (across) {
        plot.SetPenNmb(2);
        // There is one girder more than bays. The code shifts the end girders inwards, so that
        // their outer faces keep to the deck's ends, and leaves the inner ones centred on the bay
        // lines.
        for (int u = 1; u <= n + 1; ++u) {
            const int code = u == 1 ? 2 : u == n + 1 ? 1 : 0;
            drawing::DrawSteelSection(plot, deckLeft + deck.SpanSum(u - 1) * k, yb, 0, 1, code, d.FkSG, 270, km);
        }
        plot.SetPenNmb(1);
    } else {
        plot.SetPenNmb(2);
        drawing::DrawSteelSection(plot, deckLeft, yb, deckRight - deckLeft, 2, 1, d.FkSG, 0, km);
        plot.SetPenNmb(1);
    }
    double D = Hg;
    const bool foundation = d.FkKsCnT != 0 || d.FkKsIsT != 0;
    const int supports = support.count;
    // The depths the column beside the girder's gives below it: the support's, the foundation's layers.
    const bool foundationDepth = d.FkKsKind != 1 && (std::fabs(d.FkKsCnT) > 0.00001 || d.FkKsIsT != 0);
    const bool supportDepth = supports >= 1 && d.FkKsKind != 1 && foundation;
    if (deckRight > wallRight) {
        const double hw = across ? Bg / 2 : std::max(Hg, Bg) / 2;
        // The rise makes up for the tip's depth, so the shelf lies 17 mm above the ground line.
        // The support's lies at 10 and the first plate's at 24, which keeps the three 7 mm apart.
        const double rise = plateThickness + 17 + Hg / 2;
        const RightLabel label{sheet, yb - Hg / 2, rise, frame.groundY + 18, QStringLiteral("主桁"), girderName};
        const auto labelAt = [&](double x) { return label.At(x); };
        // Cut across, only the end girder can take the tip, so it keeps within that girder's
        // width; along the section the girder runs the whole deck. The 0.3 mm keeps the tip off
        // the edges.
        const double lowest = across ? deckRight - Bg + 0.3 : deckLeft + 0.3;
        const double highest = deckRight - 0.3;
        plot.SetLayer(2);
        if (d.FkKsKind != 1 && foundation && std::fabs(d.TpSpc * k - plateThickness) >= 0.0001)
            sheet.Line(std::max(deckRight, wallRight) + 1, yb, wallRight + 27, yb);
        if (supports > 0 || d.FkKsKind != 1) {
            sheet.Line(wallRight + 26, yb - D, wallRight + 26, yb);
            DrawDimensionLine(plot, wallRight + 26, yb, wallRight + 26, yb + 7, 2);
            sheet.Line(wallRight + 27, yb - D, std::max(wallRight, deckRight) + 1, yb - D);
            // Over the end girder drawn across, where the girder's leader would strike the value from every tip
            // it may take, the value stands right of the line.
            const QString depth = FormatNumber(girder.H, -1);
            const drawing::ChainText column = RightColumn(sheet, wallRight);
            // The girder's height opens the column; it also closes it when neither a support nor a
            // foundation layer adds a depth below.
            const bool last = !supportDepth && !foundationDepth;
            const QRectF own = drawing::TextBox(plot, wallRight + 25, yb - D + 1, depth, s4, 90, column.pitch, 0);
            if (across && LeadersCross(labelAt, lowest, highest, own))
                drawing::WritePlacedValue(plot, wallRight + 27, yb - D / 2, 21, yb, yb - D, depth, column, true, last);
            else
                drawing::WritePlacedValue(plot, wallRight + 25, yb - D + 1, 0, yb, yb - D, depth, column, true, last);
        }
        // Chosen only now that the height is written, because a tip can avoid only texts already
        // on the plot.
        const double x = TipAlong(sheet, labels, labelAt, deckRight - hw, lowest, highest);
        label.Draw(x);
        labels.Add(label.At(x));
        plot.SetLayer(1);
    }
    // From here D covers plate and girder, and yb is the top of the supports.
    D += plateThickness;
    yb = frame.groundY - D;

    // 3. Girder supports.
    const double Hu = supports > 0 ? support.H * km : 0;
    const double Bu = supports > 0 ? support.B * km : 0;
    double gl = 0;
    double gr = 0;
    // The support's label waits for the foundation's depths below it in the column and for the chains beside the
    // deck, so that its leader keeps clear of their values too.
    std::function<void()> labelSupport = [] {};
    if (supports >= 1) {
        if (across) {
            // The support runs from deck end to deck end, and the window over the shaft's inside
            // hides it between the walls. Windows set before are cleared here, so later drawing
            // that needs them must set them again.
            plot.ClipSet(drawing::kClipClear, 0);
            plot.ClipSet(drawing::kClipDefine, 1, wallLeft, frame.bottomY, wallRight, frame.groundY);
            plot.ClipStat(1);
            plot.SetPenNmb(2);
            drawing::DrawSteelSection(plot, deckLeft, yb, deckRight - deckLeft, 2, 1, d.FkUG, 0, km);
            plot.SetPenNmb(1);
            plot.ClipStat(0);
        } else {
            gl = std::max(0.0, deckLeft - (wallLeft - halfPlateDepth + Bu));
            gr = std::max(0.0, wallRight + halfPlateDepth + Bu - deckRight);
            plot.SetPenNmb(2);
            if (wallLeft > deckLeft)
                drawing::DrawSteelSection(plot, deckLeft - gl, yb, 0, 1, 2, d.FkUG, 270, km);
            if (deckRight > wallRight)
                drawing::DrawSteelSection(plot, deckRight + gr, yb, 0, 1, 1, d.FkUG, 270, km);
            plot.SetPenNmb(1);
        }
        if (deckRight > wallRight) {
            plot.SetLayer(2);
            // The support's height joins the column only where a foundation follows below it; the
            // next depths continue the same line from its lower end.
            if (d.FkKsKind != 1 && foundation) {
                sheet.Line(wallRight + 26, yb, wallRight + 26, yb - Hu);
                plot.GpCircle(wallRight + 26, yb, 0.32, 0, 360);
                sheet.Line(wallRight + 27, yb - Hu, std::max(wallRight + halfPlateDepth, deckRight + gr) + 1, yb - Hu);
                drawing::WritePlacedValue(plot, wallRight + 27, yb - Hu / 2, 21, yb, yb - Hu,
                                          FormatNumber(support.H, -1), RightColumn(sheet, wallRight), false,
                                          !foundationDepth);
            }
            plot.SetLayer(1);
            const double hw = across ? 1.5 + gr : Bu / 2 + gr;
            const double rise = D + 10 + Hu / 2;
            const RightLabel label{sheet, yb - Hu / 2, rise, frame.groundY + 11, QStringLiteral("桁受"), supportName};
            // Runs after this function has returned: the sheet and the label stack are held by
            // reference and must outlive it, while the local sizes and the label are copied.
            labelSupport = [&sheet, &labels, across, Bu, wallRight, deckRight, halfPlateDepth, hw, label] {
                drawing::PlotSub& plot = sheet.plot;
                const int layer = plot.Layer();
                plot.SetLayer(2);
                // At small scales the girder's leader runs just beside this one and its shelf would cross it: the
                // tip slides along the support towards the deck's end until its leader runs a clear gap beside.
                constexpr double kStep = 0.1;
                constexpr double kClearGap = 0.5;
                // The tip stops 0.3 mm short of the end of its room: across the section 1.5 gives
                // 1.2 mm of slide.
                const double slideRoom = std::max(0.0, (across ? hw : Bu / 2) - 0.3);
                const double own = deckRight - hw;
                double slide = 0;
                // Each try must both fit among the stacked labels and strike no written text; the
                // first slide that does ends the search.
                while (slide <= slideRoom &&
                       (!labels.Fits(label.At(own + slide)) || drawing::StrikesText(plot, label.At(own + slide))))
                    slide += kStep;
                double x = own;  // clear nowhere: its own place
                if (slide <= slideRoom) {
                    // A tip that had to move goes 0.5 mm on past the first clear place, within its
                    // room of, say, 1.2: a slide of 0.3 becomes 0.8, one of 1.0 becomes 1.2. A tip
                    // that was clear at once does not move.
                    x = own + (slide > 0 ? std::min(slide + kClearGap, slideRoom) : 0);
                } else if (across) {
                    // Across the section the support runs on towards the wall: where the values of the depths'
                    // column leave its end no clear place, the tip moves back along it.
                    const std::optional<double> back = labels.ClearShift(
                        plot, [&](double d) { return label.At(own + d); }, wallRight + halfPlateDepth + 0.3 - own, 0,
                        kStep);
                    x = own + back.value_or(0);
                }
                label.Draw(x);
                labels.Add(label.At(x));
                plot.SetLayer(layer);
            };
        }
    }

    // 4. Support foundation.
    if (d.FkKsKind == 1)
        return labelSupport;
    const std::vector<DeckFoundationLabel> left =
        DeckFoundationLabelsLeft(sheet, section, wallLeft, deckLeft, plateThickness, halfPlateDepth, frame);
    // The layer must be in the list, as the result is used without a check. Both calls stand under
    // the conditions by which DeckFoundationLabelsLeft lists a layer: a deck past the left wall
    // and a depth that counts. Keep them in step.
    const auto ownLeft = [&](bool concrete) {
        return *std::find_if(left.begin(), left.end(),
                             [&](const DeckFoundationLabel& l) { return l.concrete == concrete; });
    };
    // The foundation's labels left of the shaft, then the support's, drawn by the caller.
    std::vector<std::function<void()>> last;
    const bool strip = d.FkKsKind == 3 || across;
    const int leftCode = strip ? 20 : 0;
    const int rightCode = strip ? 10 : 0;
    D += Hu;
    double f0 = 0;
    double Wr = 0;
    double Wl = 0;
    if (strip) {
        // Where the lining is drawn with its depth, the layer ends at the lining's outer face
        // instead of the wall line. A deck end 10 mm past the wall and a half depth of 1 leave 9
        // mm.
        const double less = sheet.o.PlateDrawType == 1 ? halfPlateDepth : 0;
        Wr = deckRight - wallRight - less;
        Wl = wallLeft - deckLeft - less;
    } else {
        // Along the girders the foundation is a footing of its own width, centred under the
        // support, so both sides get the same width and overhang.
        f0 = (d.FkKsW * k - Bu) / 2;
        Wr = Wl = d.FkKsW * k;
    }
    // The arrow onto the foundation's bottom first, so that the layers' values find the line they may stand
    // beside past the column's end.
    const double J = std::fabs(d.FkKsCnT) > 0.00001 ? d.FkKsCnT * k : 0;
    const double K = d.FkKsIsT != 0 ? std::fabs(d.FkKsIsT) * k : 0;
    if (deckRight > wallRight && supports > 0) {
        const double bottom = frame.groundY - D - J - K;
        plot.SetLayer(2);
        DrawDimensionLine(plot, wallRight + 26, bottom, wallRight + 26, bottom - K - 8, 2);
        plot.SetLayer(1);
    }
    if (J != 0) {
        // Moves from the support's top to its underside, where the concrete begins; without a
        // support Hu is 0 and the level stays.
        yb -= Hu;
        const auto slashes = [&](double x0, double width) {
            // About one mark for each 10 mm, but at least two. The 0.001 holds an exact multiple
            // to the lower count: a width of 40 gives 3 marks, 41 gives 4 and 15 gives 2.
            const int count = std::max(2, static_cast<int>(std::floor(width / 10 - 0.001)));
            for (int v = 1; v <= count; ++v)
                drawing::DrawDoubleSlash(plot, x0 + (v - 0.5) * width / (count + 1), yb, J);
        };
        if (wallLeft > deckLeft) {
            plot.SetPenNmb(2);
            drawing::DrawRectSymbol(plot, deckLeft - f0 - gl, yb, Wl, J, leftCode, 0);
            plot.SetPenNmb(1);
            slashes(deckLeft - f0 - gl, Wl);
            const double left = deckLeft - f0 - gl;
            // The label's place is copied now, because the list it comes from is gone when this
            // runs. The tip may slide over the whole layer, 0.3 mm in from its ends.
            last.push_back([&sheet, &labels, own = ownLeft(true), left, Wl, leftLabelsEnd] {
                DrawLeftFoundationLabel(sheet, labels, own, left + 0.3, left + Wl - 0.3, 33, 30,
                                        QStringLiteral("コンクリート基礎"), 0.2, leftLabelsEnd);
            });
        }
        if (deckRight > wallRight) {
            plot.SetPenNmb(2);
            drawing::DrawRectSymbol(plot, deckRight - Wr + f0, yb, Wr, J, rightCode, 0);
            plot.SetPenNmb(1);
            slashes(deckRight - Wr + f0, Wr);
            plot.SetLayer(2);
            plot.SetPenStyle(drawing::kStyleSolid);
            sheet.Line(wallRight + 26, yb, wallRight + 26, yb - J);
            plot.GpCircle(wallRight + 26, yb, 0.32, 0, 360);
            sheet.Line(wallRight + 27, yb - J, std::max(wallRight + halfPlateDepth, deckRight + f0 + gr) + 1, yb - J);
            // Puts the value on the other side of the line from the one above it: left at 25 under
            // a support's value, right at 27 + s4 where the girder's own place is directly above.
            const double c0 = supports > 0 ? 25 : 27 + s4;
            drawing::WritePlacedValue(plot, wallRight + c0, yb - 0.7 * J, 1, yb, yb - J,
                                      FormatNumber(d.FkKsCnT * 1000, -1), RightColumn(sheet, wallRight), false,
                                      d.FkKsIsT == 0);
            plot.SetLayer(1);
        }
    }
    D += J;
    if (K != 0) {
        // Taken from D again rather than stepped down, since yb was lowered past the support only
        // if there was concrete.
        yb = frame.groundY - D;
        const auto stones = [&](double xs, double width) {
            // The pattern comes in pieces as wide as the layer is deep, so a layer no wider than
            // one piece stays blank.
            if (width <= K)
                return;
            // Up to two pieces from each end, the middle left open. A layer 12 wide and 2 deep
            // gives round(12 / 4) = 3, held to 2: pieces at 0 and 2 from the left, 10 and 8 from
            // the right.
            const int count = std::min(2, static_cast<int>(platform::Round(width / (2 * K))));
            for (int j = 1; j <= count; ++j) {
                drawing::DrawHatchPattern(plot, xs + (j - 1) * K, yb, K, d.FkKsIsKd);
                drawing::DrawHatchPattern(plot, xs + width - j * K, yb, K, d.FkKsIsKd);
            }
        };
        if (wallLeft > deckLeft) {
            const double xs = deckLeft - f0 - gl;
            plot.SetPenNmb(2);
            drawing::DrawRectSymbol(plot, xs, yb, Wl, K, leftCode, 0);
            plot.SetPenNmb(1);
            stones(xs, Wl);
            // Added after the concrete's label, so the stone's leader is placed with that label
            // already written and in the stack.
            last.push_back([&sheet, &labels, own = ownLeft(false), xs, Wl, leftLabelsEnd] {
                DrawLeftFoundationLabel(sheet, labels, own, xs + 0.3, xs + Wl - 0.3, 25, 21,
                                        StoneName(sheet.d.FkKsIsKd), 1.5, leftLabelsEnd);
            });
        }
        if (deckRight > wallRight) {
            const double xs = deckRight - Wr + f0 + gr;
            plot.SetPenNmb(2);
            drawing::DrawRectSymbol(plot, xs, yb, Wr, K, rightCode, 0);
            plot.SetPenNmb(1);
            stones(xs, Wr);
            plot.SetLayer(2);
            plot.SetPenStyle(drawing::kStyleSolid);
            sheet.Line(wallRight + 26, yb, wallRight + 26, yb - K);
            plot.GpCircle(wallRight + 26, yb, 0.32, 0, 360);
            sheet.Line(wallRight + 27, yb - K, std::max(wallRight + halfPlateDepth, deckRight + f0) + 1, yb - K);
            // Changes sides again: right of the line only under both a support and concrete, whose
            // value then stands left; otherwise left.
            const double c1 = supports > 0 && J > 0 ? 27 + s4 : 25;
            drawing::WritePlacedValue(plot, wallRight + c1, yb - 0.5, 2, yb, yb - K,
                                      FormatNumber(std::fabs(d.FkKsIsT) * 1000, -1), RightColumn(sheet, wallRight),
                                      false, true);
            plot.SetLayer(1);
        }
    }
    D += K;
    // Only a footing has a width of its own to measure; a layer running from the wall to the
    // deck's end gets no such dimension, nor does a width of 0 or a foundation without layers.
    if (deckRight > wallRight && !across && d.FkKsKind == 2 && d.FkKsW != 0 && J + K > 0) {
        const double yf = frame.groundY - D;
        const double x1 = deckRight - Wr + f0 + gr;
        const double x2 = deckRight + f0 + gr;
        plot.SetLayer(2);
        sheet.Line(x1, yf - 1, x1, yf - 16);
        sheet.Line(x2, yf - 1, x2, yf - 16);
        DrawDimensionLine(plot, x1, yf - 15, x2, yf - 15);
        sheet.Text(deckRight - Wr / 2 + f0 + gr, yf - 14, FormatNumber(d.FkKsW * 1000, -1), s4, 0, 0, 1);
        plot.SetLayer(1);
    }
    // The support's label goes last, when the column and the left labels are all in place. Without
    // a support it is the empty function set at the start, so the loop below can call every entry
    // unchecked.
    last.push_back(std::move(labelSupport));
    // The list moves into the returned function, which must run while the sheet and the stack
    // still exist. Each call draws the labels and adds them to the stack again, so it is meant for
    // one call.
    return [last = std::move(last)] {
        for (const std::function<void()>& draw : last)
            draw();
    };
}

void SetDeckClipWindows(const Sheet& sheet, int mode, double originX, double originY)
{
    const ShaftInputData& d = sheet.d;
    drawing::PlotSub& plot = sheet.plot;
    const double k = sheet.v.PlotScale;
    // The old windows go first, so repeated calls with other modes do not pile up.
    plot.ClipSet(drawing::kClipClear, 0);
    const drawing::DeckBays deck = DeckOf(sheet);
    const int n = deck.Count();
    // The deck's upper left corner on the sheet: the gaps are how far the deck reaches past the
    // shaft to the left and upwards, hence the opposite signs.
    const double xd = originX - sheet.v.DeckGapH * k;
    const double yd = originY + sheet.v.DeckGapV * k;
    // In modes 3 and 4 the cut lies on the deck's own left edge and so takes nothing off the deck.
    const double cut = mode <= 2 ? originX + sheet.ShaftWidth() * k / 2 : xd;
    const auto add = [&](const drawing::ClipWindow& w) {
        // With the cut at 50, a window from 10 to 40 is left out and one from 30 to 60 becomes 50
        // to 60.
        if (w.XMax <= cut)
            return;
        plot.ClipSet(drawing::kClipDefine, drawing::kClipNextFree, std::max(cut, w.XMin), w.YMin, w.XMax, w.YMax);
    };
    for (const drawing::DeckRect& r : drawing::DeckPlateRuns(deck))
        add(drawing::DeckRectOnPaper(r, d.FkSG_Hoko == 1, xd, yd, k));
    if (mode != 2 && mode != 4)
        return;
    // Widths of members use MemberScale and distances between them PlotScale; both are in drawing
    // mm by the time they are added below.
    const double gb = MemberWidth(d.FkSG, sheet.v.MemberScale);
    for (int u = 1; u <= n + 1; ++u) {
        const double at = deck.SpanSum(u - 1) * k;
        // Matches the girders as drawn, the end ones inside the deck and the inner ones centred. A
        // width of 4 covers 0 to 4 at the first, -2 to 2 at an inner and -4 to 0 at the last.
        const double lo = u == 1 ? 0.0 : u == n + 1 ? -gb : -gb / 2;
        drawing::ClipWindow w;
        if (d.FkSG_Hoko == 1)
            w = {xd + at + lo, yd - d.FkSizeV * k, xd + at + lo + gb, yd};
        else
            w = {xd, yd - at - lo - gb, xd + d.FkSizeH * k, yd - at - lo};
        // A girder wholly under one window is hidden already and needs none of its own. The
        // plates' windows must be set before this loop for the test to find them.
        bool inside = false;
        for (const drawing::ClipWindow& e : plot.ClipWindows())
            inside = inside || (w.XMin >= e.XMin && w.XMax <= e.XMax && w.YMin >= e.YMin && w.YMax <= e.YMax);
        if (!inside)
            add(w);
    }
}

}  // namespace halvren
