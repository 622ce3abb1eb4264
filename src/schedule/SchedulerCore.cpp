#include "schedule/SchedulerCore.h"

#include "platform/AsRunLog.h"

#include <utility>

namespace {

} // namespace

QString StartReasonText(StartReason reason)
{
    switch (reason) {
    case StartReason::StartSecond:
        return QStringLiteral("start second");
    case StartReason::CatchUp:
        return QStringLiteral("catch-up");
    case StartReason::AfterGap:
        return QStringLiteral("after the clocks went forward");
    case StartReason::Resume:
        return QStringLiteral("resume");
    case StartReason::Request:
        return QStringLiteral("request");
    }
    return {};
}

SchedulerCore::SchedulerCore(SchedulerHost& host, const QList<TaskRecord>& tasks, const QStringList& holidays,
                             AsRunLog* log, QObject* parent)
    : QObject(parent), m_host(host), m_tasks(tasks), m_holidays(holidays), m_log(log), m_tables(tasks)
{
}

void SchedulerCore::SetDaySchedules(const ScheduleCalendar* calendar)
{
    m_calendar = calendar;
    m_days.Forget();
    m_scheduleLoggedFor.clear();
}

const DaySchedule& SchedulerCore::ScheduleOf(const QString& dateText)
{
    static const ScheduleCalendar none;
    return m_days.Of(m_calendar != nullptr ? *m_calendar : none, dateText);
}

void SchedulerCore::OnClockCorrected(const TickClock&)
{
    m_resumePending = true;
}

void SchedulerCore::OnClockStepped(ClockStep step, long long seconds, const TickClock& tick)
{
    // A silent stretch, a late bell or a bell rung again must always be explainable from the log.
    const QString direction = seconds < 0 ? QStringLiteral("back") : QStringLiteral("forward");
    const QString size = QString::number(seconds < 0 ? -seconds : seconds);
    switch (step) {
    case ClockStep::CatchUp:
        Log(QStringLiteral("clock step: %1 s late at %2, the seconds passed are evaluated now")
                .arg(size, tick.dateTimeText));
        break;
    case ClockStep::Wait:
        Log(QStringLiteral("clock step: back %1 s at %2, seconds already evaluated are not evaluated again")
                .arg(size, tick.dateTimeText));
        break;
    case ClockStep::Correction:
        Log(QStringLiteral("clock corrected: %1 %2 s, now %3, evaluated afresh from here")
                .arg(direction, size, tick.dateTimeText));
        break;
    }
}

void SchedulerCore::OnTimer(TimerId id, const TickClock& tick)
{
    // The resume is looked at once, at the first timer-6 event after start-up or a correction,
    // also when that day is skipped: the next day has nothing left to resume.
    const bool resumeDue = id == TimerId::ResumeCheck && std::exchange(m_resumePending, false);

    LogDaySchedule(tick);
    WeekdayBoxes boxes{};
    for (int i = 0; i < static_cast<int>(boxes.size()); ++i)
        boxes[static_cast<std::size_t>(i)] = m_host.WeekdayBoxChecked(i);
    if (const DaySkip skip = CheckDaySkip(boxes, m_holidays, tick); skip != DaySkip::None) {
        LogSkip(skip, tick);
        return;
    }
    m_todayName = tick.weekdayName;
    // Each second by its own date: a catch-up across midnight changes schedule on the way.
    const QString schedule = ScheduleOf(tick.dateText).name;

    switch (id) {
    case TimerId::StartCheck:
        for (const QString& output : OutputsNow()) {
            if (const StartMatch match = CheckStart(m_tables.On(output), tick, schedule); match.slot >= 0) {
                const StartReason why = match.inGap     ? StartReason::AfterGap
                                        : tick.caughtUp ? StartReason::CatchUp
                                                        : StartReason::StartSecond;
                Start(output, match.slot, why, tick);
            }
        }
        break;
    case TimerId::EndCheck:
        for (const QString& output : OutputsNow())
            if (const int slot = CheckEnd(m_tables.On(output), tick, schedule,
                                          m_awaitingEnd.contains(output) ? m_started.value(output, -1) : -1);
                slot >= 0)
                End(output, slot, tick);
        break;
    case TimerId::ShutdownCheck:
        if (CheckShutdown(m_host.ShutdownTime(), m_host.ShutdownBoxChecked(), tick)) {
            if (ShutdownTooLate(tick)) {
                Log(QStringLiteral("shutdown skipped: the clock reached %1 %2 s late")
                        .arg(tick.timeText)
                        .arg(tick.lateSeconds));
                break;
            }
            Log(QStringLiteral("shutdown requested at %1").arg(tick.dateTimeText));
            m_host.ShutDownComputer();
        }
        break;
    case TimerId::ResumeCheck:
        // Once a second, after the checks: a start second then costs no set-up.
        if (m_players && m_players->PlaysNamedOutputs())
            m_players->Prepare(m_tables.Outputs());
        if (resumeDue)
            Resume(tick);
        break;
    default:
        if (m_players)
            m_players->OnOutputTimer(id);
        break;
    }
}

void SchedulerCore::Resume(const TickClock& tick)
{
    // Today's log tells what already rang, also across a crash of this program.
    const QList<AsRunEvent> today =
        m_log != nullptr ? ReadTodaysEvents(m_log->Path(), tick.dateText) : QList<AsRunEvent>{};
    for (const QString& output : OutputsNow()) {
        if (IsPlayingOn(output))
            continue;
        if (const int slot = CheckResume(m_tables.On(output), tick, today, ScheduleOf(tick.dateText).name);
            slot >= 0)
            Start(output, slot, StartReason::Resume, tick);
    }
}

QStringList SchedulerCore::OutputsNow()
{
    QStringList outputs{QString()};
    if (m_players && m_players->PlaysNamedOutputs())
        outputs += m_tables.Outputs();
    return outputs;
}

bool SchedulerCore::IsPlayingOn(const QString& output) const
{
    return m_players && m_players->IsPlayingOn(output);
}

// A task's end second stops its own output only.
void SchedulerCore::End(const QString& output, int slot, const TickClock& tick)
{
    // Playback notes the stop itself; this line says which end second caused it, and also marks
    // the end of a task whose playlist had already run out.
    const bool playing = IsPlayingOn(output);
    if (m_awaitingEnd.remove(output) || playing)
        Log(QStringLiteral("task ended: end second %1 of \"%2\" (slot %3)%4, %5")
                .arg(tick.dateTimeText, m_tasks.at(slot).Name)
                .arg(slot)
                .arg(OnOutputText(output), playing ? QStringLiteral("playback stopped")
                                                   : QStringLiteral("its playlist had already finished")));
    if (m_players)
        m_players->StopPlaybackOn(output);
}

void SchedulerCore::Start(const QString& output, int slot, StartReason why, const TickClock& tick)
{
    const TaskRecord& task = m_tasks.at(slot);
    Log(QStringLiteral("task started: \"%1\" (slot %2)%3 at %4, by %5")
            .arg(task.Name)
            .arg(slot)
            .arg(OnOutputText(output), tick.dateTimeText, StartReasonText(why)));
    m_awaitingEnd.insert(output);
    m_started.insert(output, slot);
    if (m_players)
        m_players->StartTaskOn(output, slot, why);
}

void SchedulerCore::Ring(int slot, const QString& output, const TickClock& tick)
{
    if (slot < 0 || slot >= m_tasks.size() || m_players == nullptr)
        return;
    Start(output, slot, StartReason::Request, tick);
}

void SchedulerCore::LogSkip(DaySkip why, const TickClock& tick)
{
    if (m_skipLoggedFor == tick.dateText)
        return;
    m_skipLoggedFor = tick.dateText;
    Log(why == DaySkip::Weekday
            ? QStringLiteral("day skipped: %1 %2 is switched off").arg(tick.weekdayName, tick.dateText)
            : QStringLiteral("day skipped: %1 is a holiday").arg(tick.dateText));
}

void SchedulerCore::LogDaySchedule(const TickClock& tick)
{
    // A site without day schedules keeps the log it always had.
    if (m_calendar == nullptr || *m_calendar == ScheduleCalendar{} || m_scheduleLoggedFor == tick.dateText)
        return;
    m_scheduleLoggedFor = tick.dateText;
    Log(DayScheduleLogText(ScheduleOf(tick.dateText)));
}

void SchedulerCore::Log(const QString& event)
{
    if (m_log != nullptr)
        m_log->Write(event);
}
