#pragma once

#include "platform/canvas/canvas_types.h"

#include <QFont>
#include <QHash>
#include <QFontMetricsF>

namespace platform {

// Font metrics in twips for a font of the reports; cached per font, for the GUI thread.
struct FontMetricsTw {
    QFont font;
    QFontMetricsF metrics;
    double ascent;
    double height;

    // The advance of a text, remembered: a report measures the same labels and numbers again and again.
    double Advance(const QString& text) const;

    mutable QHash<QString, double> advances;
};

const FontMetricsTw& MetricsFor(const FontSpec& font);

// Width in twips of a text in the font; user-defined characters are measured as what they mean.
double MeasureText(const FontSpec& font, const QString& text);

}  // namespace platform
