#include "dovrane/app/startup.h"
#include "dovrane/forms/input_forms.h"
#include "dovrane/forms/tool_windows.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    dovrane::InputForms forms;
    dovrane::ToolWindowServices tools;
    dovrane::ShellServices services;
    services.forms = &forms;
    services.tools = &tools;
    return dovrane::Main(QApplication::arguments(), services);
}
