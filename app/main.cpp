#include "app/startup/Startup.h"
#include "widgets/Look.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmora Pro"));
    QApplication::setApplicationVersion(QStringLiteral("3.0"));
    // Qt's own texts in Italian, the font substitutes and the keys of focused buttons, before
    // any window exists.
    Look::setUpApplication();
    Startup::createWindowsAndShowGate();
    return app.exec();
}
