#pragma once

#include "halvren/app/shell_services.h"

#include <QStringList>

namespace halvren {

// The program's start: program values, the second-copy question, the splash for at least two seconds, the
// main window with the file named on the command line. Returns the exit code.
int Main(const QStringList& arguments, ShellServices services = {});

}  // namespace halvren
