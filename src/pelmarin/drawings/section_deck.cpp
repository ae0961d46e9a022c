#include "drawing/core/label_stack.h"
#include "drawing/core/text_placement.h"
#include "pelmarin/drawings/deck.h"
#include "pelmarin/drawings/designations.h"
#include "pelmarin/drawings/section_views.h"
#include "pelmarin/drawings/symbols.h"

#include "platform/vb/numbers.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <numbers>
#include <numeric>
#include <optional>
#include <unordered_map>

namespace pelmarin {

using drawing::DeckPlateOnLine;
using drawing::DrawDimensionLine;
using drawing::FormatNumber;

drawing::DeckBays DeckOf(const Sheet& sheet)
{
    const ShaftDrawingData& d = sheet.d;
    std::vector<double> spans;
    for (int i = 1; i <= std::clamp(sheet.p.GirderSpacingCount, 0, kMaxGirderSpacings); ++i)
        spans.push_back(d.FkKetaSpan[i].Value());
    return {drawing::DeckLayoutOf(d.FkBanShu, kMaxGirderSpacings, kDeckPositions), std::move(spans),
            sheet.catalogue.deckPlates};
}

bool GirdersCross(const Sheet& sheet, int section)
{
    return (section == 1) == (sheet.p.GirderDirection == 1);
}

std::vector<DeckPlateOnLine> GetDeckPlatesAtCut(const Sheet& sheet, int section)
{
    const ShaftPlotParams& p = sheet.p;
    const double cut = section == 1 ? p.CutPosA : p.CutPosB;
    const double offset = section == 1 ? p.DeckShiftV : p.DeckShiftH;
    return drawing::GetDeckPlatesOnLine(DeckOf(sheet), GirdersCross(sheet, section), offset, cut, sheet.d.FkSizeH);
}

namespace {

// The column of the thickness dimensions beside the right wall, mm right of its outer face; their level
// lines start, and their values stand, one further out, the plates' "200" one before it.
constexpr double kThicknessColumn = 26;
constexpr double kThicknessLevels = kThicknessColumn + 1;

// Foundations show in a section where it cuts them: the whole overhang (kind 3) in both, the strips
// under the end girders (kind 2) only across the girders.
bool DeckFoundationInSection(const ShaftDrawingData& d, bool girdersCross)
{
    return d.FkKsKind == 3 || (girdersCross && d.FkKsKind == 2 && d.FkKsW > 0);
}

// A label of the deck as a fanned column takes it: the tip of its leader on its member with further arrows
// to the member's other places, the member's level and half height, and its texts: the word in text size 3
// with its pitch, the designation in text size 4 after a gap, on a base line this far over the foot.
struct DeckColumnLabel {
    QPointF tip;
    std::vector<QPointF> arrows;
    double member = 0;
    double reach = 0;
    QString word;
    double wordPitch = 0;
    QString name;
    double nameGap = 0;
    double baseline = 1;
    // Other places on its member its leader may end at, tried in turn where from the tip the column does not hold
    // its members' order.
    std::vector<QPointF> others = {};
};

// The labels of the deck's two sides (the deck's own and its supports' right of the deck's middle, the
// angle's, top connector's and foundation's left): as they stand at their own places, or, for a side whose
// own places do not hold, gathered for a fanned column.
struct DeckLabels {
    bool rightColumn = false;
    bool leftColumn = false;
    std::vector<drawing::LabelStack::Label> right;
    std::vector<drawing::LabelStack::Label> left;
    std::vector<DeckColumnLabel> rightGathered;
    std::vector<DeckColumnLabel> leftGathered;

    bool Gathers(int side) const { return side > 0 ? rightColumn : leftColumn; }
    void Stand(int side, drawing::LabelStack::Label label) { (side > 0 ? right : left).push_back(std::move(label)); }
    void Gather(int side, DeckColumnLabel label)
    {
        (side > 0 ? rightGathered : leftGathered).push_back(std::move(label));
    }
};

// What the supports of one section need beside the sheet.
struct DeckSection {
    const Sheet& sheet;
    int section = 1;
    bool cross = false;
    double xo1 = 0, xo2 = 0, xd1 = 0, xd2 = 0;
    double tp = 0;
    double top = 0;
    const SectionFrame& frame;
    double k = 0;
    double sf = 0;
    double girderH = 0;
    // The deck foundation as this section shows it, with its concrete and stone.
    bool foundation = false;
    bool concrete = false;
    bool stone = false;

    // The plate labels with their arrows to the later plates of their kind, drawn first: the girder's label
    // rises clear of them.
    std::vector<drawing::LabelStack::Label> plateLabels;
    DeckLabels* labels = nullptr;
    // The section has labelled the channel support beside the right wall.
    bool supportLabelled = false;
    // The thickness column's first value (its layer from a down to b), held while the layers below write theirs.
    struct HeldValue {
        double a = 0;
        double b = 0;
        QString text;
    };
    mutable std::optional<HeldValue> heldFirstValue;

    // Text rows above the ground, raised by 7 for each foundation layer.
    double Row(double base) const { return base + (foundation && concrete ? 7 : 0) + (foundation && stone ? 7 : 0); }
};

DeckSection DeckSectionOf(const Sheet& sheet, int section, double xo1, double xo2, double xd1, double xd2, double top,
                          double tp, const SectionFrame& frame)
{
    const ShaftPlotParams& p = sheet.p;
    const ShaftDrawingData& d = sheet.d;
    const bool cross = GirdersCross(sheet, section);
    return {sheet,
            section,
            cross,
            xo1,
            xo2,
            xd1,
            xd2,
            tp,
            top,
            frame,
            p.MmPerMetre,
            p.ScaleFactor,
            MemberDepth(d.FkSG, p.ScaleFactor),
            DeckFoundationInSection(d, cross),
            d.FkKsCnT > 0,
            d.FkKsIsT != 0,
            {},
            nullptr,
            false};
}

// Where the deck foundation starts under the supports: below the end members on channel supports,
// below the girder supports on H supports.
double DeckFoundationTop(const DeckSection& s)
{
    const ShaftDrawingData& d = s.sheet.d;
    if (s.sheet.p.DeckSupportType == 1)
        return -s.tp - (HasMember(d.FkTUK) ? MemberDepth(d.FkTUK, s.sf) : 0);
    return -(s.tp + s.girderH) - (HasMember(d.FkKUH) ? MemberDepth(d.FkKUH, s.sf) : 0);
}

// The deck reaches beyond the right wall with a foundation block there.
bool DeckFoundationRight(const DeckSection& s)
{
    return s.xd2 > s.xo2 && (s.sheet.d.FkKsKind == 3 || s.sheet.d.FkKsW > 0);
}

// The channel supports' end members are dimensioned in the thickness column over a foundation where the
// girders cross the section or the foundation fills the overhang.
bool EndSupportDimensioned(const DeckSection& s)
{
    const ShaftDrawingData& d = s.sheet.d;
    return s.foundation && (s.concrete || s.stone) && s.sheet.p.DeckSupportType == 1 && HasMember(d.FkTUK) &&
           (s.cross || d.FkKsKind == 3);
}

// Where the blocks of a foundation under the end supports stand centred: under the first and the last
// girder's end support (the girder itself with H girder supports).
std::pair<double, double> DeckBlockCentres(const DeckSection& s)
{
    const ShaftDrawingData& d = s.sheet.d;
    const drawing::DeckBays deck = DeckOf(s.sheet);
    const double lastGirder = s.xd1 + deck.SpanSum(deck.Count()) * s.k;
    double b = MemberWidth(d.FkSG, s.sf);
    if (s.sheet.p.DeckSupportType == 1) {
        drawing::SectionSizes end;
        FormatSectionName(d.FkTUK, false, &end);
        b = HasMember(d.FkTUK) ? end.B * s.sf : 0;
    }
    return {s.xd1 + b / 2, lastGirder - b / 2};
}

// The arrow under the foundation's thickness dimensions beside the right wall is this long.
constexpr double kThicknessArrow = 8;

// Where the thickness dimensions beside the right wall end below the ground: at the foundation's or the end
// support's underside; nothing where the section draws none.
std::optional<double> ThicknessColumnEnd(const DeckSection& s)
{
    const ShaftDrawingData& d = s.sheet.d;
    if (!s.foundation || !(s.concrete || s.stone))
        return std::nullopt;
    const double top = DeckFoundationTop(s);
    if (DeckFoundationRight(s))
        return top - (s.concrete ? d.FkKsCnT : 0) * s.k - (s.stone ? std::fabs(d.FkKsIsT) : 0) * s.k;
    if (EndSupportDimensioned(s))
        return top;
    return std::nullopt;
}

// How far below the ground the thickness dimensions beside the right wall reach, with the arrow under
// their lowest layer; nothing where the section draws none.
std::optional<double> ThicknessColumnBottom(const DeckSection& s)
{
    const std::optional<double> end = ThicknessColumnEnd(s);
    if (end)
        return *end - kThicknessArrow;
    return end;
}

// How far texts on a row above the ground, whose boxes are `pieces` when they start at 0, slide on from
// `start` to the side so that no text or line strikes them, nor the width's extension lines drawn later;
// slid, they keep a section label's gap from the texts on their row.
double RowShift(const DeckSection& s, double start, const std::vector<QRectF>& pieces, int side)
{
    return drawing::NearestClearStart(s.sheet.plot, start, pieces, OverallDimensionBarriers(s.frame), side,
                                      kSectionLabelGap)
               .value_or(start) -
           start;
}

// How long a shelf running left from `foot` is: its own run, or, where its part past its text's left end
// (`textLeft`) would strike a value written later (the depth dimensions' values above the ground), ending with
// the text.
double ShelfClearOfTexts(const DeckSection& s, const QPointF& foot, double textLeft, double run)
{
    if (foot.x() - run >= textLeft)
        return run;
    const QLineF past(textLeft, foot.y(), foot.x() - run, foot.y());
    const std::vector<QRectF> values = SectionDepthValuesAboveGround(s.sheet, s.xo1);
    const bool strikes = std::any_of(values.begin(), values.end(), [&](const QRectF& v) {
        return drawing::LineCrossesBox(past, drawing::StruckPart(v));
    });
    return strikes ? foot.x() - textLeft : run;
}

// The channel support's label beside the right wall, where it stands there (see DeckSupportLabelBesideWall).
std::optional<drawing::LevelLabel> SupportLabelBesideWall(const DeckSection& s)
{
    const Sheet& sheet = s.sheet;
    const ShaftDrawingData& d = sheet.d;
    if (!s.cross || sheet.p.DeckSupportType != 1 || sheet.p.DeckSupportLength == 2 || s.xd2 <= s.xo2)
        return std::nullopt;
    if (!HasMember(d.FkTUK) && FormatSectionName(d.FkSG, true).isEmpty())
        return std::nullopt;
    drawing::SectionSizes channel;
    const QString name = FormatChannelName(d.FkKUC, &channel);
    if (name.isEmpty())
        return std::nullopt;
    const double h = channel.H * s.sf;
    const double y = -(s.tp + s.girderH) - h / 2;
    // The texts' tops at the ground's symbols' depth: the row the section's column takes first.
    constexpr double kSymbolsDepth = 3;
    return drawing::LevelLabel{QStringLiteral("桁受"),
                               name,
                               QPointF(s.frame.innerRight - 1.5, y),
                               y,
                               h / 2,
                               -kSymbolsDepth - 0.5 - sheet.p.TextSize3};
}

// The gap between a row label's word and its designation.
constexpr double kNameGap = 1;

// A member label on a row above the ground: a leader from the member up to the row, the word in text size
// 3 and the designation in text size 4 behind it. left: the leader goes up to the left and the texts end
// at its run (right-aligned). A leader that would rise through a text already written stops at a lower
// row, 7 at a time down to row 10, where it strikes none and the texts stand clear as they are.
class RowLabel {
public:
    RowLabel(const DeckSection& s, double x, double y, double ownRow, const QString& word, const QString& name,
             bool left = false)
        : s_(s), x_(x), y_(y), word_(word), name_(name), side_(left ? -1 : 1)
    {
        const ShaftPlotParams& p = s.sheet.p;
        boxes_ = drawing::LabelBoxes(s.sheet.plot, 0,
                                     {{word, p.TextSize3, 0, 0}, drawing::Designation(name, p.TextSize4, kNameGap)});
        length_ = boxes_.back().right();
        nameRoom_ = name.isEmpty() ? 0 : boxes_.back().width();
        gap_ = word.isEmpty() || name.isEmpty() ? 0 : kNameGap;
        run_ = word.size() * p.TextSize3 + gap_ + name.size() * 0.8 * p.TextSize4 + 2;
        at_ = PlacementOn(ownRow);
        if (!LeaderClear(at_)) {
            for (double row = ownRow - 7; row >= kLowestRow; row -= 7) {
                const Placement lower = PlacementOn(row);
                if (std::fabs(lower.shift) < 1e-9 && LeaderClear(lower)) {
                    at_ = lower;
                    break;
                }
            }
        }
    }

    // The label as it would stand, for a view's stack: its member at the leader's tip (or at `member`),
    // reaching this far up and down.
    drawing::LabelStack::Label AsStacked(double reach, std::optional<double> member = std::nullopt) const
    {
        const QPointF foot(x_ + side_ * (at_.o - 1), at_.row - 1);
        std::vector<QRectF> texts;
        for (const QRectF& box : boxes_)
            texts.push_back(box.translated(WordAt(), at_.row));
        return {member.value_or(y_),
                drawing::LeaderPath({x_, y_}, foot, foot.x() + side_ * (run_ + std::fabs(at_.shift))), std::move(texts),
                reach};
    }

    void Draw() const
    {
        const ShaftPlotParams& p = s_.sheet.p;
        drawing::PlotSub& plot = s_.sheet.plot;
        const double row = at_.row;
        drawing::DrawLeaderLine(plot, x_, y_, row - 1 - y_, run_ + std::fabs(at_.shift), side_ < 0 ? -360 : 0, 75);
        // A label without a word or without a designation writes only the text it has.
        const double wordAt = WordAt();
        if (!word_.isEmpty())
            s_.sheet.Text(wordAt, row, word_, p.TextSize3, 0, 0, 0);
        if (!name_.isEmpty())
            drawing::DrawLabelText(plot, wordAt + length_ - nameRoom_ + gap_, row, name_, 0, p.TextSize4, 0);
    }

private:
    static constexpr double kLowestRow = 10;

    // On a row: where the leader meets it and how far the texts slide on along it, where a text or a line
    // would strike them.
    struct Placement {
        double row = 0;
        double o = 0;
        double shift = 0;
    };
    Placement PlacementOn(double row) const
    {
        const double o = (row - 1 - y_) / std::tan(75 * std::numbers::pi / 180) + 1;
        std::vector<QRectF> pieces;
        for (const QRectF& box : boxes_)
            pieces.push_back(box.translated(0, row));
        const double start = side_ < 0 ? x_ - o - length_ : x_ + o;
        return {row, o, RowShift(s_, start, pieces, side_)};
    }
    double WordAt() const
    {
        const double end = x_ + side_ * at_.o + at_.shift;
        return side_ < 0 ? end - length_ : end;
    }
    bool LeaderClear(const Placement& at) const
    {
        return !drawing::LineStrikesText(s_.sheet.plot, QLineF(x_, y_, x_ + side_ * (at.o - 1), at.row - 1));
    }

    const DeckSection& s_;
    double x_ = 0;
    double y_ = 0;
    QString word_;
    QString name_;
    int side_ = 1;
    std::vector<QRectF> boxes_;
    double length_ = 0;
    // The room the designation takes after the word, its gap included.
    double nameRoom_ = 0;
    double gap_ = 0;
    // The run reaches 2 past the word and the designation's cells at 0.8 of their height.
    double run_ = 0;
    Placement at_;
};

// A row label of one side of the deck (1 right, -1 left) on its member at (x, y), the member's middle there
// (or at `member`) and reaching this far up and down: drawn at its own row, or gathered for that side's column.
void DeckRowLabel(const DeckSection& s, int side, double x, double y, double reach, double ownRow, const QString& word,
                  const QString& name, bool left = false, std::optional<double> member = std::nullopt)
{
    if (s.labels->Gathers(side)) {
        s.labels->Gather(side, {{x, y}, {}, member.value_or(y), reach, word, 0, name, kNameGap, 1});
        return;
    }
    const RowLabel label(s, x, y, ownRow, word, name, left);
    label.Draw();
    s.labels->Stand(side, label.AsStacked(reach, member));
}

// How the thickness dimensions beside the right wall write their values: up the column right of its level lines, in
// a band of two rows.
drawing::ChainText ThicknessValues(const Sheet& sheet, double xo2)
{
    return sheet.ChainStyle(xo2 + kThicknessLevels + sheet.p.TextSize4, true, 1, 2);
}

// Whether the column's first value (its layer from a, its text) is written after its last: where more of its layers
// than its band has rows are thinner than their values and the place just past the column's top is clear for it,
// beside the line on either side, the layers below take the band's rows and the first stands there.
bool ThicknessFirstValueLast(const DeckSection& s, double a, const QString& text)
{
    const ShaftDrawingData& d = s.sheet.d;
    std::vector<std::pair<double, double>> layers;  // mm, and the height on the sheet
    if (EndSupportDimensioned(s)) {
        drawing::SectionSizes endSupport;
        FormatSectionName(d.FkTUK, false, &endSupport);
        layers.emplace_back(endSupport.H, endSupport.H * s.sf);
    }
    if (DeckFoundationRight(s))
        for (const auto& [shown, mm] :
             {std::pair{s.concrete, d.FkKsCnT * 1000}, {s.stone, std::fabs(d.FkKsIsT) * 1000}})
            if (shown)
                layers.emplace_back(mm, mm / 1000 * s.k);
    const drawing::ChainText values = ThicknessValues(s.sheet, s.xo2);
    const auto thinner = std::count_if(layers.begin(), layers.end(), [&](const std::pair<double, double>& l) {
        return !s.sheet.ValueFits(FormatNumber(l.first, -1), l.second);
    });
    if (thinner <= values.rows)
        return false;
    const auto clearAt = [&](double at) {
        return drawing::TextPlaceClear(
            s.sheet.plot, drawing::TextBox(s.sheet.plot, at, a + 1, text, values.size, 90, values.pitch, 0), 90);
    };
    return clearAt(values.at) || clearAt(values.at - values.size - 2);
}

// A thickness dimension in the column beside the right wall: a line from y down by h, a dot at y, a level
// line at the bottom out to xEnd and the value (mm) right of the column by the drawing's fit rule, in the
// column's band of two rows; first and last mark the column's end bays, whose values stand past its ends
// only where the band holds them nowhere else; the first is written after the last where ThicknessFirstValueLast.
void ThicknessDimension(const DeckSection& s, double y, double h, double xEnd, double valueMm, bool first, bool last)
{
    const double x = s.xo2 + kThicknessColumn;
    s.sheet.Line(x, y, x, y - h);
    s.sheet.plot.GpCircle(x, y, 0.32, 0, 360);
    s.sheet.Line(s.xo2 + kThicknessLevels, y - h, xEnd, y - h);
    const QString text = FormatNumber(valueMm, -1);
    if (first && !last && ThicknessFirstValueLast(s, y, text)) {
        s.heldFirstValue = DeckSection::HeldValue{y, y - h, text};
        return;
    }
    const drawing::ChainText values = ThicknessValues(s.sheet, s.xo2);
    drawing::WriteSpanValue(s.sheet.plot, y, y - h, text, values, first, last, false);
    if (last && s.heldFirstValue) {
        drawing::WriteSpanValue(s.sheet.plot, s.heldFirstValue->a, s.heldFirstValue->b, s.heldFirstValue->text, values,
                                true, false, false);
        s.heldFirstValue.reset();
    }
}

// The rises of the plate labels, one for each label in order along the deck (`starts` where their leaders
// start): from 24, each raised by 7 over the one before where their leaders start within 40 of each other;
// within such a run the earlier labels take the higher rows, so that no leader rises through a label
// before it.
std::vector<double> PlateLabelRises(const std::vector<double>& starts)
{
    std::vector<double> rises;
    double rise = 24;
    for (std::size_t i = 0; i < starts.size(); ++i) {
        if (i > 0 && std::fabs(starts[i] - starts[i - 1]) < 40)
            rise += 7;
        rises.push_back(rise);
    }
    for (std::size_t i = 0; i < rises.size();) {
        std::size_t end = i + 1;
        while (end < rises.size() && rises[end] > rises[end - 1])
            ++end;
        std::reverse(rises.begin() + static_cast<std::ptrdiff_t>(i), rises.begin() + static_cast<std::ptrdiff_t>(end));
        i = end;
    }
    return rises;
}

// How far right the leaders of the labels left of the deck start: at the left foundation block, the angle
// outside the wall and the support or top connector inside it. Their leaders rise to the left; a plate label's
// rises to the right and crosses none of them where it starts right of them all.
std::optional<double> LeftLabelTips(const DeckSection& s)
{
    const Sheet& sheet = s.sheet;
    const ShaftDrawingData& d = sheet.d;
    const SectionFrame& f = s.frame;
    std::optional<double> reach;
    const auto take = [&](double x) { reach = std::max(reach.value_or(x), x); };
    if (s.foundation && (s.concrete || s.stone) && s.xd1 < s.xo1)
        take(d.FkKsKind == 3 ? (s.xd1 + s.xo1) / 2 : DeckBlockCentres(s).first);
    if (sheet.p.DeckSupportType != 1)
        return reach;
    drawing::SectionSizes sizes;
    if (!FormatAngleName(s.cross ? d.FkAG2 : d.FkAG1, &sizes).isEmpty())
        take(f.wallLeft - sheet.p.PileHeightPaper - std::min(1.0, sizes.H * s.sf));
    if (s.cross && !FormatChannelName(d.FkTTZ, &sizes).isEmpty())
        take(f.innerLeft + sizes.B * s.sf / 2);
    if (!s.cross && !FormatChannelName(d.FkKUC, &sizes).isEmpty())
        take(f.innerLeft + sizes.B * s.sf / 2);
    return reach;
}

// The plates the cut passes through, with their labels; returns the labels as they stand.
std::vector<drawing::LabelStack::Label> DrawDeckPlates(const DeckSection& s)
{
    const Sheet& sheet = s.sheet;
    const ShaftPlotParams& p = sheet.p;
    drawing::PlotSub& plot = sheet.plot;
    const std::vector<DeckPlateOnLine> plates = GetDeckPlatesAtCut(sheet, s.section);
    const drawing::DeckBays deck = DeckOf(sheet);
    bool mixed = false;
    for (std::size_t i = 1; i < plates.size(); ++i)
        mixed = mixed || plates[i].code % 100 != plates[0].code % 100;
    // Where each plate starts and how wide it is; a label where the kind changes, its leader from `start`.
    struct PlacedPlate {
        double x = 0;
        double width = 0;
        double start = 0;
        bool labelled = false;
    };
    std::vector<PlacedPlate> placed;
    double next = s.xd1;
    int lastKind = -1;
    for (std::size_t i = 0; i < plates.size(); ++i) {
        const double width = s.cross && static_cast<int>(i) < deck.Count() ? deck.Span(static_cast<int>(i) + 1) * s.k
                                                                           : plates[i].size * s.k;
        const int kind = plates[i].code % 100;
        PlacedPlate plate{next, width, next + (s.cross ? 0.5 : 0.7) * width, kind != 0 && kind != lastKind};
        if (plate.labelled)
            lastKind = kind;
        placed.push_back(plate);
        next += width;
    }
    // A label whose leader would start left of the left labels' tips starts right of them, on its plate or, where
    // all plates are of one kind, on the first plate that reaches there.
    constexpr double kClear = 0.5;
    const std::optional<double> tips = LeftLabelTips(s);
    const double limit = tips ? *tips + kClear : -std::numeric_limits<double>::infinity();
    if (tips) {
        for (std::size_t i = 0; i < placed.size(); ++i) {
            if (!placed[i].labelled || placed[i].start >= limit)
                continue;
            for (std::size_t j = i; j < placed.size() && (j == i || !mixed); ++j) {
                if (plates[j].code % 100 == 0 || placed[j].x + placed[j].width - kClear <= limit)
                    continue;
                placed[i].labelled = false;
                placed[j].labelled = true;
                placed[j].start = std::max(placed[j].start, limit);
                break;
            }
        }
    }
    std::vector<double> labelStarts;
    for (const PlacedPlate& plate : placed)
        if (plate.labelled)
            labelStarts.push_back(plate.start);
    const std::vector<double> rises = PlateLabelRises(labelStarts);
    std::size_t label = 0;
    double rise = 0;
    double corner = 0;
    std::vector<drawing::LabelStack::Label> labels;
    for (std::size_t i = 0; i < plates.size(); ++i) {
        const DeckPlateOnLine& plate = plates[i];
        const auto [x, width, start, labelled] = placed[i];
        // A bay without plates leaves its place empty.
        if (plate.code % 100 == 0)
            continue;
        plot.SetLayer(1);
        if (plate.code > 100) {
            plot.SetPenNmb(1);
            plot.SetPenStyle(drawing::kStylePhantom);
        } else {
            plot.SetPenNmb(2);
            plot.SetPenStyle(drawing::kStyleSolid);
        }
        drawing::DrawRectSymbol(plot, x, 0, width, 0.2 * s.k, 100, 0);
        plot.SetPenNmb(1);
        plot.SetPenStyle(drawing::kStyleSolid);
        plot.SetLayer(2);
        // The sizes start 3 text heights and 2 after the word's start.
        const QString word = QStringLiteral("覆工板");
        const double nameAt = 3 * p.TextSize3 + 2;
        const double wordLength = drawing::LabelBoxes(plot, 0, {{word, p.TextSize3, 0.2, 0}}).front().width();
        std::vector<DeckColumnLabel>& gathered = s.labels->rightGathered;
        if (s.labels->Gathers(1)) {
            if (labelled) {
                const drawing::DeckPlateSize size = sheet.catalogue.deckPlates.Get(plate.code % 100);
                const QString text = drawing::JoinNumbers({size.length * 1000, size.breadth * 1000, 200});
                gathered.push_back({{start, 0}, {}, -0.1 * s.k, 0.1 * s.k, word, 0.2, text, nameAt - wordLength, 0.8});
                // Nearer the girder before it, so that the girder's leader may pass below.
                const double from = std::max(x + MemberWidth(sheet.d.FkSG, s.sf) / 2 + 0.5, limit);
                for (double at = start - 0.5; at >= from; at -= 0.5)
                    gathered.back().others.emplace_back(at, 0);
            } else if (mixed && !gathered.empty()) {
                gathered.back().arrows.emplace_back(x + width / 2, 0);
            }
        } else if (labelled) {
            rise = rises[label++];
            const drawing::DeckPlateSize size = sheet.catalogue.deckPlates.Get(plate.code % 100);
            const QString text = drawing::JoinNumbers({size.length * 1000, size.breadth * 1000, 200});
            const double run = text.size() * 0.8 * p.TextSize4 + 3 * p.TextSize3 + 4;
            const double o = rise / std::tan(75 * std::numbers::pi / 180) + 1;
            std::vector<QRectF> boxes = drawing::LabelBoxes(
                plot, rise + 0.8,
                {{word, p.TextSize3, 0.2, 0}, drawing::Designation(text, p.TextSize4, nameAt - wordLength)});
            const double shift = RowShift(s, start + o, boxes, 1);
            drawing::DrawLeaderLine(plot, start, 0, rise, run + shift, 0, 75);
            sheet.Text(start + o + shift, rise + 0.8, word, p.TextSize3, 0, 0.2, 0);
            drawing::DrawLabelText(plot, start + o + shift + nameAt, rise + 0.8, text, 0, p.TextSize4, 0);
            corner = start + o - 1;
            for (QRectF& box : boxes)
                box.translate(start + o + shift, 0);
            labels.push_back({-0.1 * s.k, drawing::LeaderPath({start, 0}, {corner, rise}, corner + run + shift),
                              std::move(boxes), 0.1 * s.k});
        } else if (mixed) {
            DrawDimensionLine(plot, corner, rise, x + width / 2, 0, 1);
            labels.back().leader.emplace_back(corner, rise, x + width / 2, 0);
        }
    }
    plot.SetLayer(1);
    return labels;
}

// The width of the foundation's right block under the end support where the girders cross the section: its
// dimension line 15 below the foundation between the block's ends (a block of 7 or less has two arrows of 7
// outside them) and the value's own place above the line, centred over the block, or where that would stand on
// the wall or in the shaft, just outside the wall beside the line's right arrow.
constexpr double kValueOffWall = 0.5;

struct WidthDimension {
    double x1 = 0;
    double x2 = 0;
    double y = 0;
    double outside = 0;
    QString text;
    QRectF value;
};

std::optional<WidthDimension> WidthDimensionOf(const DeckSection& s)
{
    const ShaftDrawingData& d = s.sheet.d;
    const ShaftPlotParams& p = s.sheet.p;
    if (!(s.foundation && (s.concrete || s.stone) && DeckFoundationRight(s) && s.cross && d.FkKsKind == 2))
        return std::nullopt;
    WidthDimension w;
    const double bottom =
        DeckFoundationTop(s) - (s.concrete ? d.FkKsCnT : 0) * s.k - (s.stone ? std::fabs(d.FkKsIsT) : 0) * s.k;
    w.x1 = DeckBlockCentres(s).second - d.FkKsW * s.k / 2;
    w.x2 = w.x1 + d.FkKsW * s.k;
    w.y = bottom - 15;
    w.outside = w.x2 - w.x1 > 7 ? 0 : 7;
    w.text = FormatNumber(d.FkKsW * 1000, -1);
    const QRectF box = drawing::TextBox(s.sheet.plot, 0, w.y + 1, w.text, p.TextSize4, 0, p.TextPitch4, 0);
    w.value = box.translated(std::max((w.x1 + w.x2 - box.width()) / 2, s.xo2 + kValueOffWall) - box.left(), 0);
    return w;
}

// The base lines the width's value tries, nearest its line first: over it, under it, a row further over, further under.
std::array<double, 4> WidthValueRows(const DeckSection& s, const WidthDimension& w)
{
    const double size = s.sheet.p.TextSize4;
    const double row = size + 0.8;
    const double below = w.y - 1 - size;
    return {w.y + 1, below, w.y + 1 + row, below - row};
}

// The foundation blocks under the end supports from y down: concrete above stone, on the sides where the
// deck reaches beyond the wall. Returns the depth below y of the foundation's bottom.
double DrawDeckFoundations(const DeckSection& s, double y, double leftX, double rightX, double rightEnd)
{
    const Sheet& sheet = s.sheet;
    const ShaftPlotParams& p = sheet.p;
    const ShaftDrawingData& d = sheet.d;
    drawing::PlotSub& plot = sheet.plot;
    const bool strip = d.FkKsKind == 3;
    const bool openSides = strip || s.cross;
    const int leftCode = openSides ? 20 : 0;
    const int rightCode = openSides ? 10 : 0;
    const double blockW = d.FkKsW * s.k;
    // The blocks: over the whole overhang, or FkKsW wide centred under the end supports.
    const double lx = strip ? s.xd1 : leftX - blockW / 2;
    const double lw = strip ? s.xo1 - s.xd1 : blockW;
    const double rx = strip ? s.xo2 : rightX - blockW / 2;
    const double rw = strip ? s.xd2 - s.xo2 : blockW;
    const bool left = s.xd1 < s.xo1 && lw > 0;
    const bool right = DeckFoundationRight(s);
    // One layer of blocks `t` thick from `top` down: the left block labelled on a row above the ground,
    // the right one dimensioned beside the wall.
    const auto layer = [&](double top, double t, const std::function<void(double, double)>& symbols,
                           const QString& label, double row, double run, double pitch, double valueMm, bool first,
                           bool last) {
        if (left) {
            plot.SetPenNmb(2);
            drawing::DrawRectSymbol(plot, lx, top, lw, t, leftCode, 0);
            plot.SetPenNmb(1);
            symbols(lx, lw);
            plot.SetLayer(2);
            const double middle = lx + lw / 2;
            if (s.labels->Gathers(-1)) {
                s.labels->Gather(-1, {{middle, top - t / 2}, {}, top - t / 2, t / 2, label, pitch, QString(), 0, 1});
            } else {
                const double rise = row - 1 - (top - t / 2);
                const double o = rise / std::tan(60 * std::numbers::pi / 180) + 1;
                const std::vector<QRectF> boxes = drawing::LabelBoxes(plot, row, {{label, p.TextSize3, pitch, 0}});
                struct Standing {
                    double x = 0;
                    double shift = 0;
                    double shelf = 0;
                    drawing::LabelStack::Label stacked;
                };
                const auto standingAt = [&](double x) {
                    const double shift = RowShift(s, x - o - boxes.back().right(), boxes, -1);
                    const QPointF foot(x - o + 1, row - 1);
                    const double shelf = ShelfClearOfTexts(s, foot, x - o + shift - boxes.back().width(), run - shift);
                    return Standing{x,
                                    shift,
                                    shelf,
                                    {top - t / 2,
                                     drawing::LeaderPath({x, top - t / 2}, foot, foot.x() - shelf),
                                     {boxes.back().translated(x - o + shift - boxes.back().right(), 0)},
                                     t / 2}};
                };
                // The angle's leader starts on the wall's side of the block: where it would cross this one from the
                // block's middle, this one starts nearer the block's outer end.
                drawing::LabelStack standing;
                for (const drawing::LabelStack::Label& l : s.labels->left)
                    standing.Add(l);
                const std::optional<double> outwards = drawing::NearestShift(
                    lx - middle, 0, 0.25, [&](double d) { return standing.Fits(standingAt(middle + d).stacked); });
                Standing at = standingAt(middle + outwards.value_or(0));
                drawing::DrawLeaderLine(plot, at.x, top - t / 2, rise, at.shelf, -360, 60);
                sheet.Text(at.x - o + at.shift, row, label, p.TextSize3, 0, pitch, 2);
                s.labels->Stand(-1, std::move(at.stacked));
            }
            plot.SetLayer(1);
        }
        if (right) {
            plot.SetPenNmb(2);
            drawing::DrawRectSymbol(plot, rx, top, rw, t, rightCode, 0);
            plot.SetPenNmb(1);
            symbols(rx, rw);
            plot.SetLayer(2);
            ThicknessDimension(s, top, t, std::max(rightEnd, rx + rw) + 1, valueMm, first, last);
            plot.SetLayer(1);
        }
    };
    double depth = 0;
    if (d.FkKsCnT > 0) {
        const double tc = d.FkKsCnT * s.k;
        const auto marks = [&](double x0, double width) {
            const int count = std::max(2, static_cast<int>(platform::CInt(platform::Fix(width * 0.1 - 0.001))));
            for (int v = 1; v <= count; ++v)
                drawing::DrawDoubleSlash(plot, x0 + v * width / (count + 1), y, tc);
        };
        layer(y, tc, marks, QStringLiteral("コンクリート基礎"), 18, 33, 0, d.FkKsCnT * 1000, !EndSupportDimensioned(s),
              !s.stone);
        depth += tc;
    }
    if (d.FkKsIsT != 0) {
        const double ts = std::fabs(d.FkKsIsT) * s.k;
        const double yt = y - depth;
        // None on a block no wider than its thickness, one centred when two do not fit, else up to two
        // from each end.
        const auto stones = [&](double x0, double width) {
            if (width <= ts)
                return;
            const int fit = static_cast<int>(platform::Int(width / ts));
            if (fit < 2) {
                drawing::DrawHatchPattern(plot, x0 + (width - ts) / 2, yt, ts, d.FkKsIsKd);
                return;
            }
            const int each = std::min(2, fit / 2);
            for (int j = 1; j <= each; ++j) {
                drawing::DrawHatchPattern(plot, x0 + (j - 1) * ts, yt, ts, d.FkKsIsKd);
                drawing::DrawHatchPattern(plot, x0 + width - j * ts, yt, ts, d.FkKsIsKd);
            }
        };
        layer(yt, ts, stones, StoneName(d.FkKsIsKd), 11, 25, 1.5, std::fabs(d.FkKsIsT) * 1000,
              !EndSupportDimensioned(s) && !s.concrete, true);
        depth += ts;
    }
    if (right && depth > 0) {
        plot.SetLayer(2);
        DrawDimensionLine(plot, s.xo2 + kThicknessColumn, y - depth, s.xo2 + kThicknessColumn,
                          y - depth - kThicknessArrow, 2);
        if (const std::optional<WidthDimension> w = WidthDimensionOf(s)) {
            sheet.Line(w->x1, y - depth - 1, w->x1, w->y - 1);
            sheet.Line(w->x2, y - depth - 1, w->x2, w->y - 1);
            if (w->outside == 0) {
                DrawDimensionLine(plot, w->x1, w->y, w->x2, w->y);
            } else {
                DrawDimensionLine(plot, w->x1, w->y, w->x1 - w->outside, w->y, 2);
                DrawDimensionLine(plot, w->x2, w->y, w->x2 + w->outside, w->y, 2);
            }
            // Over the line (its middle over the block or an arrow, or the value just past the right arrow), moved
            // along it outside the wall, clear of what is written and drawn; else so below the line; else a row
            // further above or below; else its own place outside the wall where clear. Where none of these is, the
            // value keeps the places it had, over the block's middle or moved along clear of the texts only.
            const std::vector<QRectF> barriers = SectionTextBarriers(s.sheet, s.frame);
            const double width = w->value.width();
            const auto write = [&](double base, int direction, bool outside) {
                const QRectF box = w->value.translated(0, base - w->y - 1);
                const std::optional<double> start =
                    drawing::NearestClearStart(plot, outside ? w->value.left() : (w->x1 + w->x2 - width) / 2,
                                               {box.translated(-box.left(), 0)}, barriers, direction);
                const double middle = start.value_or(0) + width / 2;
                const double beyond = outside ? width / 2 + 1 : 0;
                if (!start || middle > w->x2 + w->outside + beyond || middle < w->x1 - w->outside)
                    return false;
                if (outside && (*start < s.xo2 + kValueOffWall ||
                                !drawing::TextPlaceClear(plot, box.translated(*start - box.left(), 0), 0)))
                    return false;
                sheet.Text(*start, base, w->text, p.TextSize4, 0, p.TextPitch4, 0);
                return true;
            };
            const std::array<double, 4> rows = WidthValueRows(s, *w);
            bool written = false;
            for (const double base : rows)
                written = written || write(base, 1, true) || write(base, -1, true);
            if (!written && drawing::TextPlaceClear(plot, w->value, 0)) {
                sheet.Text(w->value.left(), w->y + 1, w->text, p.TextSize4, 0, p.TextPitch4, 0);
                written = true;
            }
            for (const double base : rows)
                written = written || write(base, 1, false) || write(base, -1, false);
            if (!written)
                sheet.Text((w->x1 + w->x2) / 2, w->y + 1, w->text, p.TextSize4, 0, p.TextPitch4, 1);
        }
        plot.SetLayer(1);
    }
    return depth;
}

// The girders of the deck: a cross-section at every spacing boundary when they cross the section (the
// end ones the end member when given), else one side view over the deck.
void DrawGirders(const DeckSection& s, const MemberSpec& end)
{
    const Sheet& sheet = s.sheet;
    drawing::PlotSub& plot = sheet.plot;
    const drawing::DeckBays deck = DeckOf(sheet);
    const int n = deck.Count();
    plot.SetPenNmb(2);
    if (s.cross) {
        for (int u = 1; u <= n + 1; ++u) {
            const bool first = u == 1;
            const bool last = u == n + 1;
            const MemberSpec& m = first || last ? end : sheet.d.FkSG;
            DrawMemberOutline(plot, s.xd1 + deck.SpanSum(u - 1) * s.k, -s.tp, 0, 1,
                              first  ? 2
                              : last ? 1
                                     : 0,
                              m, 270, s.sf);
        }
    } else {
        DrawMemberOutline(plot, s.xd1, -s.tp, s.xd2 - s.xd1, 2, 1, sheet.d.FkSG, 0, s.sf);
    }
    plot.SetPenNmb(1);
}

// The "主桁" label: at the second girder when the girders cross, else in the middle of the right
// overhang. Where the plate labels' arrows to the later plates of their kind fan across that girder, its
// leader or run would cross them: the label goes to the nearest girder (or along the girder, 1 at a time)
// where it crosses none, its run to the right and else to the left, on its own row or, where none is clear
// there, a row above as long as it stays below the plate labels. Nor does it cross the leaders and runs
// of the support labels written after it (`later`, as they would stand), nor run on left of the deck.
void GirderLabel(const DeckSection& s, double row, const std::vector<drawing::LabelStack::Label>& later)
{
    // How far a row stands below the plate labels' lowest run for the label's texts to fit between.
    constexpr double kGirderRowRoom = 5;
    const Sheet& sheet = s.sheet;
    const QString name = FormatSectionName(sheet.d.FkSG, true);
    if (name.isEmpty())
        return;
    const drawing::DeckBays deck = DeckOf(sheet);
    const double own =
        s.cross ? s.xd1 + deck.SpanSum(std::min(1, deck.Count())) * s.k : std::min((s.xo2 + s.xd2) / 2, s.xd2 - 1);
    const double y = -s.tp - s.girderH / 2;
    drawing::LabelStack stack;
    for (const std::vector<drawing::LabelStack::Label>* labels : {&s.plateLabels, &later})
        for (const drawing::LabelStack::Label& label : *labels)
            stack.Add(label);
    const auto clear = [&](const RowLabel& label) {
        const drawing::LabelStack::Label stacked = label.AsStacked(s.girderH / 2);
        // Left of the deck stand the labels of its left end's foundation, angle and top connector.
        const QLineF& run = stacked.leader.back();
        return std::min(run.x1(), run.x2()) >= s.xd1 && stack.Fits(stacked);
    };
    const auto stand = [&](const RowLabel& label) {
        label.Draw();
        s.labels->Stand(1, label.AsStacked(s.girderH / 2));
    };
    std::vector<double> places;
    if (s.cross) {
        for (int u = 2; u <= deck.Count(); ++u)
            places.push_back(s.xd1 + deck.SpanSum(u - 1) * s.k);
        // On H supports the end girders are main girders too, each lying inside its deck end.
        if (sheet.p.DeckSupportType == 2) {
            const double inside = MemberWidth(sheet.d.FkSG, s.sf) / 2;
            places.push_back(s.xd1 + inside);
            places.push_back(s.xd1 + deck.SpanSum(deck.Count()) * s.k - inside);
        }
    } else {
        for (double x = s.xd1 + 1; x <= s.xd2 - 1; x += 1)
            places.push_back(x);
    }
    // In the column beside the deck the leader comes from the girder nearest it, across the girders, so that
    // the plate labels' arrows to the bays before it fan out above it.
    if (s.labels->Gathers(1)) {
        const double x = s.cross && !places.empty() ? *std::max_element(places.begin(), places.end()) : own;
        s.labels->Gather(1, {{x, y}, {}, y, s.girderH / 2, QStringLiteral("主桁"), 0, name, kNameGap, 1});
        return;
    }
    const RowLabel atOwn(s, own, y, row, QStringLiteral("主桁"), name);
    if (clear(atOwn)) {
        stand(atOwn);
        return;
    }
    std::stable_sort(places.begin(), places.end(),
                     [&](double a, double b) { return std::fabs(a - own) < std::fabs(b - own); });
    // The plate labels' runs: the girder's label stays below them, as its member lies below the plates.
    double lowestRun = std::numeric_limits<double>::infinity();
    for (const drawing::LabelStack::Label& l : s.plateLabels)
        lowestRun = std::min(lowestRun, l.leader.at(1).y1());
    for (double r = row; r == row || r + kGirderRowRoom <= lowestRun; r += 7)
        for (const bool left : {false, true})
            for (const double x : places)
                if (const RowLabel label(s, x, y, r, QStringLiteral("主桁"), name, left); clear(label)) {
                    stand(label);
                    return;
                }
    stand(atOwn);
}

void DrawDeckSupportsChannel(const DeckSection& s)
{
    const Sheet& sheet = s.sheet;
    const ShaftDrawingData& d = sheet.d;
    const ShaftPlotParams& p = sheet.p;
    drawing::PlotSub& plot = sheet.plot;
    const SectionFrame& f = s.frame;
    const double y0 = -s.tp;
    const bool endSupport = HasMember(d.FkTUK);
    drawing::SectionSizes endSizes;
    FormatSectionName(d.FkTUK, false, &endSizes);
    const double endH = endSupport ? endSizes.H * s.sf : 0;
    const double endB = endSupport ? endSizes.B * s.sf : 0;
    DrawGirders(s, d.FkTUK);

    // The channel girder support below the girders.
    drawing::SectionSizes channel;
    const QString channelName = FormatChannelName(d.FkKUC, &channel);
    const double yc = -(s.tp + s.girderH);
    const double ch = channelName.isEmpty() ? 0 : channel.H * s.sf;
    const double cb = channelName.isEmpty() ? 0 : channel.B * s.sf;
    double supportEnd = s.xd2;
    plot.SetPenNmb(2);
    if (s.cross) {
        if (p.DeckSupportLength == 2) {
            plot.ClipSet(drawing::kClipSave, 1);
            plot.ClipSet(drawing::kClipClear, 0);
            plot.ClipSet(drawing::kClipDefine, drawing::kClipNextFree, f.wallLeft - p.PileHeightPaper, f.toe,
                         f.wallLeft + p.PileHeightPaper, 0);
            plot.ClipSet(drawing::kClipDefine, drawing::kClipNextFree, f.wallRight - p.PileHeightPaper, f.toe,
                         f.wallRight + p.PileHeightPaper, 0);
            const int mode = plot.ClipStat(1);
            DrawChannelOutline(plot, s.xd1, yc, s.xd2 - s.xd1, 2, 1, d.FkKUC, 0, s.sf);
            plot.ClipStat(mode);
            plot.ClipSet(drawing::kClipRestore, 1);
        } else {
            DrawChannelOutline(plot, f.innerLeft, yc, f.innerRight - f.innerLeft, 2, 1, d.FkKUC, 0, s.sf);
            supportEnd = f.innerRight;
        }
    } else {
        DrawChannelOutline(plot, f.innerLeft, yc, 0, 1, 1, d.FkKUC, 0, s.sf);
        DrawChannelOutline(plot, f.innerRight, yc, 0, 1, 1, d.FkKUC, -360, s.sf);
        supportEnd = f.innerRight;
    }
    // The angles outside the walls: angle 1 at the support when the girders run along, angle 2 with the
    // top connector when they cross.
    const AngleSpec& angle = s.cross ? d.FkAG2 : d.FkAG1;
    const double ya = s.cross ? y0 : yc;
    DrawAngleOutline(plot, f.wallLeft - p.PileHeightPaper, ya, 0, 1, 1, angle, -360, s.sf);
    DrawAngleOutline(plot, f.wallRight + p.PileHeightPaper, ya, 0, 1, 1, angle, 0, s.sf);
    drawing::SectionSizes connector;
    const QString connectorName = s.cross ? FormatChannelName(d.FkTTZ, &connector) : QString();
    if (!connectorName.isEmpty()) {
        DrawChannelOutline(plot, f.innerLeft, y0, 0, 1, 1, d.FkTTZ, 0, s.sf);
        DrawChannelOutline(plot, f.innerRight, y0, 0, 1, 1, d.FkTTZ, -360, s.sf);
    }
    plot.SetPenNmb(1);

    plot.SetLayer(2);
    if (EndSupportDimensioned(s)) {
        const double beyond = std::max(0.0, supportEnd - s.xd2);
        const double half = d.FkKsKind == 2 ? (d.FkKsW * s.k - endB) / 2 : 0;
        // Below the plates' thickness where that is dimensioned.
        ThicknessDimension(s, y0, endH, s.xd2 + half + beyond + 1, endSizes.H, !s.cross, !DeckFoundationRight(s));
        // At the column's lower end an arrow outside, as under the foundation, so that its value reads as its bay.
        if (!DeckFoundationRight(s))
            DrawDimensionLine(plot, s.xo2 + kThicknessColumn, y0 - endH, s.xo2 + kThicknessColumn,
                              y0 - endH - kThicknessArrow, 2);
    }
    const double channelX = supportEnd - 1.5;
    const bool besideWall = s.supportLabelled;
    if (s.xd2 > s.xo2) {
        if (s.cross && s.foundation && std::fabs(s.top - s.tp) > 0.0001)
            sheet.Line(s.xd2 + 1, y0, s.xo2 + kThicknessLevels, y0);
        // The end supports show only where the girders cross the section.
        const bool endLabel = endSupport && s.cross;
        std::vector<drawing::LabelStack::Label> later;
        if (endLabel)
            later.push_back(RowLabel(s, s.xd2 - endB / 2, y0 - endH / 2, 11, QStringLiteral("端部受桁"), QString())
                                .AsStacked(endH / 2));
        if (!channelName.isEmpty() && s.cross && !besideWall)
            later.push_back(
                RowLabel(s, channelX, yc - ch / 2, s.Row(17), QStringLiteral("桁受"), channelName).AsStacked(ch / 2));
        GirderLabel(s, 11, later);
        if (endLabel)
            DeckRowLabel(s, 1, s.xd2 - endB / 2, y0 - endH / 2, endH / 2, 11, QStringLiteral("端部受桁"), QString());
    }
    // Where the girders run along the section, the support's cross-section at the right wall lies under the
    // girder, whose label reads on the lower row: the support is labelled at the left wall.
    if (!channelName.isEmpty() && s.cross && !besideWall)
        DeckRowLabel(s, 1, channelX, yc - ch / 2, ch / 2, s.Row(17), QStringLiteral("桁受"), channelName);
    else if (!channelName.isEmpty() && !s.cross)
        DeckRowLabel(s, -1, f.innerLeft + cb / 2, yc - ch / 2, ch / 2, s.Row(17), QStringLiteral("桁受"), channelName,
                     true);
    drawing::SectionSizes angleSizes;
    const QString angleName = FormatAngleName(angle, &angleSizes);
    if (!angleName.isEmpty()) {
        // Its leader ends on the angle's leg against the wall, 1 below and out from its top corner, nearer at
        // scales where the leg is shorter than that.
        const double h = angleSizes.H * s.sf;
        const double in = std::min(1.0, h);
        DeckRowLabel(s, -1, f.wallLeft - p.PileHeightPaper - in, ya - in, h / 2, s.Row(10), QString(), angleName, true,
                     ya - h / 2);
    }
    // The girder support is labelled at the right wall: the top connector at the left one.
    if (!connectorName.isEmpty())
        DeckRowLabel(s, -1, f.innerLeft + connector.B * s.sf / 2, y0 - connector.H * s.sf / 2, connector.H * s.sf / 2,
                     s.Row(18), QStringLiteral("天端継材"), connectorName, true);
    plot.SetLayer(1);

    if (s.foundation && (s.concrete || s.stone)) {
        const auto [leftX, rightX] = DeckBlockCentres(s);
        DrawDeckFoundations(s, DeckFoundationTop(s), leftX, rightX, s.xd2);
    }
}

void DrawDeckSupportsH(const DeckSection& s)
{
    const Sheet& sheet = s.sheet;
    const ShaftDrawingData& d = sheet.d;
    drawing::PlotSub& plot = sheet.plot;
    DrawGirders(s, d.FkSG);
    drawing::SectionSizes support;
    const QString supportName = FormatSectionName(d.FkKUH, true, &support);
    const double hs = supportName.isEmpty() ? 0 : support.H * s.sf;
    const double bs = supportName.isEmpty() ? 0 : support.B * s.sf;
    const double ys = -(s.tp + s.girderH);
    plot.SetPenNmb(2);
    if (s.cross) {
        plot.ClipSet(drawing::kClipSave, 1);
        plot.ClipSet(drawing::kClipClear, 0);
        plot.ClipSet(drawing::kClipDefine, drawing::kClipNextFree, s.xo1, s.frame.toe - 1000,
                     std::max(s.xd2, s.xo2) + 1000, 1000);
        const int mode = plot.ClipStat(1);
        DrawMemberOutline(plot, s.xd1, ys, s.xd2 - s.xd1, 2, 1, d.FkKUH, 0, s.sf);
        plot.ClipStat(mode);
        plot.ClipSet(drawing::kClipRestore, 1);
    } else {
        if (s.xd1 >= s.xo1)
            DrawMemberOutline(plot, s.xd1, ys, 0, 1, 2, d.FkKUH, 270, s.sf);
        if (s.xd2 >= s.xo2)
            DrawMemberOutline(plot, s.xd2, ys, 0, 1, 1, d.FkKUH, 270, s.sf);
    }
    plot.SetPenNmb(1);
    plot.SetLayer(2);
    const double supportX = s.cross ? s.xd2 - 1.5 : s.xd2 - bs / 2;
    if (s.xd2 > s.xo2) {
        std::vector<drawing::LabelStack::Label> later;
        if (!supportName.isEmpty())
            later.push_back(
                RowLabel(s, supportX, ys - hs / 2, 11, QStringLiteral("桁受"), supportName).AsStacked(hs / 2));
        GirderLabel(s, 18, later);
    }
    if (!supportName.isEmpty())
        DeckRowLabel(s, 1, supportX, ys - hs / 2, hs / 2, 11, QStringLiteral("桁受"), supportName);
    plot.SetLayer(1);
    if (s.foundation && (s.concrete || s.stone)) {
        const auto [leftX, rightX] = DeckBlockCentres(s);
        DrawDeckFoundations(s, DeckFoundationTop(s), leftX, rightX, s.xd2);
    }
}

// The deck of one section with its labels: each side's at their own places, or gathered for its column.
void DrawDeck(DeckSection& s)
{
    const Sheet& sheet = s.sheet;
    const ShaftPlotParams& p = sheet.p;
    const ShaftDrawingData& d = sheet.d;
    drawing::PlotSub& plot = sheet.plot;
    const double xo2 = s.xo2;
    const int mode = plot.ClipStat(0);
    s.plateLabels = DrawDeckPlates(s);
    for (const drawing::LabelStack::Label& label : s.plateLabels)
        s.labels->Stand(1, label);

    // The plate thickness beside the right wall, where the channel supports carry end members on a
    // foundation across the girders.
    if (s.foundation && (s.concrete || s.stone) && p.DeckSupportType == 1 && HasMember(d.FkTUK) && s.cross) {
        const double x = xo2 + kThicknessColumn;
        const double y = -0.2 * s.k;
        plot.SetLayer(2);
        DrawDimensionLine(plot, x, 0, x, 7, 2);
        sheet.Line(x, 0, x, y);
        plot.GpCircle(x, y, 0.32, 0, 360);
        sheet.Line(xo2 + kThicknessLevels, y, std::max(xo2, s.xd2) + 1, y);
        // The value starts at the plates' underside unless the ground line would strike it: then above it.
        const QString value = QStringLiteral("200");
        const double length = sheet.ValueLength(value);
        sheet.Text(xo2 + kThicknessColumn - 1, y + length > 0 ? 0.5 : y, value, p.TextSize4, 90, p.TextPitch4, 0);
        plot.SetLayer(1);
    }
    if (p.DeckSupportType == 1)
        DrawDeckSupportsChannel(s);
    else if (p.DeckSupportType == 2)
        DrawDeckSupportsH(s);
    plot.ClipStat(mode);
    plot.SetLayer(1);
    plot.SetPenNmb(1);
    plot.SetPenStyle(drawing::kStyleSolid);
}

// Two labels' shelves run along one line for a millimetre or more: they read as one.
bool ShelvesAlong(const drawing::LabelStack::Label& a, const drawing::LabelStack::Label& b)
{
    const QLineF& sa = a.leader.at(1);
    const QLineF& sb = b.leader.at(1);
    const double along = std::min(std::max(sa.x1(), sa.x2()), std::max(sb.x1(), sb.x2())) -
                         std::max(std::min(sa.x1(), sa.x2()), std::min(sb.x1(), sb.x2()));
    return std::fabs(sa.y1() - sb.y1()) < 0.05 && along >= 1;
}

// Two labels of one side read wrongly together as they stand: out of their members' order (of members that
// touch, as plates on their girders, the one on top is the higher), a leader across the other or its texts, or
// both shelves along one line.
bool DeckLabelsClash(drawing::LabelStack::Label a, drawing::LabelStack::Label b)
{
    if (ShelvesAlong(a, b))
        return true;
    constexpr double kTouch = 1e-6;
    a.reach = std::max(0.0, a.reach - kTouch);
    b.reach = std::max(0.0, b.reach - kTouch);
    drawing::LabelStack pair;
    pair.Add(std::move(a));
    return !pair.Fits(b);
}

// How many pairs of one side's labels read wrongly together.
int DeckLabelFaults(const std::vector<drawing::LabelStack::Label>& labels)
{
    int faults = 0;
    for (std::size_t i = 0; i < labels.size(); ++i)
        for (std::size_t j = i + 1; j < labels.size(); ++j)
            faults += DeckLabelsClash(labels[i], labels[j]) ? 1 : 0;
    return faults;
}

// Whether the labels of one side hold as they stand, members that only touch read in either order.
bool DeckLabelsHold(const std::vector<drawing::LabelStack::Label>& labels)
{
    drawing::LabelStack stack;
    for (const drawing::LabelStack::Label& label : labels)
        stack.Add(label);
    if (!stack.Holds())
        return false;
    for (std::size_t i = 0; i < labels.size(); ++i)
        for (std::size_t j = i + 1; j < labels.size(); ++j)
            if (ShelvesAlong(labels[i], labels[j]))
                return false;
    return true;
}

// The labels of one side of the deck in the usual fanned column beside it (side 1 right of the deck and the
// right wall's dimension line, -1 left of them), from the lowest row of the deck's labels up, each on its own
// leader. They read in their members' order; where the leaders would cross so, members that touch (plates on
// girders, girders on their supports) keep the order of their tips from the farthest, so that the leaders fan
// out without crossing. Where no order holds so, the one whose labels read wrongly together in the fewest pairs
// (members that touch counted in order), the first of those tried. Returns that count.
int DrawDeckColumn(const DeckSection& s, std::vector<DeckColumnLabel> labels, int side)
{
    if (labels.empty())
        return 0;
    // The lowest foot (the deck's lowest row, 11, less the text's 1 over its foot), the rows' pitch, how far
    // below its own row a label may take its place and how far out the column may step.
    constexpr double kLowestFoot = 10;
    constexpr double kPitch = 7;
    constexpr double kReach = 7;
    constexpr double kGap = 4;
    constexpr double kFarther = 30;
    constexpr double kSteepest = 16;
    const Sheet& sheet = s.sheet;
    const ShaftPlotParams& p = sheet.p;
    drawing::PlotSub& plot = sheet.plot;
    const auto nearest = [&](const DeckColumnLabel& l) {
        double x = l.tip.x();
        for (const QPointF& arrow : l.arrows)
            x = side > 0 ? std::max(x, arrow.x()) : std::min(x, arrow.x());
        return side * x;
    };
    std::stable_sort(labels.begin(), labels.end(),
                     [&](const DeckColumnLabel& a, const DeckColumnLabel& b) { return nearest(a) < nearest(b); });
    // The orders tried, as the labels' places in `labels`. In their members' order, of members at one level in the
    // order of their tips.
    std::vector<std::size_t> byMember(labels.size());
    std::iota(byMember.begin(), byMember.end(), std::size_t{0});
    std::stable_sort(byMember.begin(), byMember.end(),
                     [&](std::size_t a, std::size_t b) { return labels[a].member > labels[b].member; });
    // In the order of their tips, but a member lying above another (or on it, where the leaders fan so) keeps
    // its label above.
    const auto byTip = [&](double touch) {
        std::vector<std::size_t> ordered(labels.size());
        std::iota(ordered.begin(), ordered.end(), std::size_t{0});
        const auto above = [&](std::size_t a, std::size_t b) {
            return labels[a].member - labels[a].reach > labels[b].member + labels[b].reach - touch;
        };
        for (std::size_t i = 1; i < ordered.size(); ++i)
            for (std::size_t j = i; j > 0 && above(ordered[j], ordered[j - 1]); --j)
                std::swap(ordered[j], ordered[j - 1]);
        return ordered;
    };
    const auto labelsIn = [&](const std::vector<std::size_t>& order) {
        std::vector<DeckColumnLabel> ordered;
        for (const std::size_t i : order)
            ordered.push_back(labels[i]);
        return ordered;
    };

    const double n = static_cast<double>(labels.size());
    const auto columnOf = [&](const std::vector<DeckColumnLabel>& ordered) {
        std::vector<drawing::ColumnLabel> column;
        for (std::size_t i = 0; i < ordered.size(); ++i) {
            const DeckColumnLabel& l = ordered[i];
            std::vector<QRectF> texts = drawing::LabelBoxes(
                plot, l.baseline,
                {{l.word, p.TextSize3, l.wordPitch, 0}, drawing::Designation(l.name, p.TextSize4, l.nameGap)});
            const double length = texts.back().right();
            for (QRectF& t : texts)
                t.translate(side > 0 ? 1 : -1 - length, 0);
            // Given in their order, the labels stand at one level for the column.
            column.push_back({l.tip, 0, 0, std::move(texts), length + 2, kLowestFoot + (n - 1 - i) * kPitch, l.arrows});
        }
        return column;
    };
    std::vector<QRectF> barriers = OverallDimensionBarriers(s.frame);
    for (const QRectF& b : SectionTextBarriers(sheet, s.frame))
        barriers.push_back(b);
    // The depth chain's values above the ground are written later: no text stands on them, no leader strikes them.
    std::vector<QRectF> values;
    for (const QRectF& v : SectionDepthValuesAboveGround(sheet, s.xo1)) {
        barriers.push_back(v);
        values.push_back(drawing::StruckPart(v));
    }
    // The orders tried stand the same labels at the same places again and again, and a label at one row keeps its
    // texts and shelf whichever tip its leader starts from: each text and line is judged once.
    using Place = std::array<double, 4>;
    struct PlaceHash {
        std::size_t operator()(const Place& place) const
        {
            std::uint64_t h = 0;
            // Numbers equal as numbers hash alike, 0 and -0 too.
            for (const double v : place)
                h = (h ^ std::bit_cast<std::uint64_t>(v + 0.0)) * 0x100000001b3;
            return static_cast<std::size_t>(h ^ (h >> 29));
        }
    };
    std::unordered_map<Place, bool, PlaceHash> textsJudged;
    std::unordered_map<Place, bool, PlaceHash> linesJudged;
    const auto judged = [](std::unordered_map<Place, bool, PlaceHash>& memo, const Place& place, const auto& test) {
        const auto [at, added] = memo.try_emplace(place, false);
        if (added)
            at->second = test();
        return at->second;
    };
    const auto free = [&](const drawing::LabelStack::Label& label) {
        return std::all_of(label.texts.begin(), label.texts.end(),
                           [&](const QRectF& t) {
                               return judged(textsJudged, {t.x(), t.y(), t.width(), t.height()}, [&] {
                                   return std::none_of(barriers.begin(), barriers.end(),
                                                       [&](const QRectF& b) { return drawing::BoxesOverlap(t, b); }) &&
                                          drawing::TextPlaceClear(plot, t, 0);
                               });
                           }) &&
               std::none_of(label.leader.begin(), label.leader.end(), [&](const QLineF& line) {
                   return judged(linesJudged, {line.x1(), line.y1(), line.x2(), line.y2()}, [&] {
                       return drawing::LineStrikesText(plot, line) ||
                              std::any_of(values.begin(), values.end(),
                                          [&](const QRectF& v) { return drawing::LineCrossesBox(line, v); });
                   });
               });
    };
    const double x = side > 0 ? std::max(s.xo2, s.xd2) + kGap : std::min(s.xo1, s.xd1) - kGap;
    const auto place = [&](const std::vector<drawing::ColumnLabel>& column) {
        drawing::LabelStack stack;
        // Judged once, the sheet's tests cost less than the stack's: they are asked first.
        return drawing::PlaceColumn(stack, column, x, kFarther, side, kPitch, kLowestFoot + (n - 1) * kPitch, kSteepest,
                                    kReach, {}, -std::numeric_limits<double>::infinity(), free);
    };
    std::vector<drawing::ColumnLabel> column;
    drawing::ColumnPlaces places;
    const std::vector<DeckColumnLabel> memberOrdered = labelsIn(byMember);
    std::vector<std::vector<DeckColumnLabel>> orders{memberOrdered};
    for (std::size_t i = 0; i < memberOrdered.size(); ++i)
        for (const QPointF& other : memberOrdered[i].others) {
            orders.push_back(memberOrdered);
            orders.back()[i].tip = other;
        }
    // An order by the tips that is one tried already would stand the labels as that one did.
    std::vector<std::vector<std::size_t>> triedOrders{byMember};
    for (const double touch : {1e-9, -1e-9}) {
        std::vector<std::size_t> order = byTip(touch);
        if (std::find(triedOrders.begin(), triedOrders.end(), order) == triedOrders.end()) {
            orders.push_back(labelsIn(order));
            triedOrders.push_back(std::move(order));
        }
    }
    const auto faults = [&](const std::vector<DeckColumnLabel>& ordered, const drawing::ColumnPlaces& placed) {
        std::vector<drawing::LabelStack::Label> standing = placed.labels;
        for (std::size_t i = 0; i < standing.size(); ++i) {
            standing[i].member = ordered[i].member;
            standing[i].reach = ordered[i].reach;
        }
        return DeckLabelFaults(standing);
    };
    std::optional<int> fewest;
    for (const std::vector<DeckColumnLabel>& ordered : orders) {
        std::vector<drawing::ColumnLabel> tried = columnOf(ordered);
        drawing::ColumnPlaces placed = place(tried);
        const int count = faults(ordered, placed);
        if (!fewest || count < *fewest || (count == *fewest && placed.found && !places.found)) {
            fewest = count;
            labels = ordered;
            column = std::move(tried);
            places = std::move(placed);
        }
        if (places.found && *fewest == 0)
            break;
    }
    plot.SetLayer(2);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const DeckColumnLabel& l = labels[i];
        const drawing::LabelStack::Label& placed = places.labels[i];
        const QLineF leader = placed.leader.front();
        const double rise = leader.dy();
        drawing::DrawLeaderLine(plot, leader.x1(), leader.y1(), std::fabs(rise), column[i].shelf,
                                drawing::LeaderTurn(side, rise),
                                qRadiansToDegrees(std::atan2(std::fabs(rise), std::fabs(leader.dx()))));
        for (const QPointF& arrow : l.arrows)
            DrawDimensionLine(plot, leader.x2(), leader.y2(), arrow.x(), arrow.y(), 1);
        const double y = leader.y2() + l.baseline;
        if (!l.word.isEmpty())
            sheet.Text(placed.texts.front().left(), y, l.word, p.TextSize3, 0, l.wordPitch, 0);
        if (!l.name.isEmpty())
            drawing::DrawLabelText(plot, placed.texts.back().left() + (l.word.isEmpty() ? 0 : l.nameGap), y, l.name, 0,
                                   p.TextSize4, 0);
    }
    plot.SetLayer(1);
    return fewest.value_or(0);
}

}  // namespace

void DrawSectionDeck(const Sheet& sheet, int section, double xo1, double xo2, double xd1, double xd2, double top,
                     double tp, const SectionFrame& frame, bool supportLabelled)
{
    if (!sheet.p.DeckOn)
        return;
    drawing::PlotSub& plot = sheet.plot;
    // Each side's labels first stand at their own places; a side whose labels do not hold there is drawn again
    // with its labels in a column. A side whose labels hold but read out of order where members only touch takes
    // the column only where fewer of its labels read wrongly there.
    const drawing::PlotSub before = plot;
    const auto draw = [&](DeckLabels& labels) {
        DeckSection s = DeckSectionOf(sheet, section, xo1, xo2, xd1, xd2, top, tp, frame);
        s.labels = &labels;
        s.supportLabelled = supportLabelled;
        DrawDeck(s);
        return std::pair{DrawDeckColumn(s, labels.rightGathered, 1), DrawDeckColumn(s, labels.leftGathered, -1)};
    };
    DeckLabels own;
    draw(own);
    const bool rightHolds = DeckLabelsHold(own.right);
    const bool leftHolds = DeckLabelsHold(own.left);
    const int rightFaults = DeckLabelFaults(own.right);
    const int leftFaults = DeckLabelFaults(own.left);
    DeckLabels gathered;
    gathered.rightColumn = !rightHolds || rightFaults > 0;
    gathered.leftColumn = !leftHolds || leftFaults > 0;
    if (!gathered.rightColumn && !gathered.leftColumn)
        return;
    const drawing::PlotSub ownPlot = plot;
    plot = before;
    const auto [rightColumnFaults, leftColumnFaults] = draw(gathered);
    DeckLabels chosen;
    chosen.rightColumn = gathered.rightColumn && (!rightHolds || rightColumnFaults < rightFaults);
    chosen.leftColumn = gathered.leftColumn && (!leftHolds || leftColumnFaults < leftFaults);
    if (chosen.rightColumn == gathered.rightColumn && chosen.leftColumn == gathered.leftColumn)
        return;
    if (!chosen.rightColumn && !chosen.leftColumn) {
        plot = ownPlot;
        return;
    }
    plot = before;
    draw(chosen);
}

std::optional<drawing::LevelLabel> DeckSupportLabelBesideWall(const Sheet& sheet, int section, double xo1, double xo2,
                                                              double xd1, double xd2, double top, double tp,
                                                              const SectionFrame& frame)
{
    if (!sheet.p.DeckOn)
        return std::nullopt;
    return SupportLabelBesideWall(DeckSectionOf(sheet, section, xo1, xo2, xd1, xd2, top, tp, frame));
}

std::optional<ThicknessEndValuePlaces> DeckThicknessEndValuePlaces(const Sheet& sheet, int section, double xo1,
                                                                   double xo2, double xd1, double xd2, double top,
                                                                   double tp, const SectionFrame& frame)
{
    if (!sheet.p.DeckOn)
        return std::nullopt;
    const DeckSection s = DeckSectionOf(sheet, section, xo1, xo2, xd1, xd2, top, tp, frame);
    const std::optional<double> end = ThicknessColumnEnd(s);
    if (!end)
        return std::nullopt;
    const ShaftDrawingData& d = sheet.d;
    drawing::SectionSizes endSupport;
    FormatSectionName(d.FkTUK, false, &endSupport);
    double longest = 0;
    for (const double mm : {endSupport.H, d.FkKsCnT * 1000, std::fabs(d.FkKsIsT) * 1000})
        longest = std::max(longest, sheet.ValueLength(FormatNumber(mm, -1)));
    // The end layer (mm, and its height on the sheet): the foundation's lowest, else the end support.
    const bool foundation = DeckFoundationRight(s);
    const double layerMm = !foundation ? endSupport.H : s.stone ? std::fabs(d.FkKsIsT) * 1000 : d.FkKsCnT * 1000;
    const double layer = foundation ? layerMm / 1000 * s.k : endSupport.H * s.sf;
    const drawing::ChainText values = ThicknessValues(sheet, xo2);
    const double length = sheet.ValueLength(FormatNumber(layerMm, -1));
    // Over the layer its value reads as its own with its middle within the layer, even where it is the longer. Past
    // the column's end beside the arrow under the foundation, on either side of its line, with a text's clearance.
    return ThicknessEndValuePlaces{
        QRectF(QPointF(values.at - values.size, *end - length / 2),
               QPointF(values.at + (values.rows - 1) * values.away, *end + layer + length / 2)),
        QRectF(QPointF(xo2 + kThicknessColumn - 1.5 - sheet.p.TextSize4, *end - longest - 2),
               QPointF(xo2 + kThicknessLevels + sheet.p.TextSize4, *end))};
}

std::vector<QRectF> DeckDimensionBarriers(const Sheet& sheet, int section, double xo1, double xo2, double xd1,
                                          double xd2, double top, double tp, const SectionFrame& frame)
{
    if (!sheet.p.DeckOn)
        return {};
    const DeckSection s = DeckSectionOf(sheet, section, xo1, xo2, xd1, xd2, top, tp, frame);
    const std::optional<double> bottom = ThicknessColumnBottom(s);
    if (!bottom)
        return {};
    return {UprightLineBarrier(xo2 + kThicknessColumn, *bottom, 0)};
}

std::optional<QRectF> DeckMembersBesideWall(const Sheet& sheet, int section, double xo1, double xo2, double xd1,
                                            double xd2, double top, double tp, const SectionFrame& frame)
{
    if (!sheet.p.DeckOn || xd2 <= xo2)
        return std::nullopt;
    const DeckSection s = DeckSectionOf(sheet, section, xo1, xo2, xd1, xd2, top, tp, frame);
    double bottom = std::min(-tp - s.girderH, DeckFoundationTop(s));
    // Channel supports reach past the wall only where they run the deck's length.
    drawing::SectionSizes channel;
    if (sheet.p.DeckSupportType == 1 && s.cross && sheet.p.DeckSupportLength == 2 &&
        !FormatChannelName(sheet.d.FkKUC, &channel).isEmpty())
        bottom = std::min(bottom, -(tp + s.girderH) - channel.H * s.sf);
    return QRectF(QPointF(xo2, bottom), QPointF(xd2, 0));
}

std::optional<DeckWidthPlaces> DeckWidthDimensionPlaces(const Sheet& sheet, int section, double xo1, double xo2,
                                                        double xd1, double xd2, double top, double tp,
                                                        const SectionFrame& frame)
{
    if (!sheet.p.DeckOn)
        return std::nullopt;
    const DeckSection s = DeckSectionOf(sheet, section, xo1, xo2, xd1, xd2, top, tp, frame);
    const std::optional<WidthDimension> w = WidthDimensionOf(s);
    if (!w)
        return std::nullopt;
    const double middle = (w->x1 + w->x2) / 2;
    const double value = w->value.width();
    const QRectF area = QRectF(QPointF(std::min(w->x1 - 7, middle - value / 2), w->y - 1),
                               QPointF(std::max(w->x2 + 7, middle + value), w->y + 14)) |
                        w->value;
    DeckWidthPlaces places{area, QLineF(w->x1 - w->outside, w->y, w->x2 + w->outside, w->y), w->value, {}};
    for (const double base : WidthValueRows(s, *w)) {
        QRectF box = w->value.translated(0, base - w->y - 1);
        // Over the line, the extension lines strike a value across them: it stands past the right one.
        const bool across = (box.left() < w->x1 && w->x1 < box.right()) || (box.left() < w->x2 && w->x2 < box.right());
        if (base > w->y && across)
            box.moveLeft(w->x2 + 0.5);
        places.tries.push_back(box);
    }
    return places;
}

}  // namespace pelmarin
