#pragma once

#include "batch_arguments.h"
#include "halvren/calc/execute_calc.h"
#include "halvren/data/program_values.h"
#include "halvren/data/project.h"
#include "platform/files/temp_files.h"

#include <QCoreApplication>
#include <QHash>
#include <QString>
#include <QStringList>

// Opens a data file for a batch run the way the program does: version check, then the load from a
// working copy in the run's private folder (the load upgrades what it reads). A file that cannot be read, or whose record could not
// take every stored value, is refused. Returns 0, or the exit code 2 after printing why.
int OpenBatchProject(const QString& file, halvren::ProgramEnvironment& environment, halvren::Project& project,
                     platform::PrivateTempFolder& work);

// A project opened, checked as the shell checks it before a calculation, and calculated.
struct BatchCalculation {
    halvren::ProgramEnvironment environment{QCoreApplication::applicationDirPath()};
    halvren::Project project{environment};
    platform::PrivateTempFolder work;
    halvren::CalcCatalogue catalogue;
    halvren::PlateCalcResults results;
    halvren::CalcOutcome outcome;
};

// Returns 0, or the exit code after printing why (2 the file, 4 the input).
int OpenAndCalculate(const QString& file, BatchCalculation& run, std::int16_t mode = halvren::kCheckMode);
