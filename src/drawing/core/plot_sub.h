#pragma once

#include "drawing/core/clipping.h"
#include "drawing/core/device_mapping.h"
#include "drawing/core/export_job.h"
#include "drawing/core/plot_model.h"
#include "drawing/core/plot_variant.h"
#include "drawing/core/segment_index.h"
#include "drawing/core/transform.h"

#include <QByteArray>
#include <QRectF>
#include <QRgb>
#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace drawing {

// The drawing model of one program: an ordered table of segments (one per drawing part) and the
// recording state. The program owns one instance and passes it by reference.
class PlotSub {
public:
    explicit PlotSub(PlotVariant variant = {});

    const PlotVariant& Variant() const { return variant_; }

    // --- drawing and segments ---
    // colorMode and debugScale have no effect; clipDebug only where the variant outlines windows.
    void GpOpen(bool hankakuF, int colorMode, int grdShd, bool clipDebug = false, double debugScale = 1.0);
    void GpClose();
    void GpAddSegment(int id, bool visible, double xSft, double ySft, double xOgn, double yOgn, bool pic);
    int GpCurrentSegment() const { return current_; }
    // Index 1..count; anything else raises error 9.
    void SetGpCurrentSegment(int index);

    const std::vector<PlotSegment>& Segments() const { return segments_; }
    int SegmentCount() const { return static_cast<int>(segments_.size()); }
    // 1-based, as the segment table.
    const PlotSegment& Segment(int index) const;
    long TotalPrimitiveCount() const;
    // The index of the current segment's lines and texts, up to date with what it holds.
    const SegmentIndex& CurrentIndex() const;
    // Brings that index up to date where there is a current segment. Copies of the sheet made after it share what
    // it built; made before, each builds its own at its first search and loses it with the copy.
    void UpdateIndex() const;

    // Where the sheet stands, to come back to (TakeBackTo) once a try drawn after it does not hold: cheaper than the
    // copy of the sheet the try would otherwise need, where most tries hold.
    struct Mark {
        // Everything but the segments and their indexes.
        std::shared_ptr<const PlotSub> state;
        // Each segment without its primitives, texts and fonts, and how many of each it held.
        std::vector<PlotSegment> segments;
        std::vector<std::array<std::size_t, 3>> counts;
        int rewrites = 0;
    };
    Mark MarkNow();
    // The sheet as it stood at the mark, where nothing but new primitives, texts and fonts went in since; else
    // false, the sheet left as it is.
    bool TakeBackTo(const Mark& mark);
    bool CanTakeBackTo(const Mark& mark) const;

    // --- attributes of new primitives ---
    int PenNmb() const { return penNmb_; }
    void SetPenNmb(int pen) { penNmb_ = pen; }
    int MojiColorNmb() const { return mojiColorNmb_; }
    void SetMojiColorNmb(int colour) { mojiColorNmb_ = colour; }
    int PenStyle() const { return penStyle_; }
    void SetPenStyle(int style) { penStyle_ = style; }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    bool HankakuF() const { return hankakuF_; }

    // --- recording ---
    // Pen-plotter step: |z| = 1 move, 2 draw; z <= 0 relative to the pen position.
    void GpLine(double x, double y, int z);
    // Full circle when s = 0 and e is 0 or 360, else an arc from s to e degrees.
    void GpCircle(double x, double y, double r, double s, double e);
    // code: ones digit 0 left, 1 centre, 2 right; tens digit 0 baseline, 1 middle, 2 top.
    void GPMoji(double x, double y, const QString& text, double size, double angle, double pitch, int code,
                const QString& fontName, bool bold, bool italic);
    // Length in character cells.
    double GpStrLen(const QString& text) const;
    // Breaks every line of the current segment on this layer where it runs through the box (before the
    // segment's shift), leaving its pieces on either side: a value no clear place holds reads with its own
    // layer's dimension and extension lines broken around it, while the ground and the members stay whole.
    void InterruptLines(const QRectF& box, int layer);
    // Moves the end of line primitive `at` of the current segment to (x, y): a line drawn out to a part that is drawn
    // again further out. False, the sheet left as it is, where that primitive is no line.
    bool MoveLineEnd(std::size_t at, double x, double y);
    // Moves everything part `id`'s segment holds dx further along x and dy along y, as if its shift had been that
    // much larger while it was drawn.
    void MoveSegment(int id, double dx, double dy);

    // --- lookups by part id (first match in table order) ---
    const PlotSegment* FindSegment(int id) const;
    void SetSegVisible(int id, bool visible);
    void SetSegOrign(int id, double x, double y);
    double SegShiftX(int id) const;
    double SegShiftY(int id) const;
    static constexpr int Brt() { return kBrt; }

    // --- hidden-line windows, clipping, transforms ---
    void ClipSet(int mode, int nb, double x1 = 0.0, double y1 = 0.0, double x2 = 0.0, double y2 = 0.0);
    // ClipSet 12: window nb (1-based); error 9 outside the table.
    ClipWindow ClipRead(int nb) const;
    int ClipStat(int mode);
    bool ClipJudg(double x, double y) const;
    void GpClipLine(double xx, double yy, int mode);
    const std::vector<ClipWindow>& ClipWindows() const { return windows_; }
    const std::vector<ClipWindowSet>& SavedClipSets() const { return savedSets_; }
    static TransformMatrix MatrixSet(double ang) { return drawing::MatrixSet(ang); }
    // Rotates g in place by ang and strokes it at (x0, y0) with one digit of pr per point.
    void MatrixPlot(double x0, double y0, int nl, const QString& pr, double ang, PointList& g);

    // --- display mapping ---
    // The area and margins stored by a Show with a size; the grid colour chosen by GpOpen.
    const DeviceMapping& Mapping() const { return mapping_; }
    void SetDisplayArea(double leftMargin, double topMargin, double width, double height);
    QRgb GridColor() const { return gridColor_; }
    std::int32_t XG(double x) const { return mapping_.XG(x); }
    std::int32_t YG(double y) const { return mapping_.YG(y); }
    std::int32_t XK(double x) const { return mapping_.XK(x); }
    std::int32_t YK(double y) const { return mapping_.YK(y); }
    SegmentHit SearchSegment(std::int32_t x, std::int32_t y, double xMgn, double yMgn) const;

    // --- exports: write beside the target and replace it at the end ---
    // A cancel raises error 1300 and a write failure another error; the target is then untouched.
    void MakeDXFFile(const QString& fIlename, const QStringList& layerName, double xmax, double ymax,
                     ExportJob& job) const;
    void MakeZEPFile(const QString& fileName, const QString& title, const QString& pageTitle, int maxPic,
                     const QStringList& layerName, ExportJob& job) const;
    // Headless: no progress, no cancel.
    void MakeDXFFile(const QString& fIlename, const QStringList& layerName, double xmax, double ymax) const
    {
        ExportJob job;
        MakeDXFFile(fIlename, layerName, xmax, ymax, job);
    }
    void MakeZEPFile(const QString& fileName, const QString& title, const QString& pageTitle, int maxPic,
                     const QStringList& layerName) const
    {
        ExportJob job;
        MakeZEPFile(fileName, title, pageTitle, maxPic, layerName, job);
    }
    // The bytes of the two files, headless: for a run that writes them together with its other outputs.
    QByteArray DXFBytes(const QStringList& layerName, double xmax, double ymax) const;
    QByteArray ZEPBytes(const QString& title, const QString& pageTitle, int maxPic, const QStringList& layerName) const;

private:
    // The current segment's index, its own and no longer shared with the copies of the sheet: about to change.
    SegmentIndex& OwnCurrentIndex() const;
    // Runs f with the segments and their indexes set aside: the rest of the sheet, its state, is copied or assigned
    // without them.
    void WithSegmentsAside(const std::function<void()>& f);
    PlotSegment& CurrentSegment();
    void ExtendBox(double x, double y);
    int InternFont(const QString& fontName);
    void AppendPrimitive(const PlotPrimitive& prim);
    PlotSegment* FindSegment(int id);
    void OutlineClipWindows();

    PlotVariant variant_;
    std::vector<PlotSegment> segments_;
    // One per segment, brought up to date when asked for.
    // Shared by the copies of the sheet a drawing tries out until one of them changes it: most keep the earlier
    // segments' as they are.
    mutable std::vector<std::shared_ptr<SegmentIndex>> indexes_;
    int current_ = 0;
    // How often primitives already recorded were changed in place (lines broken, a segment moved).
    int rewrites_ = 0;
    double shiftX_ = 0.0;
    double shiftY_ = 0.0;

    int penNmb_ = 0;
    int penStyle_ = 0;
    int layer_ = 0;
    int mojiColorNmb_ = 0;
    bool hankakuF_ = false;
    bool clipDebug_ = false;

    // Pen position of GpLine, in caller coordinates; survives GpOpen.
    double penX_ = 0.0;
    double penY_ = 0.0;
    int penCode_ = 0;

    // Hidden-line state; the clip mode and the stroke start survive GpOpen and GpClose.
    std::vector<ClipWindow> windows_;
    std::vector<ClipWindowSet> savedSets_;
    int clipMode_ = 0;
    double strokeX_ = 0.0;
    double strokeY_ = 0.0;

    DeviceMapping mapping_;
    QRgb gridColor_ = 0xF0F0F0;
};

}  // namespace drawing
