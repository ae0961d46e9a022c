#pragma once

// A private program folder with fresh copies of the built catalogue and template, and a project on it.

#include "halvren/data/data_file.h"
#include "halvren/data/project.h"
#include "platform/db/database.h"
#include "support/built_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace halvren::testing {

using suite_testing::BinPath;

inline QString Password()
{
    return QString::fromLatin1(kDefaultDataFilePassword);
}

class DataFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        programFolder = dir.filePath(QStringLiteral("program"));
        userFolder = dir.filePath(QStringLiteral("user"));
        QDir().mkpath(programFolder);
        QDir().mkpath(userFolder);
        ASSERT_TRUE(QFile::copy(BinPath(kTableDatabaseFileName), CataloguePath()));
        QFile::setPermissions(CataloguePath(), QFile::ReadOwner | QFile::WriteOwner);
        env = std::make_unique<ProgramEnvironment>(programFolder);
        env->tableDatabase = TableDatabase(programFolder, userFolder);
        env->writer = QStringLiteral("測量設計  山田");
        project = std::make_unique<Project>(*env);
    }

    QString CataloguePath() const { return QDir(programFolder).filePath(kTableDatabaseFileName); }

    // A copy of a built data file (template or example) in the private folder.
    QString CopyOf(const QString& builtPath, const QString& name)
    {
        return suite_testing::CopyOfBuiltFile(builtPath, QDir(dir.path()), name);
    }
    QString NewFromTemplate(const QString& name = QStringLiteral("new.hvd"))
    {
        return CopyOf(BinPath(kBlankTemplateFileName), name);
    }
    QString Example(const QString& name) { return suite_testing::CopyOfExample(name, QDir(dir.path())); }

    platform::Database OpenData(const QString& path) { return OpenProjectDatabase(path, Password(), true, false); }
    platform::Database OpenCatalogue() { return platform::Database::Open(CataloguePath()); }

    QTemporaryDir dir;
    QString programFolder;
    QString userFolder;
    std::unique_ptr<ProgramEnvironment> env;
    std::unique_ptr<Project> project;
};

}  // namespace halvren::testing
