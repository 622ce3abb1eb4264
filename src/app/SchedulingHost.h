#pragma once

#include "platform/UnattendedBox.h"
#include "playback/Playback.h"
#include "schedule/SchedulerCore.h"
#include "schedule/TimerHost.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

class AsRunLog;
class Clock;
class Power;
class QWidget;
class Settings;
struct TaskRecord;
struct ViewServices;

// The scheduler's side of the program, owned by the composition root: the timers and their
// second ticker, the tick decisions, the playing of every output and the daily shutdown. It reads
// the stored settings afresh at every event; windows watch its playback and send it commands.
class SchedulingHost final : public QObject, public SchedulerHost {
    Q_OBJECT
public:
    // Everything outlives the host; tasks and holidays are the scheduler's tables, replaced in
    // place by their loaders.
    SchedulingHost(const ViewServices& services, const QList<TaskRecord>& tasks, const QStringList& holidays,
                   const Settings& settings, QObject* parent = nullptr);

    TimerHost& Timers() { return m_timers; }
    ::Playback& Playback() { return m_playback; }
    // Timers 0, 1, 3 and 6: the last step of start-up, once every stored state is loaded.
    void StartTimers();
    // The window a refused shutdown is told in.
    void SetWindow(QWidget* window);
    // The calendar was replaced: the scheduler works out each date's schedule afresh.
    void SetDaySchedules(const ScheduleCalendar* calendar) { m_core.SetDaySchedules(calendar); }
    // The start path of a start second, for a task asked for now on this output ("" = default).
    void Ring(int slot, const QString& output);

    bool WeekdayBoxChecked(int weekdayIndex) const override;
    bool ShutdownBoxChecked() const override;
    QString ShutdownTime() const override;
    void ShutDownComputer() override;

private:
    void OnPowerOffAnswer(bool ok, const QString& why);
    void OnPowerOffOverdue();

    const Settings& m_settings;
    const Clock& m_clock;
    Power& m_power;
    AsRunLog& m_log;
    TimerHost m_timers;
    ::Playback m_playback;
    SchedulerCore m_core;
    UnattendedBox m_refusalBox;
    QPointer<QWidget> m_window;
};
