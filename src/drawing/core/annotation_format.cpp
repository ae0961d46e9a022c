/*
 * Turns numbers and steel member sizes into annotation text, and member sizes into point lists for
 * drawing. JoinNumbers goes through FormatNumber, which drops decimal noise before it picks a
 * pattern. FormatSectionName takes its sizes from MemberSizes, so the label and the returned sizes
 * share one conversion and one test for an empty member. BuildSectionOutline pairs each point with
 * a stroke digit and shifts the points to the anchor at the end.
 */
#include "drawing/core/annotation_format.h"

#include "platform/vb/format.h"

#include <QStringList>

#include <cmath>

namespace drawing {

namespace {

// The number as its 15-digit decimal text gives it back: 2.9999999999999996 becomes 3.
double WithoutNoise(double value)
{
    return QString::number(value, 'g', 15).toDouble();
}

QString ShortestText(double value)
{
    return platform::CStr(value);
}

}  // namespace

QString FormatNumber(double value, int digits)
{
    const double v = WithoutNoise(value);
    // Metre arithmetic can leave a whole value further off than 15 digits hide, below it as well as above:
    // (20 - 19.6) / 2 * 1000 is 199.9999999999993. Such a value is whole.
    constexpr double kWholeNoise = 1e-6;
    // Snapping affects the choice of pattern, not v: 199.999999999999 gets the pattern "0", and
    // the formatting then rounds it to 200.
    const double fraction = std::fabs(v - std::round(v)) < kWholeNoise ? 0.0 : v - std::trunc(v);
    QString pattern;
    // With digits = -1 the threshold is 0.01: 2.004 gives "2", while 2.04 gives "2.0". Positive
    // digits skip this branch and keep their decimals even for whole values.
    if (digits <= 0 && std::fabs(fraction) < std::pow(10.0, digits - 1)) {
        pattern = QStringLiteral("0");
    } else {
        pattern = QStringLiteral("0.") + QString(std::abs(digits), QLatin1Char('0'));
    }
    return platform::Format(v, pattern);
}

QString JoinNumbers(const std::vector<double>& numbers)
{
    QStringList parts;
    for (double n : numbers)
        parts << FormatNumber(n, -1);
    return parts.join(QLatin1Char('*'));
}

std::optional<SectionSizes> MemberSizes(int h, int b, int tw, int tf, int count)
{
    if (h == -999)
        return std::nullopt;
    // Whole tenths divided by 10 give the double nearest their decimal value, as 3 * 0.1 does not.
    return SectionSizes{static_cast<double>(h), static_cast<double>(b), tw / 10.0, tf / 10.0,
                        static_cast<std::int16_t>(count)};
}

QString FormatSectionName(const QString& kind, int h, int b, int tw, int tf, int count, SectionSizes* sizes)
{
    const std::optional<SectionSizes> s = MemberSizes(h, b, tw, tf, count);
    if (!s) {
        // An empty member resets just the count, so a caller must check it before using the other
        // sizes.
        if (sizes)
            sizes->count = 0;
        return {};
    }
    if (sizes)
        *sizes = *s;
    QString text;
    if (s->count > 1)
        text += QString::number(s->count);
    text += kind + QLatin1Char('-') + ShortestText(s->H) + QLatin1Char('*') + ShortestText(s->B) + QLatin1Char('*') +
            ShortestText(s->Tw) + QLatin1Char('*') + ShortestText(s->Tf);
    return text;
}

SectionOutline BuildSectionOutline(int kind, int verticalAnchor, int horizontalAnchor, int openEnds, double h, double b,
                                   double tw, double tf, double length)
{
    SectionOutline o;
    // Used as an index into the digit tables below, so a value outside 0 to 3 falls back to 0,
    // closed at both ends. Kind 1 ignores it.
    const int open = (openEnds >= 0 && openEnds <= 3) ? openEnds : 0;
    double across = 0;  // the size across the axis
    double along = 0;   // the size along it
    switch (kind) {
    case 1:
        o.points = {{0, -b / 2},     {0, b / 2},   {tf, b / 2}, {tf, tw / 2},     {h - tf, tw / 2},
                    {h - tf, b / 2}, {h, b / 2},   {h, -b / 2}, {h - tf, -b / 2}, {h - tf, -tw / 2},
                    {tf, -tw / 2},   {tf, -b / 2}, {0, -b / 2}};
        o.digits = QStringLiteral("1222222222222");
        across = b;
        along = h;
        break;
    case 2: {
        // A 1 in place of a 2 lifts the pen over an end: at the second digit it leaves out the
        // side at x = 0, at the fourth the side at x = length. Digits and points must stay equal
        // in number.
        static const char* const kDigits[] = {"122221212", "112221212", "122121212", "112121212"};
        o.points = {{0, -h / 2},           {0, h / 2},       {length, h / 2}, {length, -h / 2},    {0, -h / 2},
                    {length, -h / 2 + tf}, {0, -h / 2 + tf}, {0, h / 2 - tf}, {length, h / 2 - tf}};
        o.digits = QLatin1String(kDigits[open]);
        across = h;
        along = length;
        break;
    }
    case 3: {
        // The last four points are the web lines. Their digits are 0, so following the digits
        // strokes the flange rectangle alone.
        static const char* const kDigits[] = {"122220000", "112220000", "122120000", "112120000"};
        o.points = {{0, -b / 2},  {0, b / 2},        {length, b / 2},  {length, -b / 2}, {0, -b / 2},
                    {0, -tw / 2}, {length, -tw / 2}, {length, tw / 2}, {0, tw / 2}};
        o.digits = QLatin1String(kDigits[open]);
        across = b;
        along = length;
        break;
    }
    default: return o;
    }
    // The points are centred on y = 0 but start at x = 0. For a side view with h = 300, vertical
    // anchor 1 moves y from -150..150 to -300..0.
    double dy = 0;
    if (verticalAnchor == 1)
        dy = -across / 2;
    else if (verticalAnchor == 2)
        dy = across / 2;
    double dx = 0;
    if (horizontalAnchor == 1)
        dx = -along / 2;
    else if (horizontalAnchor == 2 && kind != 2)
        dx = along / 2;
    for (QPointF& p : o.points)
        p += QPointF(dx, dy);
    return o;
}

}  // namespace drawing
