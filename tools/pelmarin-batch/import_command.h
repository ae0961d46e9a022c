#pragma once

#include <QStringList>

// pelmarin-batch import QD2 KSD --out OUT: takes the results an earth-retaining calculation kept in QD2
// into the project KSD and saves it as OUT, printing the members the table database does not hold.
// Neither input is ever replaced. Returns 0; 1 wrong arguments; 2 a file it cannot read or an output
// that would replace an input; 4 a calculation it refuses (nothing written).
int RunImportCommand(const QStringList& args);
