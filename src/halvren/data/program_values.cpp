#include "halvren/data/program_values.h"

#include "platform/fonts/font_registry.h"

namespace halvren {

ProgramEnvironment::ProgramEnvironment(QString programFolderPath)
    : programFolder(std::move(programFolderPath)),
      tableDatabase(programFolder)
{
    BuildNumberRangeTable(ranges);
}

void BuildFontList(QStringList& fontList)
{
    fontList = platform::BuildFontList();
}

int FindFontIndex(const QStringList& fontList, const QString& name)
{
    const qsizetype i = fontList.indexOf(name);
    return i < 0 ? -1 : static_cast<int>(i) + 1;
}

}  // namespace halvren
