// The first open as the user sees it (benchmarks/support/first_open.h).

#include "pelmarin/app/frm_main.h"
#include "pelmarin/data/program_values.h"
#include "pelmarin/data/project.h"
#include "pelmarin/forms/input_forms.h"
#include "platform/files/temp_files.h"
#include "support/first_open.h"

namespace pelmarin {
namespace {

// Construction order matters here. The folder comes first because its constructor creates the
// QApplication that the input forms and the main window need, and it fills the program folder that
// env points to. Locals die in reverse order, so main goes before the services, forms and dialogs
// it was given.
void BM_FirstOpenFromDialog(benchmark::State& state)
{
    benchmarks::ShellFolder folder({kTableDatabaseFileName, kBlankTemplateFileName},
                                   QStringLiteral("examples/closed_sheet_pile.ksd"), kRegistryBase);
    ProgramEnvironment env{folder.programFolder};
    platform::PrivateTempFolder temp(folder.dir.path());
    Project project(env, temp);
    InputForms forms;
    ShellServices services;
    services.forms = &forms;
    // RunFirstOpen queues its answer in these same dialogs, and they restart the timer when the
    // file dialog returns.
    services.dialogs = &folder.dialogs;
    frmMain main(env, project, *folder.settings, temp, services);
    main.show();
    main.Form_Load();
    benchmarks::RunFirstOpen(state, folder, main, env.dataFilePassword);
}
BENCHMARK(BM_FirstOpenFromDialog)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelmarin
