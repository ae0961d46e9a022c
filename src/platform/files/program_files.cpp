/*
 * Decides where a program's data files can be written: in the program folder itself when the user
 * has the rights, otherwise as a copy in a folder of the user's own. The two folder functions only
 * build paths and create nothing; WritableProgramFile creates the user folder, and only when it
 * has to make a copy.
 */
#include "platform/files/program_files.h"

#include "platform/files/atomic_file.h"
#include "platform/vb/vb_error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <unistd.h>

namespace platform {

namespace {

// access also fails for a missing path, so a file that is not installed reaches the existence
// check in WritableProgramFile.
bool IsWritable(const QString& path)
{
    return ::access(QFile::encodeName(path).constData(), W_OK) == 0;
}

}  // namespace

QString ProgramFolder()
{
    return QCoreApplication::applicationDirPath();
}

QString UserDataFolder(const QString& programName)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Vessor Products/") +
           programName;
}

QString WritableProgramFile(const QString& fileName, const QString& userFolder, const QString& programFolder)
{
    // Once a copy exists it holds the user's changes and stays in use.
    const QString copy = userFolder + u'/' + fileName;
    if (QFileInfo::exists(copy))
        return copy;
    const QString installed = programFolder + u'/' + fileName;
    // Replacing a file by a rename needs write access to its folder, not just to the file, so both
    // are tested.
    if (IsWritable(installed) && IsWritable(programFolder))
        return installed;
    if (!QFileInfo::exists(installed))
        throw VbError(kErrFileNotFound, VbErrorText(kErrFileNotFound) + u'|' + QDir::toNativeSeparators(installed));
    if (!QDir().mkpath(userFolder))
        throw VbError(kErrPathNotFound, VbErrorText(kErrPathNotFound) + u'|' + QDir::toNativeSeparators(userFolder));
    CopyFileAtomically(installed, copy);
    return copy;
}

}  // namespace platform
