#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QSettings;

namespace platform {

// Per-user values of one program under its key, e.g. "Software\Vessor Products\Halvren\2.0\", with the
// sections "Settings" and "Recent File List". Each key is one INI file below the settings root
// (…/Vessor Products/Halvren/2.0.ini); values are stored as text, as the programs store them.
class AppSettings {
public:
    explicit AppSettings(const QString& registryKey);
    ~AppSettings();
    AppSettings(const AppSettings&) = delete;
    AppSettings& operator=(const AppSettings&) = delete;

    static inline const QString kSettings = QStringLiteral("Settings");
    static inline const QString kRecentFiles = QStringLiteral("Recent File List");

    QString Text(const QString& section, const QString& name, const QString& defaultValue = {}) const;
    // A missing value or one that is not a number gives the default.
    double Number(const QString& section, const QString& name, double defaultValue) const;
    bool Contains(const QString& section, const QString& name) const;

    // Writers return false when the value could not be stored; nothing is thrown.
    bool SetText(const QString& section, const QString& name, const QString& value);
    bool SetNumber(const QString& section, const QString& name, double value);
    bool Remove(const QString& section, const QString& name);

    // Numbered values name1 … nameN ("File1" … "File4"); missing ones read as "".
    QStringList List(const QString& section, const QString& prefix, int count) const;
    bool SetList(const QString& section, const QString& prefix, const QStringList& values, int count);

    // The data-file password: a setting, default given by the program; never logged or shown.
    QString DataFilePassword(const QString& defaultPassword) const;

    QString FilePath() const;

    // Where all settings files live: the user's config folder ($XDG_CONFIG_HOME, else ~/.config).
    static QString Root();

private:
    bool Sync();

    std::unique_ptr<QSettings> store_;
};

// The registered user of this computer and the organisation, for the about box and the data file's
// writer fields. Kept in the suite's registration settings; without them the system's full user name
// (or login name) and an empty organisation.
QString RegisteredUserName();
QString RegisteredOrganization();
bool SetRegisteredUser(const QString& userName, const QString& organization);

}  // namespace platform
