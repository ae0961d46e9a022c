#pragma once

#include <QStringList>

namespace halvren {
class Project;
}

// halvren-batch report FILE --pdf OUT [--docx OUT] [--dump OUT]: validates, calculates and writes the
// calculation report. Returns the exit code.
int RunReportCommand(const QStringList& args);

// The validators of a calculation run in the shell's order (bracing only for an oval shaft); a failure is
// printed and gives false.
bool ValidateForCalculation(halvren::Project& project);
