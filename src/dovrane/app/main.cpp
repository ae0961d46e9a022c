#include "dovrane/app/startup.h"
#include "dovrane/forms/report_services.h"
#include "dovrane/forms/tool_windows.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    dovrane::ReportServices report;
    dovrane::ToolWindowServices tools(&report);
    dovrane::ShellServices services;
    services.tools = &tools;
    services.report = &report;
    return dovrane::Main(QApplication::arguments(), services);
}
