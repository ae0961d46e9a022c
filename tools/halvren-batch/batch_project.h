#pragma once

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

// Prints a message on the error output, one line per "|".
void PrintBatchError(const QString& text);

// Reads "FILE --option OUT ..." where each option is one of `options`, given at most once, the first one
// required when `firstRequired`. Prints `usage` and returns false on anything else.
bool ParseBatchOutputs(const QStringList& args, const QStringList& options, bool firstRequired, const char* usage,
                       QHash<QString, QString>& outputs);

// An output never replaces the project, nor another output of the same run, by any name or link. Prints why
// and returns false.
bool CheckBatchOutputs(const QString& input, const QHash<QString, QString>& outputs);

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
