#pragma once

#include "support/IcsText.h"

#include <QByteArray>
#include <QList>
#include <QString>

// Calendars built to hang the reader or fill memory, each with what reading it must give:
// the tests check them, the calendar benchmark times them.
struct HostileCalendar {
    const char* name;
    QByteArray text;
    QString error;
    int days; // when read
};

inline QList<HostileCalendar> HostileCalendars()
{
    const auto trap = [](const QByteArray& lines) { return IcsCalendar(IcsEvent("Trap", lines)); };
    const QString tooOften = QStringLiteral(
        "the event \"Trap\" repeats more often than once a day, which a whole-day event cannot");
    const QString tooLong = QStringLiteral("the event \"Trap\" lasts longer than 366 days");
    QByteArray searching;
    for (int i = 0; i < 40; ++i)
        searching +=
            IcsEvent("Trap", "DTSTART;VALUE=DATE:20260101\nRRULE:FREQ=DAILY;BYMONTH=2;BYMONTHDAY=30\n");
    return {
        {"every second until a 30 February",
         trap("DTSTART;VALUE=DATE:20260101\nRRULE:FREQ=SECONDLY;BYMONTH=2;BYMONTHDAY=30\n"), tooOften, 0},
        {"every hour until a 30 February",
         trap("DTSTART;VALUE=DATE:20260101\nRRULE:FREQ=HOURLY;BYMONTH=2;BYMONTHDAY=30\n"), tooOften, 0},
        {"a duration of 99999999 weeks", trap("DTSTART;VALUE=DATE:20260101\nDURATION:P99999999W\n"), tooLong,
         0},
        {"daily, each running until 9999",
         trap("DTSTART;VALUE=DATE:20260101\nDTEND;VALUE=DATE:99991231\nRRULE:FREQ=DAILY\n"), tooLong, 0},
        {"from year 1 to 9999", trap("DTSTART;VALUE=DATE:00010101\nDTEND;VALUE=DATE:99991231\n"), tooLong, 0},
        {"a 10 MB line",
         trap("DTSTART;VALUE=DATE:20260101\nDESCRIPTION:" + QByteArray(10 * 1024 * 1024, 'x') + "\n"),
         {},
         1},
        {"daily from year 1 gives this year and the next",
         trap("DTSTART;VALUE=DATE:00010101\nRRULE:FREQ=DAILY\n"),
         {},
         730},
        {"daily from year 1 with a count of a million",
         trap("DTSTART;VALUE=DATE:00010101\nRRULE:FREQ=DAILY;COUNT=1000000\n"),
         QStringLiteral("the repetition rule of the event \"Trap\" repeats too often to be a holiday"), 0},
        {"40 daily rules searching for a 30 February", IcsCalendar(searching),
         QStringLiteral("the event \"Trap\" is too complex to read within 5 seconds"), 0},
    };
}
