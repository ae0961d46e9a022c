#pragma once

#include <QWidget>

class QLabel;

namespace common {

// The start-up picture: no caption, close box or taskbar button, centred and in front.
class frmSplash : public QWidget {
    Q_OBJECT
public:
    // note: a line under the program name (the calculation method); empty for none.
    frmSplash(const QString& programName, const QString& programTitle, int major, int minor, int revision,
              const QString& note = QString(), QWidget* parent = nullptr);

    QLabel* lblVersion() const { return version_; }
    QLabel* lblPlatform() const { return platform_; }

    // "Version 1.6.21"
    static QString VersionText(int major, int minor, int revision);

private:
    QLabel* version_;
    QLabel* platform_;
};

// Hides the splash when one is up, so that a message shown during start-up is not hidden behind it.
void HideSplash();

// Keeps the splash up until at least `seconds` have passed since start (milliseconds since midnight),
// running the event loop; a clock that falls below start (midnight passed) ends the wait.
void WaitSplashTime(int startMsecsSinceMidnight, int seconds = 2);

}  // namespace common
