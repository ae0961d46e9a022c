#pragma once

#include <QStringList>

// halvren-batch report FILE --pdf OUT [--docx OUT] [--dump OUT]: validates, calculates and writes the
// calculation report. Returns the exit code.
int RunReportCommand(const QStringList& args);
