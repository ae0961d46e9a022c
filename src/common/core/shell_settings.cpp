/*
 * Moves the main window's state, the recent files and single options between the program and its
 * AppSettings store, and cleans up a path given on the command line. Reading falls back to
 * defaults passed in by the caller or to empty entries, while the placement and list writers
 * report failure through their result. The value names used for reading and writing must stay the
 * same in both directions.
 */
#include "common/core/shell_settings.h"

#include "platform/settings/app_settings.h"

#include <QDir>

namespace common {

using platform::AppSettings;

QString GetAppSetting(const AppSettings& settings, const QString& name, const QString& defaultValue)
{
    return settings.Text(AppSettings::kSettings, name, defaultValue);
}

void SaveAppSetting(AppSettings& settings, const QString& name, const QString& value)
{
    settings.SetText(AppSettings::kSettings, name, value);
}

MainPlacement ReadMainPlacement(const AppSettings& settings, const MainPlacement& defaults)
{
    MainPlacement p;
    const QString s = AppSettings::kSettings;
    const QRect& d = defaults.twips;
    // Each value falls back on its own, so a partly stored placement mixes stored numbers with the
    // program's defaults.
    p.twips = QRect(static_cast<int>(settings.Number(s, QStringLiteral("MainLeft"), d.left())),
                    static_cast<int>(settings.Number(s, QStringLiteral("MainTop"), d.top())),
                    static_cast<int>(settings.Number(s, QStringLiteral("MainWidth"), d.width())),
                    static_cast<int>(settings.Number(s, QStringLiteral("MainHeight"), d.height())));
    p.windowState = static_cast<int>(settings.Number(s, QStringLiteral("WindowState"), defaults.windowState));
    // Asked separately because a stored size equal to the default could not be told from a missing
    // one. Both values must be present.
    p.sizeStored =
        settings.Contains(s, QStringLiteral("MainWidth")) && settings.Contains(s, QStringLiteral("MainHeight"));
    return p;
}

bool WriteMainPlacement(AppSettings& settings, const QRect& twips, bool maximized, bool minimized)
{
    const QString s = AppSettings::kSettings;
    bool ok = true;
    // A maximised or minimised window leaves the last normal rectangle in the settings untouched.
    if (!maximized && !minimized) {
        // The call stands before "&& ok" so that it runs even after an earlier write failed; the
        // other way round, the first failure would skip the rest.
        ok = settings.SetText(s, QStringLiteral("MainLeft"), QString::number(twips.left())) && ok;
        ok = settings.SetText(s, QStringLiteral("MainTop"), QString::number(twips.top())) && ok;
        ok = settings.SetText(s, QStringLiteral("MainWidth"), QString::number(twips.width())) && ok;
        ok = settings.SetText(s, QStringLiteral("MainHeight"), QString::number(twips.height())) && ok;
    }
    // A minimised window keeps the state stored before, so it is not recorded as a state of its
    // own.
    if (!minimized)
        ok = settings.SetNumber(s, QStringLiteral("WindowState"), maximized ? 2 : 0) && ok;
    return ok;
}

RecentFileList LoadRecentFiles(const AppSettings& settings)
{
    RecentFileList list;
    const QStringList stored = settings.List(AppSettings::kRecentFiles, QStringLiteral("File"), kRecentFileCount);
    // Bounded on both sides: a shorter stored list leaves the remaining entries empty, and a
    // longer one cannot run past the array.
    for (int i = 0; i < kRecentFileCount && i < stored.size(); ++i)
        list[static_cast<size_t>(i)] = stored[i];
    return list;
}

bool SaveRecentFiles(AppSettings& settings, const RecentFileList& list)
{
    QStringList values;
    for (const QString& path : list)
        values << path;
    return settings.SetList(AppSettings::kRecentFiles, QStringLiteral("File"), values, kRecentFileCount);
}

QString SafeCommandLinePath(const QString& commandLine)
{
    QString path;
    // Control characters go first, since one standing outside the quotes would hide them from the
    // test below.
    for (const QChar c : commandLine)
        if (!c.isNull() && c.category() != QChar::Other_Control)
            path += c;
    path = path.trimmed();
    // The length check keeps a lone quote, which both starts and ends the text, from counting as a
    // pair. Blanks inside the quotes are trimmed as well.
    if (path.size() >= 2 && path.startsWith(QLatin1Char('"')) && path.endsWith(QLatin1Char('"')))
        path = path.mid(1, path.size() - 2).trimmed();
    // Separators are unified before cleanPath so that it can resolve the parts: C:\a\..\b.ksd
    // becomes C:/b.ksd.
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path.isEmpty() ? QString() : QDir::cleanPath(path);
}

bool IsGridModeOn(const QString& value)
{
    return value.toUpper() == QLatin1String("TRUE");
}

QString GridModeText(bool on)
{
    return on ? QStringLiteral("True") : QStringLiteral("Flase");
}

QString GridShadeDefault(bool lowColorDisplay)
{
    return lowColorDisplay ? QStringLiteral("3") : QStringLiteral("1");
}

}  // namespace common
