#pragma once

#include "halvren/data/program_values.h"
#include "halvren/data/project.h"

#include <QString>
#include <QTemporaryDir>

// Opens a data file for a batch run the way the program does: version check, then the load from a
// working copy (the load upgrades what it reads). A file that cannot be read, or whose record could not
// take every stored value, is refused. Returns 0, or the exit code 2 after printing why.
int OpenBatchProject(const QString& file, halvren::ProgramEnvironment& environment, halvren::Project& project,
                     QTemporaryDir& work);

// Prints a message on the error output, one line per "|".
void PrintBatchError(const QString& text);

