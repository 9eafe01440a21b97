#include "app/corvane_app.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    CCorvaneApp app;
    if (!app.InitInstance())
        return app.ExitInstance();
    return app.Run();
}
