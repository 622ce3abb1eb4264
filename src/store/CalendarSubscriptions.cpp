#include "store/CalendarSubscriptions.h"

#include "platform/IniFile.h"
#include "store/AppFolder.h"
#include "store/ImportedSchedules.h"
#include "store/LeftOut.h"

#include <QSet>
#include <QUrl>
#include <algorithm>

namespace {

const QString kFile = QStringLiteral("schedules.ini");
const QString kListSection = QStringLiteral("Subscriptions");
const QString kNewKey = QStringLiteral("New");
const QString kAddedKey = QStringLiteral("Added");
const QString kDatedKey = QStringLiteral("Dated");
// Characters a UID may hold that an INI key cannot: they are written %-encoded.
const QByteArray kKeepInKeys = "@!$&'()*+,/:?#";

QString UrlKey(qsizetype i)
{
    return QStringLiteral("Url") + QString::number(i);
}

QString SectionOf(qsizetype i)
{
    return QStringLiteral("Subscription") + QString::number(i);
}

bool IsOwnKey(const QString& key)
{
    for (const QString& own : {kNewKey, kAddedKey, kDatedKey})
        if (key.compare(own, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// A UID as a key: "=", ";", brackets, blanks and the like %-encoded, and a UID that reads like one
// of the section's own keys encoded too.
QString UidKey(const QString& uid)
{
    QString key = QString::fromLatin1(QUrl::toPercentEncoding(uid, kKeepInKeys));
    if (IsOwnKey(key))
        key = QStringLiteral("%%1").arg(key.front().unicode(), 2, 16, QLatin1Char('0')).toUpper() +
              key.sliced(1);
    return key;
}

QString UidOfKey(const QString& key)
{
    return QUrl::fromPercentEncoding(key.toLatin1());
}

} // namespace

QList<CalendarSubscription> LoadCalendarSubscriptions()
{
    const IniDocument doc = LoadDataFile(AppFile(kFile));
    QList<CalendarSubscription> subscriptions;
    for (qsizetype i = 0;; ++i) {
        const std::optional<QString> url = doc.value(kListSection, UrlKey(i));
        if (!url)
            break;
        if (url->trimmed().isEmpty())
            continue;
        CalendarSubscription s{url->trimmed(), {}, {}, {}, {}};
        const QString section = SectionOf(i);
        if (!CalendarChoice::FromText(doc.string(section, kNewKey), s.newEvents))
            s.newEvents = {};
        s.added = doc.string(section, kAddedKey).split(u',', Qt::SkipEmptyParts);
        s.dated = doc.string(section, kDatedKey).split(u',', Qt::SkipEmptyParts);
        for (const auto& [key, value] : doc.entries(section)) {
            CalendarChoice choice;
            if (!IsOwnKey(key) && CalendarChoice::FromText(value, choice))
                s.choices.insert(UidOfKey(key), choice);
        }
        subscriptions.append(s);
    }
    return subscriptions;
}

WriteResult SaveCalendarSubscriptions(const QList<CalendarSubscription>& subscriptions)
{
    const QString path = AppFile(kFile);
    QString leftOut;
    IniDocument doc = IniLoad(path, &leftOut);
    if (!leftOut.isEmpty())
        return WriteResult::failure(path, leftOut);
    // Every section this list ever wrote goes, then the list is written anew at the end.
    qsizetype held = 0;
    while (doc.value(kListSection, UrlKey(held)))
        ++held;
    while (doc.removeSection(kListSection)) {
    }
    for (qsizetype i = 0; i < std::max(held, subscriptions.size()); ++i)
        while (doc.removeSection(SectionOf(i))) {
        }
    if (!subscriptions.isEmpty()) {
        doc.appendSection(kListSection);
        for (qsizetype i = 0; i < subscriptions.size(); ++i)
            doc.appendEntry(UrlKey(i), subscriptions[i].url);
        for (qsizetype i = 0; i < subscriptions.size(); ++i) {
            const CalendarSubscription& s = subscriptions[i];
            doc.appendSection(SectionOf(i));
            doc.appendEntry(kNewKey, s.newEvents.ToText());
            if (!s.added.isEmpty())
                doc.appendEntry(kAddedKey, s.added.join(u','));
            if (!s.dated.isEmpty())
                doc.appendEntry(kDatedKey, s.dated.join(u','));
            QStringList uids = s.choices.keys();
            uids.sort();
            for (const QString& uid : uids)
                doc.appendEntry(UidKey(uid), s.choices.value(uid).ToText());
        }
    }
    if (doc.sectionCount() == 0 && !IniFileExists(path))
        return WriteResult::success();
    return IniReplaceFile(path, doc);
}

QList<CalendarChoice> SubscriptionChoices(const CalendarSubscription& subscription,
                                          const QList<CalendarEvent>& events)
{
    QList<CalendarChoice> choices;
    for (const CalendarEvent& e : events)
        choices.append(subscription.choices.value(e.uid, subscription.newEvents));
    return choices;
}

SubscriptionUpdate UpdateSubscription(const CalendarSubscription& subscription,
                                      const QList<CalendarEvent>& events, const QStringList& listed)
{
    SubscriptionUpdate update{subscription, {}, {}, {}, 0, 0};
    const QList<CalendarChoice> choices = SubscriptionChoices(subscription, events);
    // Only the events the calendar still holds are remembered, so the section does not grow for ever.
    update.subscription.choices.clear();
    for (qsizetype i = 0; i < events.size(); ++i)
        if (!events[i].uid.isEmpty())
            update.subscription.choices.insert(events[i].uid, choices[i]);
    const CalendarOutcome outcome = ApplyCalendarChoices(events, choices);
    const QStringList& wanted = outcome.holidays;
    update.schedules = outcome.schedules;
    update.subscription.dated.clear();
    for (const ScheduleDays& run : outcome.schedules)
        update.subscription.dated.append(ScheduleDaysKey(run));
    for (const QString& key : subscription.dated)
        if (!update.subscription.dated.contains(key))
            update.droppedDates.append(key);
    const QSet<QString> wantedSet(wanted.begin(), wanted.end());
    const QSet<QString> owned(subscription.added.begin(), subscription.added.end());
    QSet<QString> lines(listed.begin(), listed.end());
    QSet<QString> nowOwned;
    for (const QString& date : owned) {
        if (wantedSet.contains(date))
            nowOwned.insert(date);
        else if (lines.remove(date))
            ++update.removed;
    }
    for (const QString& date : wanted) {
        if (!lines.contains(date)) {
            lines.insert(date);
            nowOwned.insert(date);
            ++update.added;
        }
    }
    update.holidays = QStringList(lines.begin(), lines.end());
    std::sort(update.holidays.begin(), update.holidays.end());
    update.subscription.added = QStringList(nowOwned.begin(), nowOwned.end());
    std::sort(update.subscription.added.begin(), update.subscription.added.end());
    return update;
}
