#pragma once

#include <QByteArray>

// iCalendar text for tests: a calendar around these lines, with CRLF line ends as RFC 5545
// writes them (write the lines with "\n").
inline QByteArray IcsCalendar(const QByteArray& body)
{
    QByteArray text =
        "BEGIN:VCALENDAR\nVERSION:2.0\nPRODID:-//Test//Holidays//EN\n" + body + "END:VCALENDAR\n";
    return text.replace("\n", "\r\n");
}

inline QByteArray IcsEvent(const QByteArray& summary, const QByteArray& lines)
{
    return "BEGIN:VEVENT\nUID:" + summary + "@test\nSUMMARY:" + summary + "\n" + lines + "END:VEVENT\n";
}
