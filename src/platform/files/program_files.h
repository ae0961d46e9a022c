#pragma once

#include <QString>

namespace platform {

// The folder of the running executable, where the catalogues and templates are installed.
QString ProgramFolder();

// The user's data folder of a program (<data home>/Vessor Products/<program>).
QString UserDataFolder(const QString& programName);

// A path to `fileName` of the program folder that this user may write: the program folder's own file when
// it is writable, else a copy in `userFolder`, made on first need and used from then on. Raises 53 when
// the program folder has no such file, and the errors of a failed copy.
QString WritableProgramFile(const QString& fileName, const QString& userFolder,
                            const QString& programFolder = ProgramFolder());

}  // namespace platform
