/*
 * Splits, shortens and cleans up paths and file names, and decides whether two paths lead to one
 * file. Splitting and shortening work on the text alone, around the last "/"; only IsSameFile,
 * with ResolvedPath behind it, asks the file system.
 */
#include "platform/files/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace platform {

namespace {

qsizetype LastSeparator(const QString& path)
{
    return path.lastIndexOf(u'/');
}

}  // namespace

QString FolderOf(const QString& path)
{
    const qsizetype at = LastSeparator(path);
    if (at < 0)
        return {};
    // In "/a" the separator is the root itself and must not be cut away.
    return at == 0 ? QStringLiteral("/") : path.left(at);
}

QString FileNameOf(const QString& path)
{
    return path.mid(LastSeparator(path) + 1);
}

QString BaseNameOf(const QString& path)
{
    const QString name = FileNameOf(path);
    const qsizetype dot = name.lastIndexOf(u'.');
    // A dot at the start marks a hidden file, not an extension: ".profile" stays whole, while
    // "a.tar.gz" gives "a.tar".
    return dot <= 0 ? name : name.left(dot);
}

QString ExtensionOf(const QString& path)
{
    const QString name = FileNameOf(path);
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot <= 0 ? QString() : name.mid(dot + 1);
}

QString RelativePath(const QString& path, const QString& baseFolder)
{
    if (baseFolder.isEmpty())
        return path;
    const QString base = QDir::cleanPath(baseFolder);
    const QString cleaned = QDir::cleanPath(path);
    // The closing separator keeps "/data2/x" from counting as inside "/data".
    const QString prefix = base.endsWith(u'/') ? base : base + u'/';
    return cleaned.startsWith(prefix) ? cleaned.mid(prefix.size()) : path;
}

// With 15 characters and no base, "/a/bbbb/cc/file.txt" becomes ".../cc/file.txt". Once no folder
// is left, "..." and the whole name are returned whatever their length.
QString ShortenedPath(const QString& path, const QString& baseFolder, int maxChars)
{
    QString shown = RelativePath(path, baseFolder);
    if (shown.size() <= maxChars)
        return shown;
    const QString name = FileNameOf(shown);
    const QString ellipsis = QStringLiteral("...");
    QString folder = FolderOf(shown);
    // Drop leading folders one by one while the rest is too long.
    while (!folder.isEmpty()) {
        // Searching from 1 passes over the leading separator, so each round drops one folder.
        const qsizetype cut = folder.indexOf(u'/', 1);
        if (cut < 0) {
            folder.clear();
            break;
        }
        folder = folder.mid(cut);
        if (ellipsis.size() + folder.size() + 1 + name.size() <= maxChars)
            return ellipsis + folder + u'/' + name;
    }
    return ellipsis + u'/' + name;
}

QString SafeFileName(const QString& text, const QString& fallback)
{
    static const QString kRefused = QStringLiteral("\\/:*?\"<>|");
    QString name;
    name.reserve(text.size());
    for (QChar c : text)
        name += (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format ||
                 c == QChar::LineSeparator || c == QChar::ParagraphSeparator || kRefused.contains(c))
                    ? QChar(u'_')
                    : c;
    // File systems take 255 bytes a name; leave room for an extension and a numbered twin.
    constexpr qsizetype kMaxNameBytes = 200;
    // Counted in UTF-8: 70 kanji of three bytes are cut to 66, or 198 bytes. A surrogate pair goes
    // as a whole.
    while (name.toUtf8().size() > kMaxNameBytes)
        name.chop(name.size() >= 2 && name.back().isLowSurrogate() ? 2 : 1);
    while (!name.isEmpty() && (name.front().isSpace() || name.front() == u'.'))
        name.remove(0, 1);
    // Trimming follows the cut, which may itself have left a blank or dot at the end.
    while (!name.isEmpty() && (name.back().isSpace() || name.back() == u'.'))
        name.chop(1);
    return name.isEmpty() ? fallback : name;
}

namespace {

// Where a path leads: the file behind any links, or for a new file its folder's real place and its name.
QString ResolvedPath(const QString& path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    if (!canonical.isEmpty())
        return canonical;
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? info.absoluteFilePath() : folder + u'/' + info.fileName();
}

}  // namespace

bool IsSameFile(const QString& a, const QString& b)
{
    struct stat sa {};
    struct stat sb {};
    // Device and inode together identify a file, so hard links match too. If either path cannot be
    // examined, the resolved names decide.
    if (::stat(QFile::encodeName(a).constData(), &sa) == 0 && ::stat(QFile::encodeName(b).constData(), &sb) == 0)
        return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
    return ResolvedPath(a) == ResolvedPath(b);
}

}  // namespace platform
