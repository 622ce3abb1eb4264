#pragma once

#include "platform/IniDocument.h"

#include <QString>
#include <QStringList>

// What the store's reads had to leave out of each data file: past a table's cap, the file's size or
// line limit, after a read error. Such a file is never replaced by a save (its saves are refused),
// and start-up tells the user once, per file, what was left out.

// Reads a data file and notes what of it could not be read (nothing: read whole).
IniDocument LoadDataFile(const QString& path);
// A table that read only its first `read` of `held` rows (held > read) adds that to the file's note.
void NoteCap(const QString& path, qsizetype held, qsizetype read, const QString& rows);
// Any other part of a file that its reader could not take (said as a clause: "it holds ...").
void NoteLeftOut(const QString& path, const QString& what);
// The reason a save of a capped table is refused, naming what would be lost.
QString CapRefusal(qsizetype held, qsizetype read, const QString& rows);
// What the last read of this file left out, empty when it was read whole.
QStringList LeftOutOf(const QString& path);
// One text per file of the data folder whose last read left something out, in file name order.
QStringList LeftOutNotices();
