#include "dovrane/app/startup.h"
#include "dovrane/forms/tool_windows.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    dovrane::ToolWindowServices tools;
    dovrane::ShellServices services;
    services.tools = &tools;
    return dovrane::Main(QApplication::arguments(), services);
}
