#pragma once

#include "platform/files/atomic_file.h"
#include "platform/vb/vb_error.h"

#include <QByteArray>
#include <QString>

#include <utility>
#include <vector>

namespace report {

// The outcome of an export: ok, or the message and caption the shell shows ("|" is a line break).
struct ExportResult {
    bool ok = true;
    QString caption;
    QString message;
};

// The failure of an export to path, with its cause when one is known ("|" before it).
inline ExportResult ExportFailed(const QString& caption, const QString& path, const QString& cause = {})
{
    return {false, caption,
            path + QStringLiteral(" に出力できません。") + (cause.isEmpty() ? QString() : u'|' + cause)};
}

// Writes an export's bytes over path in one piece; a failure names its cause (no permission, no folder,
// disk full).
inline ExportResult WriteExport(const QString& caption, const QString& path, const QByteArray& bytes)
{
    try {
        platform::WriteFileAtomically(path, bytes);
    } catch (const platform::VbError& e) {
        return ExportFailed(caption, path, e.description().section(u'|', 0, 0));
    }
    return {};
}

// Writes several exports so that all of them are replaced or none; a failure names the file and its cause.
inline ExportResult WriteExports(const std::vector<std::pair<QString, QByteArray>>& files)
{
    try {
        platform::WriteFilesAtomically(files);
    } catch (const platform::VbError& e) {
        return ExportFailed(QString(), e.description().section(u'|', 1, 1), e.description().section(u'|', 0, 0));
    }
    return {};
}

inline const QString kNoPagesToExport = QStringLiteral("出力するページがありません。");

}  // namespace report
