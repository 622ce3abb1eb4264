#pragma once

#include "platform/WriteResult.h"

#include <QString>
#include <QStringList>

// Path of a task's playlist file: AppFolder + "/" + name + ".ini", the name as typed wherever it can be
// a file name. Only "/", NUL, a name of "." or "..", the store's own file names and overlong names are
// encoded, in the file name only.
QString PlaylistPath(const QString& taskName);
QStringList ReadPlaylist(const QString& taskName);

// Whether playback finds anything in a task's playlist: its lines as read (an empty list plays
// nothing), and for none, whether the file is there at all.
enum class PlaylistState { Ready, Empty, Missing };
PlaylistState PlaylistStateOf(const QString& taskName, const QStringList& lines);
PlaylistState CheckPlaylist(const QString& taskName);
WriteResult WritePlaylist(const QString& taskName, const QStringList& entries);
// Removes the playlist file; a missing file is not an error.
WriteResult DeletePlaylist(const QString& taskName);
