#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

class QIODevice;

namespace platform {

// Whether a replacement waits until the file and its folder are on the disk. A file that must survive a
// crash (the user's saves and exports) waits; a working copy in the session's private folder, which a
// crash loses anyway, need not.
enum class DiskSync { Wait, Skip };

// Replaces a file so that the user always has either the old or the new one: the content goes to a new
// file beside the target (hidden, ".<name>.~vessor-<process id>-XXXXXX", of a longer name its whole
// characters within the first 229 bytes), is flushed to disk (as `sync` says), takes the target's
// permissions and is renamed over it.
// A failure raises VbError (70 not writable, 76 no folder, 61 disk full, 52 a name too long, 57 other),
// its description naming the file after "|", and leaves the target as it was. `write` returns false to
// abandon the replacement (the target stays; nothing is raised).
// A symbolic link is followed: the file it points to is replaced. A character device or a pipe is written
// through (no rename, nothing to restore); a pipe that no program reads, or whose reader leaves before the
// end, raises 57; any other node that is no regular file raises 75.
// A pending file that a killed write left is removed by the next write of the same target, as soon as the
// process named in it has ended (a minute after it was last written, should another process have taken its
// id). No other file in the folder is touched.
bool ReplaceFile(const QString& target, const std::function<bool(QIODevice&)>& write, DiskSync sync = DiskSync::Wait);

void WriteFileAtomically(const QString& target, const QByteArray& content);

// Writes several files so that either all of them are replaced or none: each content goes beside its
// target first; then the devices and pipes among the targets are written, and only when all of that has
// succeeded are the files renamed into place. A failure up to there leaves every file as it was (a device
// or pipe written before it keeps what it took). Each file's old content stays under its pending name until
// every rename has succeeded: a rename that fails after others (the folder or its file system changed
// during the run: its permissions, a remount, a disk fault) takes them back, and every file keeps what it
// held. That cannot hold on a file system that cannot swap two names (a network share), nor for a process
// killed among the renames.
void WriteFilesAtomically(const std::vector<std::pair<QString, QByteArray>>& files);

// Copies `source` over `target` in the same way; a missing source raises 53, a source that is no regular
// file (a pipe, a device, a folder) 75 without opening it.
void CopyFileAtomically(const QString& source, const QString& target, DiskSync sync = DiskSync::Wait);

}  // namespace platform
