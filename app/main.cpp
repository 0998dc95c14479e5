#include "app/startup/Startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmora Pro"));
    QApplication::setApplicationVersion(QStringLiteral("3.0"));
    Startup::createWindowsAndShowGate();
    return app.exec();
}
