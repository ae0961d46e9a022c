#pragma once

#include <QColor>
#include <QString>
#include <functional>

namespace report {

// What tells one program's markup from the other's: the report writer is shared, the dialect is chosen
// by the program that writes the report.
struct MarkupDialect {
    int raiseArgWidth = 2;             // characters of the argument of "\^"
    bool strikeOut = true;             // "\S" and "%S" switch strikethrough
    double subscriptXSign = 1.0;       // direction of the sideways shift of a turned subscript
    bool trimAllowableFormat = false;  // a check line's allowable without its own format: the value's, trimmed
    QRgb (*colorByIndex)(int index, bool colorOutput) = nullptr;  // nullptr: the report engine's palette
    std::function<void(const QString&)> trace;                    // every text given to the printer
};

}  // namespace report
