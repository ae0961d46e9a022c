/*
 * Checks a loaded project one section at a time and prints the message of the first section that
 * fails. Each check returns 0 or the number of the failing item, and a number other than 0 skips
 * the checks after it.
 */
#include "batch_validate.h"

#include "batch_project.h"
#include "halvren/data/validators.h"

using namespace halvren;

bool ReportBatchValidation(const Project& project, int item, const QString& message)
{
    if (item == 0)
        return true;
    // The general range message is replaced by a text for the failing item.
    PrintBatchError(message == kRangeMessage ? common::RangeFailureText(project.Environment().ranges, item) : message);
    return false;
}

bool ValidateBatchProject(Project& project, int kind)
{
    QString message;
    int row = 0;
    int col = 0;
    int item = CheckInitialData(project, project.shaft, message, true);
    // Kind 1 adds the load data, kind 2 the deck data.
    if (item == 0 && kind == 1)
        item = CheckLoadData(project, project.shaft, message, true);
    if (item == 0)
        item = CheckPlateData(project, project.shaft, message, row, col);
    if (item == 0 && project.shaft.Type == 1)
        item = CheckBracingData(project, project.shaft, message, row, col, false);
    if (item == 0 && kind == 2)
        item = CheckDeckData(project, project.shaft, message, row, col, true);
    if (item == 0)
        item = CheckConversionFactor(project.options, message);
    return ReportBatchValidation(project, item, message);
}
