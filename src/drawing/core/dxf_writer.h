#pragma once

#include "drawing/core/export_job.h"
#include "drawing/core/export_output.h"
#include "drawing/core/plot_model.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <vector>

namespace drawing {

// Writes an ASCII DXF drawing line by line: HEADER with the extents, TABLES (line types, one layer
// per name, text styles STANDARD and KANJI), an empty BLOCKS section and one entity per call.
class DXFClass {
public:
    explicit DXFClass(ExportText& out) : out_(out) {}

    void OpenDXF(double minX, double minY, double maxX, double maxY, const QStringList& lyr);
    void CloseDXF();

    void SetPen(int pen) { pen_ = pen; }
    void SetLineType(int lineType) { lineType_ = lineType; }
    void SetLayer(int layer) { layer_ = layer; }
    // The value lines of the colour, line-type and layer pairs.
    QByteArray Pen() const;
    QByteArray LineType() const;
    const QByteArray& Layer() const;

    // zf 0 stores the point; -1 writes a LINE from the stored point to (x, y) and stores (x, y).
    void LineDXF(double x, double y, int zf);
    // CIRCLE for 0 and 360, else ARC from the smaller to the larger angle.
    void ArcDXF(double x, double y, double r, double s, double e);
    // One TEXT for the whole string, or one per character when the pitch is positive. x, y: the start
    // point (mm); mj: the text; sv: the character height (mm); sh: the width factor (1 = the font's own
    // width); p0: the pitch, the gap added between characters (mm; at 0 or less one TEXT is fitted to the
    // length n × sv + (n − 1) × p0 of its n characters);
    // r: the angle (degrees, anticlockwise); mk: the double-byte style KANJI instead of STANDARD; mf: the
    // alignment code of the drawing model (the start point is always the text's left end here).
    void MojiDxf(double x, double y, const QString& mj, double sv, double sh, double p0, double r, bool mk, int mf);

private:
    void Pair(const char* group, const char* value, std::size_t size);
    void Pair(const char* group, const QByteArray& value);
    void Pair(const char* group, const char* value);
    // A coordinate, length or angle: three decimals.
    void Pair(const char* group, double value);
    void EntityHead(const char* kind);
    void TextEntity(double x, double y, const QString& text, double sv, double sh, double r, bool mk, double endX,
                    double endY, bool fitted);

    ExportText& out_;
    std::vector<QByteArray> layers_;
    int pen_ = 0;
    int lineType_ = 1;
    int layer_ = 1;
    double lastX_ = 0.0;
    double lastY_ = 0.0;
};

// The whole DXF text of the visible segments; false when the job was cancelled part-way.
bool WriteDxf(const std::vector<PlotSegment>& segments, long total, const QStringList& layerName, double xmax,
              double ymax, ExportJob& job, ExportText& out);

}  // namespace drawing
