#include "app/WindowSystem.h"

#include <QByteArray>
#include <QtGlobal>

void PrepareWindowSystem()
{
    // On X11, Qt hands painted pixels over in shared memory and, before painting into an area the
    // X server may still be reading, waits for the server to answer a round trip. The status line
    // repaints fifty times a second, so each move cost that wait and two more wake-ups. Without
    // shared memory a move is one small request (the server copies the moved pixels itself) and
    // nothing waits. A user's own choice of the variable stands.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", QByteArrayLiteral("1"));
}
