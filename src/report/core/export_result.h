#pragma once

#include <QString>

namespace report {

// The outcome of an export: ok, or the message and caption the shell shows ("|" is a line break).
struct ExportResult {
    bool ok = true;
    QString caption;
    QString message;
};

}  // namespace report
