#pragma once

#include <QDate>
#include <QDeadlineTimer>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <atomic>

typedef struct icalcomponent_impl icalcomponent; // as libical declares it
struct icaltimetype;

// The years a recurring event is expanded for, and what stops the work.
struct RuleWindow {
    QDate from;
    QDate to;
    const std::atomic_bool* cancelled = nullptr;
    QDeadlineTimer deadline;
    QHash<QString, QSet<QDate>> replaced; // per UID: occurrences given by an event of their own

    bool Stopped() const { return deadline.hasExpired() || (cancelled != nullptr && cancelled->load()); }
};

struct EventDays {
    QList<QDate> days; // in no particular order, maybe twice
    bool timed = false;
    QString error;
};

// The whole days one VEVENT gives, or why it cannot be read; bounded in days, steps and time.
EventDays ReadEventDays(icalcomponent* event, const RuleWindow& window);

QString EventUid(icalcomponent* event);
// The date as the file writes it; a date-time gives its own date, unconverted.
QDate EventDate(const icaltimetype& t);
// "the event "Summary"" for a message; with quoted false, the bare summary for a list.
QString EventName(icalcomponent* event, bool inSentence = true);
// The refusal of a file whose reading passed its time bound, naming the event it was on if any.
QString TooComplexText(const QString& event);
