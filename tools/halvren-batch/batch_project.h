#pragma once

#include "halvren/data/program_values.h"
#include "halvren/data/project.h"

#include <QString>
#include <QTemporaryDir>

// Opens a data file for a batch run the way the program does: version check, then the load from a
// working copy (the load upgrades what it reads). Returns 0, or the exit code after printing the error.
int OpenBatchProject(const QString& file, halvren::ProgramEnvironment& environment, halvren::Project& project,
                     QTemporaryDir& work);

void PrintBatchError(const QString& text);
