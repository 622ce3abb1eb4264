#include "store/HolidayCalendar.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <libical/ical.h>
#include <memory>

namespace {

// Public calendars are a few hundred kilobytes; anything far larger is not one.
constexpr qint64 kMaxCalendarBytes = 16 * 1024 * 1024;
// A rule that needs more steps than this to pass the end of next year is not a holiday rule.
constexpr int kMaxRuleSteps = 500000;
const QString kDateFormat = QStringLiteral("yyyy-MM-dd");

struct ComponentFree {
    void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};
struct IteratorFree {
    void operator()(icalrecur_iterator* i) const { icalrecur_iterator_free(i); }
};

// The date as the file writes it; a date-time gives its own date, unconverted.
QDate DateOf(const icaltimetype& t)
{
    if (icaltime_is_null_time(t))
        return {};
    return QDate(t.year, t.month, t.day); // invalid for a month 13 or a 30 February
}

QString EventName(icalcomponent* event)
{
    if (const char* summary = icalcomponent_get_summary(event); summary != nullptr && *summary != '\0')
        return QStringLiteral("the event \"%1\"").arg(QString::fromUtf8(summary));
    if (const char* uid = icalcomponent_get_uid(event); uid != nullptr && *uid != '\0')
        return QStringLiteral("the event %1").arg(QString::fromUtf8(uid));
    return QStringLiteral("an event without a name");
}

QString UidOf(icalcomponent* event)
{
    const char* uid = icalcomponent_get_uid(event);
    return uid != nullptr ? QString::fromUtf8(uid) : QString();
}

bool IsCancelled(icalcomponent* event)
{
    return icalcomponent_get_first_property(event, ICAL_STATUS_PROPERTY) != nullptr &&
           icalcomponent_get_status(event) == ICAL_STATUS_CANCELLED;
}

// Every VEVENT of every calendar in the parsed text; empty when the text held no calendar.
QList<icalcomponent*> EventsOf(icalcomponent* root, bool& isCalendar)
{
    QList<icalcomponent*> calendars;
    if (icalcomponent_isa(root) == ICAL_VCALENDAR_COMPONENT) {
        calendars.append(root);
    } else if (icalcomponent_isa(root) == ICAL_XROOT_COMPONENT) {
        for (icalcomponent* c = icalcomponent_get_first_component(root, ICAL_VCALENDAR_COMPONENT);
             c != nullptr; c = icalcomponent_get_next_component(root, ICAL_VCALENDAR_COMPONENT))
            calendars.append(c);
    }
    isCalendar = !calendars.isEmpty();
    QList<icalcomponent*> events;
    for (icalcomponent* calendar : calendars)
        for (icalcomponent* e = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT);
             e != nullptr; e = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT))
            events.append(e);
    return events;
}

class Reader {
public:
    Reader(int firstYear) : m_from(firstYear, 1, 1), m_to(firstYear + 1, 12, 31) {}

    QString Read(const QList<icalcomponent*>& events)
    {
        // A changed or cancelled occurrence replaces its place in the series it belongs to.
        for (icalcomponent* e : events)
            if (icalproperty* id = icalcomponent_get_first_property(e, ICAL_RECURRENCEID_PROPERTY))
                m_replaced[UidOf(e)].insert(DateOf(icalproperty_get_recurrenceid(id)));
        for (icalcomponent* e : events)
            if (QString error = ReadEvent(e); !error.isEmpty())
                return error;
        return {};
    }

    QStringList Dates() const
    {
        QList<QDate> days(m_days.begin(), m_days.end());
        std::sort(days.begin(), days.end());
        QStringList texts;
        for (const QDate& d : days)
            texts.append(d.toString(kDateFormat));
        return texts;
    }
    int TimedEvents() const { return m_timed; }

private:
    QString ReadEvent(icalcomponent* event)
    {
        if (icalproperty* error = icalcomponent_get_first_property(event, ICAL_XLICERROR_PROPERTY))
            return QStringLiteral("%1 cannot be read (%2)")
                .arg(EventName(event), QString::fromUtf8(icalproperty_get_xlicerror(error)).trimmed());
        icalproperty* startProperty = icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY);
        if (startProperty == nullptr)
            return QStringLiteral("%1 has no start date").arg(EventName(event));
        if (IsCancelled(event))
            return {};
        const icaltimetype start = icalproperty_get_dtstart(startProperty);
        if (!start.is_date) {
            ++m_timed;
            return {};
        }
        const QDate first = DateOf(start);
        int days = 1;
        if (!first.isValid() || !Length(event, first, days))
            return QStringLiteral("%1 has a date that does not exist").arg(EventName(event));

        QList<QDate> starts;
        if (QString error = Occurrences(event, start, starts); !error.isEmpty())
            return error;
        for (const QDate& s : starts)
            for (int i = 0; i < days; ++i)
                m_days.insert(s.addDays(i));
        return {};
    }

    // Whole days from the start up to the exclusive end, or the stated duration; one at least.
    static bool Length(icalcomponent* event, const QDate& first, int& days)
    {
        if (icalproperty* end = icalcomponent_get_first_property(event, ICAL_DTEND_PROPERTY)) {
            const QDate last = DateOf(icalproperty_get_dtend(end));
            if (!last.isValid())
                return false;
            days = static_cast<int>(std::max<qint64>(1, first.daysTo(last)));
        } else if (icalproperty* length = icalcomponent_get_first_property(event, ICAL_DURATION_PROPERTY)) {
            const icaldurationtype d = icalproperty_get_duration(length);
            days = d.is_neg ? 1 : std::max(1, static_cast<int>(d.weeks * 7 + d.days));
        }
        return true;
    }

    // The start dates of an event: its own start when it does not repeat, else every
    // occurrence of its rules and extra dates within the two years, less the excluded ones.
    QString Occurrences(icalcomponent* event, const icaltimetype& start, QList<QDate>& starts) const
    {
        icalproperty* rule = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY);
        icalproperty* extra = icalcomponent_get_first_property(event, ICAL_RDATE_PROPERTY);
        const bool isOverride =
            icalcomponent_get_first_property(event, ICAL_RECURRENCEID_PROPERTY) != nullptr;
        if ((rule == nullptr && extra == nullptr) || isOverride) {
            starts.append(DateOf(start));
            return {};
        }
        QSet<QDate> found;
        const auto take = [&](const QDate& d) {
            if (d.isValid() && d >= m_from && d <= m_to)
                found.insert(d);
        };
        take(DateOf(start)); // the first occurrence, whatever the rule says
        for (; rule != nullptr; rule = icalcomponent_get_next_property(event, ICAL_RRULE_PROPERTY)) {
            const std::unique_ptr<icalrecur_iterator, IteratorFree> it(
                icalrecur_iterator_new(icalproperty_get_rrule(rule), start));
            if (!it)
                return QStringLiteral("the repetition rule of %1 cannot be read").arg(EventName(event));
            int steps = 0;
            for (icaltimetype next = icalrecur_iterator_next(it.get()); !icaltime_is_null_time(next);
                 next = icalrecur_iterator_next(it.get())) {
                const QDate d = DateOf(next);
                if (!d.isValid() || d > m_to)
                    break;
                take(d);
                if (++steps > kMaxRuleSteps)
                    return QStringLiteral("the repetition rule of %1 repeats too often to be a holiday")
                        .arg(EventName(event));
            }
        }
        for (; extra != nullptr; extra = icalcomponent_get_next_property(event, ICAL_RDATE_PROPERTY)) {
            const icaldatetimeperiodtype when = icalproperty_get_rdate(extra);
            take(DateOf(icaltime_is_null_time(when.time) ? when.period.start : when.time));
        }
        for (icalproperty* ex = icalcomponent_get_first_property(event, ICAL_EXDATE_PROPERTY); ex != nullptr;
             ex = icalcomponent_get_next_property(event, ICAL_EXDATE_PROPERTY))
            found.remove(DateOf(icalproperty_get_exdate(ex)));
        for (const QDate& moved : m_replaced.value(UidOf(event)))
            found.remove(moved);
        starts = QList<QDate>(found.begin(), found.end());
        return {};
    }

    QDate m_from;
    QDate m_to;
    QHash<QString, QSet<QDate>> m_replaced; // per UID: occurrences given by an event of their own
    QSet<QDate> m_days;
    int m_timed = 0;
};

} // namespace

CalendarHolidays ReadCalendarHolidays(const QByteArray& text, int firstYear)
{
    // Some libical builds abort on a parse error unless told otherwise.
    icalerror_set_errors_are_fatal(0);
    QByteArray body = text;
    if (body.startsWith("\xEF\xBB\xBF"))
        body.remove(0, 3);
    const std::unique_ptr<icalcomponent, ComponentFree> root(icalparser_parse_string(body.constData()));
    bool isCalendar = false;
    const QList<icalcomponent*> events = root ? EventsOf(root.get(), isCalendar) : QList<icalcomponent*>{};
    if (!isCalendar)
        return {{}, 0, QStringLiteral("it is not an iCalendar file")};
    Reader reader(firstYear);
    if (QString error = reader.Read(events); !error.isEmpty())
        return {{}, 0, error};
    return {reader.Dates(), reader.TimedEvents(), {}};
}

CalendarHolidays ReadCalendarHolidaysFile(const QString& path, int firstYear)
{
    // Opening a pipe would wait for a writer, and a device never ends: only a plain file is read.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return {{}, 0, QStringLiteral("it is not a file")};
    if (info.size() > kMaxCalendarBytes)
        return {{}, 0, QStringLiteral("it is too large to be a calendar")};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, 0, QStringLiteral("it cannot be read (%1)").arg(file.errorString())};
    const QByteArray text = file.read(kMaxCalendarBytes + 1);
    if (text.size() > kMaxCalendarBytes)
        return {{}, 0, QStringLiteral("it is too large to be a calendar")};
    if (file.error() != QFileDevice::NoError)
        return {{}, 0, QStringLiteral("it cannot be read (%1)").arg(file.errorString())};
    return ReadCalendarHolidays(text, firstYear);
}
