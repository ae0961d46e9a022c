#pragma once

#include <QString>

class QWidget;

namespace platform {
class PrivateTempFolder;
}

namespace halvren {

// The path a command line names, made safe for use as a path: control characters are dropped and
// Windows separators become the native ones; surrounding quotes and blanks go.
QString SafeCommandLinePath(const QString& commandLine);

} // namespace halvren
