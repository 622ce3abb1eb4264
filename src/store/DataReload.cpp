#include "store/DataReload.h"

#include "platform/AsRunLog.h"
#include "store/AppFolder.h"
#include "store/Holidays.h"
#include "store/LeftOut.h"
#include "store/Playlist.h"
#include "store/Settings.h"
#include "store/TaskStore.h"

#include <QFileInfo>
#include <QSet>
#include <algorithm>

namespace {

// A whole new table from another computer names only its first few; the log line stays short.
constexpr qsizetype kNamed = 10;

// Names of the tasks in one table and not the other, and of those whose record differs.
QString TaskChanges(const QList<TaskRecord>& before, const QList<TaskRecord>& after)
{
    QStringList added, removed, changed;
    QSet<QString> seen;
    for (const TaskRecord& task : after) {
        if (seen.contains(task.Name))
            continue;
        seen.insert(task.Name);
        const auto old = std::find_if(before.cbegin(), before.cend(),
                                      [&task](const TaskRecord& r) { return r.Name == task.Name; });
        if (old == before.cend())
            added.append(task.Name);
        else if (!before.contains(task))
            changed.append(task.Name);
    }
    for (const TaskRecord& task : before)
        if (!seen.contains(task.Name) && !removed.contains(task.Name))
            removed.append(task.Name);
    QString text = QStringLiteral("%1 tasks, were %2").arg(after.size()).arg(before.size());
    const auto list = [&text](const char* what, const QStringList& names) {
        if (names.isEmpty())
            return;
        const QStringList named = names.first(std::min(kNamed, names.size()));
        text += QStringLiteral("; %1 \"%2\"").arg(QLatin1String(what), named.join(QStringLiteral("\", \"")));
        if (names.size() > kNamed)
            text += QStringLiteral(" and %1 more").arg(names.size() - kNamed);
    };
    list("added", added);
    list("removed", removed);
    list("changed", changed);
    return text;
}

} // namespace

DataReload::DataReload(Settings& settings, TaskStore& tasks, HolidayStore& holidays, AsRunLog& log,
                       DaySchedulesInForce schedules, QObject* parent)
    : QObject(parent), m_settings(settings), m_tasks(tasks), m_holidays(holidays), m_log(log),
      m_schedules(std::move(schedules))
{
}

void DataReload::Reload(const QString& path, DataFile kind)
{
    switch (kind) {
    case DataFile::Tasks:
        ReloadTasks(path);
        break;
    case DataFile::Holidays:
        ReloadHolidays(path);
        break;
    case DataFile::Boxes:
        ReloadBoxes(path);
        break;
    case DataFile::ShutdownTime:
        ReloadShutdownTime(path);
        break;
    case DataFile::DaySchedules:
        ReloadDaySchedules(path);
        break;
    case DataFile::Playlist:
        NotePlaylist(path);
        break;
    case DataFile::None:
        break;
    }
}

void DataReload::ReloadAll()
{
    for (const DataFile kind : {DataFile::Tasks, DataFile::Holidays, DataFile::Boxes, DataFile::ShutdownTime,
                                DataFile::DaySchedules})
        Reload(AppFile(DataFileName(kind)), kind);
}

bool DataReload::ReadWhole(const QString& path, const QString& inForce)
{
    const QStringList leftOut = LeftOutOf(path);
    if (leftOut.isEmpty()) {
        m_told.remove(path);
        return true;
    }
    const QString why = leftOut.join(QStringLiteral("; "));
    m_log.Write(
        QStringLiteral("reload refused: %1 changed outside Tocsin and could not be read whole (%2); %3 "
                       "stay in force")
            .arg(QFileInfo(path).fileName(), why, inForce));
    if (m_told.value(path) != why) {
        m_told.insert(path, why);
        Q_EMIT Refused(tr("%1 was changed by another program, but Tocsin could not read all of it: %2.\n"
                          "Tocsin goes on with what it had read before; until the file is mended, changes "
                          "to it are not saved.")
                           .arg(path, why));
    }
    return false;
}

void DataReload::ReloadTasks(const QString& path)
{
    const QList<TaskRecord> rows = ReadAllRows();
    if (!ReadWhole(path, QStringLiteral("the tasks")) || rows == m_tasks.Rows())
        return;
    Log(path, TaskChanges(m_tasks.Rows(), rows));
    m_tasks.Replace(rows);
    Q_EMIT TasksReplaced();
}

void DataReload::ReloadHolidays(const QString& path)
{
    const QStringList lines = ReadHolidays();
    if (!ReadWhole(path, QStringLiteral("the holidays")) || lines == m_holidays.Dates())
        return;
    Log(path, QStringLiteral("%1 holidays, were %2").arg(lines.size()).arg(m_holidays.Dates().size()));
    m_holidays.Replace(lines);
    Q_EMIT HolidaysReplaced();
}

void DataReload::ReloadBoxes(const QString& path)
{
    Settings read;
    read.LoadBoxes();
    if (!ReadWhole(path, QStringLiteral("the boxes")))
        return;
    QStringList changed;
    for (std::size_t i = 0; i < Settings::kBoxCount; ++i) {
        const auto box = static_cast<Settings::Box>(i);
        if (read.IsChecked(box) != m_settings.IsChecked(box))
            changed.append(Settings::KeyOf(box) +
                           (read.IsChecked(box) ? QStringLiteral("=1") : QStringLiteral("=0")));
    }
    if (changed.isEmpty())
        return;
    Log(path, changed.join(QStringLiteral(", ")));
    m_settings.LoadBoxes();
    Q_EMIT SettingsReplaced();
}

void DataReload::ReloadShutdownTime(const QString& path)
{
    Settings read;
    read.LoadShutdownTime();
    if (!ReadWhole(path, QStringLiteral("the shutdown time")) ||
        read.ShutdownTime() == m_settings.ShutdownTime())
        return;
    Log(path, QStringLiteral("shutdown time \"%1\", was \"%2\"")
                  .arg(read.ShutdownTime(), m_settings.ShutdownTime()));
    m_settings.LoadShutdownTime();
    Q_EMIT SettingsReplaced();
}

void DataReload::ReloadDaySchedules(const QString& path)
{
    const ScheduleCalendar calendar = LoadScheduleCalendar();
    if (!ReadWhole(path, QStringLiteral("the day schedules")) || !m_schedules.get ||
        calendar == m_schedules.get())
        return;
    Log(path, QStringLiteral("%1 day schedules besides Normal, %2 dated entries")
                  .arg(calendar.names.size())
                  .arg(calendar.dates.size()));
    m_schedules.replace(calendar);
}

void DataReload::NotePlaylist(const QString& path)
{
    // Playlists are read at each start of their task, so nothing is held to replace; the log says
    // whose list it is.
    for (const TaskRecord& task : m_tasks.Rows()) {
        if (PlaylistPath(task.Name) == path) {
            Log(path, QStringLiteral("the playlist of \"%1\", %2 entries, read at its next start")
                          .arg(task.Name)
                          .arg(ReadPlaylist(task.Name).size()));
            return;
        }
    }
}

void DataReload::Log(const QString& path, const QString& what)
{
    m_log.Write(
        QStringLiteral("reloaded %1 (changed outside Tocsin): %2").arg(QFileInfo(path).fileName(), what));
}
