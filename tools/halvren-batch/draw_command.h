#pragma once

#include <QStringList>

// halvren-batch draw FILE [--dxf OUT] [--zep OUT] [--png OUT]: validates the project, builds the drawing
// sheet and writes the files asked for. Returns the exit code.
int RunDrawCommand(const QStringList& args);
