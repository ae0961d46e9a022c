/*
 * Builds the surroundings of a main window for each test and takes them down in the opposite
 * order. SetUp makes the environment and an empty project, a test then calls Main for the window,
 * and TearDown destroys the window first.
 */
#pragma once

// A Halvren main window on the shared shell set-up, with the catalogue and the template in its program
// folder.

#include "halvren/app/frm_main.h"
#include "halvren/data/program_values.h"
#include "halvren/data/project.h"
#include "support/shell_fixture.h"

#include <QApplication>

#include <memory>

namespace halvren::testing {

using suite_testing::BinPath;

class ShellFixture : public suite_testing::ShellFixtureBase {
protected:
    void SetUp() override
    {
        // Leaves SetUp at once when the shared part fails, so nothing is built on a missing
        // folder.
        ASSERT_NO_FATAL_FAILURE(SetUpShell({kTableDatabaseFileName, kBlankTemplateFileName}, kRegistryBase));
        QDir().mkpath(dir.filePath(QStringLiteral("user")));
        env = std::make_unique<ProgramEnvironment>(programFolder);
        env->tableDatabase = TableDatabase(programFolder, dir.filePath(QStringLiteral("user")));
        project = std::make_unique<Project>(*env);
    }

    void TearDown() override
    {
        // The window works on env and project, so it goes before them.
        main.reset();
        ShellFixtureBase::TearDown();
    }

    // Can be called again to imitate a restart. The new window is built before the old one is
    // destroyed, and references from earlier calls are then no longer valid.
    frmMain& Main(const QString& commandLine = QString())
    {
        main = std::make_unique<frmMain>(*env, *project, *settings, *temp, Answering(ShellServices{}));
        main->Form_Load(commandLine);
        return *main;
    }

    std::unique_ptr<ProgramEnvironment> env;
    std::unique_ptr<Project> project;
    std::unique_ptr<frmMain> main;
};

}  // namespace halvren::testing
