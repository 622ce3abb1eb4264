#include "store/CalendarRules.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <libical/ical.h>
#include <memory>

namespace {

// A whole-day event longer than this is no holiday, and expanding it would only fill memory.
constexpr qint64 kMaxEventDays = 366;
// A rule that needs more steps than this to pass the end of next year is not a holiday rule.
constexpr int kMaxRuleSteps = 500000;

struct IteratorFree {
    void operator()(icalrecur_iterator* i) const { icalrecur_iterator_free(i); }
};

class Words {
    Q_DECLARE_TR_FUNCTIONS(HolidayCalendar)

public:
    static QString Event(const QString& summary) { return tr("the event \"%1\"").arg(summary); }
    static QString EventById(const QString& uid) { return tr("the event %1").arg(uid); }
    static QString Nameless() { return tr("an event without a name"); }
    static QString NoStart(const QString& event) { return tr("%1 has no start date").arg(event); }
    static QString NoDate(const QString& event) { return tr("%1 has a date that does not exist").arg(event); }
    static QString TooLong(const QString& event) { return tr("%1 lasts longer than 366 days").arg(event); }
    static QString TooOften(const QString& event)
    {
        return tr("%1 repeats more often than once a day, which a whole-day event cannot").arg(event);
    }
    static QString RuleTooOften(const QString& event)
    {
        return tr("the repetition rule of %1 repeats too often to be a holiday").arg(event);
    }
    static QString RuleUnreadable(const QString& event)
    {
        return tr("the repetition rule of %1 cannot be read").arg(event);
    }
    static QString TooComplex(const QString& event)
    {
        return event.isEmpty() ? tr("it is too complex to read within 5 seconds")
                               : tr("%1 is too complex to read within 5 seconds").arg(event);
    }
    static QString PartUnreadable(const char* part, const QString& event)
    {
        return tr("the %1 of %2 cannot be read").arg(tr(part), event);
    }
};

struct DateProperty {
    const char* name;
    const char* part; // what it is to the user
};
const std::array<DateProperty, 8> kDateProperties = {{
    {"DTSTART", QT_TRANSLATE_NOOP("HolidayCalendar", "start date")},
    {"DTEND", QT_TRANSLATE_NOOP("HolidayCalendar", "end date")},
    {"DURATION", QT_TRANSLATE_NOOP("HolidayCalendar", "length")},
    {"RRULE", QT_TRANSLATE_NOOP("HolidayCalendar", "repetition rule")},
    {"RDATE", QT_TRANSLATE_NOOP("HolidayCalendar", "extra dates")},
    {"EXDATE", QT_TRANSLATE_NOOP("HolidayCalendar", "excluded dates")},
    {"RECURRENCE-ID", QT_TRANSLATE_NOOP("HolidayCalendar", "replaced occurrence")},
    {"STATUS", QT_TRANSLATE_NOOP("HolidayCalendar", "status")},
}};

// The parser's complaints that concern a property giving dates; others (a stray parameter)
// leave the property as the import reads it.
QString DatePropertyError(icalcomponent* event)
{
    for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_XLICERROR_PROPERTY); p != nullptr;
         p = icalcomponent_get_next_property(event, ICAL_XLICERROR_PROPERTY)) {
        const QString complaint = QString::fromUtf8(icalproperty_get_xlicerror(p));
        for (const DateProperty& d : kDateProperties) {
            const QRegularExpression word(
                QStringLiteral("(^|[^A-Z-])%1($|[^A-Z-])").arg(QLatin1StringView(d.name)));
            if (complaint.contains(word))
                return Words::PartUnreadable(d.part, EventName(event));
        }
    }
    return {};
}

bool IsCancelled(icalcomponent* event)
{
    return icalcomponent_get_first_property(event, ICAL_STATUS_PROPERTY) != nullptr &&
           icalcomponent_get_status(event) == ICAL_STATUS_CANCELLED;
}

// Whole days from the start up to the exclusive end, or the stated duration; one at least.
// Returns -1 for an end date that does not exist.
qint64 LengthInDays(icalcomponent* event, const QDate& first)
{
    if (icalproperty* end = icalcomponent_get_first_property(event, ICAL_DTEND_PROPERTY)) {
        const QDate last = EventDate(icalproperty_get_dtend(end));
        return last.isValid() ? std::max<qint64>(1, first.daysTo(last)) : -1;
    }
    if (icalproperty* length = icalcomponent_get_first_property(event, ICAL_DURATION_PROPERTY)) {
        const icaldurationtype d = icalproperty_get_duration(length);
        return d.is_neg ? 1 : std::max<qint64>(1, qint64{d.weeks} * 7 + d.days);
    }
    return 1;
}

class Occurrences {
public:
    Occurrences(icalcomponent* event, const RuleWindow& window) : m_event(event), m_window(window) {}

    // The start dates of an event: its own start when it does not repeat, else every
    // occurrence of its rules and extra dates within the window, less the excluded ones.
    QString Find(const icaltimetype& start, QList<QDate>& starts)
    {
        icalproperty* rule = icalcomponent_get_first_property(m_event, ICAL_RRULE_PROPERTY);
        icalproperty* extra = icalcomponent_get_first_property(m_event, ICAL_RDATE_PROPERTY);
        if (icalcomponent_get_first_property(m_event, ICAL_RECURRENCEID_PROPERTY) != nullptr) {
            // An occurrence of a series belongs to the series' years, wherever it moved from.
            Take(EventDate(start));
            starts = QList<QDate>(m_found.begin(), m_found.end());
            return {};
        }
        if (rule == nullptr && extra == nullptr) {
            starts.append(EventDate(start));
            return {};
        }
        Take(EventDate(start)); // the first occurrence, whatever the rule says
        for (; rule != nullptr; rule = icalcomponent_get_next_property(m_event, ICAL_RRULE_PROPERTY))
            if (QString error = Expand(icalproperty_get_rrule(rule), start); !error.isEmpty())
                return error;
        for (; extra != nullptr; extra = icalcomponent_get_next_property(m_event, ICAL_RDATE_PROPERTY)) {
            const icaldatetimeperiodtype when = icalproperty_get_rdate(extra);
            Take(EventDate(icaltime_is_null_time(when.time) ? when.period.start : when.time));
        }
        for (icalproperty* ex = icalcomponent_get_first_property(m_event, ICAL_EXDATE_PROPERTY);
             ex != nullptr; ex = icalcomponent_get_next_property(m_event, ICAL_EXDATE_PROPERTY))
            m_found.remove(EventDate(icalproperty_get_exdate(ex)));
        for (const QDate& moved : m_window.replaced.value(EventUid(m_event)))
            m_found.remove(moved);
        starts = QList<QDate>(m_found.begin(), m_found.end());
        return {};
    }

private:
    void Take(const QDate& d)
    {
        if (d.isValid() && d >= m_window.from && d <= m_window.to)
            m_found.insert(d);
    }

    QString Expand(const icalrecurrencetype& rule, const icaltimetype& start)
    {
        // Below a day, libical's search for an impossible date never returns.
        if (rule.freq < ICAL_DAILY_RECURRENCE)
            return Words::TooOften(EventName(m_event));
        if (!icaltime_is_null_time(rule.until) && EventDate(rule.until) < m_window.from)
            return {};
        const std::unique_ptr<icalrecur_iterator, IteratorFree> it(icalrecur_iterator_new(rule, start));
        if (!it)
            return Words::RuleUnreadable(EventName(m_event));
        // A rule without a count may start at the window: a daily rule from year 1 costs nothing.
        if (rule.count == 0 && EventDate(start) < m_window.from) {
            icaltimetype from = icaltime_null_date();
            from.year = m_window.from.year();
            from.month = m_window.from.month();
            from.day = m_window.from.day();
            icalrecur_iterator_set_start(it.get(), from);
        }
        int steps = 0;
        for (icaltimetype next = icalrecur_iterator_next(it.get()); !icaltime_is_null_time(next);
             next = icalrecur_iterator_next(it.get())) {
            // libical has a 29 February in year 100 and the like, which Qt's calendar has not: skip those.
            const QDate d = EventDate(next);
            if (d > m_window.to)
                break;
            Take(d);
            if (++steps > kMaxRuleSteps)
                return Words::RuleTooOften(EventName(m_event));
            if (m_window.Stopped())
                return TooComplexText(EventName(m_event));
        }
        return {};
    }

    icalcomponent* m_event;
    const RuleWindow& m_window;
    QSet<QDate> m_found;
};

} // namespace

QString EventUid(icalcomponent* event)
{
    const char* uid = icalcomponent_get_uid(event);
    return uid != nullptr ? QString::fromUtf8(uid) : QString();
}

QDate EventDate(const icaltimetype& t)
{
    if (icaltime_is_null_time(t))
        return {};
    return QDate(t.year, t.month, t.day); // invalid for a month 13 or a 30 February
}

QString EventName(icalcomponent* event, bool inSentence)
{
    if (const char* summary = icalcomponent_get_summary(event); summary != nullptr && *summary != '\0')
        return inSentence ? Words::Event(QString::fromUtf8(summary)) : QString::fromUtf8(summary);
    if (const QString uid = EventUid(event); !uid.isEmpty())
        return inSentence ? Words::EventById(uid) : uid;
    return Words::Nameless();
}

QString TooComplexText(const QString& event)
{
    return Words::TooComplex(event);
}

EventDays ReadEventDays(icalcomponent* event, const RuleWindow& window)
{
    if (QString error = DatePropertyError(event); !error.isEmpty())
        return {{}, false, error};
    icalproperty* startProperty = icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY);
    if (startProperty == nullptr)
        return {{}, false, Words::NoStart(EventName(event))};
    if (IsCancelled(event))
        return {};
    const icaltimetype start = icalproperty_get_dtstart(startProperty);
    if (!start.is_date)
        return {{}, true, {}};
    const QDate first = EventDate(start);
    const qint64 length = first.isValid() ? LengthInDays(event, first) : -1;
    if (length < 0)
        return {{}, false, Words::NoDate(EventName(event))};
    if (length > kMaxEventDays)
        return {{}, false, Words::TooLong(EventName(event))};

    QList<QDate> starts;
    if (QString error = Occurrences(event, window).Find(start, starts); !error.isEmpty())
        return {{}, false, error};
    EventDays read;
    for (const QDate& s : starts) {
        for (qint64 i = 0; i < length; ++i)
            read.days.append(s.addDays(i));
        if (window.Stopped())
            return {{}, false, TooComplexText(EventName(event))};
    }
    return read;
}
