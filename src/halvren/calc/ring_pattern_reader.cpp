/*
 * Looks up the stored pattern text for a shaft size in the table database, splits it into items
 * and passes them to the MakeRingPattern overload that validates or computes the layout.
 */
#include "halvren/calc/ring_pattern.h"

#include "platform/vb/numbers.h"

namespace halvren {

QStringList ReadRingPattern(const TableDatabase& tables, std::int16_t shape, double shortDiameter, double longDiameter,
                            int which)
{
    // Sizes are matched as whole thousandths; rounding before the cast keeps a product just under
    // 3200 from becoming 3199.
    const int tankei = static_cast<int>(platform::Round(shortDiameter * 1000));
    QString text;
    if (shape == 2) {
        text = tables.LoadCircularPattern(tankei);
    } else {
        const int choukei = static_cast<int>(platform::Round(longDiameter * 1000));
        for (const TableDatabase::OvalSize& size : tables.LoadOvalSizes()) {
            if (size.Tankei == tankei && size.Choukei == choukei) {
                text = which == 0 ? size.PatternA : size.PatternB;
                break;
            }
        }
    }
    // Splitting an empty text would give a list with one empty item, which would pass for a stored
    // pattern.
    if (text.isEmpty()) {
        return {};
    }
    return text.split(QLatin1Char(';'));
}

bool MakeRingPattern(const TableDatabase& tables, std::int16_t shape, double shortDiameter, double longDiameter,
                     RingPattern& pattern)
{
    // Unset diameters are turned away before any table is read.
    if (shortDiameter == 0 || (shape != 2 && longDiameter == 0)) {
        return false;
    }
    const QStringList a = ReadRingPattern(tables, shape, shortDiameter, longDiameter, 0);
    const QStringList b = shape == 2 ? QStringList() : ReadRingPattern(tables, shape, shortDiameter, longDiameter, 1);
    return MakeRingPattern(shape, shortDiameter, longDiameter, a, b, pattern);
}

}  // namespace halvren
