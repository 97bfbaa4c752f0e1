// The operating program of the analyser: the application object and the event
// loop; everything else is brought up by the shell, in its fixed order.
#include "ProgramShell.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    ProgramShell shell;
    shell.bringUp(QCoreApplication::arguments());
    return app.exec();
}
