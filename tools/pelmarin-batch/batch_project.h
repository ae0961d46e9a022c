#pragma once

#include "pelmarin/data/project.h"
#include "pelmarin/data/validators.h"

#include <QString>

// Prints a message on the error output, "|" breaking lines.
void PrintBatchLine(FILE* stream, const QString& text);

// Opens a data file as the program does, with the catalogue the checks need. Prints why it cannot and
// returns 2; 0 when the project is open.
int OpenBatchProject(const QString& file, pelmarin::Project& project, pelmarin::CheckCatalogue& catalogue);

// Runs the checks that come before a drawing, in the program's order. Prints the first failure on the
// standard output (form, item, row, column, message, tab-separated) and returns 4; 0 when all pass,
// after printing on the error output what the drawing would warn of.
int CheckBatchProject(const pelmarin::Project& project, const pelmarin::CheckCatalogue& catalogue);
