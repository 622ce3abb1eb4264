#pragma once

#include "store/DataFiles.h"
#include "store/DaySchedules.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <functional>

class AsRunLog;
class HolidayStore;
class Settings;
class TaskStore;

// Puts a data file that changed beside Tocsin back in force: read again whole by its own reader
// and, when it holds something else than what is in force, the table replaced as one (the
// scheduler reads the tables in place, so its next second sees them) and the change logged. A
// file that cannot be read whole keeps what is in force; that is logged and told once.
class DataReload : public QObject {
    Q_OBJECT
public:
    // The day schedules in force live with the window, which hands them to the scheduler.
    struct DaySchedulesInForce {
        std::function<const ScheduleCalendar&()> get;
        std::function<void(const ScheduleCalendar&)> replace;
    };

    // Everything outlives the reload.
    DataReload(Settings& settings, TaskStore& tasks, HolidayStore& holidays, AsRunLog& log,
               DaySchedulesInForce schedules, QObject* parent = nullptr);

    // The file at path (in the data folder) as DataWatch reported it.
    void Reload(const QString& path, DataFile kind);
    // Every table of the data folder, as after an import of a backup.
    void ReloadAll();

Q_SIGNALS:
    // The task table was replaced: the window's table shows the new one.
    void TasksReplaced();
    void HolidaysReplaced();
    // The weekday and shutdown boxes, or the shutdown time.
    void SettingsReplaced();
    // A changed file could not be read whole; the text tells the user why nothing changed.
    void Refused(const QString& text);

private:
    // False (logged and told) when the last read of path left something out.
    bool ReadWhole(const QString& path, const QString& inForce);
    void ReloadTasks(const QString& path);
    void ReloadHolidays(const QString& path);
    void ReloadBoxes(const QString& path);
    void ReloadShutdownTime(const QString& path);
    void ReloadDaySchedules(const QString& path);
    void NotePlaylist(const QString& path);
    void Log(const QString& path, const QString& what);

    Settings& m_settings;
    TaskStore& m_tasks;
    HolidayStore& m_holidays;
    AsRunLog& m_log;
    DaySchedulesInForce m_schedules;
    QHash<QString, QString> m_told; // per file, what was said of its last refused read
};
