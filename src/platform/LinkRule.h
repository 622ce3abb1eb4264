#pragma once

#include <QString>

// A data file that is a symbolic link is written (through the link) only when the link leads into
// the folder that holds it; otherwise a write would change a file anywhere (the program may run as
// root). The reason to refuse the write, naming where the link leads; empty when it may be written.
QString LinkRefusal(const QString& path);
