#pragma once

#include "platform/UnattendedBox.h"
#include "store/DataReload.h"
#include "store/DataWatch.h"

#include <QObject>

class AsRunLog;
class HolidayStore;
class MainForm;
class Settings;
class TaskStore;

// Keeps the running program on what the data folder holds when another program changes it (an
// editor, a sync engine) or a backup is imported: the tables are read again, the scheduler works
// from them at its next second, and the window shows them.
class DataFollower : public QObject {
    Q_OBJECT
public:
    // now: the watch's steady clock (tests pass their own).
    DataFollower(QString folder, MainForm& view, Settings& settings, TaskStore& tasks, HolidayStore& holidays,
                 AsRunLog& log, MessageBoxes& messages, DataWatch::Millis now = {},
                 QObject* parent = nullptr);

    // Once the window has loaded every table: from now on changes are followed.
    void Start();
    DataWatch& Watch() { return m_watch; }
    DataReload& Reload() { return m_reload; }

private:
    DataWatch m_watch;
    DataReload m_reload;
    UnattendedBox m_refusalBox;
};
