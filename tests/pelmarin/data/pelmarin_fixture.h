/*
 * Supplies tests of stored project data with a project on real files and with short helpers for
 * members, example copies and SQL. SetUp builds the objects in the order of their dependence: the
 * environment, the temporary folder, then the project, which is given both, and last the catalogue
 * from the environment's tables.
 */
#pragma once

// A private program folder with fresh copies of the built table database and template, a private
// temporary folder, and a project on them.

#include "pelmarin/data/program_values.h"
#include "pelmarin/data/project.h"
#include "pelmarin/data/validators.h"
#include "platform/db/database.h"
#include "platform/files/temp_files.h"
#include "common/qstring_print.h"
#include "support/program_folder.h"

#include <gtest/gtest.h>

#include <memory>

namespace pelmarin::testing {

using suite_testing::BinPath;

inline QString Password()
{
    return QString::fromLatin1(kDefaultDataFilePassword);
}

// The sizes are narrowed to 16 bits, so the arguments have to stay within -32768 to 32767.
inline MemberSpec Member(const char* kind, int h, int b, int tw, int tf, int count)
{
    return MemberSpec{QString::fromLatin1(kind),
                      std::int16_t(h),
                      std::int16_t(b),
                      std::int16_t(tw),
                      std::int16_t(tf),
                      std::int16_t(count),
                      false};
}

inline QString ExamplePath(const char* name)
{
    return suite_testing::ExampleCopy(QStringLiteral("%1.ksd").arg(QString::fromLatin1(name)));
}

class PelmarinFixture : public ::testing::Test, protected suite_testing::ProgramFolder {
protected:
    PelmarinFixture() : ProgramFolder({kTableDatabaseFileName, kBlankTemplateFileName}) {}

    void SetUp() override
    {
        env = std::make_unique<ProgramEnvironment>(programFolder);
        // A known name, to be compared with the author and writer stamps in saved files.
        env->writer = QStringLiteral("測量設計  山田");
        temp = std::make_unique<platform::PrivateTempFolder>(dir.path());
        project = std::make_unique<Project>(*env, *temp);
        catalogue = CheckCatalogue::Read(env->tables);
    }

    // Loops call this again for the same name and count on getting an unaltered copy.
    QString Example(const char* name) { return CopyOf(ExamplePath(name), QString::fromLatin1(name) + ".ksd"); }

    // Runs SQL on a data file (opened with the password).
    void Execute(const QString& path, const QString& sql)
    {
        platform::Database db = platform::Database::Open(path, Password());
        db.ExecuteScript(sql);
        // Closed before returning, so this connection does not hold the file when the project
        // opens it.
        db.Close();
    }

    CheckContext Context(const ShaftDrawingData& record, const PublishedValues& values) const
    {
        return CheckContext{record, values, env->ranges, catalogue};
    }

    // The order matters: members are destroyed in reverse, so the project goes before the folder
    // and the environment it was built on.
    std::unique_ptr<ProgramEnvironment> env;
    std::unique_ptr<platform::PrivateTempFolder> temp;
    std::unique_ptr<Project> project;
    CheckCatalogue catalogue;
};

}  // namespace pelmarin::testing
