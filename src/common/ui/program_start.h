#pragma once

#include "common/core/program_description.h"
#include "common/core/single_instance.h"
#include "common/ui/frm_splash.h"

#include <QIcon>
#include <QString>
#include <QStringList>

#include <memory>

namespace common {

class MdiMainWindow;

// What a program shows of itself at start: its name, its display title and its version.
struct ProgramIdentity : ProgramDescription {
    // A line under the version on the splash (for instance the calculation method); empty for none.
    QString splashNote;
    // Carried by every window and dialog of the program.
    QIcon icon;
};

// The start of a program up to its main window: its icon, Japanese Qt texts, the SQLCipher check, the report fonts,
// the second-copy question, the moment the splash time counts from, and the splash unless Shift is held.
class ProgramStart {
public:
    explicit ProgramStart(ProgramIdentity identity);
    ~ProgramStart();
    ProgramStart(const ProgramStart&) = delete;
    ProgramStart& operator=(const ProgramStart&) = delete;

    // False when the program must end at once; exitCode then tells with what.
    bool Begin();
    int ExitCode() const { return exitCode_; }
    // Waits until the splash has been up two seconds since the question and takes it down.
    void EndSplash();
    // The rest of the start on the program's main window: its load step with the file named by the whole
    // rest of the command line (blanks included), the splash down, the window shown; the event loop until
    // the program ends. Returns the exit code.
    int Run(MdiMainWindow& main, const QStringList& arguments);

private:
    ProgramIdentity identity_;
    std::unique_ptr<SingleInstanceLock> lock_;
    std::unique_ptr<frmSplash> splash_;
    int startMsecs_ = 0;
    int exitCode_ = 0;
};

}  // namespace common
