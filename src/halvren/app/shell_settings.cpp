#include "halvren/app/shell_settings.h"

#include "platform/settings/app_settings.h"

namespace halvren {

using platform::AppSettings;

QString GetAppSetting(const AppSettings& settings, const QString& name, const QString& defaultValue)
{
    return settings.Text(AppSettings::kSettings, name, defaultValue);
}

void SaveAppSetting(AppSettings& settings, const QString& name, const QString& value)
{
    settings.SetText(AppSettings::kSettings, name, value);
}

QString GridShadeDefault(bool lowColorDisplay) { return lowColorDisplay ? QStringLiteral("3") : QStringLiteral("1"); }

bool IsGridModeOn(const QString& value) { return value.toUpper() == QLatin1String("TRUE"); }

MainPlacement ReadMainPlacement(const AppSettings& settings)
{
    MainPlacement p;
    const QString s = AppSettings::kSettings;
    p.twips = QRect(static_cast<int>(settings.Number(s, QStringLiteral("MainLeft"), 500)),
                    static_cast<int>(settings.Number(s, QStringLiteral("MainTop"), 10)),
                    static_cast<int>(settings.Number(s, QStringLiteral("MainWidth"), 11000)),
                    static_cast<int>(settings.Number(s, QStringLiteral("MainHeight"), 8400)));
    p.windowState = static_cast<int>(settings.Number(s, QStringLiteral("WindowState"), 0));
    return p;
}

void WriteMainPlacement(AppSettings& settings, const QRect& twips, bool maximized, bool minimized)
{
    const QString s = AppSettings::kSettings;
    if (!maximized && !minimized) {
        settings.SetText(s, QStringLiteral("MainLeft"), QString::number(twips.left()));
        settings.SetText(s, QStringLiteral("MainTop"), QString::number(twips.top()));
        settings.SetText(s, QStringLiteral("MainWidth"), QString::number(twips.width()));
        settings.SetText(s, QStringLiteral("MainHeight"), QString::number(twips.height()));
    }
    if (!minimized)
        settings.SetNumber(s, QStringLiteral("WindowState"), maximized ? 2 : 0);
}

} // namespace halvren
