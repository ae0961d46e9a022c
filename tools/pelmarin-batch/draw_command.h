#pragma once

#include <QStringList>

// pelmarin-batch draw FILE [--dxf OUT] [--zep OUT] [--png OUT]: checks the project as the program does
// before a drawing, builds the sheet and writes the files asked for. Returns the exit code.
int RunDrawCommand(const QStringList& args);
