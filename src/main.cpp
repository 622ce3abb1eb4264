#include "app/CVesperApp.h"

int main(int argc, char** argv)
{
    CVesperApp app(argc, argv);
    return app.Run();
}
