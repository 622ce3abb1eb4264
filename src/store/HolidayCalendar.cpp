#include "store/HolidayCalendar.h"

#include "store/CalendarRules.h"
#include "store/CalendarText.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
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
// Days of all events together: far more than any calendar of holidays, far less than fills memory.
constexpr qint64 kMaxCalendarDays = 2'000'000;
const QString kDateFormat = QStringLiteral("yyyy-MM-dd");

struct ComponentFree {
    void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};

class Words {
    Q_DECLARE_TR_FUNCTIONS(HolidayCalendar)

public:
    static QString NotCalendar() { return tr("it is not an iCalendar file"); }
    static QString TooManyDays() { return tr("it holds too many days to be a calendar of holidays"); }
    static QString NotFile() { return tr("it is not a file"); }
    static QString TooLarge() { return tr("it is too large to be a calendar"); }
    static QString Unreadable(const QString& why) { return tr("it cannot be read (%1)").arg(why); }
};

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

QStringList CategoriesOf(icalcomponent* event)
{
    QStringList categories;
    for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_CATEGORIES_PROPERTY); p != nullptr;
         p = icalcomponent_get_next_property(event, ICAL_CATEGORIES_PROPERTY))
        for (const QString& c : QString::fromUtf8(icalproperty_get_categories(p)).split(u','))
            if (const QString name = c.trimmed(); !name.isEmpty() && !categories.contains(name))
                categories.append(name);
    return categories;
}

// Gathers the events by UID in file order, each with its days.
class Reader {
public:
    Reader(int firstYear, const CalendarLimits& limits, const QDeadlineTimer& deadline)
        : m_window{QDate(firstYear, 1, 1), QDate(firstYear + 1, 12, 31), limits.cancelled, deadline, {}}
    {
    }

    QString Read(const QList<icalcomponent*>& events)
    {
        // A changed or cancelled occurrence replaces its place in the series it belongs to.
        for (icalcomponent* e : events)
            if (icalproperty* id = icalcomponent_get_first_property(e, ICAL_RECURRENCEID_PROPERTY))
                m_window.replaced[EventUid(e)].insert(EventDate(icalproperty_get_recurrenceid(id)));
        for (icalcomponent* e : events) {
            if (m_window.Stopped())
                return TooComplexText(EventName(e));
            if (QString error = ReadEvent(e); !error.isEmpty())
                return error;
        }
        return {};
    }

    QList<CalendarEvent> Events() const
    {
        QList<CalendarEvent> events;
        for (const CalendarEvent& e : m_events) {
            if (e.days.isEmpty())
                continue;
            CalendarEvent sorted = e;
            std::sort(sorted.days.begin(), sorted.days.end());
            sorted.days.erase(std::unique(sorted.days.begin(), sorted.days.end()), sorted.days.end());
            events.append(sorted);
        }
        return events;
    }
    QStringList TimedEvents() const { return m_timed; }

private:
    QString ReadEvent(icalcomponent* event)
    {
        const EventDays read = ReadEventDays(event, m_window);
        if (!read.error.isEmpty())
            return read.error;
        const QString uid = EventUid(event);
        if (read.timed) {
            if (uid.isEmpty() || !m_timedUids.contains(uid))
                m_timed.append(EventName(event, false));
            m_timedUids.insert(uid);
            return {};
        }
        CalendarEvent& entry = Entry(event, uid);
        m_totalDays += read.days.size();
        if (m_totalDays > kMaxCalendarDays)
            return Words::TooManyDays();
        entry.days += read.days;
        return {};
    }

    // The series an event belongs to; a series' own summary beats that of a moved occurrence.
    CalendarEvent& Entry(icalcomponent* event, const QString& uid)
    {
        const bool isOccurrence =
            icalcomponent_get_first_property(event, ICAL_RECURRENCEID_PROPERTY) != nullptr;
        qsizetype at = uid.isEmpty() ? -1 : m_byUid.value(uid, -1);
        if (at < 0) {
            at = m_events.size();
            m_events.append({uid, {}, {}, {}});
            if (!uid.isEmpty())
                m_byUid.insert(uid, at);
        }
        CalendarEvent& entry = m_events[at];
        if (const char* s = icalcomponent_get_summary(event);
            s != nullptr && (entry.summary.isEmpty() || !isOccurrence))
            entry.summary = QString::fromUtf8(s);
        for (const QString& c : CategoriesOf(event))
            if (!entry.categories.contains(c))
                entry.categories.append(c);
        return entry;
    }

    RuleWindow m_window;
    QList<CalendarEvent> m_events;
    QHash<QString, qsizetype> m_byUid;
    QStringList m_timed;
    QSet<QString> m_timedUids;
    qint64 m_totalDays = 0;
};

} // namespace

CalendarRead ReadCalendar(const QByteArray& text, int firstYear, const CalendarLimits& limits)
{
    const QDeadlineTimer deadline(limits.budget);
    // Some libical builds abort on a parse error unless told otherwise.
    icalerror_set_errors_are_fatal(0);
    QByteArray body = CalendarTextToRead(text.startsWith("\xEF\xBB\xBF") ? text.sliced(3) : text);
    const std::unique_ptr<icalcomponent, ComponentFree> root(icalparser_parse_string(body.constData()));
    body.clear();
    bool isCalendar = false;
    const QList<icalcomponent*> events = root ? EventsOf(root.get(), isCalendar) : QList<icalcomponent*>{};
    if (!isCalendar)
        return {{}, {}, Words::NotCalendar()};
    if (deadline.hasExpired())
        return {{}, {}, TooComplexText({})};
    Reader reader(firstYear, limits, deadline);
    if (QString error = reader.Read(events); !error.isEmpty())
        return {{}, {}, error};
    return {reader.Events(), reader.TimedEvents(), {}};
}

CalendarRead ReadCalendarFile(const QString& path, int firstYear, const CalendarLimits& limits)
{
    // Opening a pipe would wait for a writer, and a device never ends: only a plain file is read.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return {{}, {}, Words::NotFile()};
    if (info.size() > kMaxCalendarBytes)
        return {{}, {}, Words::TooLarge()};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, {}, Words::Unreadable(file.errorString())};
    const QByteArray text = file.read(kMaxCalendarBytes + 1);
    if (text.size() > kMaxCalendarBytes)
        return {{}, {}, Words::TooLarge()};
    if (file.error() != QFileDevice::NoError)
        return {{}, {}, Words::Unreadable(file.errorString())};
    return ReadCalendar(text, firstYear, limits);
}

QStringList CalendarDates(const QList<CalendarEvent>& events)
{
    QList<QDate> days;
    for (const CalendarEvent& e : events)
        days += e.days;
    std::sort(days.begin(), days.end());
    days.erase(std::unique(days.begin(), days.end()), days.end());
    QStringList texts;
    texts.reserve(days.size());
    for (const QDate& d : days)
        texts.append(d.toString(kDateFormat));
    return texts;
}
