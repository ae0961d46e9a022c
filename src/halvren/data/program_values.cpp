/*
 * Sets up the values shared by the open projects, from the program folder, the settings and the
 * registered user.
 */
#include "halvren/data/program_values.h"

#include "platform/files/program_files.h"
#include "platform/settings/app_settings.h"

namespace halvren {

// The path is moved into programFolder, which is declared ahead of tableDatabase and so
// initialised first; tableDatabase must take the member, not the emptied parameter.
ProgramEnvironment::ProgramEnvironment(QString programFolderPath)
    : programFolder(std::move(programFolderPath)), tableDatabase(programFolder)
{
    BuildNumberRangeTable(ranges);
}

ProgramEnvironment ProgramEnvironment::ForProgram()
{
    ProgramEnvironment env(platform::ProgramFolder());
    const platform::AppSettings settings(kRegistryBase);
    env.dataFilePassword = settings.DataFilePassword(QString::fromLatin1(kDefaultDataFilePassword));
    env.checkSheetPassword = settings.Text(platform::AppSettings::kSettings, QStringLiteral("CheckSheetPassword"),
                                           QString::fromLatin1(kDefaultCheckSheetPassword));
    env.writer = platform::RegisteredOrganization() + QStringLiteral("  ") + platform::RegisteredUserName();
    return env;
}

int FindFontIndex(const QStringList& fontList, const QString& name)
{
    const qsizetype i = fontList.indexOf(name);
    // Shifts to counting from 1: the first font gives 1, and 0 is never returned.
    return i < 0 ? -1 : static_cast<int>(i) + 1;
}

}  // namespace halvren
