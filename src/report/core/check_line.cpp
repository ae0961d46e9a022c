/*
 * Builds the markup for one check in a report: a value, a relation sign, its allowable and the
 * verdict ok or out. FormatCheckLine splits its semicolon-separated formats, units and names,
 * fills gaps in the formats and units from earlier fields, and judges the value. When both units
 * are wanted it calls FormatOldUnitValue once for the value and once for the allowable, and stacks
 * each bracketed result with its main number. The writer is only read, for its options, colour
 * setting and dialect.
 */
#include "report/core/check_line.h"

#include "common/core/unit_conversion.h"
#include "platform/vb/format.h"

#include <QStringList>

namespace report {
namespace {

// A list may stop early: an index past its end reads as empty, which lets Or supply a fallback.
QString Field(const QStringList& fields, qsizetype i)
{
    return i < fields.size() ? fields[i] : QString();
}

QString Or(const QString& text, const QString& fallback)
{
    return text.isEmpty() ? fallback : text;
}

}  // namespace

QString FormatOldUnitValue(const ReportWriter& w, double value, const QString& format, const QString& unit,
                           int oldUnitPower, bool keepSpaces, bool coloured, bool struck, std::optional<double> factor)
{
    const ReportOptions& o = w.options;
    if (!o.BothUnit || o.SICnvrt == 0)
        return QString();
    QString number;
    // The exact value -9999 leaves the number out, but the brackets and the unit are still
    // written.
    if (value != -9999) {
        number = platform::Format(common::ToOldUnits(value, factor.value_or(o.SICnvrt), oldUnitPower), format);
    }
    QString opener;
    QString closer;
    if (coloured && w.ColorOutput) {
        opener = struck ? QStringLiteral("\\C05\\S") : QStringLiteral("\\C09");
        closer = struck ? QStringLiteral("%S%C") : QStringLiteral("%C");
        // Each closer goes in front of the earlier ones, so that the codes nest: \C09\I\Z08 is
        // closed by %Z%I%C.
        if (o.ItalicOn) {
            opener += QStringLiteral("\\I");
            closer.prepend(QStringLiteral("%I"));
        }
        if (o.SmallOn) {
            opener += QStringLiteral("\\Z08");
            closer.prepend(QStringLiteral("%Z"));
        }
    }
    const QString result = u' ' + opener + u'(' + number + unit + u')' + closer + u' ';
    return keepSpaces ? result : result.trimmed();
}

QString FormatCheckLine(const ReportWriter& w, int flags, const QString& lead, const QString& names, double value,
                        double allowable, const QString& formats, const QString& units, bool bothUnits,
                        int oldUnitPower, bool lineEnd)
{
    const QStringList f = formats.split(u';');
    const QString f1 = Field(f, 0);
    QString valueFormat = f1;
    // Only leading blanks go, and f1 keeps its own. Given just "  0.0", the value and its old unit
    // (f3) use "  0.0", the allowable and its old unit (f4) use "0.0".
    if (w.dialect.trimAllowableFormat) {
        while (valueFormat.startsWith(u' '))
            valueFormat.remove(0, 1);
    }
    const QString f2 = Or(Field(f, 1), valueFormat);
    const QString f3 = Or(Field(f, 2), f1);
    const QString f4 = Or(Field(f, 3), f2);
    const QStringList u = units.split(u';');
    const QString si = Field(u, 0);
    const QString old = Or(Field(u, 1), si);
    const QStringList n = names.split(u';');
    QString after = Field(n, 1);

    // Flags 13 give tens digit 1, a lower bound, and ones digit 3, underline and colour. Equality
    // passes in both directions.
    const bool lowerBound = flags / 10 % 10 >= 1;
    const bool ok = lowerBound ? value >= allowable : value <= allowable;
    const QString relation = lowerBound ? (ok ? QStringLiteral(" ≧ ") : QStringLiteral(" ＜ "))
                                        : (ok ? QStringLiteral(" ≦ ") : QStringLiteral(" ＞ "));
    QString valuePart = platform::Format(value, f1) + si;
    QString allowPart = platform::Format(allowable, f2) + si;
    if (bothUnits) {
        const QString spacer = w.options.SmallOn ? QStringLiteral("\\Z08 %Z") : QStringLiteral(" ");
        after = spacer;
        valuePart = QStringLiteral("\\|") + valuePart + u'~' +
                    FormatOldUnitValue(w, value, f3, old, oldUnitPower, false, true) + spacer + QStringLiteral("%|");
        allowPart = QStringLiteral("\\|") + allowPart + u'~' + spacer +
                    FormatOldUnitValue(w, allowable, f4, old, oldUnitPower, false, true) + QStringLiteral("%|");
    }
    QString line = lead + valuePart + relation + Field(n, 0) + allowPart + after + u' ';
    const int bits = flags % 10;
    // Underline opens first and closes last, around the colour: ones digit 3 gives \D\C01ok%C%D
    // for a passed check. A single digit can join bit 8 with bit 1 (9) but not with bit 2.
    if (bits & 1)
        line += QStringLiteral("\\D");
    if (bits & 2)
        line += ok ? QStringLiteral("\\C01") : QStringLiteral("\\C04");
    if (bits & 8)
        line += u';';
    line += ok ? QStringLiteral("ok") : QStringLiteral("out");
    if (bits & 2)
        line += QStringLiteral("%C");
    if (bits & 1)
        line += QStringLiteral("%D");
    if (bothUnits && lineEnd)
        line += QStringLiteral("\\n");
    return line;
}

}  // namespace report
