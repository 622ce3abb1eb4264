#include "view/CalendarSubscriber.h"

#include "platform/AsRunLog.h"
#include "platform/Clock.h"
#include "platform/HttpFetch.h"
#include "platform/MessageBoxes.h"
#include "schedule/Calendar.h"
#include "store/Holidays.h"
#include "store/ImportedSchedules.h"
#include "view/CalendarPreviewDialog.h"
#include "view/CalendarSubscribeDialog.h"

#include <QDate>
#include <QWidget>

namespace {

using namespace std::chrono_literals;

constexpr auto kFetchTimeout = 30s;
constexpr auto kRefreshPeriod = 24h;
// The same bound as for a file on disk.
constexpr qint64 kMaxCalendarBytes = 16 * 1024 * 1024;

QDate Today(Clock& clock)
{
    return QDate::fromString(MakeTickClock(std::chrono::system_clock::to_time_t(clock.now())).dateText,
                             Qt::ISODate);
}

} // namespace

CalendarSubscriber::CalendarSubscriber(const Services& services, QWidget* window)
    : QObject(window), m_services(services), m_window(window), m_timeout(kFetchTimeout)
{
    m_daily.setInterval(kRefreshPeriod);
    connect(&m_daily, &QTimer::timeout, this, &CalendarSubscriber::RefreshAll);
}

int CalendarSubscriber::Year() const
{
    return Today(m_services.clock).year();
}

void CalendarSubscriber::Start()
{
    m_daily.start();
    RefreshAll();
}

// The address's text, then the calendar read on workers; done() gets the events or the reason.
void CalendarSubscriber::Fetch(const QString& address, const Done& done)
{
    ++m_running;
    auto* fetch =
        new HttpFetch(CalendarSubscribeDialog::FetchAddress(address), m_timeout, kMaxCalendarBytes, this);
    connect(fetch, &HttpFetch::Finished, this,
            [this, fetch, address, done](const QByteArray& body, const QString& error) {
                fetch->deleteLater();
                if (!error.isEmpty()) {
                    --m_running;
                    done({{}, {}, address, error, false});
                    return;
                }
                auto* read = new CalendarImport(address, body, Year(), this);
                connect(read, &CalendarImport::Finished, this,
                        [this, read, done](const CalendarImportResult& result) {
                            read->deleteLater();
                            --m_running;
                            done(result);
                        });
                read->Start();
            });
    fetch->Start();
}

void CalendarSubscriber::Subscribe()
{
    auto* ask = new CalendarSubscribeDialog(ImportScheduleNames(), m_window);
    ask->setAttribute(Qt::WA_DeleteOnClose);
    ask->setWindowModality(Qt::WindowModal);
    connect(ask, &QDialog::accepted, this, [this, ask] {
        const QString address = ask->AddressText();
        const CalendarChoice newEvents = ask->NewEvents();
        Fetch(address, [this, address, newEvents](const CalendarImportResult& read) {
            if (!read.error.isEmpty()) {
                m_services.messages.tell(m_window, QString(),
                                         tr("The calendar at %1 cannot be used: %2. Nothing was subscribed.")
                                             .arg(address, read.error),
                                         MessageBoxes::Icon::Warning);
                return;
            }
            auto* preview = new CalendarPreviewDialog({read.events,
                                                       read.timedEvents,
                                                       ImportScheduleNames(),
                                                       m_services.holidays.Dates(),
                                                       Today(m_services.clock),
                                                       {}},
                                                      m_window);
            preview->setAttribute(Qt::WA_DeleteOnClose);
            preview->setWindowModality(Qt::WindowModal);
            connect(preview, &QDialog::accepted, this, [this, preview, read, address, newEvents] {
                CalendarSubscription subscription{address, newEvents, {}, {}, {}};
                const QList<CalendarChoice> choices = preview->Choices();
                for (qsizetype i = 0; i < read.events.size(); ++i)
                    subscription.choices.insert(read.events[i].uid, choices.value(i));
                Save(subscription, read.events, static_cast<int>(read.timedEvents.size()));
            });
            preview->open();
        });
    });
    ask->open();
}

void CalendarSubscriber::RefreshAll()
{
    for (const CalendarSubscription& s : LoadCalendarSubscriptions())
        Fetch(s.url, [this, url = s.url](const CalendarImportResult& read) { Apply(url, read); });
}

// A fetch of a stored subscription: what changed is saved by the remembered choices.
void CalendarSubscriber::Apply(const QString& address, const CalendarImportResult& read)
{
    if (!read.error.isEmpty()) {
        m_services.log.Write(QStringLiteral("calendar %1: fetch failed: %2").arg(address, read.error));
        return;
    }
    for (const CalendarSubscription& s : LoadCalendarSubscriptions())
        if (s.url == address)
            Save(s, read.events, -1);
}

// timed >= 0: the first fetch, answered with a message; a refresh is only logged.
void CalendarSubscriber::Save(const CalendarSubscription& subscription, const QList<CalendarEvent>& events,
                              int timed)
{
    const SubscriptionUpdate update = UpdateSubscription(subscription, events, m_services.holidays.Dates());
    if (update.holidays != m_services.holidays.Dates()) {
        const WriteResult written = m_services.holidays.Save(update.holidays);
        if (!written) {
            m_services.writeFailed(written);
            return;
        }
        m_services.holidaysChanged();
    }
    if (!update.schedules.isEmpty() || !update.droppedDates.isEmpty()) {
        const WriteResult written = SaveImportedScheduleDays(update.schedules, update.droppedDates);
        if (!written) {
            m_services.writeFailed(written);
            return;
        }
        m_services.schedulesChanged();
    }
    QList<CalendarSubscription> all = LoadCalendarSubscriptions();
    bool found = false;
    for (CalendarSubscription& s : all)
        if (s.url == subscription.url) {
            s = update.subscription;
            found = true;
        }
    if (!found)
        all.append(update.subscription);
    if (const WriteResult written = SaveCalendarSubscriptions(all); !written) {
        m_services.writeFailed(written);
        return;
    }
    m_services.log.Write(QStringLiteral("calendar %1: %2 dates added, %3 removed")
                             .arg(subscription.url)
                             .arg(update.added)
                             .arg(update.removed));
    if (timed >= 0)
        m_services.messages.tell(
            m_window, QString(),
            tr("Subscribed to %1: %2 dates added. Tocsin fetches it again at every start and "
               "once a day.")
                .arg(subscription.url)
                .arg(update.added),
            MessageBoxes::Icon::Information);
}
