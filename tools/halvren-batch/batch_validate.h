#pragma once

#include "halvren/data/project.h"

// The validators the shell runs before a job, in its order: kind 1 before a calculation (initial, load,
// plate and, for an oval shaft, bracing data), kind 2 before a drawing (initial, plate, bracing and deck
// data; the drawing checks its options last, as it needs the installed fonts). Prints the first failure's
// message and returns false.
bool ValidateBatchProject(halvren::Project& project, int kind);

// Prints the message of the validator that failed on `item` (none when 0), with the range of the item's
// number box for a number out of range. True when nothing failed.
bool ReportBatchValidation(const halvren::Project& project, int item, const QString& message);
