/*
 * Supplies the default grid shade as setting text and reads the grid-mode setting, ignoring case.
 */
#include "halvren/app/shell_settings.h"

namespace halvren {

QString GridShadeDefault(bool lowColorDisplay)
{
    return lowColorDisplay ? QStringLiteral("3") : QStringLiteral("1");
}

bool IsGridModeOn(const QString& value)
{
    return value.toUpper() == QLatin1String("TRUE");
}

}  // namespace halvren
