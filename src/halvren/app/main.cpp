#include "halvren/app/startup.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    return halvren::Main(QApplication::arguments());
}
