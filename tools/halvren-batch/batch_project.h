#pragma once

#include "halvren/data/program_values.h"
#include "halvren/data/project.h"
#include "platform/files/temp_files.h"

#include <QString>

// Opens a data file for a batch run the way the program does: version check, then the load from a
// working copy in the run's private folder (the load upgrades what it reads). A file that cannot be read, or whose record could not
// take every stored value, is refused. Returns 0, or the exit code 2 after printing why.
int OpenBatchProject(const QString& file, halvren::ProgramEnvironment& environment, halvren::Project& project,
                     platform::PrivateTempFolder& work);

// Prints a message on the error output, one line per "|".
void PrintBatchError(const QString& text);

