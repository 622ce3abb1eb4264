#pragma once

#include <QString>

// The files of the data folder that hold the store's tables, as a watch of the folder sees them.
enum class DataFile {
    None,         // not the store's: a log, a lock, a sync engine's temporary or conflict copy
    Tasks,        // song.ini
    Holidays,     // date.ini
    Boxes,        // "Check control.ini"
    ShutdownTime, // "Timer time setting.ini"
    DaySchedules, // schedules.ini
    Playlist,     // any other "*.ini": a task's playlist, read at each start of the task
};

// What a file name (no folder) in the data folder holds. Names that other tools write beside
// the real files are never the store's: hidden files (rsync's ".song.ini.Xa3b9c", Syncthing's
// ".syncthing.song.ini.tmp", unison's, an editor's lock), conflict copies ("song.sync-conflict-
// 20270102-101500-ABCDEFG.ini", "song (conflicted copy).ini"), backups ending in "~", and our own
// saves' temporary files ("song.ini.Xa3b9c").
DataFile DataFileOf(const QString& fileName);
// The name a log line gives the file.
QString DataFileName(DataFile kind);
