#include "store/DataFiles.h"

DataFile DataFileOf(const QString& fileName)
{
    if (fileName.startsWith(u'.') || fileName.endsWith(u'~') || !fileName.endsWith(QLatin1String(".ini")) ||
        fileName.contains(QLatin1String(".sync-conflict-")) ||
        fileName.contains(QLatin1String("conflicted copy"), Qt::CaseInsensitive))
        return DataFile::None;
    if (fileName == u"song.ini")
        return DataFile::Tasks;
    if (fileName == u"date.ini")
        return DataFile::Holidays;
    if (fileName == u"Check control.ini")
        return DataFile::Boxes;
    if (fileName == u"Timer time setting.ini")
        return DataFile::ShutdownTime;
    if (fileName == u"schedules.ini")
        return DataFile::DaySchedules;
    return DataFile::Playlist;
}

QString DataFileName(DataFile kind)
{
    switch (kind) {
    case DataFile::Tasks:
        return QStringLiteral("song.ini");
    case DataFile::Holidays:
        return QStringLiteral("date.ini");
    case DataFile::Boxes:
        return QStringLiteral("Check control.ini");
    case DataFile::ShutdownTime:
        return QStringLiteral("Timer time setting.ini");
    case DataFile::DaySchedules:
        return QStringLiteral("schedules.ini");
    case DataFile::Playlist:
    case DataFile::None:
        break;
    }
    return {};
}
