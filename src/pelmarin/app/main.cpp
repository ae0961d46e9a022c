#include "pelmarin/app/startup.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    return pelmarin::Main(QApplication::arguments());
}
