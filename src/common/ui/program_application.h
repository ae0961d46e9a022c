#pragma once

#include <QApplication>
#include <QString>

#include <functional>

namespace common {

// The application object of the three programs. An error that no handler caught (a platform::VbError or
// any standard exception) never leaves the event loop, where it would end the program and lose the
// user's edits: it goes to the reporter, once the event that raised it has been left.
class ProgramApplication : public QApplication {
public:
    ProgramApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// What shows an error that escaped an event handler; the main window sets one while it lives. Without
// one the message goes to the error output.
using UnhandledErrorReporter = std::function<void(const QString& message)>;
void SetUnhandledErrorReporter(UnhandledErrorReporter reporter);

// Hands the message of an escaped error to the reporter from the event loop; errors that come while one is
// waiting or being shown (a paint that fails again behind the message box) go to the error output only.
void ReportUnhandledError(const QString& message);

}  // namespace common
