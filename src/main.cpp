#include "app/Application.h"
#include "app/WindowSystem.h"

int main(int argc, char** argv)
{
    PrepareWindowSystem();
    Application app(argc, argv);
    return app.Run();
}
