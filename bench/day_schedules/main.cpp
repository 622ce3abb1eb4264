// Day schedules against the same run without them (the peer): the cost of one scheduler second
// with 1,000 tasks, planning every day of a year, and planning one other day (what opening the
// Today window on another date computes). Usage: bench_day_schedules [seconds, 3600]
#include "BenchTasks.h"
#include "QuietSchedulerHost.h"
#include "platform/Clock.h"
#include "schedule/DayPlan.h"
#include "schedule/SchedulerCore.h"
#include "schedule/TimerHost.h"
#include "support/FakeClock.h"

#include <QCoreApplication>
#include <QDate>
#include <chrono>
#include <cstdio>

using namespace std::chrono;

namespace {

const QStringList kNames = {QStringLiteral("Late start"), QStringLiteral("Exam"), QStringLiteral("Half day"),
                            QStringLiteral("B week")};

// 1,000 tasks, a quarter in each of Normal, Late start, Exam and "Normal,Half day".
QList<TaskRecord> Table(int size)
{
    QList<TaskRecord> tasks = BenchTaskTable(size);
    const QString schedules[] = {QString(), kNames[0], kNames[1], QStringLiteral("Normal,Half day")};
    for (int i = 0; i < size; ++i)
        tasks[i].Schedule = schedules[i % 4];
    return tasks;
}

// Late-start Wednesdays, A/B weeks and 20 dated entries (ranges and single days) over the year.
ScheduleCalendar Calendar()
{
    ScheduleCalendar calendar;
    calendar.names = kNames;
    calendar.week[2] = kNames[0];
    calendar.rotation = true;
    calendar.anchor = QStringLiteral("2027-01-04");
    calendar.weekB[2] = kNames[3];
    const QDate first(2027, 1, 11);
    for (int i = 0; i < 20; ++i) {
        const QDate from = first.addDays(i * 17);
        const QDate to = i % 2 == 0 ? from.addDays(4) : from;
        calendar.dates.append(
            ParseDatedSchedule(DatedKey(from.toString(Qt::ISODate), to.toString(Qt::ISODate)),
                               i % 2 == 0 ? kNames[1] : kNames[2]));
    }
    return calendar;
}

double MicrosPerSecond(const QList<TaskRecord>& tasks, const ScheduleCalendar* calendar, int seconds,
                       long* starts)
{
    FakeClock clock(system_clock::from_time_t(ParseDateTime(QStringLiteral("2027-01-11 00:00:00"))) + 3ms);
    TimerHost timers(clock);
    QuietHost host;
    const QStringList holidays{QStringLiteral("2027-12-25")};
    SchedulerCore core(host, tasks, holidays);
    core.SetOutputPlayers(&host);
    core.SetDaySchedules(calendar);
    QObject::connect(&timers, &TimerHost::Timer, &core, &SchedulerCore::OnTimer);
    for (TimerId id : {TimerId::StartCheck, TimerId::EndCheck, TimerId::ShutdownCheck, TimerId::ResumeCheck})
        timers.SetTimer(id, 1000);
    const auto begin = steady_clock::now();
    timers.PollClock();
    for (int s = 1; s < seconds; ++s) {
        clock.advance(1s);
        timers.PollClock();
    }
    *starts = host.starts;
    return duration<double, std::micro>(steady_clock::now() - begin).count() / seconds;
}

// Every day of 2027 planned as Today's schedule plans it; returns ms in all and the bars seen.
double YearOfPlans(const QList<TaskRecord>& tasks, const ScheduleCalendar* calendar, long* bars)
{
    *bars = 0;
    const auto begin = steady_clock::now();
    for (QDate d(2027, 1, 1); d.year() == 2027; d = d.addDays(1)) {
        DayInputs in;
        in.nowText = d.toString(Qt::ISODate) + QStringLiteral(" 00:00:00");
        in.calendar = calendar;
        in.anotherDay = true;
        *bars += PlanDay(tasks, in).bars.size();
    }
    return duration<double, std::milli>(steady_clock::now() - begin).count();
}

double OneOtherDay(const QList<TaskRecord>& tasks, const ScheduleCalendar* calendar)
{
    DayInputs in;
    in.nowText = QStringLiteral("2027-06-15 00:00:00");
    in.calendar = calendar;
    in.anotherDay = true;
    const auto begin = steady_clock::now();
    const DayPlan plan = PlanDay(tasks, in);
    const double ms = duration<double, std::milli>(steady_clock::now() - begin).count();
    std::printf("  (2027-06-15 runs \"%s\": %lld bars)\n", qPrintable(plan.schedule.name),
                static_cast<long long>(plan.bars.size()));
    return ms;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3600;
    const QList<TaskRecord> tasks = Table(1000);
    const ScheduleCalendar calendar = Calendar();
    long starts = 0;
    const double peerTick = MicrosPerSecond(tasks, nullptr, seconds, &starts);
    std::printf("per second, 1000 tasks, no day schedules (peer): %8.2f us (%ld starts)\n", peerTick, starts);
    const double tick = MicrosPerSecond(tasks, &calendar, seconds, &starts);
    std::printf("per second, 1000 tasks, 20 dated entries:       %8.2f us (%ld starts), %+.2f us\n", tick,
                starts, tick - peerTick);
    long bars = 0;
    const double peerYear = YearOfPlans(tasks, nullptr, &bars);
    std::printf("a year of day plans, no day schedules (peer):   %8.1f ms (%ld bars)\n", peerYear, bars);
    const double year = YearOfPlans(tasks, &calendar, &bars);
    std::printf("a year of day plans, 20 dated entries:          %8.1f ms (%ld bars), %.2f ms a day\n", year,
                bars, year / 365);
    const double peerDay = OneOtherDay(tasks, nullptr);
    std::printf("another day's plan, no day schedules (peer):    %8.2f ms\n", peerDay);
    const double day = OneOtherDay(tasks, &calendar);
    std::printf("another day's plan, 20 dated entries:           %8.2f ms\n", day);
    return 0;
}
