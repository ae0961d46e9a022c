/*
 * Creates the application object and the window services, chains their registration into one
 * ShellServices and passes it to halvren::Main. The services are locals here, so the registered
 * pointers stay valid throughout that call.
 */
#include "common/ui/program_application.h"
#include "halvren/app/plot_window_services.h"
#include "halvren/app/startup.h"
#include "halvren/forms/calc_status_services.h"
#include "halvren/forms/input_forms.h"

int main(int argc, char* argv[])
{
    common::ProgramApplication app(argc, argv);
    halvren::CalcStatusServices runWindows;
    halvren::PlotWindowServices drawingWindow;
    halvren::InputForms inputForms;
    halvren::ShellServices services = runWindows.Register(drawingWindow.Register());
    services.forms = &inputForms;
    return halvren::Main(QApplication::arguments(), services);
}
