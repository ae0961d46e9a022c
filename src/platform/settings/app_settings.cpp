/*
 * Keeps settings in one INI file for each registry-style key and addresses the values by section
 * and name. SettingsFileFor turns the key into a path, and the QSettings object opened on it
 * serves all reads and writes of an AppSettings. Every writer ends in Sync, which brings the
 * change to disk at once and supplies the writer's result. The functions for the registered user
 * open a store of their own on a fixed key for each call.
 */
#include "platform/settings/app_settings.h"

#include "platform/vb/format.h"
#include "platform/vb/numbers.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

#include <pwd.h>
#include <unistd.h>

namespace platform {

namespace {

// "Software\Vessor Products\Halvren\2.0\" → <root>/Vessor Products/Halvren/2.0.ini
QString SettingsFileFor(const QString& registryKey)
{
    QStringList parts;
    for (QString part : registryKey.split(u'\\', Qt::SkipEmptyParts)) {
        // A slash inside a part would add a folder level, and "." or ".." would move the path,
        // even out of the root. The key "..\a" therefore gives "_/a.ini".
        part.replace(u'/', u'_');
        if (part == QLatin1String(".") || part == QLatin1String(".."))
            part = QStringLiteral("_");
        parts << part;
    }
    if (!parts.isEmpty() && parts.first().compare(QLatin1String("Software"), Qt::CaseInsensitive) == 0)
        parts.removeFirst();
    // A key that is empty or just "Software\" has no part left to name the file.
    if (parts.isEmpty())
        parts << QStringLiteral("default");
    // The suffix is appended as text, so a last part "2.0" keeps its dot and becomes "2.0.ini".
    QString file = parts.takeLast() + QStringLiteral(".ini");
    parts << file;
    return AppSettings::Root() + u'/' + parts.join(u'/');
}

// QSettings takes the slash as its group separator, so the section becomes a group of the INI
// file.
QString Key(const QString& section, const QString& name)
{
    return section + u'/' + name;
}

// The trailing backslash adds no part, so this key leads to a file Registration.ini in the suite's
// folder.
const QString kRegistrationKey = QStringLiteral("Software\\Vessor Products\\Registration\\");
const QString kRegistrationSection = QStringLiteral("Registration");

QString SystemUserName()
{
    if (const passwd* pw = getpwuid(getuid())) {
        // The GECOS field is a comma-separated list that starts with the full name: "Full
        // Name,Room 2,," gives "Full Name".
        QString fullName = QString::fromLocal8Bit(pw->pw_gecos).section(u',', 0, 0).trimmed();
        if (!fullName.isEmpty())
            return fullName;
        return QString::fromLocal8Bit(pw->pw_name);
    }
    return qEnvironmentVariable("USER");
}

}  // namespace

AppSettings::AppSettings(const QString& registryKey)
    : store_(std::make_unique<QSettings>(SettingsFileFor(registryKey), QSettings::IniFormat))
{}

AppSettings::~AppSettings() = default;

QString AppSettings::Root()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString AppSettings::FilePath() const
{
    return store_->fileName();
}

QString AppSettings::Text(const QString& section, const QString& name, const QString& defaultValue) const
{
    const QVariant value = store_->value(Key(section, name));
    // A value stored as empty text is still a value and is returned; the default stands in only
    // for a missing one.
    return value.isValid() ? value.toString() : defaultValue;
}

double AppSettings::Number(const QString& section, const QString& name, double defaultValue) const
{
    const QVariant value = store_->value(Key(section, name));
    if (!value.isValid() || !IsNumeric(value.toString()))
        return defaultValue;
    return Val(value.toString());
}

bool AppSettings::Contains(const QString& section, const QString& name) const
{
    return store_->contains(Key(section, name));
}

bool AppSettings::Sync()
{
    // The permissions are set after the sync because that is what creates the file on the first
    // write.
    store_->sync();
    // The file may hold the data-file password: only its owner reads it.
    QFile::setPermissions(store_->fileName(), QFile::ReadOwner | QFile::WriteOwner);
    return store_->status() == QSettings::NoError;
}

bool AppSettings::SetText(const QString& section, const QString& name, const QString& value)
{
    store_->setValue(Key(section, name), value);
    return Sync();
}

bool AppSettings::SetNumber(const QString& section, const QString& name, double value)
{
    return SetText(section, name, CStr(value));
}

bool AppSettings::Remove(const QString& section, const QString& name)
{
    store_->remove(Key(section, name));
    return Sync();
}

QStringList AppSettings::List(const QString& section, const QString& prefix, int count) const
{
    QStringList values;
    for (int i = 1; i <= count; ++i)
        values << Text(section, prefix + QString::number(i));
    return values;
}

// Exactly `count` entries are written. With two values and a count of 4, entries 3 and 4 become
// empty, which clears what a longer list left there; values beyond the count are dropped. The loop
// bypasses SetText so that the file is synced once, not for each entry.
bool AppSettings::SetList(const QString& section, const QString& prefix, const QStringList& values, int count)
{
    for (int i = 1; i <= count; ++i)
        store_->setValue(Key(section, prefix + QString::number(i)), i <= values.size() ? values[i - 1] : QString());
    return Sync();
}

QString AppSettings::DataFilePassword(const QString& defaultPassword) const
{
    return Text(kSettings, QStringLiteral("DataFilePassword"), defaultPassword);
}

QString RegisteredUserName()
{
    const QString stored = AppSettings(kRegistrationKey).Text(kRegistrationSection, QStringLiteral("RegisteredOwner"));
    // An owner stored as empty text counts as not registered and gives the system's name.
    return stored.isEmpty() ? SystemUserName() : stored;
}

QString RegisteredOrganization()
{
    return AppSettings(kRegistrationKey).Text(kRegistrationSection, QStringLiteral("RegisteredOrganization"));
}

bool SetRegisteredUser(const QString& userName, const QString& organization)
{
    AppSettings registration(kRegistrationKey);
    // The organisation is not written when storing the owner has failed.
    return registration.SetText(kRegistrationSection, QStringLiteral("RegisteredOwner"), userName) &&
           registration.SetText(kRegistrationSection, QStringLiteral("RegisteredOrganization"), organization);
}

}  // namespace platform
