/*
 * Builds the ordered list of input windows for the pre-calculation check by joining positions into
 * one string and parsing it back to integers.
 */
#include "dovrane/check/pre_check.h"

#include <QStringList>

namespace dovrane {

bool StabilityWindowApplies(int wallKind, int designStandard)
{
    return wallKind != 2 || designStandard == 2 || designStandard == 5;
}

std::vector<int> PreCheckWindows(int calcMethod, int wallKind, int designStandard)
{
    QString list = QStringLiteral("0;1;2");
    // Wall kind 2 with standard 1 and method 2 leaves 0, 1, 2, 6, 7.
    if (StabilityWindowApplies(wallKind, designStandard))
        list += QStringLiteral(";3");
    if (calcMethod != 2)
        list += QStringLiteral(";4;5");
    list += QStringLiteral(";6;7");
    std::vector<int> windows;
    for (const QString& item : list.split(QLatin1Char(';')))
        windows.push_back(item.toInt());
    return windows;
}

}  // namespace dovrane
