#include "pelmarin/app/plot_window_services.h"
#include "pelmarin/app/startup.h"
#include "pelmarin/forms/input_forms.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    pelmarin::InputForms inputForms;
    pelmarin::PlotWindowServices drawingWindow;
    pelmarin::ShellServices services;
    services.forms = &inputForms;
    return pelmarin::Main(QApplication::arguments(), drawingWindow.Register(services));
}
