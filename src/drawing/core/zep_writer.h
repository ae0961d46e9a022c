#pragma once

#include "drawing/core/export_job.h"
#include "drawing/core/export_output.h"
#include "drawing/core/plot_model.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <vector>

namespace drawing {

// Writes the ZEP-compatible CAD text: one record a line, a quoted keyword and comma-separated fields.
class ZEPClass {
public:
    explicit ZEPClass(ExportText& out) : out_(out) {}

    void OpenZEP(const QString& title, int maxPic);
    void PictureOpenZEP(const QString& pageTitle, const QStringList& lyr);
    void CloseZEP();

    // Colour and line type of a pen and a line style.
    void SetZEPPen(int pen, int style);
    int Colour() const { return colour_; }
    int LineType() const { return lineType_; }

    void SetOrigin(double x, double y);
    void Line(const PlotPrimitive& prim);
    void Circle(const PlotPrimitive& prim);
    void Text(const PlotPrimitive& prim, const QString& text, bool doubleByte);

private:
    QByteArray X(double x) const;
    QByteArray Y(double y) const;
    void Record(const char* keyword, std::initializer_list<QByteArray> fields);

    ExportText& out_;
    double originX_ = 0.0;
    double originY_ = 0.0;
    int colour_ = 0;
    int lineType_ = 0;
};

// A real field: plain decimal text, no exponent, no trailing zeros ("0.8", "110", "-2.5").
QByteArray ZepReal(double value);
// An integer field.
QByteArray ZepInt(int value);
// A string field in double quotes, CP932.
QByteArray ZepString(const QString& text);

bool WriteZep(const std::vector<PlotSegment>& segments, long total, const QString& title, const QString& pageTitle,
              int maxPic, const QStringList& layerName, ExportJob& job, ExportText& out);

}  // namespace drawing
