#pragma once

// A file claimed by a live process: the process holds an advisory lock on it for as long as it works with
// it, and the system drops the lock when the process ends, however it ends. What a killed process left
// behind is then told apart from what another one is still writing.

#include <QString>

namespace platform {

// Claims the open file for this process until the descriptor is closed.
void ClaimFile(int fd);

// True when the file is left over: no process claims it and it is older than minAgeSeconds (a file made
// a moment ago may not be claimed yet).
bool IsAbandoned(const QString& path, qint64 minAgeSeconds = 60);

}  // namespace platform
