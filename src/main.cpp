#include "app/CVesperApp.h"
#include "app/WindowSystem.h"

int main(int argc, char** argv)
{
    PrepareWindowSystem();
    CVesperApp app(argc, argv);
    return app.Run();
}
