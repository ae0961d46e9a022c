#pragma once

#include <QStringList>

// halvren-batch checksheet FILE --xlsx OUT: validates, calculates and writes the check sheet. Returns the
// exit code.
int RunCheckSheetCommand(const QStringList& args);
