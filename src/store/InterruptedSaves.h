#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// A save killed between writing its temporary file and renaming it leaves that file behind.
// Removes, from the data folder, the regular files named as this program names its temporary
// files ("<name>.ini.XXXXXX" of a save, ".<name>.ini.XXXXXX" of an import, ".tocsin-probe-XXXXXX")
// that are older than a minute (a younger one may be a save under way). Returns the names removed.
QStringList RemoveInterruptedSaves(const QString& folder, const QDateTime& now);
