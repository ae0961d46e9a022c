#pragma once

// A test's private folder with a program folder in it that holds fresh, writable copies of built files
// (catalogues, templates), as a program finds them beside itself.

#include "support/built_files.h"

#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <initializer_list>

namespace suite_testing {

class ProgramFolder {
public:
    // Creates <private folder>/program with copies of the named built files.
    explicit ProgramFolder(std::initializer_list<QString> builtFiles)
    {
        EXPECT_TRUE(dir.isValid());
        programFolder = dir.filePath(QStringLiteral("program"));
        QDir().mkpath(programFolder);
        for (const QString& name : builtFiles) {
            CopyOfBuiltFile(BinPath(name), QDir(programFolder), name);
        }
    }

    QString ProgramFile(const QString& name) const { return QDir(programFolder).filePath(name); }
    // A copy of a built data file (template or example) in the private folder.
    QString CopyOf(const QString& builtPath, const QString& name) const
    {
        return CopyOfBuiltFile(builtPath, QDir(dir.path()), name);
    }

    QTemporaryDir dir;
    QString programFolder;
};

}  // namespace suite_testing
