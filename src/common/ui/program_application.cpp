/*
 * Catches exceptions where Qt delivers events and turns them into a message. ReportUnhandledError
 * queues the reporter call on the event loop, and reportPending stays true from the queuing until
 * that call has returned.
 */
#include "common/ui/program_application.h"

#include "platform/vb/vb_error.h"

#include <QTimer>

#include <cstdio>
#include <exception>

namespace common {

namespace {

UnhandledErrorReporter& Reporter()
{
    static UnhandledErrorReporter reporter;
    return reporter;
}

bool reportPending = false;

void PrintError(const QString& message)
{
    std::fputs((message + u'\n').toLocal8Bit().constData(), stderr);
}

}  // namespace

ProgramApplication::ProgramApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool ProgramApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const platform::VbError& e) {
        ReportUnhandledError(e.description());
    } catch (const std::exception& e) {
        ReportUnhandledError(QString::fromLocal8Bit(e.what()));
    }
    // The failed event counts as not handled.
    return false;
}

void SetUnhandledErrorReporter(UnhandledErrorReporter reporter)
{
    Reporter() = std::move(reporter);
}

void ReportUnhandledError(const QString& message)
{
    if (!Reporter() || reportPending) {
        PrintError(message);
        return;
    }
    reportPending = true;
    // The handler that failed may belong to a window the report closes: it is left first.
    QTimer::singleShot(0, qApp, [message] {
        // The destructor clears the flag even when the reporter itself throws; otherwise later
        // errors would only be printed.
        struct Done {
            ~Done() { reportPending = false; }
        } done;
        // Checked again, because the reporter may have been removed between the queuing and this
        // call.
        if (Reporter())
            Reporter()(message);
        else
            PrintError(message);
    });
}

}  // namespace common
