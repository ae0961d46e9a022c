#include "pelmarin/app/plot_window_services.h"
#include "pelmarin/app/startup.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    pelmarin::PlotWindowServices drawingWindow;
    return pelmarin::Main(QApplication::arguments(), drawingWindow.Register());
}
