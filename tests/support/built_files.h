#pragma once

// The data files built beside the programs (templates, catalogues, examples), and private writable copies
// of them for a test.

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace suite_testing {

inline QString BinPath(const QString& name)
{
    return QDir(QStringLiteral(SUITE_BIN_DIR)).filePath(name);
}

// Copies a built file into the folder under the name (an older copy is replaced) and makes it writable;
// a program or module stays executable.
inline QString CopyOfBuiltFile(const QString& builtPath, const QDir& folder, const QString& name)
{
    const QString target = folder.filePath(name);
    QFile::remove(target);
    EXPECT_TRUE(QFile::copy(builtPath, target)) << builtPath.toStdString();
    QFile::setPermissions(target,
                          QFile::ReadOwner | QFile::WriteOwner | (QFile::permissions(builtPath) & QFile::ExeOwner));
    return target;
}

// A fresh writable copy of a built example project in the folder. Tests never open the built file itself:
// opening a project takes its file exclusively, and the test programs run at the same time.
inline QString CopyOfExample(const QString& name, const QDir& folder)
{
    return CopyOfBuiltFile(BinPath(QStringLiteral("examples/") + name), folder, name);
}

// The same in this test program's own temporary folder, for tests without a folder of their own.
inline QString ExampleCopy(const QString& name)
{
    static const QTemporaryDir folder;
    return CopyOfExample(name, QDir(folder.path()));
}

}  // namespace suite_testing
