#include "halvren/app/plot_window_services.h"
#include "halvren/app/startup.h"
#include "halvren/forms/calc_status_services.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    halvren::CalcStatusServices runWindows;
    halvren::PlotWindowServices drawingWindow;
    return halvren::Main(QApplication::arguments(), runWindows.Register(drawingWindow.Register()));
}
