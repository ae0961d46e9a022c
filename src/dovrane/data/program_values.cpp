/*
 * Reads two values from the settings: the data-file password, passing the built-in default along,
 * and whether results are stored, which any text but "TRUE" allows.
 */
#include "dovrane/data/program_values.h"

#include "platform/settings/app_settings.h"

namespace dovrane {

QString DataFilePassword(const platform::AppSettings& dovraneSettings)
{
    return dovraneSettings.DataFilePassword(QString::fromLatin1(kDefaultDataFilePassword));
}

bool ResultsSaveEnabled(const platform::AppSettings& dovraneSettings)
{
    return dovraneSettings.Text(platform::AppSettings::kSettings, QStringLiteral("ResultSave")) !=
           QLatin1String("TRUE");
}

}  // namespace dovrane
