#include "app/TocsinMain.h"

int main(int argc, char** argv)
{
    return TocsinMain(argc, argv);
}
