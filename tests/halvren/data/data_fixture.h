/*
 * Gives a data test its own environment and a project to work on. SetUp makes the user folder,
 * builds a ProgramEnvironment on the program folder, gives it a TableDatabase for the two folders
 * and only then creates the Project from that environment. The helpers return paths of copied
 * files or open databases, so a test can change the catalogue without touching the built one.
 */
#pragma once

// A private program folder with fresh copies of the built catalogue and template, and a project on it.

#include "halvren/data/data_file.h"
#include "halvren/data/project.h"
#include "platform/db/database.h"
#include "common/qstring_print.h"
#include "support/program_folder.h"

#include <QDir>

#include <gtest/gtest.h>

#include <memory>

namespace halvren::testing {

using suite_testing::BinPath;

inline QString Password()
{
    return QString::fromLatin1(kDefaultDataFilePassword);
}

class DataFixture : public ::testing::Test, protected suite_testing::ProgramFolder {
protected:
    DataFixture() : ProgramFolder({kTableDatabaseFileName}) {}

    void SetUp() override
    {
        userFolder = dir.filePath(QStringLiteral("user"));
        QDir().mkpath(userFolder);
        env = std::make_unique<ProgramEnvironment>(programFolder);
        // Replaced so that the per-user copy of the catalogue goes under the test's own directory.
        env->tableDatabase = TableDatabase(programFolder, userFolder);
        env->writer = QStringLiteral("測量設計  山田");
        project = std::make_unique<Project>(*env);
    }

    QString CataloguePath() const { return ProgramFile(kTableDatabaseFileName); }

    QString NewFromTemplate(const QString& name = QStringLiteral("new.hvd"))
    {
        return CopyOf(BinPath(kBlankTemplateFileName), name);
    }
    QString Example(const QString& name) { return suite_testing::CopyOfExample(name, QDir(dir.path())); }

    platform::Database OpenData(const QString& path) { return OpenProjectDatabase(path, Password(), true, false); }
    platform::Database OpenCatalogue() { return platform::Database::Open(CataloguePath()); }

    QString userFolder;
    // Declared before project, so it is destroyed after it; the Project was constructed from *env.
    std::unique_ptr<ProgramEnvironment> env;
    std::unique_ptr<Project> project;
};

}  // namespace halvren::testing
