#include "pelmarin/app/import_windows.h"
#include "pelmarin/app/startup.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    pelmarin::DovraneImportWindows import;
    pelmarin::ShellServices services;
    services.import = &import;
    return pelmarin::Main(QApplication::arguments(), services);
}
