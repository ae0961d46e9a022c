/*
 * Creates the application first, then the input forms, drawing window and import as locals, and
 * passes pointers to them to pelmarin::Main, so they must live until it returns.
 */
#include "common/ui/program_application.h"
#include "pelmarin/app/import_windows.h"
#include "pelmarin/app/plot_window_services.h"
#include "pelmarin/app/startup.h"
#include "pelmarin/forms/input_forms.h"

int main(int argc, char* argv[])
{
    common::ProgramApplication app(argc, argv);
    pelmarin::InputForms inputForms;
    pelmarin::PlotWindowServices drawingWindow;
    pelmarin::DovraneImportWindows import;
    pelmarin::ShellServices services;
    services.forms = &inputForms;
    services.import = &import;
    return pelmarin::Main(QApplication::arguments(), drawingWindow.Register(services));
}
