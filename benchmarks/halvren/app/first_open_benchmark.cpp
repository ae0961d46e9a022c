// The first open as the user sees it (benchmarks/support/first_open.h). The wall time holds the main
// window's pause after it disables the print commands (0.3 s); the processor time does not.

#include "halvren/app/frm_main.h"
#include "halvren/data/program_values.h"
#include "halvren/data/project.h"
#include "halvren/forms/input_forms.h"
#include "platform/files/temp_files.h"
#include "support/first_open.h"

namespace halvren {
namespace {

void BM_FirstOpenFromDialog(benchmark::State& state)
{
    benchmarks::ShellFolder folder({kTableDatabaseFileName, kBlankTemplateFileName},
                                   QStringLiteral("examples/oval.hvd"), kRegistryBase);
    ProgramEnvironment env{folder.programFolder};
    env.tableDatabase = TableDatabase(folder.programFolder, folder.dir.filePath(QStringLiteral("user")));
    Project project{env};
    platform::PrivateTempFolder temp(folder.dir.path());
    InputForms forms;
    ShellServices services;
    services.forms = &forms;
    services.dialogs = &folder.dialogs;
    frmMain main(env, project, *folder.settings, temp, services);
    main.show();
    main.Form_Load();
    benchmarks::RunFirstOpen(state, folder, main, env.dataFilePassword);
}
BENCHMARK(BM_FirstOpenFromDialog)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace halvren
