#include "batch_application.h"

#include <QGuiApplication>

namespace {

QtMessageHandler gPrevious = nullptr;

// Without a desktop session Qt notes at start-up that it picked a runtime folder itself: nothing the user
// of a batch run can act on, and a normal run keeps the error output empty.
void QuietStartup(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    if (gPrevious)
        gPrevious(type, context, message);
}

}  // namespace

std::unique_ptr<QCoreApplication> MakeBatchApplication(int& argc, char** argv, bool paints)
{
    if (!paints)
        return std::make_unique<QCoreApplication>(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    gPrevious = qInstallMessageHandler(QuietStartup);
    auto app = std::make_unique<QGuiApplication>(argc, argv);
    qInstallMessageHandler(gPrevious);
    return app;
}
