/*
 * Reads the texts and dimension chains back out of a drawn plot and words what would be misread as
 * fault strings. SheetTexts gathers the texts that TextFaults compares in pairs and checks for
 * notation. Chains rebuilds dimension chains from bare lines, arrowhead strokes and dots;
 * ChainLines and ValueFaults both build on it, the latter matching each value to a bay and
 * comparing lengths. KnownFaults then filters such strings by the `part "text" at` pattern they
 * are written in, so the wording of the messages and its matching must change together. It also
 * remembers which known faults were met, so Unseen is meaningful after the last sheet has gone
 * through NewFaults.
 */
#include "sheet_texts.h"

#include "drawing/core/text_placement.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <sstream>
#include <tuple>
#include <utility>

namespace drawing::testing {

std::vector<SheetText> SheetTexts(const PlotSub& plot)
{
    std::vector<SheetText> texts;
    for (const PlotSegment& s : plot.Segments()) {
        if (!s.IsVisible())
            continue;
        for (const PlotPrimitive& p : s.Prims) {
            if (p.Kind != kPrimText)
                continue;
            const QString text = s.TextOf(p);
            if (text.trimmed().isEmpty())
                continue;
            // TextBox gives the box in the part's own frame; adding the part's origin puts it on
            // the sheet, where TextFaults compares boxes. Coords[0] of a text is its size and
            // Coords[1] its angle in degrees.
            const QRectF local = TextBox(s, p);
            texts.push_back({s.Id, text, p.Coords[0], p.Coords[1], local, local.translated(s.OriginX, s.OriginY)});
        }
    }
    return texts;
}

// Compares extents by width and height alone, so a part lying outside the area still counts if it
// could be moved inside. Id 1 is the frame and is left out, as are hidden and empty parts.
std::vector<int> PartsFittingPaper(const PlotSub& plot, const QRectF& area)
{
    std::vector<int> parts;
    for (const PlotSegment& s : plot.Segments())
        if (s.Id != 1 && s.IsVisible() && !s.Prims.empty() && s.MaxX - s.MinX <= area.width() &&
            s.MaxY - s.MinY <= area.height())
            parts.push_back(s.Id);
    return parts;
}

// Checks the runs in the order they stand in the text and returns the first fault met, so a text
// with several faults reports one. For "3@2000+500=6500" the captures are 3, 2000, "+500" and
// 6500, and 3 × 2000 + 500 gives the total.
QString NotationFault(const QString& text)
{
    // The total is optional in the pattern so that a run lacking it still matches and can be
    // reported, rather than passing as no run at all.
    static const QRegularExpression kRun(
        QStringLiteral(R"((\d+)@(\d+(?:\.\d+)?)((?:\+\d+(?:\.\d+)?)*)(?:=(\d+(?:\.\d+)?))?)"));
    // A plate thickness is written with its one decimal on purpose ("(t=4.0)").
    static const QRegularExpression kPointZero(QStringLiteral(R"((?<![\d.=])\d+\.0(?![\d.]))"));
    // A count of 0 is tested before the total, so "0@500" is reported for its count and not for
    // its missing total.
    for (auto it = kRun.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const int count = m.captured(1).toInt();
        if (count == 0)
            return QStringLiteral("a run of 0 bays");
        if (m.captured(4).isEmpty())
            return QStringLiteral("a run without its total");
        double sum = count * m.captured(2).toDouble();
        for (const QString& rest : m.captured(3).split(QLatin1Char('+'), Qt::SkipEmptyParts))
            sum += rest.toDouble();
        if (std::fabs(sum - m.captured(4).toDouble()) > 0.01)
            return QStringLiteral("a run whose bays do not add up to its total");
    }
    // The lookbehind bars a digit as well as "=", or "=10.0" would match from its second digit.
    // "1500.0" is a fault, while "1500.00" and "10.05" are not, since a digit follows the ".0". A
    // run's total comes after "=" and so escapes this check too.
    if (kPointZero.match(text).hasMatch())
        return QStringLiteral("a whole value written with \".0\"");
    return {};
}

namespace {

// A word (a text without digits) followed on its line by another text: a label's word and its designation,
// or the words of one phrase (a table's 「Ⅳ」 and 「型」), meant to read as one.
bool WordFirst(const SheetText& a, const SheetText& b)
{
    // Rows read left to right, columns upwards.
    const SheetText& first =
        (Upright(a.angle) ? a.sheet.top() < b.sheet.top() : a.sheet.left() < b.sheet.left()) ? a : b;
    // Only the text read first is tested: "切梁" followed by "1500" is a word with its designation,
    // while "1500" followed by "切梁" is not excused.
    return std::none_of(first.text.begin(), first.text.end(), [](QChar ch) { return ch.isDigit(); });
}

}  // namespace

// Each pair is looked at once, within one part, since parts can be moved apart on the sheet. A
// pair is reported as overprinting or as running together, not both; WordFirst excuses only the
// second, so a word printed over its designation is still a fault.
std::vector<std::string> TextFaults(const PlotSub& plot, const std::vector<int>& parts, const char* (*partName)(int))
{
    std::vector<SheetText> texts = SheetTexts(plot);
    std::erase_if(texts,
                  [&](const SheetText& t) { return std::find(parts.begin(), parts.end(), t.part) == parts.end(); });
    // Begins with the part's name, the quoted text and " at (", the form KnownFaults::NewFaults
    // searches for. In a pair's fault the first quoted text is the one met earlier in the plot.
    const auto where = [&](const SheetText& t) {
        std::ostringstream o;
        o << partName(t.part) << " \"" << t.text.toStdString() << "\" at (" << t.sheet.left() << ", "
          << t.sheet.bottom() << ")";
        return o.str();
    };
    std::vector<std::string> faults;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const SheetText& a = texts[i];
            const SheetText& b = texts[j];
            if (a.part != b.part)
                continue;
            if (BoxesOverlap(a.sheet, b.sheet))
                faults.push_back(where(a) + " overprints " + where(b));
            else if (TextsRunTogether(a.sheet, a.size, a.angle, b.sheet, b.size, b.angle) && !WordFirst(a, b))
                faults.push_back(where(a) + " runs into " + where(b));
        }
        const QString fault = NotationFault(texts[i].text);
        if (!fault.isEmpty())
            faults.push_back(where(texts[i]) + ": " + fault.toStdString());
    }
    return faults;
}

namespace {

// A chain of dimension lines on one line: across is where it stands, from lo to hi along it, breaks where
// its bays end.
struct Chain {
    bool column = false;
    double across = 0;
    double lo = 0;
    double hi = 0;
    std::vector<double> breaks;
};

// A line of no length is neither Flat nor Plumb, so it never becomes a run of a chain.
bool Flat(const QLineF& l)
{
    return std::fabs(l.dy()) < 1e-6 && std::fabs(l.dx()) > 1e-6;
}
bool Plumb(const QLineF& l)
{
    return std::fabs(l.dx()) < 1e-6 && std::fabs(l.dy()) > 1e-6;
}

// An arrowhead's stroke from a dimension line's end: 2.5 along the line, 0.325 across.
bool ArrowAt(const QLineF& stroke, const QPointF& end, bool column)
{
    const double along = std::fabs(column ? stroke.dy() : stroke.dx());
    const double across = std::fabs(column ? stroke.dx() : stroke.dy());
    const auto near = [](const QPointF& a, const QPointF& b) { return QLineF(a, b).length() < 1e-3; };
    return std::fabs(along - 2.5) < 0.05 && std::fabs(across - 0.325) < 0.05 &&
           (near(stroke.p1(), end) || near(stroke.p2(), end));
}

// Works in the part's stored coordinates. Each chain returned has sorted, distinct breaks, at
// least one of them, and together with its open ends at least two bay boundaries; ValueFaults
// indexes its bays on the strength of that.
std::vector<Chain> Chains(const PlotSegment& s)
{
    std::vector<QLineF> lines;
    std::vector<QPointF> dots;
    for (const PlotPrimitive& p : s.Prims)
        if (p.Kind == kPrimLine)
            lines.emplace_back(p.Coords[0], p.Coords[1], p.Coords[2], p.Coords[3]);
        else if (p.IsFullCircle() && p.Coords[4] < 1)
            dots.emplace_back(p.Coords[0], p.Coords[1]);
    // The strokes an arrowhead may be drawn with, looked through for every line's ends.
    std::vector<QLineF> strokes;
    // A stroke 2.5 along and 0.325 across is about 2.521 long. The margin of 0.1 is wider than
    // what ArrowAt tolerates (about 2.465 to 2.577), so this narrows the search without losing an
    // arrowhead.
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(strokes),
                 [](const QLineF& l) { return std::fabs(l.length() - 2.52) < 0.1; });
    // Every straight run of lines along a row or up a column; those with an arrowhead are dimension lines,
    // their arrowheads' tips and the dots on them the breaks between bays.
    std::vector<Chain> runs;
    // Arrowhead strokes drop out here by themselves: their 0.325 across makes them neither flat
    // nor plumb. Lines without an arrowhead are kept for now, as they may continue a dimension
    // line that has one.
    for (const QLineF& l : lines) {
        const bool column = Plumb(l);
        if (!column && !Flat(l))
            continue;
        const double a = column ? l.y1() : l.x1();
        const double b = column ? l.y2() : l.x2();
        Chain run{column, column ? l.x1() : l.y1(), std::min(a, b), std::max(a, b), {}};
        for (const QPointF& end : {l.p1(), l.p2()})
            if (std::any_of(strokes.begin(), strokes.end(),
                            [&](const QLineF& stroke) { return ArrowAt(stroke, end, column); }))
                run.breaks.push_back(column ? end.y() : end.x());
        runs.push_back(run);
    }
    // One line's runs in order along it, though their places across differ by rounding.
    const auto order = [](const Chain& c) { return std::tuple(c.column, std::round(c.across * 1e3), c.lo); };
    // The joining below looks at the last chain alone, so runs of one line must be neighbours, in
    // rising order of lo. Rounding to a thousandth keeps the comparison a consistent order, which
    // a tolerance test between two values would not be.
    std::sort(runs.begin(), runs.end(), [&](const Chain& a, const Chain& b) { return order(a) < order(b); });
    // Runs on one line join; a short bay drawn with its arrows outside leaves a gap between them.
    constexpr double kOutsideBay = 10;
    std::vector<Chain> chains;
    for (const Chain& run : runs) {
        // With the gap of 10, runs 0 to 20 and 28 to 40 on one line become one chain from 0 to 40,
        // while a run starting at 31 would open a new one. The end takes the larger hi because a
        // run may lie wholly within the chain so far.
        if (!chains.empty() && chains.back().column == run.column &&
            std::fabs(chains.back().across - run.across) < 1e-3 && run.lo <= chains.back().hi + kOutsideBay) {
            Chain& c = chains.back();
            c.hi = std::max(c.hi, run.hi);
            c.breaks.insert(c.breaks.end(), run.breaks.begin(), run.breaks.end());
        } else {
            chains.push_back(run);
        }
    }
    // Must follow the joining, or a plain line continuing a chain would be lost, and precede the
    // dots, so that dots alone never make a chain. It also keeps front() and back() below from
    // being called on an empty list.
    std::erase_if(chains, [](const Chain& c) { return c.breaks.empty(); });
    for (Chain& c : chains) {
        for (const QPointF& dot : dots)
            if (std::fabs((c.column ? dot.x() : dot.y()) - c.across) < 1e-3) {
                const double at = c.column ? dot.y() : dot.x();
                if (at > c.lo && at < c.hi)
                    c.breaks.push_back(at);
            }
        // Two bays meeting at one point each bring an arrowhead there, giving the same break
        // twice; left in, it would make a bay of no length. std::unique compares neighbours, hence
        // the sort first.
        std::sort(c.breaks.begin(), c.breaks.end());
        c.breaks.erase(
            std::unique(c.breaks.begin(), c.breaks.end(), [](double x, double y) { return std::fabs(x - y) < 1e-3; }),
            c.breaks.end());
    }
    // Counts the breaks plus each end that runs on past its outermost break. A line from 0 to 20
    // with its one arrowhead at 0 counts 1 + 0 + 1 = 2 and stays; fewer than two boundaries
    // enclose no bay.
    std::erase_if(chains, [](const Chain& c) {
        return c.breaks.size() + (c.lo < c.breaks.front() - 1e-3) + (c.hi > c.breaks.back() + 1e-3) < 2;
    });
    return chains;
}

// The lengths (mm) a dimension value gives its bay: the value, and for "n@value=total" also the total.
std::vector<double> ValueLengths(const QString& text)
{
    static const QRegularExpression kValue(QStringLiteral(R"(^(\d+(?:\.\d{1,2})?)$)"));
    static const QRegularExpression kRun(
        QStringLiteral(R"(^\d+@(\d+(?:\.\d+)?)(?:\+\d+(?:\.\d+)?)*=(\d+(?:\.\d+)?)$)"));
    if (const QRegularExpressionMatch m = kValue.match(text); m.hasMatch())
        return {m.captured(1).toDouble()};
    if (const QRegularExpressionMatch m = kRun.match(text); m.hasMatch())
        return {m.captured(1).toDouble(), m.captured(2).toDouble()};
    return {};
}

}  // namespace

bool IsDimensionValue(const QString& text)
{
    return !ValueLengths(text).empty();
}

// Chain keeps extents and not its lines, so the lines are found again by direction, place and
// lying within a chain's extent. A piece without arrowheads of its own is thus included when it
// continues a chain.
std::vector<QLineF> ChainLines(const PlotSegment& s)
{
    const std::vector<Chain> chains = Chains(s);
    std::vector<QLineF> lines;
    for (const PlotPrimitive& p : s.Prims) {
        if (p.Kind != kPrimLine)
            continue;
        const QLineF l(p.Coords[0], p.Coords[1], p.Coords[2], p.Coords[3]);
        const bool column = Plumb(l);
        if (!column && !Flat(l))
            continue;
        const double across = column ? l.x1() : l.y1();
        const double lo = column ? std::min(l.y1(), l.y2()) : std::min(l.x1(), l.x2());
        const double hi = column ? std::max(l.y1(), l.y2()) : std::max(l.x1(), l.x2());
        if (std::any_of(chains.begin(), chains.end(), [&](const Chain& c) {
                return c.column == column && std::fabs(c.across - across) < 1e-3 && lo >= c.lo - 1e-3 &&
                       hi <= c.hi + 1e-3;
            }))
            lines.push_back(l);
    }
    return lines;
}

// For each level or upright value, picks the nearest parallel chain, then the bay around the
// value's middle, and compares that bay's length in mm with the lengths from ValueLengths. Chains
// and text boxes are both in the part's frame; the origin is added for the message alone.
std::vector<std::string> ValueFaults(const PlotSub& plot, const std::vector<int>& parts,
                                     const std::function<double(int)>& mmPerPaperMm, const char* (*partName)(int))
{
    std::vector<std::string> faults;
    for (const PlotSegment& s : plot.Segments()) {
        if (!s.IsVisible() || std::find(parts.begin(), parts.end(), s.Id) == parts.end())
            continue;
        const std::vector<Chain> chains = Chains(s);
        const double scale = mmPerPaperMm(s.Id);
        // With DBGCHAIN set in the environment, the chains found are put among the faults, so the
        // result is not empty even for a part whose values read right.
        if (qEnvironmentVariableIsSet("DBGCHAIN"))
            for (const Chain& c : chains) {
                std::ostringstream o;
                o << "chain part " << s.Id << " col " << c.column << " at " << c.across << " :";
                for (double b : c.breaks)
                    o << " " << b;
                faults.push_back(o.str());
            }
        for (const PlotPrimitive& p : s.Prims) {
            if (p.Kind != kPrimText)
                continue;
            const QString text = s.TextOf(p);
            const std::vector<double> lengths = ValueLengths(text);
            // The remainder folds the angle into -180 to 180, so 270 becomes -90 and counts as
            // upright like 90. Oblique texts and those turned by 180 are passed over.
            const double angle = std::remainder(p.Coords[1], 360.0);
            const bool column = std::fabs(std::fabs(angle) - 90) < 1e-6;
            if (lengths.empty() || (!column && std::fabs(angle) > 1e-6))
                continue;
            const QRectF box = TextBox(s, p);
            const double size = p.Coords[0];
            // t0 to t1 is the value's extent along the chain and a0 to a1 its extent across, so
            // rows and columns share the code that follows.
            const double t0 = column ? box.top() : box.left();
            const double t1 = column ? box.bottom() : box.right();
            const double a0 = column ? box.left() : box.top();
            const double a1 = column ? box.right() : box.bottom();
            // A value reads as a chain's within two text heights of its line; one further off every chain beside
            // it is read as none of them.
            constexpr double kReadHeights = 2;
            const Chain* nearest = nullptr;
            double distance = std::numeric_limits<double>::infinity();
            // A chain is a candidate if the value overlaps its extent widened by 2 at either end,
            // which admits a value just past an end. The distance runs from the chain to the
            // nearer edge of the box and is 0 where the line passes through it; on a tie the later
            // chain is taken.
            for (const Chain& c : chains) {
                if (c.column != column || std::min(t1, c.hi + 2) - std::max(t0, c.lo - 2) <= 0)
                    continue;
                const double d = c.across < a0 ? a0 - c.across : c.across > a1 ? c.across - a1 : 0;
                if (d <= distance) {
                    distance = d;
                    nearest = &c;
                }
            }
            // A value of size 2.5 may stand up to 5 off its chain.
            if (!nearest || distance > kReadHeights * size) {
                std::ostringstream o;
                o << partName(s.Id) << " \"" << text.toStdString() << "\" at (" << box.left() + s.OriginX << ", "
                  << box.bottom() + s.OriginY << ") stands ";
                if (nearest)
                    o << distance << " mm off the chain at " << nearest->across << ", read as no chain's";
                else
                    o << "beside no dimension line";
                faults.push_back(o.str());
                continue;
            }
            // The chain's ends close its end bays too. An end without an arrowhead leaves its bay open: a row
            // that goes on past the drawing, read by a value at least its length, or the tail of an arrow
            // drawn outside a short bay, read as the bay beyond the arrow.
            const double middle = (t0 + t1) / 2;
            std::vector<double> b = nearest->breaks;
            const bool openLo = nearest->lo < b.front() - 1e-3;
            const bool openHi = nearest->hi > b.back() + 1e-3;
            if (openLo)
                b.insert(b.begin(), nearest->lo);
            if (openHi)
                b.push_back(nearest->hi);
            // With boundaries 0, 20 and 50, a middle at 30 finds 50 as the next one and so i = 1,
            // the bay from 20 to 50; at a scale of 100 that is 3000 mm. A middle before 0 takes
            // the first bay and one past 50 the last. Chains leaves at least two boundaries, so
            // size() - 2 and b[i + 1] stay in range.
            const auto next = std::upper_bound(b.begin(), b.end(), middle);
            const std::size_t i = next == b.begin() ? 0 : next == b.end() ? b.size() - 2 : next - b.begin() - 1;
            const double from = b[i];
            const double to = b[i + 1];
            const bool tailLo = openLo && i == 0;
            const bool tailHi = openHi && i + 2 == b.size();
            const double bay = (to - from) * scale;
            std::vector<double> beyond;
            // The neighbour across the arrow from an open tail: with an open end at 0 and breaks
            // at 5 and 8, a value over 0 to 5 may also be the length of 5 to 8.
            if (tailLo && i + 2 < b.size())
                beyond.push_back((b[i + 2] - to) * scale);
            if (tailHi && i > 0)
                beyond.push_back((from - b[i - 1]) * scale);
            // A bay shorter than its value could ever stand in (a 100 mm bay at 1:300 is a third of a
            // millimetre) leaves the value over it or beside its arrow outside, 1 mm off, reaching onto the
            // bays beside it.
            constexpr double kBeside = 1.01;
            // A value that would fit its own length on paper with 1 mm to spare gets no such
            // allowance. For 100 at a scale of 300 the bay is 0.33 wide, so a text 5 wide is
            // accepted if a bay of that length lies within kBeside of its box.
            const auto tooSmallUnder = [&](double v, const auto& equals) {
                if ((t1 - t0) + 1 <= v / scale)
                    return false;
                for (std::size_t k = 0; k + 1 < b.size(); ++k)
                    if (equals((b[k + 1] - b[k]) * scale) && b[k + 1] > t0 - kBeside && b[k] < t1 + kBeside)
                        return true;
                return false;
            };
            const bool reads = std::any_of(lengths.begin(), lengths.end(), [&](double v) {
                // The tolerance is 1.5 mm up to a value of 300 and 0.5 % above it, so 1500 may
                // differ by 7.5. One matching length suffices, hence a run may stand over a single
                // bay or over its total.
                const double tolerance = std::max(1.5, 0.005 * v);
                const auto equals = [&](double length) { return std::fabs(v - length) <= tolerance; };
                return equals(bay) || ((tailLo || tailHi) && v >= bay - tolerance) ||
                       std::any_of(beyond.begin(), beyond.end(), equals) || tooSmallUnder(v, equals);
            });
            if (!reads) {
                std::ostringstream o;
                o << partName(s.Id) << " \"" << text.toStdString() << "\" at (" << box.left() + s.OriginX << ", "
                  << box.bottom() + s.OriginY << ") reads as the bay of " << bay << " mm of the chain at "
                  << nearest->across << " (" << from << " to " << to << ")";
                faults.push_back(o.str());
            }
        }
    }
    return faults;
}

// seen_ is sized from known_, as the parameter has already been moved from; this relies on known_
// being declared before seen_ in the class.
KnownFaults::KnownFaults(std::vector<KnownFault> known) : known_(std::move(known)), seen_(known_.size(), false) {}

// Call it once per sheet; the marks in seen_ add up over the calls.
std::string KnownFaults::NewFaults(const std::vector<std::string>& faults, const std::string& project, int scale)
{
    std::string fresh;
    for (const std::string& fault : faults) {
        // A fault reads `part "text" at ...`.
        const std::size_t quote = fault.find('"');
        bool named = false;
        for (std::size_t k = 0; k < known_.size(); ++k) {
            const KnownFault& f = known_[k];
            // A fault without a quote cannot be named by a known fault and is always new. The test
            // also guards the compare below, which throws for a position past the end of the
            // string.
            if (f.project != project || f.scale != scale || quote == std::string::npos)
                continue;
            // The closing quote and " at " are part of the match, so "150" does not name a fault
            // of "1500". A null text or part leaves that condition out; with both null the entry
            // names each quoted fault of its sheet.
            const std::string text = f.text ? std::string("\"") + f.text + "\" at " : std::string();
            const std::string part = f.part ? std::string(f.part) + " \"" : std::string();
            if ((text.empty() || fault.compare(quote, text.size(), text) == 0) &&
                (part.empty() || fault.find(part) != std::string::npos)) {
                // The loop goes on after a match so that other known faults naming the same fault
                // are marked as seen too, and Unseen does not report them.
                named = true;
                seen_[k] = true;
            }
        }
        if (!named)
            fresh += "\n  " + fault;
    }
    return fresh;
}

// An entry whose project and scale were never passed to NewFaults is listed here as well, so it is
// of use after a run over the whole corpus.
std::string KnownFaults::Unseen() const
{
    std::string lines;
    for (std::size_t k = 0; k < known_.size(); ++k) {
        if (!seen_[k]) {
            const KnownFault& f = known_[k];
            lines += "\n  known fault no longer found: " + std::string(f.project) + " at 1:" + std::to_string(f.scale) +
                     (f.part ? " " + std::string(f.part) : std::string()) +
                     (f.text ? " \"" + std::string(f.text) + "\"" : std::string());
        }
    }
    return lines;
}

}  // namespace drawing::testing
