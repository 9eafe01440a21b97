#include "app/corvane_app.h"

#include <QApplication>

#include <cstdlib>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    CCorvaneApp app;
    if (!app.InitApplication())
        return EXIT_FAILURE;
    // A start that fails still ends as a run does, saving the settings read so far.
    if (!app.InitInstance()) {
        app.ExitInstance();
        return EXIT_FAILURE;
    }
    return app.Run();
}
