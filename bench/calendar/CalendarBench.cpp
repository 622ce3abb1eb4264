// Times the holiday import's reader on the hostile calendars of the tests, with their real time
// bound, beside an ordinary school calendar (two years of terms, half terms and public holidays,
// some yearly, with the empty descriptions exports write) read in the same run.
#include "store/HolidayCalendar.h"
#include "support/HostileCalendars.h"

#include <QElapsedTimer>
#include <cstdio>

namespace {

QByteArray SchoolCalendar()
{
    QByteArray body;
    for (int i = 0; i < 300; ++i) {
        const QDate day = QDate(2026, 1, 1).addDays(i * 2);
        const QByteArray date = day.toString(QStringLiteral("yyyyMMdd")).toLatin1();
        const QByteArray end = day.addDays(1 + i % 5).toString(QStringLiteral("yyyyMMdd")).toLatin1();
        body += IcsEvent("Day " + QByteArray::number(i),
                         "DTSTART;VALUE=DATE:" + date + "\nDTEND;VALUE=DATE:" + end +
                             "\nDESCRIPTION:\nLOCATION:\nCATEGORIES:School\n" +
                             (i % 10 == 0 ? "RRULE:FREQ=YEARLY\n" : ""));
    }
    return IcsCalendar(body);
}

void Time(const char* name, const QByteArray& text)
{
    QElapsedTimer clock;
    clock.start();
    const CalendarRead read = ReadCalendar(text, 2026);
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    std::printf("%-50s %9.1f ms  %s\n", name, ms,
                read.error.isEmpty()
                    ? qPrintable(QStringLiteral("%1 days").arg(CalendarDates(read.events).size()))
                    : qPrintable(read.error));
}

} // namespace

int main()
{
    Time("ordinary school calendar, 300 events (peer)", SchoolCalendar());
    for (const HostileCalendar& c : HostileCalendars())
        Time(c.name, c.text);
    return 0;
}
