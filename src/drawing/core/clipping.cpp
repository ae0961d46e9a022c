/*
 * Splits each stroke at the hidden-line windows before passing it to GpLine. ClipSet keeps the
 * window table and its saved copies, and ClipStat sets the mode: 0 passes strokes through, 1 draws
 * the parts inside windows in the hidden style, 2 draws just the parts inside. GpClipLine starts
 * each stroke at the end of the previous one, held in strokeX_ and strokeY_, so those must advance
 * on every path. It sorts the windows by how they meet the stroke's bounding box, cuts a piece for
 * each partly met window and walks the pieces in the direction of travel.
 */
#include "drawing/core/clipping.h"

#include "drawing/core/plot_sub.h"
#include "platform/vb/numbers.h"
#include "platform/vb/vb_error.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace drawing {

namespace {

constexpr double kEdgeEps = 1e-9;
// Keeps the slopes of vertical and horizontal strokes finite.
constexpr double kSlopeGuard = 1e-30;

enum class Relation { Outside, Inside, Partial };

struct StrokeBox {
    double xmin, ymin, xmax, ymax;
};

bool Near(double a, double b)
{
    return std::abs(a - b) < kEdgeEps;
}

// Compares bounding boxes, so Partial means that the stroke may cross the window, not that it
// does. In mode 1 a stroke lying on the border counts as Inside, because that test comes first,
// and one that merely touches from outside counts as Outside. Other modes widen the window by the
// tolerance on all sides.
Relation Classify(const StrokeBox& b, const ClipWindow& w, int clipMode, double tolerance)
{
    if (clipMode == 1) {
        const bool inside = b.xmax <= w.XMax && b.ymax <= w.YMax && b.xmin >= w.XMin && b.ymin >= w.YMin;
        if (inside)
            return Relation::Inside;
        const bool outside = b.xmax <= w.XMin || b.ymax <= w.YMin || b.xmin >= w.XMax || b.ymin >= w.YMax;
        return outside ? Relation::Outside : Relation::Partial;
    }
    const double t = tolerance;
    const bool inside = b.xmax < w.XMax + t && b.ymax < w.YMax + t && b.xmin > w.XMin - t && b.ymin > w.YMin - t;
    if (inside)
        return Relation::Inside;
    const bool outside = b.xmax < w.XMin - t || b.ymax < w.YMin - t || b.xmin > w.XMax + t || b.ymin > w.YMax + t;
    return outside ? Relation::Outside : Relation::Partial;
}

// A stroke from outside running along a window's border within its extent.
bool RunsAlongBorder(double x0, double y0, double x1, double y1, const StrokeBox& b, const ClipWindow& w)
{
    if (NearlyEqual(x1, x0) && b.ymin >= w.YMin && b.ymax <= w.YMax && (Near(x1, w.XMin) || Near(x1, w.XMax)))
        return true;
    return NearlyEqual(y1, y0) && b.xmin >= w.XMin && b.xmax <= w.XMax && (Near(y1, w.YMin) || Near(y1, w.YMax));
}

struct Piece {
    double sx, sy, ex, ey;
    bool border;
    double key;
};

// The part of the stroke inside window w, clipping each end against left, bottom, right, top.
Piece CutPiece(double x0, double y0, double x1, double y1, const ClipWindow& w)
{
    const double m = (y1 - y0) / (x1 - x0 + kSlopeGuard);
    const double k = (x1 - x0) / (y1 - y0 + kSlopeGuard);
    // The edges are tested in turn on the point as moved so far, but each new point is computed
    // from the original start, so errors do not add up. A diagonal from (0,0) to (10,10) that
    // misses the window x 6..9, y 1..3 gets both ends at (3,3), a piece of no length.
    auto clip = [&](double px, double py, bool isStart) {
        if (isStart ? x0 < w.XMin : px < w.XMin) {
            px = w.XMin;
            py = y0 + m * (w.XMin - x0);
        }
        if (py < w.YMin) {
            px = x0 + k * (w.YMin - y0);
            py = w.YMin;
        }
        if (px > w.XMax) {
            px = w.XMax;
            py = y0 + m * (w.XMax - x0);
        }
        if (py > w.YMax) {
            px = x0 + k * (w.YMax - y0);
            py = w.YMax;
        }
        return std::pair{px, py};
    };
    const auto [sx, sy] = clip(x0, y0, true);
    const auto [ex, ey] = clip(x1, y1, false);
    const bool border = (NearlyEqual(sx, ex) && (Near(sx, w.XMin) || Near(sx, w.XMax))) ||
                        (NearlyEqual(sy, ey) && (Near(sy, w.YMin) || Near(sy, w.YMax)));
    // Grows in the direction of travel, so sorting puts the pieces in drawing order. For a stroke
    // from x = 10 to 0, pieces starting at 8 and 3 get keys -8 and -3. Vertical strokes use y
    // instead.
    double key = 0.0;
    if (x1 != x0)
        key = x1 < x0 ? -sx : sx;
    else
        key = y0 > y1 ? -sy : sy;
    return {sx, sy, ex, ey, border, key};
}

// Sign of a difference after rounding it to 5 decimals.
int DirectionSign(double d)
{
    const double r = platform::Round(d, 5);
    return (r > 0.0) - (r < 0.0);
}

}  // namespace

bool NearlyEqual(double a, double b)
{
    return std::abs(a - b) < kEdgeEps;
}

void PlotSub::ClipSet(int mode, int nb, double x1, double y1, double x2, double y2)
{
    switch (mode) {
    case kClipDefine: {
        if (nb == kClipNextFree)
            nb = static_cast<int>(windows_.size()) + 1;
        if (nb < 1)
            platform::RaiseVbError(platform::kErrSubscript);
        // Window numbers start at 1. Defining number 5 in a table of two also creates 3 and 4 as
        // all-zero windows, and these count as entries from then on.
        if (nb > static_cast<int>(windows_.size()))
            windows_.resize(static_cast<std::size_t>(nb));
        windows_[static_cast<std::size_t>(nb - 1)] =
            ClipWindow{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
        break;
    }
    // Saved sets are kept, so a later restore can bring the windows back.
    case kClipClear: windows_.clear(); break;
    case kClipSave: {
        auto it =
            std::find_if(savedSets_.begin(), savedSets_.end(), [nb](const ClipWindowSet& s) { return s.Id == nb; });
        ClipWindowSet set{static_cast<int>(windows_.size()), nb, windows_};
        if (it != savedSets_.end())
            *it = std::move(set);
        else
            savedSets_.push_back(std::move(set));
        break;
    }
    case kClipRestore: {
        auto it =
            std::find_if(savedSets_.begin(), savedSets_.end(), [nb](const ClipWindowSet& s) { return s.Id == nb; });
        // An unknown number leaves the current table as it is.
        if (it != savedSets_.end())
            windows_.assign(it->Windows.begin(), it->Windows.begin() + it->WindowCount);
        break;
    }
    default: break;
    }
}

ClipWindow PlotSub::ClipRead(int nb) const
{
    if (nb < 1 || nb > static_cast<int>(windows_.size()))
        platform::RaiseVbError(platform::kErrSubscript);
    return windows_[static_cast<std::size_t>(nb - 1)];
}

int PlotSub::ClipStat(int mode)
{
    switch (mode) {
    case 0:
    case 1:
    case 2: {
        const int previous = clipMode_;
        clipMode_ = mode;
        // clipMode_ already holds the new mode here, so the variant decides whether the caller
        // gets the old mode, for putting it back later, or the new one.
        return variant_.clipStatReturnsPrevious ? previous : clipMode_;
    }
    case kClipAskMode: return clipMode_;
    case kClipAskCount: return static_cast<int>(windows_.size());
    default: return -1;
    }
}

bool PlotSub::ClipJudg(double x, double y) const
{
    // Points on a border are not inside, and the clip mode in force plays no part.
    return std::any_of(windows_.begin(), windows_.end(),
                       [x, y](const ClipWindow& w) { return x > w.XMin && x < w.XMax && y > w.YMin && y < w.YMax; });
}

void PlotSub::OutlineClipWindows()
{
    // GpLine moves the pen, so number, position and code are all put back afterwards. Calling
    // GpLine directly also keeps the outlines from being clipped by the windows they show.
    const int pen = penNmb_;
    const double x = penX_;
    const double y = penY_;
    const int code = penCode_;
    penNmb_ = 7;
    for (const ClipWindow& w : windows_) {
        GpLine(w.XMin, w.YMin, 1);
        GpLine(w.XMax, w.YMin, 2);
        GpLine(w.XMax, w.YMax, 2);
        GpLine(w.XMin, w.YMax, 2);
        GpLine(w.XMin, w.YMin, 2);
    }
    // The stroke that follows continues from where the pen was.
    penNmb_ = pen;
    penX_ = x;
    penY_ = y;
    penCode_ = code;
}

void PlotSub::GpClipLine(double xx, double yy, int mode)
{
    const double x0 = strokeX_;
    const double y0 = strokeY_;
    const double x1 = xx;
    const double y1 = yy;
    std::optional<int> savedStyle;
    // Each exit must call this: it records the requested end, even if nothing was drawn that far,
    // as the start of the next stroke. The style is put back once it has been saved below.
    auto finish = [&] {
        strokeX_ = x1;
        strokeY_ = y1;
        if (savedStyle)
            penStyle_ = *savedStyle;
    };

    if (clipDebug_ && variant_.outlineWindowsWhenDebugging && clipMode_ > 0 && !windows_.empty()) {
        OutlineClipWindows();
    }

    if (clipMode_ == 0 || windows_.empty() || (clipMode_ == 1 && mode == 1)) {
        GpLine(x1, y1, mode);
        finish();
        return;
    }
    savedStyle = penStyle_;

    const StrokeBox box{std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
    std::vector<Relation> relation;
    relation.reserve(windows_.size());
    const ClipWindow* holder = nullptr;
    for (const ClipWindow& w : windows_) {
        relation.push_back(Classify(box, w, clipMode_, variant_.clipTolerance));
        if (!holder && relation.back() == Relation::Inside)
            holder = &w;
    }

    // One window holding the whole stroke settles it, whatever the other windows do. In mode 1 a
    // stroke on that window's border is passed on as a pen move, so it is not drawn.
    if (holder) {
        const ClipWindow& w = *holder;
        if (clipMode_ == 1) {
            const bool onBorder = (NearlyEqual(x1, x0) && (Near(x0, w.XMin) || Near(x0, w.XMax))) ||
                                  (NearlyEqual(y1, y0) && (Near(y0, w.YMin) || Near(y0, w.YMax)));
            if (onBorder) {
                GpLine(x1, y1, 1);
            } else {
                penStyle_ = kStyleHidden;
                GpLine(x1, y1, mode);
            }
        } else {
            GpLine(x1, y1, mode);
        }
        finish();
        return;
    }

    // The first matching window ends the stroke, so the remaining windows do not cut it.
    if (clipMode_ == 1 || variant_.borderTestInMode2) {
        for (std::size_t i = 0; i < windows_.size(); ++i) {
            if (relation[i] == Relation::Outside && RunsAlongBorder(x0, y0, x1, y1, box, windows_[i])) {
                // Mode 1 draws it as it is; mode 2 draws nothing along a border.
                GpLine(x1, y1, clipMode_ == 1 ? mode : 1);
                finish();
                return;
            }
        }
    }
    // Pen moves have nothing to cut, and the loop below would turn them into drawn pieces.
    if (clipMode_ == 2 && mode == 1) {
        GpLine(x1, y1, 1);
        finish();
        return;
    }

    std::vector<Piece> pieces;
    for (std::size_t i = 0; i < windows_.size(); ++i) {
        if (relation[i] == Relation::Partial)
            pieces.push_back(CutPiece(x0, y0, x1, y1, windows_[i]));
    }
    // The stroke is clear of the windows: mode 1 draws it whole, mode 2 just moves the pen.
    if (pieces.empty()) {
        GpLine(x1, y1, clipMode_ == 2 ? 1 : mode);
        finish();
        return;
    }
    std::stable_sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) { return a.key < b.key; });

    const int dx = DirectionSign(x1 - x0);
    const int dy = DirectionSign(y1 - y0);
    // Tells whether a point lies further along the stroke than the current one, on either axis
    // that has a direction.
    auto ahead = [dx, dy](double px, double py, double cx, double cy) {
        return px * dx > cx * dx || py * dy > cy * dy;
    };

    double cx = x0;
    double cy = y0;
    // For a stroke from x = 0 to 10 and windows at 2..4 and 3..6, mode 1 draws plain to 2 and
    // hidden to 4. The second piece starts at 3, behind 4, so only its end counts: hidden to 6,
    // then plain to 10 after the loop. Mode 2 moves to 2, draws to 4 and on to 6. Overlaps are
    // therefore not drawn twice.
    for (const Piece& p : pieces) {
        if (ahead(p.sx, p.sy, cx, cy))
            GpLine(p.sx, p.sy, clipMode_ == 1 ? 2 : 1);
        if (ahead(p.ex, p.ey, cx, cy)) {
            if (clipMode_ == 1) {
                if (p.border) {
                    GpLine(p.ex, p.ey, 1);
                } else {
                    penStyle_ = kStyleHidden;
                    GpLine(p.ex, p.ey, 2);
                }
            } else {
                GpLine(p.ex, p.ey, 2);
            }
            cx = p.ex;
            cy = p.ey;
        }
        // The gap before the next piece must be drawn in the caller's style again.
        penStyle_ = *savedStyle;
    }
    // Draws the visible rest in mode 1, unless a piece already reached the end.
    if (clipMode_ == 1 && !(Near(cx, x1) && Near(cy, y1)))
        GpLine(x1, y1, mode);
    finish();
}

}  // namespace drawing
