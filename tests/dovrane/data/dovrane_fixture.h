#pragma once

// Fresh copies of the built template and examples in a private folder, and a project working on them.

#include "common/qstring_print.h"
#include "dovrane/data/program_values.h"
#include "dovrane/data/project.h"
#include "platform/files/temp_files.h"
#include "support/built_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace dovrane::testing {

using suite_testing::BinPath;

inline QString Password()
{
    return QString::fromLatin1(kDefaultDataFilePassword);
}

inline const QString kWriter = QStringLiteral("測量設計  山田");

class DovraneFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        temp = std::make_unique<platform::PrivateTempFolder>(dir.path());
        project = std::make_unique<Project>(Password(), kWriter, *temp);
    }

    // A copy of a built file (template or example) in the private folder.
    QString CopyOf(const QString& builtPath, const QString& name)
    {
        return suite_testing::CopyOfBuiltFile(builtPath, QDir(dir.path()), name);
    }
    QString Template(const QString& name = QStringLiteral("blank.qd2"))
    {
        return CopyOf(BinPath(kBlankTemplateFileName), name);
    }
    QString Example(const QString& name) { return suite_testing::CopyOfExample(name, QDir(dir.path())); }

    // Opens a file in the project; the notes of the load are kept in notes.
    VersionCheck Open(const QString& path, bool isNew)
    {
        notes.clear();
        return project->OpenDataFile(path, isNew, notes).check;
    }

    platform::Database OpenFile(const QString& path)
    {
        return common::OpenProjectDatabase(path, Password(), true, false);
    }

    QTemporaryDir dir;
    std::unique_ptr<platform::PrivateTempFolder> temp;
    std::unique_ptr<Project> project;
    QStringList notes;
};

}  // namespace dovrane::testing
