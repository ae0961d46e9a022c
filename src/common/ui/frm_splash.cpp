/*
 * Builds the start-up window and lets other code hide it or wait for it without having a pointer
 * to it. The constructor records the window in gSplash, which HideSplash reads. WaitSplashTime
 * does not touch the window: it only handles events until the time is up, so showing and closing
 * the window stay with the caller.
 */
#include "common/ui/frm_splash.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QThread>
#include <QTime>
#include <QVBoxLayout>

namespace common {

namespace {
// Each new splash replaces the one recorded here. QPointer turns null when the widget is
// destroyed, so HideSplash does nothing before the first splash and after the last.
QPointer<frmSplash> gSplash;
}  // namespace

frmSplash::frmSplash(const QString& programName, const QString& programTitle, int major, int minor, int revision,
                     const QString& note, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      version_(new QLabel(VersionText(major, minor, revision), this)),
      platform_(new QLabel(QStringLiteral("for Windows98,ME,NT,2000,XP"), this))
{
    setObjectName(QStringLiteral("frmSplash"));
    gSplash = this;
    version_->setObjectName(QStringLiteral("lblVersion"));
    platform_->setObjectName(QStringLiteral("lblPlatform"));
    auto* logo = new QLabel(programTitle, this);
    QFont big = logo->font();
    big.setPointSize(big.pointSize() * 3);
    big.setBold(true);
    logo->setFont(big);
    logo->setAlignment(Qt::AlignCenter);
    auto* name = new QLabel(programName, this);
    name->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(40, 30, 40, 20);
    layout->addWidget(logo);
    layout->addWidget(name);
    if (!note.isEmpty()) {
        auto* method = new QLabel(note, this);
        method->setObjectName(QStringLiteral("lblNote"));
        method->setAlignment(Qt::AlignCenter);
        layout->addWidget(method);
    }
    layout->addStretch(1);
    layout->addWidget(version_, 0, Qt::AlignRight);
    layout->addWidget(platform_, 0, Qt::AlignRight);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(236, 242, 250));
    setPalette(p);
    resize(480, 300);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

QString frmSplash::VersionText(int major, int minor, int revision)
{
    return QStringLiteral("Version %1.%2.%3").arg(major).arg(minor).arg(revision);
}

void HideSplash()
{
    if (gSplash)
        gSplash->hide();
}

void WaitSplashTime(int startMsecsSinceMidnight, int seconds)
{
    // A start of 36,000,000 (10:00) and 2 seconds give 36,002,000. Close to midnight the end can
    // lie past the day's last value: 86,399,000 gives 86,401,000, which the clock never reaches,
    // so the test against the start ends that wait.
    const int end = startMsecsSinceMidnight + seconds * 1000;
    for (;;) {
        const int now = QTime::currentTime().msecsSinceStartOfDay();
        if (now > end || now < startMsecsSinceMidnight)
            return;
        // Handling events lets the splash paint, but timers and input are served too, so slots can
        // run during the wait. The sleep keeps the loop from using a whole processor.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
}

}  // namespace common
