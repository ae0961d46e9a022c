#pragma once

#include "pelmarin/app/shell_services.h"

#include <QStringList>

namespace pelmarin {

// The program's start: program values, the second-copy question, the splash, the main window with the
// file named on the command line, the splash kept up two seconds. Returns the exit code.
int Main(const QStringList& arguments, ShellServices services = {});

}  // namespace pelmarin
