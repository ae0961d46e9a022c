#pragma once

// Every settings file of the process lives in the user's config folder ($XDG_CONFIG_HOME). A test points
// that folder at one of its own while this lives, and gives the previous one back after.

#include <QByteArray>
#include <QFile>
#include <QString>

namespace suite_testing {

class SettingsRoot {
public:
    explicit SettingsRoot(const QString& folder)
        : wasSet_(qEnvironmentVariableIsSet(kVariable)), saved_(qgetenv(kVariable))
    {
        qputenv(kVariable, QFile::encodeName(folder));
    }
    ~SettingsRoot()
    {
        if (wasSet_)
            qputenv(kVariable, saved_);
        else
            qunsetenv(kVariable);
    }
    SettingsRoot(const SettingsRoot&) = delete;
    SettingsRoot& operator=(const SettingsRoot&) = delete;

private:
    static constexpr const char* kVariable = "XDG_CONFIG_HOME";
    bool wasSet_;
    QByteArray saved_;
};

}  // namespace suite_testing
