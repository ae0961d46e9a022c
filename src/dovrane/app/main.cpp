/*
 * Builds the Qt application first, then the form, report and tool services on the stack, and
 * passes their addresses to the shell, so they live until its exit code returns.
 */
#include "common/ui/program_application.h"
#include "dovrane/app/startup.h"
#include "dovrane/forms/input_forms.h"
#include "dovrane/forms/report_services.h"
#include "dovrane/forms/tool_windows.h"

int main(int argc, char* argv[])
{
    common::ProgramApplication app(argc, argv);
    dovrane::InputForms forms;
    dovrane::ReportServices report;
    dovrane::ToolWindowServices tools(&report);
    dovrane::ShellServices services;
    services.forms = &forms;
    services.tools = &tools;
    services.report = &report;
    return dovrane::Main(QApplication::arguments(), services);
}
