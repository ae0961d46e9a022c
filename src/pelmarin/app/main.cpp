#include "pelmarin/app/startup.h"
#include "pelmarin/forms/input_forms.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    pelmarin::InputForms inputForms;
    pelmarin::ShellServices services;
    services.forms = &inputForms;
    return pelmarin::Main(QApplication::arguments(), services);
}
