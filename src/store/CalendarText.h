#pragma once

#include <QByteArray>

// The part of an iCalendar text that the holiday import reads, for the iCalendar parser: the
// calendars, their events with only the properties that give dates, names and categories, and
// their time zones whole. Everything else (descriptions, locations, alarms, to-dos) is left out,
// so an empty or malformed property the import never reads cannot spoil an event, and a
// property's text of any length costs no more than its bytes. Lines are folded again as
// RFC 5545 folds them, since the parser slows down without end on a very long physical line.
// A read property that is empty is kept: the parser's complaint about it is the event's fault.
QByteArray CalendarTextToRead(const QByteArray& text);
