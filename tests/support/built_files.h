#pragma once

// The data files built beside the programs (templates, catalogues, examples), and private writable copies
// of them for a test.

#include <QDir>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

namespace suite_testing {

inline QString BinPath(const QString& name)
{
    return QDir(QStringLiteral(SUITE_BIN_DIR)).filePath(name);
}

// Copies a built file into the folder under the name (an older copy is replaced) and makes it writable.
inline QString CopyOfBuiltFile(const QString& builtPath, const QDir& folder, const QString& name)
{
    const QString target = folder.filePath(name);
    QFile::remove(target);
    EXPECT_TRUE(QFile::copy(builtPath, target)) << builtPath.toStdString();
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    return target;
}

}  // namespace suite_testing
