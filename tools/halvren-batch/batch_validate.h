#pragma once

#include "halvren/data/project.h"

// The validators the shell runs before a job, in its order: kind 1 before a calculation (initial, load,
// plate and, for an oval shaft, bracing data), kind 2 before a drawing (initial, plate, bracing, deck and
// options). Prints the first failure's message and returns false.
bool ValidateBatchProject(halvren::Project& project, int kind);
