// The first open as the user sees it (benchmarks/support/first_open.h).

#include "dovrane/app/frm_main.h"
#include "dovrane/data/program_values.h"
#include "dovrane/data/project.h"
#include "dovrane/forms/input_forms.h"
#include "platform/files/temp_files.h"
#include "support/first_open.h"

namespace dovrane {
namespace {

// The window is built, shown and taken through Form_Load before the state goes to RunFirstOpen, so
// none of that start-up is timed.
void BM_FirstOpenFromDialog(benchmark::State& state)
{
    // Declared first and so destroyed last: the window is given this folder's settings, dialogs
    // and program folder, and the temp folder is placed at its path.
    benchmarks::ShellFolder folder({kMemberDatabaseFileName, kBlankTemplateFileName},
                                   QStringLiteral("examples/braced_sheet_pile.qd2"), kRegistryBase);
    // The project and RunFirstOpen must get the same password.
    const QString password = QString::fromLatin1(kDefaultDataFilePassword);
    platform::PrivateTempFolder temp(folder.dir.path());
    Project project(password, QStringLiteral("山田  測量設計"), temp);
    InputForms forms;
    ShellServices services;
    services.forms = &forms;
    services.dialogs = &folder.dialogs;
    frmMain main(project, *folder.settings, temp, folder.programFolder, services);
    main.show();
    main.Form_Load();
    benchmarks::RunFirstOpen(state, folder, main, password);
}
BENCHMARK(BM_FirstOpenFromDialog)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dovrane
