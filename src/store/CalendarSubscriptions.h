#pragma once

#include "platform/WriteResult.h"
#include "store/CalendarChoice.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// A calendar address kept current: what each of its events (by UID) becomes, what a new event
// becomes, and the holiday dates it put into date.ini, so that only those are ever taken out.
struct CalendarSubscription {
    QString url;
    CalendarChoice newEvents;
    QHash<QString, CalendarChoice> choices; // per event UID
    QStringList added;                      // "YYYY-MM-DD", ascending
    QStringList dated;                      // the [Dates] keys it wrote for day schedules

    bool operator==(const CalendarSubscription&) const = default;
};

// [Subscriptions] Url0=, Url1=, … of AppFolder/schedules.ini, each with its [Subscription<n>]
// section; an entry that cannot be read (no address) is passed over.
QList<CalendarSubscription> LoadCalendarSubscriptions();
// Replaces those sections in one write; every other section of the file stays as it is.
WriteResult SaveCalendarSubscriptions(const QList<CalendarSubscription>& subscriptions);

// What one fetch of a subscription changes: new events take the choice for new events, and a
// holiday the subscription had added goes when no event gives it any more. Dates the user
// listed by hand are never taken out.
struct SubscriptionUpdate {
    CalendarSubscription subscription; // with the new events' choices and the dates it now owns
    QStringList holidays;              // date.ini's lines after the fetch, ascending
    QList<ScheduleDays> schedules;     // [Dates] entries it gives now
    QStringList droppedDates;          // [Dates] keys it wrote before and gives no more
    int added = 0;
    int removed = 0;
};
SubscriptionUpdate UpdateSubscription(const CalendarSubscription& subscription,
                                      const QList<CalendarEvent>& events, const QStringList& listed);
// The choice for each event, as remembered or as for new events.
QList<CalendarChoice> SubscriptionChoices(const CalendarSubscription& subscription,
                                          const QList<CalendarEvent>& events);
