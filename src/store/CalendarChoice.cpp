#include "store/CalendarChoice.h"

namespace {

const QString kHoliday = QStringLiteral("Holiday");
const QString kSkip = QStringLiteral("Skip");
const QString kSchedulePrefix = QStringLiteral("Schedule:");

} // namespace

QString CalendarChoice::ToText() const
{
    switch (kind) {
    case Kind::Holiday:
        return kHoliday;
    case Kind::Schedule:
        return kSchedulePrefix + schedule;
    case Kind::Skip:
        return kSkip;
    }
    return kSkip;
}

bool CalendarChoice::FromText(const QString& text, CalendarChoice& choice)
{
    const QString t = text.trimmed();
    if (t.compare(kHoliday, Qt::CaseInsensitive) == 0)
        choice = {Kind::Holiday, {}};
    else if (t.compare(kSkip, Qt::CaseInsensitive) == 0)
        choice = {Kind::Skip, {}};
    else if (t.startsWith(kSchedulePrefix, Qt::CaseInsensitive) &&
             !t.sliced(kSchedulePrefix.size()).trimmed().isEmpty())
        choice = {Kind::Schedule, t.sliced(kSchedulePrefix.size()).trimmed()};
    else
        return false;
    return true;
}

CalendarOutcome ApplyCalendarChoices(const QList<CalendarEvent>& events, const QList<CalendarChoice>& choices)
{
    QList<CalendarEvent> holidays;
    CalendarOutcome outcome;
    for (qsizetype i = 0; i < events.size() && i < choices.size(); ++i) {
        const CalendarChoice& choice = choices[i];
        if (choice.kind == CalendarChoice::Kind::Holiday) {
            holidays.append(events[i]);
        } else if (choice.kind == CalendarChoice::Kind::Schedule) {
            for (const QDate& day : events[i].days) {
                if (!outcome.schedules.isEmpty() && outcome.schedules.last().schedule == choice.schedule &&
                    outcome.schedules.last().to.addDays(1) == day)
                    outcome.schedules.last().to = day;
                else
                    outcome.schedules.append({day, day, choice.schedule});
            }
        }
    }
    outcome.holidays = CalendarDates(holidays);
    return outcome;
}
