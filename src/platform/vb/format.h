#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// A number as text by a numeric pattern, with the runtime's Format rules:
//   0 digit or zero, # digit or nothing, . decimal point, , thousands grouping (or ÷1000 left of the
//   point), % percent (×100), E+ E- e+ e- scientific, \x and "…" literal text, any other character
//   literal; up to four sections "positive;negative;zero;null" (the negative section shows no sign).
// Values are rounded half away from zero on their 15-digit decimal form. Integer digits beyond the
// placeholders are all shown; a value that rounds to zero keeps its minus sign ("-0.00"), as the runtime
// does. Named patterns "Fixed", "Standard", "Percent" and "Scientific" are understood; an empty pattern
// gives the same text as CStr. A value that is not finite raises 6: no report shows a made-up number.
QString Format(double value, const QString& pattern);

// The shortest text of a number as the runtime converts it to a string: up to 15 significant digits,
// "0.5", "-12", "1E+15", "1E-05".
QString CStr(double value);

// For writers of large files, appending ASCII to `out` without building a QString:
// the text of Format(value, "0.000…") with `places` zeros after the point (none for 0), and
// the text of CStr(value) written out without an exponent ("0.000015", "1000000000000000").
void AppendFixed(QByteArray& out, double value, int places);
void AppendPlain(QByteArray& out, double value);

}  // namespace platform
