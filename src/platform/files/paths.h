#pragma once

#include <QString>

namespace platform {

// Parts of a path ("/data/立坑/A-1.hvd"): the folder without a trailing separator ("/data/立坑"), the file
// name without its extension ("A-1") and the extension without its dot ("hvd", "" when there is none).
QString FolderOf(const QString& path);
QString FileNameOf(const QString& path);
QString BaseNameOf(const QString& path);
QString ExtensionOf(const QString& path);

// The path relative to `baseFolder` when it lies inside it, else the path as it is.
QString RelativePath(const QString& path, const QString& baseFolder);

// RelativePath cut to at most `maxChars` characters for a menu: leading folders give way to "...",
// the file name is kept whole.
QString ShortenedPath(const QString& path, const QString& baseFolder, int maxChars);

// True when two paths name one file: the same file through a link or another spelling, or, for a path that
// does not exist yet, the same place once links in its folder are followed.
bool IsSameFile(const QString& a, const QString& b);

// A file name made from a user text (a project title): separators, control characters and the characters
// that Windows refuses (\ / : * ? " < > |) become "_", the name is cut to 200 bytes, blanks and dots at
// the ends are dropped, and an empty result or "." / ".." gives `fallback`.
QString SafeFileName(const QString& text, const QString& fallback = QStringLiteral("NewData"));

}  // namespace platform
