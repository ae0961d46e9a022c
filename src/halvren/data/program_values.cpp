#include "halvren/data/program_values.h"

#include <QDir>
#include <QFontDatabase>

namespace halvren {

ProgramEnvironment::ProgramEnvironment(QString programFolderPath)
    : programFolder(std::move(programFolderPath)),
      tableDatabase(QDir(programFolder).filePath(kTableDatabaseFileName))
{
    BuildNumberRangeTable(ranges);
}

void BuildFontList(QStringList& fontList)
{
    fontList.clear();
    for (const QString& family : QFontDatabase::families()) {
        if (family.startsWith(QLatin1Char('@')) || family == QLatin1String("Vessor Gothic") ||
            family == QLatin1String("Vessor Mincho")) {
            continue;
        }
        fontList.append(family);
    }
}

int FindFontIndex(const QStringList& fontList, const QString& name)
{
    const qsizetype i = fontList.indexOf(name);
    return i < 0 ? -1 : static_cast<int>(i) + 1;
}

}  // namespace halvren
