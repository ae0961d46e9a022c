#pragma once

#include "platform/canvas/canvas_types.h"

#include <QFont>
#include <QFontMetricsF>

namespace platform {

// Font metrics in twips for a font of the reports; cached per font, for the GUI thread.
struct FontMetricsTw {
    QFont font;
    QFontMetricsF metrics;
    double ascent;
    double height;
};

const FontMetricsTw& MetricsFor(const FontSpec& font);

// Width in twips of a text in the font; user-defined characters are measured as what they mean.
double MeasureText(const FontSpec& font, const QString& text);

}  // namespace platform
